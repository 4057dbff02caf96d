#pragma once

#include "engine/audio/AudioClip.h"

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Decodes sound files on one thread of its own, so that a scene can have the sounds it may
// play ready before anything plays them (a figure's cries, decoded at its first showing, cost
// that frame several milliseconds a clip). Results wait under their key until taken.
//
// Owner thread only, except for the decoding.
class ClipPreloader {
public:
    struct File {
        std::string key;
        std::filesystem::path path;
    };

    ClipPreloader();
    ~ClipPreloader();
    ClipPreloader(const ClipPreloader&) = delete;
    ClipPreloader& operator=(const ClipPreloader&) = delete;

    // Queues these after what is queued already.
    void Add(std::vector<File> files);
    // The clip of `key` when it was queued: taken when decoded, waited for when under way (the
    // caller decoding queued ones meanwhile), decoded here and now when still queued (a clip
    // that does not decode gives null). None when it was never queued or has been taken.
    std::optional<std::shared_ptr<const AudioClip>> Take(const std::string& key);
    // Every queued clip is decoded (for tests).
    bool Idle();
    // Clips queued or under way; those decoded and not yet taken are done.
    std::size_t Unfinished();
    // The clip of `key` is queued, under way or decoded and not yet taken.
    bool Holds(const std::string& key);

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable finished_;
    std::deque<File> queue_;
    std::optional<std::string> current_;
    std::map<std::string, std::shared_ptr<const AudioClip>> done_;
    bool stopping_ = false;
    // Last, so that it starts once everything above is made.
    std::thread thread_;
};

} // namespace engine
