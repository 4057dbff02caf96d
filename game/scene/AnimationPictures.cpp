/*
 * Walks the animator's controller from layers to states, clips, curves and keys, and has the
 * renderer that each sprite curve animates turn the key's picture into a texture request.
 */
#include "scene/AnimationPictures.h"

#include "engine/anim/AnimationResources.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"

#include <algorithm>

namespace doorsworth {

namespace {
constexpr const char* SPRITE_PROPERTY = "SpriteRenderer.sprite";
} // namespace

std::vector<engine::TextureCache::Request>
AnimationPictures(engine::Animator& animator, const std::vector<std::string>& states) {
    std::vector<engine::TextureCache::Request> requests;
    const auto controller = engine::AnimationResources::Controller(animator.controllerPath);
    if (!controller) {
        return requests;
    }
    for (const auto& layer : controller->Layers()) {
        for (const auto& state : layer.states) {
            // The name is looked for in every layer, so two layers that both have a state
            // "OpenLeftDoor" both add their clips' pictures.
            if (!state.clip ||
                std::find(states.begin(), states.end(), state.name) == states.end()) {
                continue;
            }
            for (const engine::AnimationCurve& curve : state.clip->Curves()) {
                if (curve.property != SPRITE_PROPERTY) {
                    continue;
                }
                // An empty path means the curve animates the animator's own object; any other is
                // looked up from that object.
                engine::GameObject* target = curve.path.empty()
                                                 ? &animator.Object()
                                                 : animator.Object().FindChild(curve.path);
                const auto* shown =
                    target != nullptr ? target->GetComponent<engine::SpriteRenderer>() : nullptr;
                if (shown == nullptr) {
                    continue;
                }
                // Repeats are kept: a picture that loads and stands at three keys gives three
                // requests.
                for (const auto& key : curve.keys) {
                    auto sprite = engine::Resources::Load<engine::Sprite>(key.value.text);
                    // The key's text names the sprite to load; a key for which the renderer
                    // returns no request adds nothing.
                    if (auto request = shown->RequestFor(std::move(sprite), shown->color)) {
                        requests.push_back(std::move(*request));
                    }
                }
            }
        }
    }
    return requests;
}

} // namespace doorsworth
