/*
 * Start picks the target and the time of the first flip, and Update then compares the game clock
 * with that time and advances the frames. Because it follows the game clock, the animation rests
 * while the time scale is 0.
 */
#include "scene/MovingHold.h"

#include "core/UnseededRandom.h"

#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/time/Time.h"
#include "scene/AssetLists.h"

namespace doorsworth {

void MovingHold::Start() {
    spriteRenderer = Object().GetComponent<engine::SpriteRenderer>();
    if (!spriteRenderer) {
        image = Object().GetComponent<engine::Image>();
    }
    if (framesPerSecond <= 0) {
        engine::Log::Warning("MovingHold: no frame rate on " + Object().Name());
        // running stays false here, so Update never divides by this zero or negative rate.
        return;
    }
    const double period = 1.0 / framesPerSecond;
    // At 12 frames per second the period is about 0.083 s; a random 0.5 puts the first flip about
    // 0.042 s from now.
    nextFrameTime = engine::Time::TimeSinceStart() + UnseededRandom::Range(0.0f, 1.0f) * period;
    running = true;
}

// The repeating timer, on the game clock: every period that has passed flips one frame.
void MovingHold::Update() {
    if (!running) {
        return;
    }
    const double period = 1.0 / framesPerSecond;
    const double now = engine::Time::TimeSinceStart();
    while (now >= nextFrameTime) {
        ShowNextFrame();
        // Adding the period to the due time, not to now, keeps the rhythm: a frame that lasts
        // three periods makes three flips.
        nextFrameTime += period;
    }
}

void MovingHold::ShowNextFrame() {
    // A single picture has nothing to flip to, and an empty list would make the modulo below
    // divide by zero.
    if (animationSprites.size() < 2) {
        return;
    }
    // The modulo also covers a list replaced by a shorter one: index 5 with 3 frames gives 6 % 3 =
    // 0.
    frameIdx = (frameIdx + 1) % static_cast<int>(animationSprites.size());
    const auto& frame = animationSprites[static_cast<std::size_t>(frameIdx)];
    if (spriteRenderer) {
        spriteRenderer->sprite = frame;
    } else if (image) {
        image->sprite = frame;
    }
}

void MovingHold::Describe(engine::TypeBuilder<MovingHold> type) {
    type.AssetList(
            "animationSprites", "Sprite",
            [](MovingHold& m, const std::vector<std::string>& paths) {
                m.animationSprites = LoadAll<engine::Sprite>(paths, [](const std::string& p) {
                    return engine::Resources::Load<engine::Sprite>(p);
                });
            },
            [](const MovingHold& m) { return NamesOf(m.animationSprites); })
        .Field("framesPerSecond", &MovingHold::framesPerSecond);
}

} // namespace doorsworth
