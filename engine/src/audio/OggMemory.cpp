/*
 * Gives libvorbisfile file-like access to a byte span, with a read position that stays between 0
 * and the span's size.
 */
#include "audio/OggMemory.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

std::size_t ReadMemory(void* dest, std::size_t size, std::size_t count, void* source) {
    auto* file = static_cast<OggMemory*>(source);
    if (size == 0) {
        return 0;
    }
    // Only whole items are copied: with 10 bytes left, size 4 and count 5, it copies 2 items and
    // leaves 2 bytes.
    const std::size_t items = std::min(count, (file->bytes.size() - file->at) / size);
    std::memcpy(dest, file->bytes.data() + file->at, items * size);
    file->at += items * size;
    return items;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<OggMemory*>(source);
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) {
        base = static_cast<ogg_int64_t>(file->at);
    } else if (whence == SEEK_END) {
        base = static_cast<ogg_int64_t>(file->bytes.size());
    }
    const ogg_int64_t target = base + offset;
    // The end itself is allowed, since vorbisfile seeks there to find the length. A failed seek
    // leaves the position alone.
    if (target < 0 || target > static_cast<ogg_int64_t>(file->bytes.size())) {
        return -1;
    }
    file->at = static_cast<std::size_t>(target);
    return 0;
}

long TellMemory(void* source) {
    return static_cast<long>(static_cast<OggMemory*>(source)->at);
}

} // namespace

// No close callback, because the struct does not own the bytes.
const ov_callbacks OggMemory::CALLBACKS{ReadMemory, SeekMemory, nullptr, TellMemory};

} // namespace engine
