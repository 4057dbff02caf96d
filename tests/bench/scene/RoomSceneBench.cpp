/*
 * Compares the engine's time for a frame of a resting room with the time bare SDL needs for the
 * same draw calls. Both benchmarks build a room with recording on, step one more frame to capture
 * its calls, and switch recording off before the timed loop. The engine version then steps real
 * frames, logic included, while the SDL version goes through the stored list, so the difference
 * shows what the engine adds around the drawing.
 */
#include "RoomBench.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>

namespace {

using doorsworth::bench::RoomBench;

// A frame of floor 1's first room at rest: the controller, the animators, the HUD and the
// drawing of every sprite and text.
void BM_RoomSceneFrame(benchmark::State& state) {
    // Recording is on even though nothing is replayed here, because the "draws" counter reads the
    // recorded list.
    RoomBench bench(RoomBench::Mode::Campaign, true);
    RoomBench::Frame();
    bench.recorder->recording = false;
    for (auto _ : state) {
        RoomBench::Frame();
    }
    state.counters["draws"] = static_cast<double>(bench.recorder->ops.size());
}
BENCHMARK(BM_RoomSceneFrame)->Unit(benchmark::kMillisecond);

// Bare SDL: the room's pictures as textures of a software renderer of its own, drawn in the
// recorded order with the recorded tints, mirroring, turns and clips, then presented.
void BM_RoomSceneFrameBareSdl(benchmark::State& state) {
    // The bench stays alive to the end of the function, since the calls and pictures used below
    // belong to its recorder.
    RoomBench bench(RoomBench::Mode::Campaign, true);
    RoomBench::Frame();
    bench.recorder->recording = false;
    const auto& ops = bench.recorder->ops;
    const engine::PixelSize size = bench.recorder->OutputSize();
    // The software renderer draws into this surface, so it is freed last.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.w, size.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    // Links each recorded texture address to its copy in this renderer, as a texture belongs to
    // the renderer that made it.
    std::map<const engine::Texture*, SDL_Texture*> textures;
    for (auto& [key, picture] : bench.recorder->pictures) {
        // Borrows the picture's pixels without copying. The texture created from it has its own,
        // so the surface is freed right away.
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(picture.Data(), picture.Width(), picture.Height(),
                                               32, picture.Pitch(), SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
        textures[key] = t;
    }
    const engine::Color clear = bench.recorder->clear;
    auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    // No clip lifts the restriction. Otherwise the edges are cut to whole pixels, as SDL takes
    // integers here: an x of 10.7 becomes 10.
    auto clip = [&](const std::optional<engine::RectF>& r) {
        if (!r) {
            SDL_RenderSetClipRect(renderer, nullptr);
            return;
        }
        const SDL_Rect c{static_cast<int>(r->x), static_cast<int>(r->y), static_cast<int>(r->w),
                         static_cast<int>(r->h)};
        SDL_RenderSetClipRect(renderer, &c);
    };
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, byte(clear.r), byte(clear.g), byte(clear.b), 255);
        // The clip of the last call in the previous round is still set here, but SDL clears the
        // whole target regardless of it.
        SDL_RenderClear(renderer);
        for (const auto& op : ops) {
            // The clip is renderer state that lasts until changed, so it is set for each call;
            // otherwise one call's clip would also cut the next.
            clip(op.clip);
            if (op.fill) {
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, byte(op.color.r), byte(op.color.g),
                                       byte(op.color.b), byte(op.color.a));
                const SDL_FRect r{op.rect.x, op.rect.y, op.rect.w, op.rect.h};
                SDL_RenderFillRectF(renderer, &r);
                continue;
            }
            SDL_Texture* t = textures[op.texture];
            // Looking up an unknown address gives null, and such a draw is passed over.
            if (t == nullptr) {
                continue;
            }
            const engine::TextureDraw& d = op.draw;
            // Tint and alpha stay with the texture, and several draws may share one, so both are
            // set each time.
            SDL_SetTextureColorMod(t, byte(d.tint.r), byte(d.tint.g), byte(d.tint.b));
            SDL_SetTextureAlphaMod(t, byte(d.tint.a));
            const SDL_FRect dst{d.dest.x, d.dest.y, d.dest.w, d.dest.h};
            SDL_Rect src;
            if (d.source) {
                src = {static_cast<int>(d.source->x), static_cast<int>(d.source->y),
                       static_cast<int>(d.source->w), static_cast<int>(d.source->h)};
            }
            // The two flags are separate bits and may be combined. With neither set and no turn,
            // the simpler copy call is enough.
            const int flip =
                (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
            if (flip == 0 && d.angleDegrees == 0.0f) {
                SDL_RenderCopyF(renderer, t, d.source ? &src : nullptr, &dst);
            } else {
                SDL_RenderCopyExF(renderer, t, d.source ? &src : nullptr, &dst, d.angleDegrees,
                                  nullptr, static_cast<SDL_RendererFlip>(flip));
            }
        }
        SDL_RenderPresent(renderer);
    }
    state.counters["draws"] = static_cast<double>(ops.size());
    // The textures are destroyed first because destroying the renderer would free them too,
    // leaving the map with dangling pointers.
    for (auto& [key, t] : textures) {
        SDL_DestroyTexture(t);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RoomSceneFrameBareSdl)->Unit(benchmark::kMillisecond);

} // namespace
