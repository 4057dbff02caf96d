#pragma once

namespace engine {

// A size in whole pixels.
struct PixelSize {
    int w = 0;
    int h = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

} // namespace engine
