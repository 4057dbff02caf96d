/*
 * Keeps a non-owning pointer to the font backend in use; with none set, Current returns a shared
 * headless one.
 */
#include "engine/render/FontBackend.h"

#include "engine/render/HeadlessFontBackend.h"

namespace engine {

namespace {

FontBackend* g_current = nullptr;

} // namespace

FontBackend& FontBackend::Current() {
    static HeadlessFontBackend fallback;
    return g_current ? *g_current : fallback;
}

void FontBackend::SetCurrent(FontBackend* backend) {
    g_current = backend;
}

} // namespace engine
