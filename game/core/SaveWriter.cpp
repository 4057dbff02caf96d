/*
 * Passes save texts to one background thread through a single slot, pending_, guarded by mutex_.
 * Write fills the slot and wakes Run, which empties it, stores the text with the mutex released
 * and keeps the result for TakeOutcome.
 */
#include "core/SaveWriter.h"

#include "core/SaveFilePair.h"

#include <utility>

namespace doorsworth {

SaveWriter::SaveWriter(SaveFilePair& pair) : pair_(pair), thread_([this] { Run(); }) {}

SaveWriter::~SaveWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void SaveWriter::Write(std::string text) {
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(text);
    }
    wake_.notify_one();
}

void SaveWriter::Wait() {
    std::unique_lock lock(mutex_);
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

std::optional<std::exception_ptr> SaveWriter::TakeOutcome() {
    std::lock_guard lock(mutex_);
    return std::exchange(outcome_, std::nullopt);
}

void SaveWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        // What is still waiting is written before the thread ends.
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        if (!pending_) {
            return;
        }
        std::string text = std::move(*pending_);
        pending_.reset();
        // Raised under the same lock that emptied pending_, so Wait cannot see both clear while a
        // text is still on its way to disk.
        writing_ = true;
        lock.unlock();
        std::exception_ptr error;
        try {
            pair_.Store(text);
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        writing_ = false;
        outcome_ = error;
        // A text handed over during the store keeps waiters asleep until a later pass finds the
        // slot empty.
        if (!pending_) {
            idle_.notify_all();
        }
    }
}

} // namespace doorsworth
