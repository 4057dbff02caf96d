#pragma once

#include "engine/input/InputScriptText.h"
#include "sdl/SdlEventListener.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace engine::sdl {

class SdlApplication;

// DOORSWORTH_INPUT=FILE plays a file of timed input (InputScriptText) into the running game
// through the input system's script; DOORSWORTH_RECORD=FILE writes the run's input, whatever
// its source, in the same text, so a bug report can carry its replay. Either one steps the
// game clock by a fixed 1/60 s a frame, so that a replay sees the times its recording saw.
// Create after the input system; lives as long as the app.
class ScriptedInputFiles : public SdlEventListener {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;
    // A played file larger than this is refused (a replay of hours is a few megabytes).
    static constexpr std::size_t MAX_FILE_BYTES = 64u << 20;

    explicit ScriptedInputFiles(SdlApplication& app);
    ~ScriptedInputFiles() override;
    ScriptedInputFiles(const ScriptedInputFiles&) = delete;
    ScriptedInputFiles& operator=(const ScriptedInputFiles&) = delete;

    bool Playing() const { return playing_; }
    bool Recording() const { return record_ != nullptr; }

    void BeforeEvents() override;
    void OnSdlEvent(const SDL_Event& event) override;

private:
    void Play(const std::string& file);
    void StartRecording(const std::string& file);
    void Record(std::int64_t frame, const std::vector<InputEvent>& events);
    bool WriteLine(const ScriptedEvent& event);

    SdlApplication& app_;
    bool playing_ = false;
    // The played window sizes not yet applied, by frame.
    std::vector<ScriptedEvent> windowSizes_;
    std::size_t nextWindowSize_ = 0;
    struct CloseFile {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, CloseFile> record_;
    std::string recordPath_;
    // Window sizes SDL reported since the last frame, written with that frame's events.
    std::vector<ScriptedEvent> resized_;
    std::int64_t frames_ = 0;
};

} // namespace engine::sdl
