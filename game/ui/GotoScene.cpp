#include "ui/GotoScene.h"

#include "ui/Menus.h"

namespace doorsworth {

void GotoScene::Go(const std::string& scene) {
    Menus::GotoScene(scene);
}

} // namespace doorsworth
