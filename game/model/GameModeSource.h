#pragma once

namespace doorsworth {

// Where a level learns which mode it is built for. The progression owns the two mode flags;
// it implements this and registers itself as the current source. With no source registered
// (tools, tests of the campaign) every level is a campaign floor.
class GameModeSource {
public:
    virtual ~GameModeSource() = default;

    virtual bool IsInfiniteMode() const = 0;
    virtual bool IsChallengeMode() const = 0;

    // Non-owning: a registered source must register nullptr (or another source) before it is
    // destroyed.
    static const GameModeSource* Current();
    static void SetCurrent(const GameModeSource* source);
    // Either flag of the current source is set: levels built now are endless.
    static bool IsEndless();
};

} // namespace doorsworth
