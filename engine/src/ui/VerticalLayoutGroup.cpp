/*
 * Stacks an object's children from top to bottom by writing their layouts, and can fit its own
 * height to them. Enabled groups keep themselves in a list held by the engine context, which
 * ArrangeAll walks from the roots down, so an outer group sets sizes before an inner one reads its
 * frame. Arrange measures the children first, since vertical alignment needs their total height,
 * and then places them.
 */
#include "engine/ui/VerticalLayoutGroup.h"

#include "engine/context/EngineContext.h"
#include "engine/core/GameObject.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/FontBackend.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Counts ancestors, so an object without a parent has depth 0.
int Depth(const GameObject& o) {
    int depth = 0;
    for (const GameObject* p = o.Parent(); p; p = p->Parent())
        ++depth;
    return depth;
}

} // namespace

std::vector<VerticalLayoutGroup*>& VerticalLayoutGroup::Live() {
    // The enabled ones of the current engine context's scenes.
    struct LiveList {
        std::vector<VerticalLayoutGroup*> list;
    };
    return EngineContext::Current().State().Get<LiveList>().list;
}

void VerticalLayoutGroup::OnEnable() {
    Live().push_back(this);
}

void VerticalLayoutGroup::OnDisable() {
    std::erase(Live(), this);
}

void VerticalLayoutGroup::ArrangeAll() {
    // Work on a copy: sorting leaves the live list in its order, and a group enabled or disabled
    // meanwhile can't invalidate the loop. The stable sort keeps groups of equal depth in the
    // order they were enabled.
    std::vector<VerticalLayoutGroup*> groups = Live();
    std::stable_sort(groups.begin(), groups.end(),
                     [](const VerticalLayoutGroup* a, const VerticalLayoutGroup* b) {
                         return Depth(a->Object()) < Depth(b->Object());
                     });
    for (VerticalLayoutGroup* g : groups)
        if (g->ActiveAndEnabled())
            g->Arrange();
}

void VerticalLayoutGroup::Arrange() {
    GameObject& self = Object();
    const auto frame = RectTransform::FrameOf(self);
    if (!frame)
        return;
    // Text is measured in screen pixels, so it needs the size of the scale without the sign of a
    // mirrored frame.
    const float canvasScale = std::abs(frame->scaleY);
    const float innerWidth =
        std::max(0.0f, frame->local.w - static_cast<float>(padding.left + padding.right));
    const int column = static_cast<int>(childAlignment) % 3;
    const int row = static_cast<int>(childAlignment) / 3;

    struct Placed {
        RectTransform* rt;
        float w;
        float h;
    };
    std::vector<Placed> placed;
    for (GameObject* child : self.Children()) {
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt || !child->ActiveSelf() || child->IsDestroying())
            continue;
        // The width is settled before the height, because wrapped text gets taller as it gets
        // narrower. A child without Text keeps its own height even when childControlHeight is set.
        float w = childControlWidth ? innerWidth : rt->layout.sizeDelta.x;
        float h = rt->layout.sizeDelta.y;
        if (childControlHeight)
            if (Text* text = child->GetComponent<Text>())
                h = text->PreferredHeight(FontBackend::Current(), canvasScale, w);
        placed.push_back({rt, std::max(w, 0.0f), std::max(h, 0.0f)});
    }
    float total = static_cast<float>(padding.top + padding.bottom);
    // Spacing goes between children only: three of height 20 with spacing 5 and padding 10 above
    // and below give 20 + 60 + 10 = 90.
    for (std::size_t i = 0; i < placed.size(); ++i)
        total += placed[i].h + (i > 0 ? spacing : 0.0f);

    float height = frame->local.h;
    if (fitContentHeight) {
        if (auto* own = self.GetComponent<RectTransform>()) {
            // Add the difference instead of assigning the total, since with stretched anchors
            // sizeDelta is not the full height. Going from 100 to 130 adds 30 either way.
            own->layout.sizeDelta.y += total - frame->local.h;
            // The frame was read before this change, so the new height is carried on by hand.
            height = total;
        }
    }
    float y = static_cast<float>(padding.top);
    // Share out spare height by row: 200 available and 140 used moves a middle-aligned stack down
    // by 30. Content that is too tall starts at the top padding.
    if (height > total)
        y += (height - total) * (row == 0 ? 0.0f : row == 1 ? 0.5f : 1.0f);
    for (const Placed& p : placed) {
        float x = static_cast<float>(padding.left);
        if (!childControlWidth)
            x += (innerWidth - p.w) * (column == 0 ? 0.0f : column == 1 ? 0.5f : 1.0f);
        RectLayout& l = p.rt->layout;
        // With both anchors on the parent's top-left corner, sizeDelta is the child's actual size
        // and positions count from that corner.
        l.anchorMin = l.anchorMax = {0.0f, 0.0f};
        l.sizeDelta = {p.w, p.h};
        // The position is that of the pivot, not of the corner: y = 10, height 20 and pivot 0.5
        // give 20.
        l.anchoredPosition = {x + p.w * l.pivot.x, y + p.h * l.pivot.y};
        y += p.h + spacing;
    }
}

void VerticalLayoutGroup::Describe(TypeBuilder<VerticalLayoutGroup> type) {
    using G = VerticalLayoutGroup;
    type.EnabledField();
    using PaddingMember = int RectOffset::*;
    const std::pair<const char*, PaddingMember> sides[] = {{"paddingLeft", &RectOffset::left},
                                                           {"paddingRight", &RectOffset::right},
                                                           {"paddingTop", &RectOffset::top},
                                                           {"paddingBottom", &RectOffset::bottom}};
    // Each accessor copies the member pointer into m, because the accessors are kept after the
    // loop variable is gone.
    for (const auto& [name, member] : sides)
        type.Property<int>(
            name, [m = member](const G& c) { return c.padding.*m; },
            [m = member](G& c, int v) { c.padding.*m = v; });
    type.Field("spacing", &G::spacing)
        .Field("childAlignment", &G::childAlignment)
        .Field("childControlWidth", &G::childControlWidth)
        .Field("childControlHeight", &G::childControlHeight)
        .Field("fitContentHeight", &G::fitContentHeight);
}

} // namespace engine
