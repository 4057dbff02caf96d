/*
 * Times one frame of a fixed scene in two ways: through the engine's whole frame path, and as
 * plain SDL calls that replay what the engine drew. The setup builds the scene on an offscreen
 * renderer wrapped in a recorder, runs three frames and then stops recording, which leaves the
 * draw calls of the last one and the pictures of the textures created on the way. Each benchmark
 * makes a setup of its own outside the timed loop. Both report the recorded call count as "draws",
 * so the two times can be compared for the same amount of work.
 */
#include "engine/app/Engine.h"
#include "engine/harness/Harness.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderHost.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiComponents.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <map>

namespace {

using namespace engine;

constexpr PixelSize FRAME{1920, 1080};
// At ten to a row this makes six rows; the interface elements, five to a row, also fill six.
constexpr int SPRITES = 60;
constexpr int UI_ELEMENTS = 30;

// Passes everything to the real renderer and keeps, while recording, each texture's picture
// and the frame's draw calls, so that bare SDL can draw exactly the same.
class RecordingRenderer : public Renderer {
public:
    // `fill` tells which members count: `rect` and `color` for a filled rectangle, `texture` and
    // `draw` for a textured one. The texture pointer does not own anything; it is the key into
    // `pictures`.
    struct Op {
        bool fill = false;
        const Texture* texture = nullptr;
        TextureDraw draw;
        RectF rect;
        Color color;
    };

    explicit RecordingRenderer(std::unique_ptr<Renderer> inner) : inner_(std::move(inner)) {}

    PixelSize OutputSize() const override { return inner_->OutputSize(); }
    // The picture is stored under the address of the new texture, the same address a later draw
    // carries, so a replay can find the pixels of each draw. A null texture is handed back without
    // an entry.
    std::shared_ptr<Texture> CreateTexture(const Bitmap& image) override {
        auto texture = inner_->CreateTexture(image);
        if (texture)
            pictures[texture.get()] = image;
        return texture;
    }
    // Emptying the list at the start of a frame, and not at its end, keeps the latest recorded
    // frame readable after it is finished. Once recording is off the list stays as it was, however
    // many frames follow.
    void BeginFrame(Color c) override {
        if (recording)
            ops.clear();
        clear = c;
        inner_->BeginFrame(c);
    }
    void Draw(const TextureDraw& d) override {
        if (recording)
            ops.push_back({false, d.texture, d, {}, {}});
        inner_->Draw(d);
    }
    void FillRect(const RectF& r, Color c) override {
        if (recording)
            ops.push_back({true, nullptr, {}, r, c});
        inner_->FillRect(r, c);
    }
    void SetClip(std::optional<RectF> clip) override { inner_->SetClip(clip); }
    void EndFrame() override { inner_->EndFrame(); }
    Bitmap ReadPixels() override { return inner_->ReadPixels(); }

    // On from the start so that the warm-up frames are captured. Setup turns it off before timing,
    // so the timed frames do not pay for growing the list.
    bool recording = true;
    Color clear;
    std::vector<Op> ops;
    std::map<const Texture*, Bitmap> pictures;

private:
    std::unique_ptr<Renderer> inner_;
};

// 60 sprites of six pictures (tinted, mirrored, scaled, in several orders) and a canvas of 30
// images (plates, bars, fills, plain panels).
void BuildScene() {
    SceneManager::CreateScene("Bench");
    GameObject::Create("Camera").AddComponent<Camera>();
    const char* pictures[] = {"Gallery/candle", "Gallery/arrow", "Gallery/plate",
                              "Gallery/knob",   "Gallery/box",   "Gallery/check"};
    for (int i = 0; i < SPRITES; ++i) {
        GameObject& o = GameObject::Create("Sprite" + std::to_string(i));
        // Ten columns, filled row by row. Sprite 23 is in column 3 of row 2, so it stands at x =
        // -8.5 + 3 * 1.9 = -2.8 and y = -4.5 + 2 * 1.8 = -0.9.
        o.GetTransform().SetPosition(
            {-8.5f + static_cast<float>(i % 10) * 1.9f, -4.5f + static_cast<float>(i / 10) * 1.8f});
        o.GetTransform().SetLocalScale({1.0f + static_cast<float>(i % 3) * 0.5f, 1.5f});
        auto& r = o.AddComponent<SpriteRenderer>();
        r.sprite = Resources::Load<Sprite>(pictures[i % 6]);
        // The cycles of four and five overlap, so tint and transparency mix. Sprite 5 gets green
        // 0.8 and alpha 0.6, while sprite 6 gets green 0.6 and is opaque.
        r.color = {1.0f, 1.0f - static_cast<float>(i % 4) * 0.2f, 1.0f, i % 5 == 0 ? 0.6f : 1.0f};
        r.flipX = i % 2 == 1;
        // Six pictures against seven orders share no common factor, so within the 60 sprites every
        // picture appears at every order.
        r.sortingOrder = i % 7;
    }
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject::Create("EventSystem").AddComponent<EventSystem>();
    const char* uiPictures[] = {"Gallery/plate", "Gallery/bar", "Gallery/knob", ""};
    for (int i = 0; i < UI_ELEMENTS; ++i) {
        GameObject& o = GameObject::Create("Ui" + std::to_string(i), &canvas);
        auto& rt = o.AddComponent<RectTransform>();
        rt.layout.anchorMin = rt.layout.anchorMax = rt.layout.pivot = {0, 0};
        // The steps of 370 and 170 are larger than the 320 by 120 size below. Element 7 is in
        // column 2 of row 1, at 40 + 740 = 780 and 40 + 170 = 210.
        rt.layout.anchoredPosition = {40.0f + static_cast<float>(i % 5) * 370.0f,
                                      40.0f + static_cast<float>(i / 5) * 170.0f};
        rt.layout.sizeDelta = {320, 120};
        auto& image = o.AddComponent<Image>();
        // An empty name skips the load, and the image keeps the sprite it was created with.
        if (const char* p = uiPictures[i % 4]; *p)
            image.sprite = Resources::Load<Sprite>(p);
        image.color = {1, 1, 1, i % 4 == 3 ? 0.5f : 1.0f};
        // Elements 1, 7, 13, 19 and 25 take the partly filled path, the others the default type.
        if (i % 6 == 1) {
            image.type = Image::Type::Filled;
            image.SetFillAmount(0.6f);
        }
    }
}

// Order matters here: component types are registered before the scene adds them, and the render
// host exists before the first frame. The harness is declared first, so it is destroyed after the
// host.
struct Setup {
    Setup() {
        RegisterRenderComponents();
        RegisterUiComponents();
        auto offscreen = CreateOffscreenSdlRenderer(FRAME);
        auto recorder = std::make_unique<RecordingRenderer>(std::move(offscreen));
        // The plain pointer is taken before the recorder is moved into the host, which owns it
        // from then on. It must not be used after the host is gone.
        recording = recorder.get();
        host = std::make_unique<RenderHost>(std::move(recorder), CreateSdlImageCodec(),
                                            CreateSdlTextBackend());
        BuildScene();
        SceneManager::FlushRequests();
        // Recording is on for all three frames, but each one clears the list, so the calls of the
        // third remain. Textures created in any of them stay in `pictures`.
        for (int i = 0; i < 3; ++i)
            Engine::Frame(1.0 / 60.0, true);
        recording->recording = false;
    }

    Harness harness{DOORSWORTH_RENDER_BENCH_DATA};
    std::unique_ptr<RenderHost> host;
    RecordingRenderer* recording = nullptr;
};

void BM_RenderFrameEngine(benchmark::State& state) {
    Setup setup;
    for (auto _ : state)
        Engine::Frame(1.0 / 60.0, true);
    // Counts the calls recorded in the last warm-up frame, as the timed frames are not recorded.
    state.counters["draws"] = static_cast<double>(setup.recording->ops.size());
}
BENCHMARK(BM_RenderFrameEngine)->Unit(benchmark::kMillisecond);

// Bare SDL: the same pictures as textures of a software renderer of its own, drawn in the
// recorded order with the recorded tints and mirroring, then presented.
void BM_RenderFrameBareSdl(benchmark::State& state) {
    Setup setup;
    // The software renderer draws straight into this surface, so the surface has to outlive it.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, FRAME.w, FRAME.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    std::map<const Texture*, SDL_Texture*> textures;
    for (auto& [key, picture] : setup.recording->pictures) {
        // This surface only borrows the picture's pixels. The texture made from it takes its own
        // copy, so the surface can be freed at once.
        SDL_Surface* s =
            SDL_CreateRGBSurfaceWithFormatFrom(picture.Data(), picture.Width(), picture.Height(),
                                               32, picture.Pitch(), SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, s);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_FreeSurface(s);
        textures[key] = t;
    }
    // A reference into the recorder, so `setup` has to live until the loop and the counter are
    // done.
    const auto& ops = setup.recording->ops;
    const Color clear = setup.recording->clear;
    // Adding 0.5 rounds to the nearest byte: 0.6 becomes 153 and 0.5 becomes 128. There is no
    // clamping, so the input has to lie between 0 and 1.
    auto byte = [](float v) { return static_cast<Uint8>(v * 255.0f + 0.5f); };
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, byte(clear.r), byte(clear.g), byte(clear.b), 255);
        SDL_RenderClear(renderer);
        for (const auto& op : ops) {
            if (op.fill) {
                // Fills use the blend mode of the renderer, while textures carry their own, set
                // when they were made.
                SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
                SDL_SetRenderDrawColor(renderer, byte(op.color.r), byte(op.color.g),
                                       byte(op.color.b), byte(op.color.a));
                const SDL_FRect r{op.rect.x, op.rect.y, op.rect.w, op.rect.h};
                SDL_RenderFillRectF(renderer, &r);
                continue;
            }
            SDL_Texture* t = textures[op.texture];
            const TextureDraw& d = op.draw;
            // Tint and alpha stay on the texture until changed. Sprites share pictures, so without
            // setting them for each draw one sprite would take the colours of the one before.
            SDL_SetTextureColorMod(t, byte(d.tint.r), byte(d.tint.g), byte(d.tint.b));
            SDL_SetTextureAlphaMod(t, byte(d.tint.a));
            const SDL_FRect dst{d.dest.x, d.dest.y, d.dest.w, d.dest.h};
            // Left unset when the draw has no source; the calls below then pass null, which means
            // the whole texture.
            SDL_Rect src;
            if (d.source)
                src = {static_cast<int>(d.source->x), static_cast<int>(d.source->y),
                       static_cast<int>(d.source->w), static_cast<int>(d.source->h)};
            const int flip =
                (d.flipX ? SDL_FLIP_HORIZONTAL : 0) | (d.flipY ? SDL_FLIP_VERTICAL : 0);
            // The plain copy serves draws without mirroring or turning; the others need the
            // extended call.
            if (flip == 0 && d.angleDegrees == 0.0f)
                SDL_RenderCopyF(renderer, t, d.source ? &src : nullptr, &dst);
            else
                SDL_RenderCopyExF(renderer, t, d.source ? &src : nullptr, &dst, d.angleDegrees,
                                  nullptr, static_cast<SDL_RendererFlip>(flip));
        }
        SDL_RenderPresent(renderer);
    }
    state.counters["draws"] = static_cast<double>(ops.size());
    // Textures go before their renderer, because destroying an SDL renderer also destroys its
    // textures and would leave these pointers dangling.
    for (auto& [key, t] : textures)
        SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_RenderFrameBareSdl)->Unit(benchmark::kMillisecond);

} // namespace
