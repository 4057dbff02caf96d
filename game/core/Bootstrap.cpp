/*
 * Prepares the boot services when no Boot exists yet, then removes its own object. The services
 * are installed before Boot::Touch, so they are in place by then.
 */
#include "core/Bootstrap.h"

#include "core/Boot.h"
#include "loc/FolderTextSource.h"
#include "loc/Loc.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"

#include <memory>
#include <utility>

namespace doorsworth {

void Bootstrap::InstallBootServices() {
    // The texts are read where the engine reads every other resource.
    if (!engine::Resources::Root().empty()) {
        // With an empty root the text source stays as it was.
        Loc::UseTextSource(std::make_shared<FolderTextSource>(engine::Resources::Root()));
    }
    Boot::Services services;
    services.SetLanguage = [](const std::string& language) {
        Loc::Instance().ApplyForcedLanguage(language);
    };
    Boot::SetServices(std::move(services));
}

void Bootstrap::Awake() {
    if (Boot::Instance() == nullptr) {
        InstallBootServices();
        Boot::Touch();
    }
    // Also done when Boot already exists, since nothing is left to do.
    engine::GameObject::Destroy(Object());
}

} // namespace doorsworth
