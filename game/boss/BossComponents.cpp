#include "boss/BossComponents.h"

#include "boss/BossFightController.h"
#include "boss/BossHealthBar.h"
#include "boss/BossPoses.h"
#include "boss/BossResources.h"
#include "boss/BossView.h"
#include "boss/Tutorial.h"
#include "boss/TutorialController.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// One line per type; each type describes its fields and operations beside its own code.
void RegisterBossComponents() {
    using engine::ComponentRegistry;
    BossResources::RegisterLoader();
    BossPoses::RegisterLoader();
    ComponentRegistry::Register<BossFightController>("BossFightController");
    ComponentRegistry::Register<BossView>("BossView");
    ComponentRegistry::Register<BossHealthBar>("BossHealthBar");
    ComponentRegistry::Register<Tutorial>("Tutorial");
    ComponentRegistry::Register<TutorialController>("TutorialController");
}

} // namespace doorsworth
