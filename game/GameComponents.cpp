/*
 * Registers the game's component types, two of them directly and the others through one function
 * per area.
 */
#include "GameComponents.h"

#include "audio/AudioComponents.h"
#include "core/Bootstrap.h"
#include "core/LoggerTester.h"
#include "loc/LocComponents.h"
#include "scene/SceneComponents.h"
#include "services/AchievementComponents.h"
#include "ui/UiComponents.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void RegisterGameComponents() {
    engine::ComponentRegistry::Register<Bootstrap>("Bootstrap");
    engine::ComponentRegistry::Register<LoggerTester>("LoggerTester");
    RegisterLocComponents();
    RegisterSceneComponents();
    RegisterAudioComponents();
    RegisterAchievementComponents();
    // Not engine::RegisterUiComponents, which has the same name but registers the engine's own UI
    // types.
    RegisterUiComponents();
}

} // namespace doorsworth
