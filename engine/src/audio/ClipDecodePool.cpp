#include "audio/ClipDecodePool.h"

#include "engine/audio/AudioDecoder.h"
#include "engine/platform/Log.h"

#include <malloc.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace engine {

ClipDecodePool::~ClipDecodePool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& thread : threads_) {
        thread.join();
    }
}

std::size_t ClipDecodePool::ThreadCount() {
    const unsigned cores = std::thread::hardware_concurrency();
    // One core stays the main thread's.
    return std::clamp<std::size_t>(cores > 1 ? cores - 1 : 1, 1, 2);
}

ClipDecodePool::Result ClipDecodePool::Decode(std::string path) {
    Job job{std::move(path), {}};
    Result result = job.result.get_future().share();
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        if (threads_.size() < std::min(queue_.size(), ThreadCount())) {
            threads_.emplace_back([this] { Run(); });
        }
    }
    wake_.notify_one();
    return result;
}

void ClipDecodePool::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            return;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        std::shared_ptr<const AudioClip> clip;
        try {
            clip = AudioDecoder::DecodeFile(job.path);
        } catch (const std::exception& error) {
            // Out of memory for one file: it stays silent, like a file that does not decode.
            Log::Error("Audio: " + job.path + " was not decoded: " + error.what());
        }
        job.result.set_value(std::move(clip));
        lock.lock();
        if (queue_.empty()) {
            // The decoders' working memory stays in this thread's allocator arena otherwise, a
            // megabyte or so a thread for good: the room scene keeps to a memory budget.
            lock.unlock();
            malloc_trim(0);
            lock.lock();
        }
    }
}

} // namespace engine
