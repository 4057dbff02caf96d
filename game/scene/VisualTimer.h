#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Text.h"

#include <string>

namespace doorsworth {

class GameTimer;

// The time left of a challenge as minutes and two-digit seconds ("3:00" down to "0:00"). Only
// challenges keep it; elsewhere it removes its object when it starts.
class VisualTimer : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<VisualTimer> type);

    // Non-owning: the room scene's controller owns the timer and outlives this view (both live
    // with the scene); a new timer replaces the old one here before the old one goes.
    void SetTimer(GameTimer* gameTimer) { timer = gameTimer; }
    // "m:ss" for a number of seconds, rounded to the millisecond first.
    static std::string Format(float seconds);

    void Start() override;
    void Update() override;

    engine::Weak<engine::Text> timerText;

private:
    GameTimer* timer = nullptr;
};

} // namespace doorsworth
