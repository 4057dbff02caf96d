/*
 * Connects the scene's component classes to text names in the engine's ComponentRegistry. The
 * single function here has to run before anything looks a component up by one of these names. The
 * headers are all included because registering a class through a template needs its full
 * definition, not just a forward declaration.
 */
#include "scene/SceneComponents.h"

#include "input/InputAppleTV.h"
#include "input/InputGamepad.h"
#include "input/InputKeyboard.h"
#include "input/InputMouse.h"
#include "scene/CameraSize.h"
#include "scene/ChangeSpriteIfPlatform.h"
#include "scene/CorrectDoorAnimationCallback.h"
#include "scene/CreditsExtensionLoader.h"
#include "scene/DebugText.h"
#include "scene/DestroyIfPlatform.h"
#include "scene/GameController.h"
#include "scene/Hint.h"
#include "scene/InfiniteProgressHud.h"
#include "scene/MenuExtensionLoader.h"
#include "scene/MovingHold.h"
#include "scene/PlayRandomAnim.h"
#include "scene/ProgressBar.h"
#include "scene/RandomEvent.h"
#include "scene/RoomResources.h"
#include "scene/RoomView.h"
#include "scene/SpriteResizer.h"
#include "scene/TutorialExtensionLoader.h"
#include "scene/VisualTimer.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// One line per type; each type describes its fields and operations beside its own code.
void RegisterSceneComponents() {
    using engine::ComponentRegistry;
    // The name is a string of its own and is not derived from the class. Renaming a class
    // therefore leaves its registered name unchanged, while editing the string breaks whatever
    // still uses the old one. A new component needs both its header above and a line here.
    ComponentRegistry::Register<InputKeyboard>("InputKeyboard");
    ComponentRegistry::Register<InputGamepad>("InputGamepad");
    ComponentRegistry::Register<InputMouse>("InputMouse");
    ComponentRegistry::Register<InputAppleTV>("InputAppleTV");
    ComponentRegistry::Register<RoomResources>("RoomResources");
    ComponentRegistry::Register<GameController>("GameController");
    ComponentRegistry::Register<CorrectDoorAnimationCallback>("CorrectDoorAnimationCallback");
    ComponentRegistry::Register<RoomView>("RoomView");
    ComponentRegistry::Register<Hint>("Hint");
    ComponentRegistry::Register<CameraSize>("CameraSize");
    ComponentRegistry::Register<MenuExtensionLoader>("MenuExtensionLoader");
    ComponentRegistry::Register<CreditsExtensionLoader>("CreditsExtensionLoader");
    ComponentRegistry::Register<TutorialExtensionLoader>("TutorialExtensionLoader");
    ComponentRegistry::Register<SpriteResizer>("SpriteResizer");
    ComponentRegistry::Register<VisualTimer>("VisualTimer");
    ComponentRegistry::Register<ProgressBar>("ProgressBar");
    ComponentRegistry::Register<InfiniteProgressHud>("InfiniteProgressHud");
    ComponentRegistry::Register<DebugText>("DebugText");
    ComponentRegistry::Register<RandomEvent>("RandomEvent");
    // This one derives from engine::StateBehaviour, while ProgressBar and RandomEvent derive
    // directly from engine::Component. The same Register call serves both kinds, and
    // PlayRandomAnim adds its base's description itself.
    ComponentRegistry::Register<PlayRandomAnim>("PlayRandomAnim");
    ComponentRegistry::Register<MovingHold>("MovingHold");
    ComponentRegistry::Register<DestroyIfPlatform>("DestroyIfPlatform");
    ComponentRegistry::Register<ChangeSpriteIfPlatform>("ChangeSpriteIfPlatform");
}

} // namespace doorsworth
