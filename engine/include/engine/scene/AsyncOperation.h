#pragma once

#include <memory>
#include <string>

namespace engine {

struct AsyncOperationControl;

// The progress of a scene load or unload that runs across frames. Shared between the scene
// manager and whoever asked for it; keeping it after it is done is harmless.
class AsyncOperation {
public:
    // From 0 to 1. A load whose activation is held stops at 0.9 until allowed, then reaches 1
    // in the frame the scene is in place.
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    // False when the scene could not be read; the operation is then done at once.
    bool Succeeded() const { return succeeded_; }
    const std::string& SceneName() const { return sceneName_; }

    // An operation that is already done (work that finished at once).
    static std::shared_ptr<AsyncOperation> Completed() {
        auto op = std::make_shared<AsyncOperation>();
        op->progress_ = 1.0f;
        op->done_ = true;
        return op;
    }

    // While false, a load stops just before the scene is put in place (progress 0.9).
    bool allowSceneActivation = true;

private:
    friend struct AsyncOperationControl;
    float progress_ = 0.0f;
    bool done_ = false;
    bool succeeded_ = true;
    std::string sceneName_;
};

} // namespace engine
