#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <optional>
#include <span>

namespace engine {

// The colour of an SVG that is nothing but one filled rectangle over its whole view box (a
// shade, a backdrop), so that it can be drawn as a filled rectangle: no texture to rasterise,
// keep or blend. None for anything else — another element, a stroke, a transform, rounded
// corners, a rectangle short of an edge, a fill other than a hex colour — and for large files,
// which are never that simple. Errs towards none: such a picture is then drawn as any other.
std::optional<Color> FlatColorOfSvg(std::span<const std::uint8_t> bytes);

} // namespace engine
