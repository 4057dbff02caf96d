#pragma once

#include "engine/data/TypeBuilderFwd.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A sprite stretched over the element's rectangle, or a plain tinted rectangle without one.
// Filled images show only `fillAmount` (0 to 1) of the picture: horizontally from the left
// (fillOrigin 0) or the right (1), vertically from the bottom (0) or the top (1).
class Image : public Graphic {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(TypeBuilder<Image> type);

    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    std::shared_ptr<const Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    // Keeps the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;

    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount); // clamped to 0..1

    void DrawUi(UiDrawContext& context, const UiFrame& frame) override;

private:
    float fillAmount_ = 1.0f;
};

} // namespace engine
