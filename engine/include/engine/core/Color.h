#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// A colour with straight (not premultiplied) alpha, each channel from 0 to 1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

    // "#RRGGBB" or "#RRGGBBAA"; anything else gives none.
    static std::optional<Color> FromHex(std::string_view hex);
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                     std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // Channel by channel, as a tint multiplies a picture.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr bool operator==(const Color&) const = default;

    // 0..255 with rounding and clamping, for backends that take bytes.
    static std::uint8_t ToByte(float channel);
};

} // namespace engine
