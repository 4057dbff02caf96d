#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Text.h"

#include <vector>

namespace engine {

// Space kept free inside a layout group's rectangle, in canvas units; may be negative.
struct RectOffset {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

// Stacks the active children that have a RectTransform from the top, `spacing` apart, inside
// `padding`. Children keep their own height (a child with a Text takes the text's height when
// childControlHeight is set) and are stretched to the width when childControlWidth is set,
// else placed by the column of childAlignment; the row of childAlignment places the stack when
// it is shorter than the group. With fitContentHeight the group takes the stack's height
// (content of a scroll view). The render system lays every group out before hit tests and
// drawing, parents before children.
class VerticalLayoutGroup : public Component {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<VerticalLayoutGroup> type);

    RectOffset padding;
    float spacing = 0.0f;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool childControlWidth = true;
    bool childControlHeight = false;
    bool fitContentHeight = false;

    void Arrange();
    static void ArrangeAll();

    void OnEnable() override;
    void OnDisable() override;

private:
    static std::vector<VerticalLayoutGroup*>& Live();
};

} // namespace engine
