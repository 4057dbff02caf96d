#include "engine/render/Screen.h"

namespace engine {

namespace {

PixelSize g_size{1920, 1080};

} // namespace

int Screen::Width() {
    return g_size.w;
}
int Screen::Height() {
    return g_size.h;
}
PixelSize Screen::Size() {
    return g_size;
}
void Screen::SetSize(PixelSize size) {
    g_size = size;
}

} // namespace engine
