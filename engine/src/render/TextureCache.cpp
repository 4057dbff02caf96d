/*
 * Keeps the textures made from sprites so that a picture is not decoded for every draw. Get
 * returns a kept texture of a suitable size or decodes a new one, and stamps it with the current
 * frame number. EndFrame, meant to follow the drawing of each frame, advances that number and uses
 * the stamps to drop what has gone unused for too long or exceeds the memory budget. Textures are
 * shared, so one dropped here lives on while a caller still holds it.
 */
#include "engine/render/TextureCache.h"

#include "engine/platform/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The tolerance is a fraction of the wanted size, so larger pictures may differ by more pixels. If
// it were a tenth, a kept width of 108 would serve a wanted 100.
bool Near(int kept, int wanted) {
    return std::abs(kept - wanted) <= TextureCache::SIZE_TOLERANCE * static_cast<float>(wanted);
}

} // namespace

TextureCache::TextureCache(Renderer& renderer, ImageCodec& codec)
    : renderer_(renderer), codec_(codec) {}

std::shared_ptr<Texture> TextureCache::Get(const Sprite& sprite, PixelSize drawn) {
    if (sprite.Broken())
        return nullptr;
    if (drawn.w < 1 || drawn.h < 1)
        return nullptr;
    // A PNG has one texture whatever its drawn size; an SVG is rasterised at the drawn size,
    // within what a texture may hold.
    PixelSize want = sprite.NaturalSize();
    if (sprite.Format() == PictureFormat::Svg) {
        want = drawn;
        if (want.w > MAX_SIDE || want.h > MAX_SIDE) {
            // One factor for both sides keeps the proportions: a drawing twice MAX_SIDE wide and
            // half MAX_SIDE high is rasterised at MAX_SIDE by a quarter of it. The lower limit of
            // 1 saves very thin drawings from a zero side.
            const float k =
                static_cast<float>(MAX_SIDE) / static_cast<float>(std::max(want.w, want.h));
            want = {std::max(1, static_cast<int>(want.w * k)),
                    std::max(1, static_cast<int>(want.h * k))};
        }
    }
    // Creates an empty list for a new sprite. If decoding fails below, the list stays empty until
    // EndFrame removes it.
    std::vector<Entry>& kept = entries_[sprite.Id()];
    for (Entry& e : kept) {
        if (sprite.Format() == PictureFormat::Png ||
            (Near(e.size.w, want.w) && Near(e.size.h, want.h))) {
            // The stamp also protects the texture from the budget pass of EndFrame in this frame.
            e.lastUsed = frame_;
            return e.texture;
        }
    }
    const auto image = codec_.Decode(sprite.Bytes(), sprite.Format(), want);
    // Counts attempts, failed ones included.
    ++rasterisations_;
    std::shared_ptr<Texture> texture = image ? renderer_.CreateTexture(*image) : nullptr;
    if (!texture) {
        Log::Warning("sprite: " + sprite.Name() + " cannot be drawn; it will be skipped");
        // Later calls return at the top, so a bad picture is neither decoded nor reported again.
        sprite.MarkBroken();
        return nullptr;
    }
    // Makes room before the push, so a sprite never holds more than SIZES_PER_SPRITE entries, for
    // instance while an SVG is being zoomed.
    if (static_cast<int>(kept.size()) >= SIZES_PER_SPRITE) {
        auto oldest =
            std::min_element(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
                return a.lastUsed < b.lastUsed;
            });
        kept.erase(oldest);
    }
    kept.push_back({want, texture, frame_});
    return texture;
}

void TextureCache::EndFrame() {
    // Stamps of this frame equal the old number. After the increment, an entry drawn just now has
    // age 1.
    const std::int64_t thisFrame = frame_++;
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& kept = it->second;
        std::erase_if(kept,
                      [&](const Entry& e) { return frame_ - e.lastUsed > FRAMES_KEPT_UNUSED; });
        it = kept.empty() ? entries_.erase(it) : std::next(it);
    }
    // Over budget: drop the textures unused for longest, never one drawn this frame.
    std::size_t unused = 0;
    // Counts four bytes per pixel, so 256 x 256 is 262144 bytes. Textures drawn this frame are
    // left out, as they may not be dropped.
    for (const auto& [id, kept] : entries_)
        for (const Entry& e : kept)
            if (e.lastUsed != thisFrame)
                unused +=
                    static_cast<std::size_t>(e.size.w) * static_cast<std::size_t>(e.size.h) * 4;
    // Each pass searches all lists for the oldest stamp and removes one entry, until the rest fits
    // the budget.
    while (unused > UNUSED_BYTES_BUDGET) {
        std::vector<Entry>* oldestList = nullptr;
        std::size_t oldest = 0;
        for (auto& [id, kept] : entries_)
            for (std::size_t i = 0; i < kept.size(); ++i)
                if (kept[i].lastUsed != thisFrame &&
                    (!oldestList || kept[i].lastUsed < (*oldestList)[oldest].lastUsed)) {
                    oldestList = &kept;
                    oldest = i;
                }
        if (!oldestList)
            break;
        // The size must be read before the erase, which invalidates this reference.
        const Entry& e = (*oldestList)[oldest];
        unused -= static_cast<std::size_t>(e.size.w) * static_cast<std::size_t>(e.size.h) * 4;
        oldestList->erase(oldestList->begin() + static_cast<std::ptrdiff_t>(oldest));
    }
    // The budget pass may have emptied lists that the first loop had kept.
    std::erase_if(entries_, [](const auto& entry) { return entry.second.empty(); });
}

// Unlike the sum in EndFrame, this includes textures drawn in the current frame.
std::size_t TextureCache::BytesKept() const {
    std::size_t bytes = 0;
    for (const auto& [id, kept] : entries_)
        for (const Entry& e : kept)
            bytes += static_cast<std::size_t>(e.size.w) * static_cast<std::size_t>(e.size.h) * 4;
    return bytes;
}

// The frame number and the rasterisation count go on, and sprites marked broken stay so.
void TextureCache::Clear() {
    entries_.clear();
}

std::size_t TextureCache::TexturesKept() const {
    std::size_t n = 0;
    for (const auto& [id, kept] : entries_)
        n += kept.size();
    return n;
}

} // namespace engine
