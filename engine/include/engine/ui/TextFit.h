#pragma once

#include "engine/render/FontBackend.h"
#include "engine/render/TextLayout.h"

#include <string_view>

namespace engine {

struct FittedText {
    TextStyle style; // as asked, with the pixel size the text got
    TextLayout layout;
};

// Lays `text` out at the largest pixel size from `style.pixelSize` down to `minPixelSize` at
// which it fits a box of `width` x `height` pixels with every word whole (wrapped at
// `style.maxWidth` when that is set). A text that fits nowhere gets the smallest size, its
// long words broken between letters. A `height` of 0 or less leaves the height free.
FittedText FitText(std::string_view text, const TextStyle& style, FontBackend& backend, float width,
                   float height, int minPixelSize);

} // namespace engine
