/*
 * Turns sprites into textures at the size and colour a draw asks for, and keeps them between
 * frames by sprite id. Get answers from entries_, else claims a picture from the background
 * rasteriser, else decodes on the spot. Prepare names the pictures wanted soon; EndFrame takes at
 * most one finished picture per call, copies it into a texture in bands of rows, then drops what
 * has gone unused. The lists asked_ and refreshing_ decide whether a finished picture is still
 * wanted, and lastUsed and prepared decide which textures may go. EndFrame also moves the frame
 * counter, so without a call per frame nothing ages.
 */
#include "engine/render/TextureCache.h"

#include "engine/platform/Log.h"
#include "render/PictureRasteriser.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

// The slack is a share of the wanted side, so the order of the arguments matters. With a tolerance
// of 0.25, a wanted side of 200 would accept kept sides from 150 to 250.
bool Near(int kept, int wanted) {
    return std::abs(kept - wanted) <= TextureCache::SIZE_TOLERANCE * static_cast<float>(wanted);
}

// Packs the colour as 0xRRGGBB so that it can be compared as one number; bytes 255, 128, 0 give
// 0xFF8000. Alpha is left out, so two tints that differ only in alpha count as the same.
std::uint32_t Rgb(Color c) {
    return static_cast<std::uint32_t>(Color::ToByte(c.r)) << 16 |
           static_cast<std::uint32_t>(Color::ToByte(c.g)) << 8 | Color::ToByte(c.b);
}

// Four bytes a pixel: 1920 by 1080 comes to 8294400. The sides are widened before the
// multiplication, so the product is not formed in int.
std::size_t Bytes(PixelSize size) {
    return static_cast<std::size_t>(size.w) * static_cast<std::size_t>(size.h) * 4;
}

// Erases, of the entries `eligible` lets through, the one `before` puts first; its bytes, 0 when
// none is eligible.
template <class Entries, class Eligible, class Before>
std::size_t EraseFirst(Entries& entries, Eligible eligible, Before before) {
    // The best entry is remembered as a list and an index; both hold because nothing is erased
    // until the scan is over. On a tie the entry met first stays chosen.
    decltype(&entries.begin()->second) firstList = nullptr;
    std::size_t first = 0;
    for (auto& [id, kept] : entries)
        for (std::size_t i = 0; i < kept.size(); ++i)
            if (eligible(kept[i]) && (!firstList || before(kept[i], (*firstList)[first]))) {
                firstList = &kept;
                first = i;
            }
    if (!firstList)
        return 0;
    const std::size_t bytes = Bytes((*firstList)[first].size);
    // The list may be left empty under its id; EndFrame removes such lists later.
    firstList->erase(firstList->begin() + static_cast<std::ptrdiff_t>(first));
    return bytes;
}

} // namespace

TextureCache::TextureCache(Renderer& renderer, ImageCodec& codec)
    : renderer_(renderer), codec_(codec) {}

TextureCache::~TextureCache() = default;

PixelSize TextureCache::Wanted(const Sprite& sprite, PixelSize drawn) {
    // A PNG has one texture whatever its drawn size; an SVG is rasterised at the drawn size,
    // within what a texture may hold.
    PixelSize want = sprite.NaturalSize();
    // Both sides are scaled by the same factor, so the shape is kept up to rounding down. If
    // MAX_SIDE were 4096, a picture drawn at 8192 by 2048 would be made at 4096 by 1024. The floor
    // of 1 keeps a very thin picture from losing a side altogether.
    if (sprite.Format() == PictureFormat::Svg) {
        want = drawn;
        if (want.w > MAX_SIDE || want.h > MAX_SIDE) {
            const float k =
                static_cast<float>(MAX_SIDE) / static_cast<float>(std::max(want.w, want.h));
            want = {std::max(1, static_cast<int>(want.w * k)),
                    std::max(1, static_cast<int>(want.h * k))};
        }
    }
    return want;
}

TextureCache::Entry* TextureCache::Find(const Sprite& sprite, PixelSize want, std::uint32_t rgb) {
    const auto found = entries_.find(sprite.Id());
    if (found == entries_.end())
        return nullptr;
    // For a PNG only the colour has to match, since Wanted gives it one size however it is drawn.
    // The pointer returned goes into the sprite's list, so it is good only until that list gains
    // or loses an entry.
    for (Entry& e : found->second) {
        if (e.rgb == rgb && (sprite.Format() == PictureFormat::Png ||
                             (Near(e.size.w, want.w) && Near(e.size.h, want.h))))
            return &e;
    }
    return nullptr;
}

TextureCache::Entry* TextureCache::Larger(const Sprite& sprite, PixelSize want) {
    const auto found = entries_.find(sprite.Id());
    if (found == entries_.end())
        return nullptr;
    // Picks the smallest white texture that covers both sides, which needs the least shrinking.
    // For a wanted 100 by 100, with 400 by 400 and 200 by 200 kept, the second is chosen. Tinted
    // entries are passed over because the caller is told that the texture carries no colour.
    Entry* best = nullptr;
    for (Entry& e : found->second) {
        if (e.rgb == WHITE && e.size.w >= want.w && e.size.h >= want.h &&
            (!best || Bytes(e.size) < Bytes(best->size)))
            best = &e;
    }
    return best;
}

bool TextureCache::Refreshing(const Sprite& sprite, PixelSize want) const {
    // In this list drawn already holds the size after Wanted, because Refresh is given that size;
    // it is compared as it stands, unlike in Asked.
    return std::any_of(refreshing_.begin(), refreshing_.end(), [&](const Request& r) {
        return r.sprite->Id() == sprite.Id() && Near(r.drawn.w, want.w) && Near(r.drawn.h, want.h);
    });
}

// Orders the picture at its proper size while Get goes on showing a larger one. A request already
// under way for about the same size is not repeated, so a sprite drawn every frame adds one job,
// not one a frame. The sprite must be owned by a shared_ptr, as shared_from_this requires.
void TextureCache::Refresh(const Sprite& sprite, PixelSize want) {
    if (Refreshing(sprite, want))
        return;
    // The request holds the sprite until the thread is done with it.
    if (!rasteriser_)
        rasteriser_ = std::make_unique<PictureRasteriser>(codec_);
    refreshing_.push_back({sprite.shared_from_this(), want, Color::White()});
    rasteriser_->Add({refreshing_.back().sprite, want, WHITE});
}

bool TextureCache::Asked(const Sprite& sprite, PixelSize want, std::uint32_t rgb) const {
    return std::any_of(asked_.begin(), asked_.end(), [&](const Request& r) {
        // Requests keep the drawn size, so it goes through Wanted first; otherwise a picture
        // beyond MAX_SIDE would be compared with its reduced size and not match.
        const PixelSize asked = Wanted(*r.sprite, r.drawn);
        return r.sprite->Id() == sprite.Id() && Rgb(r.tint) == rgb && Near(asked.w, want.w) &&
               Near(asked.h, want.h);
    });
}

TextureCache::Entry* TextureCache::Keep(const Sprite& sprite, PixelSize want,
                                        const std::optional<Bitmap>& image, std::uint32_t rgb,
                                        bool tinted) {
    // A missing image becomes a null texture, so a failed decode and a failed texture creation end
    // in the same place, in KeepTexture.
    return KeepTexture(sprite, want, image ? renderer_.CreateTexture(*image) : nullptr, rgb,
                       tinted);
}

TextureCache::Entry* TextureCache::KeepTexture(const Sprite& sprite, PixelSize want,
                                               std::shared_ptr<Texture> texture, std::uint32_t rgb,
                                               bool tinted) {
    // Marking the sprite broken makes Get return null at its start from then on, so the decode is
    // not tried again and the warning is not repeated for each draw.
    if (!texture) {
        Log::Warning("sprite: " + sprite.Name() + " cannot be drawn; it will be skipped");
        sprite.MarkBroken();
        return nullptr;
    }
    std::vector<Entry>& kept = entries_[sprite.Id()];
    if (static_cast<int>(kept.size()) >= SIZES_PER_SPRITE) {
        // Pairs compare prepared first, and false sorts before true, so an unprepared entry goes
        // before any prepared one, and the least recently used goes first within each group. Of
        // (true, 3), (false, 9) and (false, 7), the last is erased. If all are prepared, the
        // oldest of them still goes.
        auto oldest =
            std::min_element(kept.begin(), kept.end(), [](const Entry& a, const Entry& b) {
                return std::pair(a.prepared, a.lastUsed) < std::pair(b.prepared, b.lastUsed);
            });
        kept.erase(oldest);
    }
    Entry entry;
    entry.size = want;
    // A picture that could not take its tint is filed as white, since that is how it looks. The
    // refusedTint mark below lets Prepare see that another attempt at the colour is pointless.
    entry.rgb = tinted ? rgb : WHITE;
    entry.texture = std::move(texture);
    entry.lastUsed = frame_;
    // A picture finished after Prepare ran gets its protection here, as Prepare could only mark
    // the entries that existed then.
    entry.prepared = Asked(sprite, want, rgb);
    entry.refusedTint = rgb != WHITE && !tinted;
    kept.push_back(std::move(entry));
    return &kept.back();
}

std::shared_ptr<Texture> TextureCache::Get(const Sprite& sprite, PixelSize drawn) {
    bool tinted = false;
    return Get(sprite, drawn, Color::White(), tinted);
}

// Sets tinted to true only when the texture returned already has the colour in it; otherwise the
// colour is still to be applied by the caller. Null means a broken sprite or a drawn side below 1.
// The lookups run from cheapest to dearest: tinted entry, tinted job, white entry, larger white
// entry, white job, and last a decode during the call.
std::shared_ptr<Texture> TextureCache::Get(const Sprite& sprite, PixelSize drawn, Color tint,
                                           bool& tinted) {
    tinted = false;
    if (sprite.Broken())
        return nullptr;
    if (drawn.w < 1 || drawn.h < 1)
        return nullptr;
    const PixelSize want = Wanted(sprite, drawn);
    // This very picture half copied in: wanted now, so all of it at once.
    if (upload_ && upload_->sprite->Id() == sprite.Id() && Near(upload_->size.w, want.w) &&
        Near(upload_->size.h, want.h) && (upload_->rgb == WHITE || upload_->rgb == Rgb(tint)))
        ContinueUpload(static_cast<std::size_t>(-1));
    // A picture prepared in its colour, ready or on its way.
    const std::uint32_t rgb = sprite.Format() == PictureFormat::Svg ? Rgb(tint) : WHITE;
    // The tint is only looked for here and not rasterised on demand: if no coloured picture is
    // kept or claimed, the search goes on for a white one.
    if (rgb != WHITE) {
        if (Entry* e = Find(sprite, want, rgb)) {
            e->lastUsed = frame_;
            tinted = true;
            return e->texture;
        }
        if (rasteriser_) {
            if (auto done = rasteriser_->Claim(sprite.Id(), want, rgb, SIZE_TOLERANCE)) {
                ++rasterisations_;
                Entry* e = Keep(sprite, done->job.size, done->image, rgb, done->tinted);
                // The job may come back without its colour, so the flag follows the result and not
                // the request.
                tinted = e != nullptr && done->tinted;
                return e ? e->texture : nullptr;
            }
        }
    }
    if (Entry* e = Find(sprite, want, WHITE)) {
        e->lastUsed = frame_;
        return e->texture;
    }
    if (sprite.Format() == PictureFormat::Svg && !Asked(sprite, want, WHITE)) {
        if (Entry* larger = Larger(sprite, want)) {
            Refresh(sprite, want);
            larger->lastUsed = frame_;
            return larger->texture;
        }
    }
    std::optional<PictureRasteriser::Done> done;
    if (rasteriser_)
        done = rasteriser_->Claim(sprite.Id(), want, WHITE, SIZE_TOLERANCE);
    if (!done) {
        // Nothing to claim, so the picture is decoded here and the caller waits for it. Filling in
        // a Done by hand lets both ways share the lines below.
        done.emplace();
        done->job.size = want;
        done->image = codec_.Decode(sprite.Bytes(), sprite.Format(), want);
    }
    ++rasterisations_;
    Entry* e = Keep(sprite, done->job.size, done->image, WHITE, false);
    return e ? e->texture : nullptr;
}

// Replaces the whole set of pictures wanted soon. SVGs alone are taken, without broken sprites or
// empty sizes. The old prepared marks are cleared before the new ones are set, so what only the
// previous set needed can age and be dropped.
void TextureCache::Prepare(const std::vector<Request>& requests) {
    asked_.clear();
    for (const Request& r : requests) {
        // A picture asked twice (both sides of a symmetric room) is made once.
        if (r.sprite && !r.sprite->Broken() && r.sprite->Format() == PictureFormat::Svg &&
            r.drawn.w >= 1 && r.drawn.h >= 1 &&
            !Asked(*r.sprite, Wanted(*r.sprite, r.drawn), Rgb(r.tint)))
            asked_.push_back(r);
    }
    for (auto& [id, kept] : entries_)
        for (Entry& e : kept)
            e.prepared = false;
    std::vector<PictureRasteriser::Job> jobs;
    for (const Request& r : asked_) {
        const PixelSize want = Wanted(*r.sprite, r.drawn);
        const std::uint32_t rgb = Rgb(r.tint);
        Entry* ready = Find(*r.sprite, want, rgb);
        // A white entry satisfies a coloured request only if it is the result of a refused tint. A
        // plain white one does not, as the coloured picture can still be made.
        if (!ready && rgb != WHITE) {
            ready = Find(*r.sprite, want, WHITE);
            if (ready && !ready->refusedTint)
                ready = nullptr;
        }
        if (ready) {
            ready->prepared = true;
            continue;
        }
        jobs.push_back({r.sprite, want, rgb});
    }
    if (!rasteriser_ && !jobs.empty())
        rasteriser_ = std::make_unique<PictureRasteriser>(codec_);
    // Called even with an empty list, so that the jobs of the previous set do not stay in place.
    if (rasteriser_)
        rasteriser_->Replace(std::move(jobs));
}

bool TextureCache::PreparedAll() const {
    // While an upload or a job is pending the answer is no. After that each asked sprite must be
    // broken, which ends the wait for it, or have a prepared entry. With nothing asked, all_of is
    // true.
    if (upload_ || (rasteriser_ && !rasteriser_->Idle()))
        return false;
    return std::all_of(asked_.begin(), asked_.end(), [this](const Request& r) {
        const auto found = entries_.find(r.sprite->Id());
        return r.sprite->Broken() ||
               (found != entries_.end() && std::any_of(found->second.begin(), found->second.end(),
                                                       [](const Entry& e) { return e.prepared; }));
    });
}

void TextureCache::RecycleIdle(PixelSize size) {
    // Frees at most one texture of exactly this size before StartUpload creates another. A use
    // count of 1 means the cache is the sole owner, so erasing the entry really releases the
    // texture.
    EraseFirst(
        entries_,
        [&](const Entry& e) {
            // Held elsewhere too (a draw under way, a caller's copy): not this one.
            return e.size == size && !e.prepared && e.lastUsed != frame_ &&
                   e.texture.use_count() == 1;
        },
        [](const Entry& a, const Entry& b) { return a.lastUsed < b.lastUsed; });
}

void TextureCache::StartUpload(Upload upload, std::optional<Bitmap> decoded) {
    ++rasterisations_;
    if (decoded) {
        RecycleIdle(upload.size);
        upload.texture = renderer_.CreateTextureForRows(upload.size, decoded->Opaque());
    }
    // Reached when the decode failed or when the renderer gave no texture to fill by rows. Keep
    // then marks the sprite broken in the first case and creates the texture in one go in the
    // second.
    if (!upload.texture) {
        Keep(*upload.sprite, upload.size, decoded, upload.rgb, upload.tinted);
        return;
    }
    upload.image = std::move(*decoded);
    upload_ = std::move(upload);
}

void TextureCache::ContinueUpload(std::size_t bytes) {
    if (!upload_)
        return;
    Upload& up = *upload_;
    const int height = up.image.Height();
    const std::size_t pitch = static_cast<std::size_t>(up.image.Pitch());
    // Whole rows that fit the byte allowance, at least 1 so that a very wide picture still
    // advances, and at most what is left. With a pitch of 4000, an allowance of 1000000 gives 250
    // rows, or 100 if only 100 remain. Get passes the largest size_t to copy all the rest.
    const int rows = static_cast<int>(std::clamp<std::size_t>(
        bytes / std::max<std::size_t>(pitch, 1), 1, static_cast<std::size_t>(height - up.nextRow)));
    renderer_.UploadRows(*up.texture, up.image, up.nextRow, rows);
    up.nextRow += rows;
    if (up.nextRow < height)
        return;
    // Moved out before the reset, because up refers to the contents of upload_ and must not be
    // touched afterwards.
    Upload finished = std::move(up);
    upload_.reset();
    KeepTexture(*finished.sprite, finished.size, std::move(finished.texture), finished.rgb,
                finished.tinted);
}

void TextureCache::EndFrame() {
    // A band of rows a frame: a full-screen picture is a copy of several megabytes.
    if (rasteriser_ && !upload_) {
        if (auto done = rasteriser_->TakeDone()) {
            const Sprite& sprite = *done->job.sprite;
            const std::uint32_t rgb = done->job.rgb;
            const bool refreshed = rgb == WHITE && Refreshing(sprite, done->job.size);
            if (refreshed)
                std::erase_if(refreshing_, [&](const Request& r) {
                    return r.sprite->Id() == sprite.Id() && r.drawn == done->job.size;
                });
            // A picture that neither a refresh nor the current Prepare set wants is dropped here,
            // although its work is done.
            const bool stillAsked = refreshed || Asked(sprite, done->job.size, rgb);
            if (stillAsked && !sprite.Broken() &&
                !Find(sprite, done->job.size, done->tinted ? rgb : WHITE))
                StartUpload(Upload{done->job.sprite, done->job.size, rgb, done->tinted, {}, {}, 0},
                            std::move(done->image));
        }
    }
    ContinueUpload(UPLOAD_BYTES_PER_FRAME);
    // From here on frame_ is the number of the coming frame, so entries drawn in the frame now
    // ending have lastUsed equal to thisFrame and an age of 1. If FRAMES_KEPT_UNUSED were 10, an
    // entry last used in frame 5 would survive the end of frame 14 (15 - 5 = 10) and go at the end
    // of frame 15.
    const std::int64_t thisFrame = frame_++;
    const auto idle = [&](const Entry& e) { return !e.prepared && e.lastUsed != thisFrame; };
    for (auto it = entries_.begin(); it != entries_.end();) {
        auto& kept = it->second;
        std::erase_if(kept, [&](const Entry& e) {
            return !e.prepared && frame_ - e.lastUsed > FRAMES_KEPT_UNUSED;
        });
        it = kept.empty() ? entries_.erase(it) : std::next(it);
    }
    // Over budget: drop the largest unused textures first, the one unused for longest among
    // equals, never one drawn this frame or prepared for what comes next. A whole layer no
    // longer drawn (the room left behind) weighs as much as dozens of small pictures, and it is
    // the small ones (a door's frames, a figure) that come back soon.
    std::size_t unused = 0;
    for (const auto& [id, kept] : entries_)
        for (const Entry& e : kept)
            if (idle(e))
                unused += Bytes(e.size);
    const auto sooner = [](const Entry& a, const Entry& b) {
        const std::size_t aBytes = Bytes(a.size);
        const std::size_t bBytes = Bytes(b.size);
        return aBytes != bBytes ? aBytes > bBytes : a.lastUsed < b.lastUsed;
    };
    // Only idle entries were added to the sum and only idle ones are erased, so the subtraction
    // cannot go below zero. The break ends the loop if nothing more can be freed.
    while (unused > UNUSED_BYTES_BUDGET) {
        const std::size_t freed = EraseFirst(entries_, idle, sooner);
        if (freed == 0)
            break;
        unused -= freed;
    }
    std::erase_if(entries_, [](const auto& entry) { return entry.second.empty(); });
}

// Counts the finished entries only; a texture still being filled in upload_ is not included.
std::size_t TextureCache::BytesKept() const {
    std::size_t bytes = 0;
    for (const auto& [id, kept] : entries_)
        for (const Entry& e : kept)
            bytes += Bytes(e.size);
    return bytes;
}

// The jobs are replaced by none first and the finished pictures drained after that, so that
// EndFrame does not take up results from before the clear. Callers that hold a texture keep it, as
// ownership is shared.
void TextureCache::Clear() {
    entries_.clear();
    asked_.clear();
    refreshing_.clear();
    upload_.reset();
    if (rasteriser_) {
        rasteriser_->Replace({});
        while (rasteriser_->TakeDone()) {
        }
    }
}

std::size_t TextureCache::TexturesKept() const {
    std::size_t n = 0;
    for (const auto& [id, kept] : entries_)
        n += kept.size();
    return n;
}

} // namespace engine
