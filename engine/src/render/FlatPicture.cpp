/*
 * Reads a small SVG just far enough to tell whether it is one plain rectangle, and returns that
 * rectangle's colour. NextTag cuts one tag at a time off the front of the text, and FlatColorOfSvg
 * expects <svg>, <rect>, an optional </rect> and </svg>, in that order. Number, ViewBox, Opacity
 * and HexFill turn attribute values into something it can compare. Whatever is not recognised ends
 * the reading with none, so a further attribute has to be allowed by name before it gets through.
 */
#include "render/FlatPicture.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

namespace {

// A one-rectangle SVG is a few hundred bytes; anything much larger holds more than that.
constexpr std::size_t LARGEST_FLAT_FILE = 4096;

// Both views point into the file's bytes and are valid only as long as those are. The value is the
// raw text between the quotes, with entities such as &amp; left as written.
struct Attribute {
    std::string_view name;
    std::string_view value;
};

struct Tag {
    std::string_view name;
    std::vector<Attribute> attributes;
    bool closing = false;     // </name>
    bool selfClosing = false; // <name ... />
};

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == ':' || c == '.';
}

void SkipSpace(std::string_view& s) {
    while (!s.empty() && IsSpace(s.front()))
        s.remove_prefix(1);
}

// Drops what ends with `end` from the front of `s`; false when `end` never comes.
bool SkipPast(std::string_view& s, std::string_view end) {
    // Searches before cutting, so `s` is unchanged when the end is not found.
    const auto at = s.find(end);
    if (at == std::string_view::npos)
        return false;
    s.remove_prefix(at + end.size());
    return true;
}

// Gives an empty name and moves nothing when the first character cannot be part of one; NextTag
// takes that as malformed.
std::string_view TakeName(std::string_view& s) {
    std::size_t n = 0;
    while (n < s.size() && IsNameChar(s[n]))
        ++n;
    const std::string_view name = s.substr(0, n);
    s.remove_prefix(n);
    return name;
}

// The next element tag, past declarations, comments and white space. None at the end, on text
// between tags or on anything malformed.
std::optional<Tag> NextTag(std::string_view& s) {
    for (;;) {
        SkipSpace(s);
        if (s.starts_with("<?")) {
            if (!SkipPast(s, "?>"))
                return std::nullopt;
        } else if (s.starts_with("<!--")) {
            if (!SkipPast(s, "-->"))
                return std::nullopt;
        } else {
            break;
        }
    }
    // The end of the file and text between tags both stop here. A <!DOCTYPE> gets one step further
    // and fails on its name, since '!' is not a name character.
    if (!s.starts_with("<"))
        return std::nullopt;
    s.remove_prefix(1);
    Tag tag;
    if (s.starts_with("/")) {
        tag.closing = true;
        s.remove_prefix(1);
    }
    tag.name = TakeName(s);
    if (tag.name.empty())
        return std::nullopt;
    for (;;) {
        SkipSpace(s);
        if (s.starts_with("/>") && !tag.closing) {
            tag.selfClosing = true;
            s.remove_prefix(2);
            return tag;
        }
        if (s.starts_with(">")) {
            s.remove_prefix(1);
            return tag;
        }
        // A closing tag may hold only white space between its name and the '>'.
        if (tag.closing)
            return std::nullopt;
        Attribute a;
        a.name = TakeName(s);
        SkipSpace(s);
        if (a.name.empty() || !s.starts_with("="))
            return std::nullopt;
        s.remove_prefix(1);
        SkipSpace(s);
        if (s.empty() || (s.front() != '"' && s.front() != '\''))
            return std::nullopt;
        const char quote = s.front();
        s.remove_prefix(1);
        // The value runs to the same kind of quote that opened it, so the other kind, or a '>',
        // may appear inside.
        const auto end = s.find(quote);
        if (end == std::string_view::npos)
            return std::nullopt;
        a.value = s.substr(0, end);
        s.remove_prefix(end + 1);
        tag.attributes.push_back(a);
    }
}

// The whole text must be one number, with "px" as the only unit: "12px" gives 12, while "50%", "12
// px" and an empty value give none.
std::optional<float> Number(std::string_view s) {
    SkipSpace(s);
    if (s.ends_with("px"))
        s.remove_suffix(2);
    float value = 0.0f;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars also reads "inf" and "nan", which would upset the comparisons made later, so they
    // are refused here.
    if (error != std::errc() || end != s.data() + s.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Four numbers apart by spaces or commas.
std::optional<std::array<float, 4>> ViewBox(std::string_view s) {
    std::array<float, 4> box{};
    for (float& v : box) {
        while (!s.empty() && (IsSpace(s.front()) || s.front() == ','))
            s.remove_prefix(1);
        // Stops at the first character that is not part of the number, and the next round goes on
        // from there: "0 0 64,48" gives 0, 0, 64 and 48.
        const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), v);
        if (error != std::errc() || !std::isfinite(v))
            return std::nullopt;
        s.remove_prefix(static_cast<std::size_t>(end - s.data()));
    }
    SkipSpace(s);
    // A fifth number or a trailing comma is still left at this point and makes the box invalid.
    if (!s.empty())
        return std::nullopt;
    return box;
}

std::optional<float> Opacity(std::string_view s) {
    const auto v = Number(s);
    // Values outside 0 to 1 are refused, not clamped.
    if (!v || *v < 0.0f || *v > 1.0f)
        return std::nullopt;
    return v;
}

// "#RGB" or "#RRGGBB".
std::optional<Color> HexFill(std::string_view s) {
    if (s.size() == 4 && s.front() == '#') {
        // Each digit is doubled: "#1AF" becomes "#11AAFF".
        const std::string full = {'#', s[1], s[1], s[2], s[2], s[3], s[3]};
        return Color::FromHex(full);
    }
    if (s.size() == 7)
        return Color::FromHex(s);
    return std::nullopt;
}

} // namespace

std::optional<Color> FlatColorOfSvg(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > LARGEST_FLAT_FILE)
        return std::nullopt;
    std::string_view s(reinterpret_cast<const char*>(bytes.data()), bytes.size());

    // <svg>: the box the rectangle must cover.
    const auto svg = NextTag(s);
    // A self-closing <svg/> holds no rectangle.
    if (!svg || svg->closing || svg->selfClosing || svg->name != "svg")
        return std::nullopt;
    std::optional<float> width;
    std::optional<float> height;
    std::optional<std::array<float, 4>> box;
    for (const Attribute& a : svg->attributes) {
        // A size that Number cannot read, such as "100%", just leaves the optional empty. That
        // does no harm when there is a viewBox, because width and height are then not used.
        if (a.name == "width")
            width = Number(a.value);
        else if (a.name == "height")
            height = Number(a.value);
        else if (a.name == "viewBox")
            box = ViewBox(a.value);
        else if (a.name != "xmlns" && !a.name.starts_with("xmlns:") && a.name != "version" &&
                 a.name != "id")
            return std::nullopt;
    }
    if (!box) {
        if (!width || !height)
            return std::nullopt;
        // Without a viewBox the drawing area starts at the origin: width 64 and height 48 give the
        // box 0, 0, 64, 48.
        box = std::array<float, 4>{0.0f, 0.0f, *width, *height};
    }
    const auto [left, top, boxWidth, boxHeight] = *box;
    if (boxWidth <= 0.0f || boxHeight <= 0.0f)
        return std::nullopt;

    // One <rect> over all of it.
    const auto rect = NextTag(s);
    if (!rect || rect->closing || rect->name != "rect")
        return std::nullopt;
    float x = 0.0f;
    float y = 0.0f;
    std::optional<float> w;
    std::optional<float> h;
    std::optional<Color> fill;
    float alpha = 1.0f;
    for (const Attribute& a : rect->attributes) {
        std::optional<float> v;
        if (a.name == "x" || a.name == "y" || a.name == "width" || a.name == "height") {
            // "100%" is understood for width and height only, as the full extent of the box. For x
            // and y it goes to Number, which refuses it.
            v = a.value == "100%" && (a.name == "width" || a.name == "height")
                    ? std::optional<float>(a.name == "width" ? boxWidth : boxHeight)
                    : Number(a.value);
            if (!v)
                return std::nullopt;
        }
        // Reading *v is sound for these names because the block above has either filled v or
        // returned.
        if (a.name == "x")
            x = *v;
        else if (a.name == "y")
            y = *v;
        else if (a.name == "width")
            w = v;
        else if (a.name == "height")
            h = v;
        else if (a.name == "fill")
            fill = HexFill(a.value);
        else if (a.name == "fill-opacity" || a.name == "opacity") {
            const auto o = Opacity(a.value);
            if (!o)
                return std::nullopt;
            // The two opacities combine: 0.5 for each leaves an alpha of 0.25.
            alpha *= *o;
        } else if (a.name == "stroke") {
            if (a.value != "none")
                return std::nullopt;
        } else if (a.name != "id") {
            // Refuses what could change the shape or colour unnoticed, such as transform, rx or
            // style.
            return std::nullopt;
        }
    }
    // The rectangle may reach beyond the box but not fall short of it. For a box 64 wide starting
    // at 0, x = -1 with width 66 ends at 65 and passes; x = 1 fails at the left edge. A missing or
    // unreadable fill ends here too.
    if (!fill || !w || !h || x > left || y > top || x + *w < left + boxWidth ||
        y + *h < top + boxHeight)
        return std::nullopt;
    if (!rect->selfClosing) {
        // An open <rect> must be closed by the very next tag, so one with a child element is
        // refused.
        const auto end = NextTag(s);
        if (!end || !end->closing || end->name != "rect")
            return std::nullopt;
    }

    // </svg> and nothing after it.
    const auto end = NextTag(s);
    if (!end || !end->closing || end->name != "svg")
        return std::nullopt;
    while (!s.empty()) {
        SkipSpace(s);
        if (s.empty())
            break;
        // Only comments and white space may follow </svg>.
        if (!s.starts_with("<!--") || !SkipPast(s, "-->"))
            return std::nullopt;
    }
    // The alpha comes from the opacity attributes alone, and is 1 without them.
    fill->a = alpha;
    return fill;
}

} // namespace engine
