#pragma once

#include "engine/render/PixelSize.h"

namespace engine {

// The size of what is drawn, in output pixels (larger than the window on a high-DPI screen).
// The render system sets it from the renderer at the start of every frame; tests set it.
class Screen {
public:
    static int Width();
    static int Height();
    static PixelSize Size();
    static void SetSize(PixelSize size);
};

} // namespace engine
