#pragma once

#include <engine/core/Component.h>

#include <string>
#include <string_view>

namespace doorsworth {

// Shows the version of the game in the UI text on its object, "v.1.4.27", once, when it first
// becomes active.
class Version : public engine::Component {
public:
    // "v." + the application version + "." + the build number, "X" standing in for none.
    static std::string Label(std::string_view appVersion, std::string_view buildNumber);

    void OnEnable() override;

private:
    bool shown_ = false;
};

} // namespace doorsworth
