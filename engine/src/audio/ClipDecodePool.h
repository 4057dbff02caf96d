#pragma once

#include "engine/audio/AudioClip.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

// Decodes audio files on a few threads of its own, so that the clips a scene is about to use
// (a room's forty effects, a tenth of a second of one core) are decoded side by side while the
// main thread goes on building and drawing. The threads start with the first file and wait,
// without using the processor, while there is nothing to decode.
//
// Owner thread only, except for the decoding. Jobs not started when the pool goes are dropped:
// their futures then report a broken promise, which nobody waits for once the pool is gone.
class ClipDecodePool {
public:
    using Result = std::shared_future<std::shared_ptr<const AudioClip>>;

    ClipDecodePool() = default;
    ~ClipDecodePool();
    ClipDecodePool(const ClipDecodePool&) = delete;
    ClipDecodePool& operator=(const ClipDecodePool&) = delete;

    // Queues the decode of the file at `path` (AudioDecoder::DecodeFile: null, logged, for a
    // file that does not decode).
    Result Decode(std::string path);

private:
    struct Job {
        std::string path;
        std::promise<std::shared_ptr<const AudioClip>> result;
    };
    // Two: decoding is short work, and every thread costs its own allocator arena (four kept a
    // megabyte more of the room scene than two).
    static std::size_t ThreadCount();
    void Run();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace engine
