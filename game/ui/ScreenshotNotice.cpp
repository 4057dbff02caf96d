/*
 * Watches the render system's count of player screenshots and shows a plate with a label whenever
 * it changes. Update notes the time of the change, derives the visible share from the age of the
 * notice, and passes it to Show, which applies it to canvas, image and text. Start must run before
 * the first Show, as it records the alphas that fading scales.
 */
#include "ui/ScreenshotNotice.h"

#include "loc/Loc.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Template.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

#include <algorithm>

namespace doorsworth {

namespace {
int PlayerShotsSaved() {
    const engine::RenderSystem* render = engine::RenderSystem::Current();
    return render != nullptr ? render->PlayerScreenshotsSaved() : 0;
}
} // namespace

bool ScreenshotNotice::Create() {
    auto stored = engine::Template::Load(TEMPLATE_PATH);
    if (!stored) {
        engine::Log::Warning(std::string("ScreenshotNotice: no template \"") + TEMPLATE_PATH +
                             "\"; screenshots are saved without a word");
        return false;
    }
    engine::GameObject& object = stored->Instantiate(engine::SceneManager::KeptScene());
    engine::GameObject::DontDestroyOnLoad(object);
    return true;
}

// The authored alphas are read before Show(0) overwrites them with zero; read afterwards, the
// notice could never become visible again.
void ScreenshotNotice::Start() {
    if (engine::Image* image = plate.Get()) {
        plateAlpha_ = image->color.a;
    }
    if (engine::Text* text = label.Get()) {
        labelAlpha_ = text->color.a;
    }
    // Screenshots taken before the notice was made are not news.
    seen_ = PlayerShotsSaved();
    Show(0.0f);
}

void ScreenshotNotice::Update() {
    const double now = engine::Time::UnscaledTimeSinceStart();
    const int saved = PlayerShotsSaved();
    // Several screenshots between two updates count as one change and give one notice.
    if (saved != seen_) {
        seen_ = saved;
        shownAt_ = now;
        if (engine::Text* text = label.Get()) {
            text->text = Loc::Instance().Get(TEXT_TAG); // the language may have changed
        }
    }
    if (shownAt_ < 0.0) {
        return;
    }
    const auto age = static_cast<float>(now - shownAt_);
    if (age >= SHOW_SECONDS + FADE_SECONDS) {
        shownAt_ = -1.0;
        Show(0.0f);
        return;
    }
    // At an age of 1.75 s the share is 1 - (1.75 - 1.5) / 0.5 = 0.5.
    Show(age <= SHOW_SECONDS ? 1.0f : 1.0f - (age - SHOW_SECONDS) / FADE_SECONDS);
}

// Scaling starts from the stored alphas, not the current ones, so repeated calls do not compound.
void ScreenshotNotice::Show(float shown) {
    shown_ = std::clamp(shown, 0.0f, 1.0f);
    // Hidden, the canvas is off: nothing drawn, and no canvas for anything else to find.
    if (auto* canvas = Object().GetComponent<engine::Canvas>()) {
        canvas->SetEnabled(shown_ > 0.0f);
    }
    if (engine::Image* image = plate.Get()) {
        image->color.a = plateAlpha_ * shown_;
        image->SetEnabled(shown_ > 0.0f);
    }
    if (engine::Text* text = label.Get()) {
        text->color.a = labelAlpha_ * shown_;
        text->SetEnabled(shown_ > 0.0f);
    }
}

void ScreenshotNotice::Describe(engine::TypeBuilder<ScreenshotNotice> type) {
    type.Field("plate", &ScreenshotNotice::plate).Field("label", &ScreenshotNotice::label);
}

} // namespace doorsworth
