#pragma once

#include "engine/render/Sprite.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace doorsworth {

// One button of a prompt: its caption, already localised, and what a press does first.
struct EventButtonDetails {
    std::string buttonTitle;
    std::function<void()> action;
};

// What a prompt asks: the question (localised), an optional icon and one to three buttons. A
// missing icon or button is hidden.
struct ModalPanelDetails {
    std::string question;
    std::shared_ptr<const engine::Sprite> iconImage;
    EventButtonDetails button1Details;
    std::optional<EventButtonDetails> button2Details;
    std::optional<EventButtonDetails> button3Details;
};

} // namespace doorsworth
