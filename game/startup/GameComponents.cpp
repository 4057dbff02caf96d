/*
 * Fills the engine's component registry in one pass: three types are registered here directly, the
 * rest by one function per subsystem. A new component type needs an entry here or in its
 * subsystem's function before scene or template data can name it.
 */
#include "startup/GameComponents.h"

#include "audio/AudioComponents.h"
#include "boss/BossComponents.h"
#include "core/LoggerTester.h"
#include "loc/LocComponents.h"
#include "scene/SceneComponents.h"
#include "screens/ScreenComponents.h"
#include "services/AchievementComponents.h"
#include "services/Version.h"
#include "startup/Bootstrap.h"
#include "ui/UiComponents.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

void RegisterGameComponents() {
    engine::ComponentRegistry::Register<Bootstrap>("Bootstrap");
    engine::ComponentRegistry::Register<LoggerTester>("LoggerTester");
    engine::ComponentRegistry::Register<Version>("Version");
    RegisterLocComponents();
    RegisterSceneComponents();
    RegisterAudioComponents();
    RegisterBossComponents();
    RegisterAchievementComponents();
    RegisterUiComponents();
    RegisterScreenComponents();
}

} // namespace doorsworth
