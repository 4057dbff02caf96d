/*
 * Decodes queued files on one worker thread and hands each clip over by key. A file moves from
 * queue_ through current_ to done_, all guarded by mutex_, which is released while a file is
 * decoded. Take looks in each of these places and decodes on the calling thread when that beats
 * waiting.
 */
#include "audio/ClipPreloader.h"

#include "engine/audio/AudioDecoder.h"

#include <algorithm>

namespace engine {

ClipPreloader::ClipPreloader() : thread_([this] { Run(); }) {}

ClipPreloader::~ClipPreloader() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock: otherwise the worker could test its condition, miss the change and
        // the notification, and sleep on while join waits.
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void ClipPreloader::Add(std::vector<File> files) {
    {
        std::lock_guard lock(mutex_);
        for (File& file : files)
            queue_.push_back(std::move(file));
    }
    wake_.notify_one();
}

std::optional<std::shared_ptr<const AudioClip>> ClipPreloader::Take(const std::string& key) {
    std::unique_lock lock(mutex_);
    // While the thread decodes this one, the caller decodes the next queued one rather than
    // wait: a scene that asks for its clips in the order they were queued would otherwise wait
    // for each in turn.
    while (current_ == key) {
        if (queue_.empty()) {
            finished_.wait(lock, [&] { return current_ != key; });
            break;
        }
        File other = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        std::shared_ptr<const AudioClip> clip = AudioDecoder::DecodeFile(other.path.string());
        lock.lock();
        // Filed under its own key for a later Take; the loop then checks again whether the worker
        // has finished the wanted one.
        done_[other.key] = std::move(clip);
    }
    if (auto it = done_.find(key); it != done_.end()) {
        auto clip = std::move(it->second);
        done_.erase(it);
        return clip;
    }
    const auto queued =
        std::find_if(queue_.begin(), queue_.end(), [&](const File& f) { return f.key == key; });
    if (queued == queue_.end())
        return std::nullopt;
    const std::filesystem::path path = queued->path;
    // Removed before unlocking, so the worker cannot pick up the same entry. The path was copied
    // because erasing ends the entry.
    queue_.erase(queued);
    lock.unlock();
    return std::shared_ptr<const AudioClip>(AudioDecoder::DecodeFile(path.string()));
}

bool ClipPreloader::Idle() {
    std::lock_guard lock(mutex_);
    return queue_.empty() && !current_;
}

std::size_t ClipPreloader::Unfinished() {
    std::lock_guard lock(mutex_);
    return queue_.size() + (current_ ? 1 : 0);
}

bool ClipPreloader::Holds(const std::string& key) {
    std::lock_guard lock(mutex_);
    return current_ == key || done_.contains(key) ||
           std::any_of(queue_.begin(), queue_.end(), [&](const File& f) { return f.key == key; });
}

void ClipPreloader::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        File file = std::move(queue_.front());
        queue_.pop_front();
        current_ = file.key;
        lock.unlock();
        std::shared_ptr<const AudioClip> clip = AudioDecoder::DecodeFile(file.path.string());
        lock.lock();
        // Stored and cleared under one lock, so Take cannot find the key in neither place. A key
        // queued twice keeps the later result.
        done_[file.key] = std::move(clip);
        current_.reset();
        finished_.notify_all();
    }
}

} // namespace engine
