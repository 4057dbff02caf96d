#pragma once

#include "engine/audio/AudioBackend.h"

#include <vector>

namespace engine {

// No device: voices advance with the game loop (so they end after their length) and every
// play is recorded for tests to read.
class NullAudioBackend : public AudioBackend {
public:
    std::string Name() const override { return "null"; }
    bool PullsSamples() const override { return false; }
    void OnPlay(const PlayRecord& record) override { plays_.push_back(record); }

    const std::vector<PlayRecord>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }

private:
    std::vector<PlayRecord> plays_;
};

} // namespace engine
