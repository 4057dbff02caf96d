/*
 * Builds the version label and writes it to the UI text on the component's own object.
 */
#include "services/Version.h"

#include "services/BundleVersionBindings.h"

#include <engine/core/GameObject.h>
#include <engine/platform/Log.h>
#include <engine/platform/Version.h>
#include <engine/ui/Text.h>

namespace doorsworth {

std::string Version::Label(std::string_view appVersion, std::string_view buildNumber) {
    std::string label = "v.";
    label += appVersion;
    label += '.';
    // Label("1.4", "27") gives "v.1.4.27", and an empty build number gives "v.1.4.X".
    label += buildNumber.empty() ? std::string_view("X") : buildNumber;
    return label;
}

void Version::OnEnable() {
    if (shown_) {
        return;
    }
    // Set before the lookup, so an object without a text is warned about once and not at every
    // activation.
    shown_ = true;
    engine::Text* text = Object().GetComponent<engine::Text>();
    if (text == nullptr) {
        engine::Log::Warning("Version: no UI text on " + Object().Name());
        return;
    }
    text->text = Label(engine::AppVersion(), BundleVersionBindings::BundleVersion());
}

} // namespace doorsworth
