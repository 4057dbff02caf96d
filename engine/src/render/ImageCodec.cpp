/*
 * Keeps a non-owning pointer to the image codec in use; with none set, Current returns a shared
 * headless one.
 */
#include "engine/render/ImageCodec.h"

#include "engine/render/HeadlessImageCodec.h"

namespace engine {

namespace {

ImageCodec* g_current = nullptr;

} // namespace

ImageCodec& ImageCodec::Current() {
    static HeadlessImageCodec fallback;
    return g_current ? *g_current : fallback;
}

void ImageCodec::SetCurrent(ImageCodec* codec) {
    g_current = codec;
}

} // namespace engine
