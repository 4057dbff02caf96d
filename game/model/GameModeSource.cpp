/*
 * Keeps one borrowed pointer to the mode source in the service state. IsEndless asks that source
 * at each call, so a changed flag counts at once, and no source means false.
 */
#include "model/GameModeSource.h"

#include "core/GameServices.h"
namespace doorsworth {

namespace {
const GameModeSource*& Registered() {
    struct Held {
        const GameModeSource* source = nullptr;
    };
    return GameServices::Current().State().Get<Held>().source;
}
} // namespace

const GameModeSource* GameModeSource::Current() {
    return Registered();
}

void GameModeSource::SetCurrent(const GameModeSource* source) {
    Registered() = source;
}

bool GameModeSource::IsEndless() {
    const GameModeSource* source = Registered();
    return source != nullptr && (source->IsInfiniteMode() || source->IsChallengeMode());
}

} // namespace doorsworth
