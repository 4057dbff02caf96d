#pragma once

#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace doorsworth {

class SaveFilePair;

// Writes save texts to a file pair on a thread of its own, so that a frame never waits for the
// disk to sync (a door press saves, and a sync takes tens of milliseconds).
//
// Texts are written in the order they are handed over. A text handed over while an earlier one
// still waits replaces it: every text holds the whole store, so the newer one holds every change
// of the older, and the pair on disk only ever goes from one whole text to a later one. Wait()
// returns once everything handed over is on disk (or failed); the destructor waits too, so a
// game that quits keeps its last change.
//
// Owner thread only, except for the writing itself. `pair` is not owned; it must outlive the
// writer, and its owner leaves it alone until Wait() has returned.
class SaveWriter {
public:
    explicit SaveWriter(SaveFilePair& pair);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Write(std::string text);
    void Wait();

    // How the latest write finished since the last call: none when no write finished since,
    // a null error for success.
    std::optional<std::exception_ptr> TakeOutcome();

private:
    void Run();

    SaveFilePair& pair_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> pending_;
    bool writing_ = false;
    bool stopping_ = false;
    std::optional<std::exception_ptr> outcome_;
    // Last, so that it starts once everything above is made.
    std::thread thread_;
};

} // namespace doorsworth
