#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Text.h"

namespace doorsworth {

class GameController;

// A development overlay on a Text: the current room or the floor's best, counted from 1.
class DebugText : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<DebugText> type);

    enum class DebugMode { Current = 0, Best = 1, BossCurent = 2, BossBest = 3 };

    void Start() override;
    void Update() override;

    engine::Weak<GameController> ctrl;
    DebugMode mode = DebugMode::Current;

private:
    engine::Weak<engine::Text> text;
};

} // namespace doorsworth
