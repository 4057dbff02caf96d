#pragma once

#include "core/EventConnection.h"

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace doorsworth {

// The help panel: pages of a picture and a text for the platform's controls (touch, the TV
// remote, or keys and mouse), with a "[2/5]" counter; previous and next stop at the first and
// the last page. The three picture sets have the same pages; `sprites` says how many.
class HelpMenu : public engine::Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<HelpMenu> type);

    void Start() override;
    void Refresh();
    void Previous();
    void Next();

    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

    // The tag of the page for the current platform.
    std::string PageTag() const;
    // The picture set for the current platform.
    const Sprites& PlatformSprites() const;
    int PageCount() const { return static_cast<int>(sprites.size()); }

    Sprites sprites;           // phones and tablets
    Sprites spritesAppleTV;    // the TV remote
    Sprites spritesStandalone; // desktop and the rest
    engine::Weak<engine::Image> image;
    engine::Weak<engine::Text> helpText;
    engine::Weak<engine::Text> stepText;
    int index = 0;

private:
    EventConnection languageChanged_;
};

} // namespace doorsworth
