#pragma once

#include <vorbis/vorbisfile.h>

#include <cstddef>
#include <span>

namespace engine {

// Ogg Vorbis read from bytes in memory through libvorbisfile's callbacks. The bytes must outlive
// the file opened on them.
struct OggMemory {
    std::span<const unsigned char> bytes;
    std::size_t at = 0;

    static const ov_callbacks CALLBACKS;
};

} // namespace engine
