#include "engine/ui/TextFit.h"

#include <algorithm>

namespace engine {

namespace {

bool Fits(const TextLayout& layout, float width, float height) {
    return !layout.SplitAWord() && static_cast<float>(layout.Width()) <= width &&
           (height <= 0.0f || static_cast<float>(layout.Height()) <= height);
}

} // namespace

FittedText FitText(std::string_view text, const TextStyle& style, FontBackend& backend, float width,
                   float height, int minPixelSize) {
    FittedText fitted{style, TextLayout::Build(text, style, backend)};
    const int smallest = std::max(1, std::min(minPixelSize, style.pixelSize));
    if (smallest >= style.pixelSize || Fits(fitted.layout, width, height))
        return fitted;
    // Smaller sizes take less room, near enough, so halve the range of sizes between the
    // largest known misfit and the smallest size until the largest that fits is found.
    auto at = [&](int pixels) {
        TextStyle s = style;
        s.pixelSize = pixels;
        return FittedText{s, TextLayout::Build(text, s, backend)};
    };
    int misfit = style.pixelSize;
    int low = smallest;
    FittedText best = at(smallest);
    if (!Fits(best.layout, width, height))
        return best;
    while (misfit - low > 1) {
        const int middle = low + (misfit - low) / 2;
        FittedText tried = at(middle);
        if (Fits(tried.layout, width, height)) {
            low = middle;
            best = std::move(tried);
        } else {
            misfit = middle;
        }
    }
    return best;
}

} // namespace engine
