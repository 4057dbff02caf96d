/*
 * Makes the static Menus::GotoScene reachable as a named operation; a refused change is not
 * reported back.
 */
#include "ui/GotoScene.h"

#include "ui/Menus.h"

namespace doorsworth {

void GotoScene::Describe(engine::TypeBuilder<GotoScene> type) {
    type.Operation("Go", &GotoScene::Go);
}

void GotoScene::Go(const std::string& scene) {
    Menus::GotoScene(scene);
}

} // namespace doorsworth
