/*
 * Stores the screen size in pixels per engine context, 1920 x 1080 until SetSize changes it.
 */
#include "engine/render/Screen.h"

#include "engine/context/EngineContext.h"

namespace engine {

namespace {

struct ScreenState {
    PixelSize size{1920, 1080};
};
PixelSize& Size() {
    return EngineContext::Current().State().Get<ScreenState>().size;
}

} // namespace

int Screen::Width() {
    return Size().w;
}
int Screen::Height() {
    return Size().h;
}
PixelSize Screen::Size() {
    // The qualifier selects the free function; a plain Size() would call this method again without
    // end.
    return engine::Size();
}
void Screen::SetSize(PixelSize size) {
    engine::Size() = size;
}

} // namespace engine
