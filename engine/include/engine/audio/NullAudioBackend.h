#pragma once

#include "engine/audio/AudioBackend.h"

#include <span>
#include <vector>

namespace engine {

// No device: voices advance with the game loop (so they end after their length) and every
// play is recorded for tests to read. Asked to, it also keeps what a device would have played:
// the limited mix, interleaved stereo at AudioClip::MIX_RATE, as the clock moves on.
class NullAudioBackend : public AudioBackend {
public:
    std::string Name() const override { return "null"; }
    bool PullsSamples() const override { return false; }
    void OnPlay(const PlayRecord& record) override { plays_.push_back(record); }

    const std::vector<PlayRecord>& Plays() const { return plays_; }
    void ClearPlays() { plays_.clear(); }

    // Starts (or stops) keeping the output; what was kept stays until ClearOutput.
    void RecordOutput(bool on) { recordsOutput_ = on; }
    bool RecordsOutput() const { return recordsOutput_; }
    const std::vector<float>& Output() const { return output_; }
    void ClearOutput() { output_.clear(); }
    // Called by AudioEngine with each block it mixes while the output is kept.
    void OnMixed(std::span<const float> block) {
        output_.insert(output_.end(), block.begin(), block.end());
    }

private:
    std::vector<PlayRecord> plays_;
    std::vector<float> output_;
    bool recordsOutput_ = false;
};

} // namespace engine
