#pragma once

#include "engine/core/Component.h"
#include "engine/core/Weak.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace doorsworth {

// Tells the player that the screenshot they took (F12 on a desktop) has been saved: a small
// plate near the top of the screen reading "ScreenshotSaved", held SHOW_SECONDS, then faded out
// over FADE_SECONDS, in real time (it shows over the pause menu too). A new screenshot while it
// shows starts it again. Made once at start-up in the kept scene from TEMPLATE_PATH, above
// every other canvas.
class ScreenshotNotice : public engine::Component {
public:
    static constexpr const char* TEMPLATE_PATH = "Menu/ScreenshotNotice";
    static constexpr const char* TEXT_TAG = "ScreenshotSaved";
    static constexpr float SHOW_SECONDS = 1.5f;
    static constexpr float FADE_SECONDS = 0.5f;

    // Its fields, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<ScreenshotNotice> type);
    // Makes the notice's object in the kept scene; false (with a log line) without the template.
    static bool Create();

    engine::Weak<engine::Image> plate;
    engine::Weak<engine::Text> label;

    void Start() override;
    void Update() override;

    // How much of the notice shows, 0 (hidden) to 1.
    float Shown() const { return shown_; }

private:
    void Show(float shown);

    int seen_ = 0;          // the player's screenshots saved when last looked
    double shownAt_ = -1.0; // real time the notice appeared; < 0 while hidden
    float shown_ = 0.0f;
    float plateAlpha_ = 1.0f;
    float labelAlpha_ = 1.0f;
};

} // namespace doorsworth
