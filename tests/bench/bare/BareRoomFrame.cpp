// The floor for a room frame: plain SDL2 drawing the pictures of a frame that
// doorsworth-room-frame --dump wrote, the careful way. Every rectangle is whole pixels, a picture
// that is fully opaque under its tint is copied without blending, and each constant tint is baked
// into its own copy of the picture once, before the timed frames.
//
// Usage: bare-room-frame DUMP [--frames N] [--raw FILE] [--window]
//   offscreen (default): draws N frames (300) into a surface with the software renderer and
//     prints "frame_ms MEDIAN MIN MAX";
//   --window: opens a window of the frame's size with the software renderer and draws N frames
//     capped at 60 a second, sleeping between them (the idle floor of the app's loop);
//   --raw: writes the drawn frame as "W H\n" and RGBA rows.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Pixels are rows from the top with no padding, four bytes each in R, G, B, A order, so rgba holds
// w * h * 4 bytes and Bake can use w * 4 as the pitch.
struct Picture {
    int w = 0;
    int h = 0;
    std::vector<std::uint8_t> rgba;
};

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
};

// One drawing step. A fill uses only dest, tint and the clip; a picture draw also uses the source,
// angle, pivot and flips. The pivot is a fraction of the destination size, so 0.5, 0.5 turns
// around the middle.
struct Op {
    bool fill = false;
    int picture = -1;
    bool hasSource = false;
    Rect source;
    Rect dest;
    std::uint8_t tint[4] = {255, 255, 255, 255};
    float angle = 0;
    float pivotX = 0.5f, pivotY = 0.5f;
    bool flipX = false, flipY = false;
    bool hasClip = false;
    Rect clip;
    SDL_Texture* texture = nullptr; // the baked picture this draw copies
};

// The ops stay in the order of their lines, which is the painting order: later ones cover earlier
// ones. Pictures are looked up by the id the dump gives them, so ids may have gaps.
struct Frame {
    int w = 0, h = 0;
    std::uint8_t clear[3] = {0, 0, 0};
    std::map<int, Picture> pictures;
    std::vector<Op> ops;
};

// Parses a text header of width and height, then takes the rest as raw bytes.
bool ReadPicture(const std::string& file, Picture& picture) {
    std::ifstream in(file, std::ios::binary);
    in >> picture.w >> picture.h;
    // The number extraction stops before the whitespace that ends the header. Without dropping
    // that one byte, every colour channel would be read one place off.
    in.get();
    picture.rgba.resize(static_cast<std::size_t>(picture.w) * picture.h * 4);
    in.read(reinterpret_cast<char*>(picture.rgba.data()),
            static_cast<std::streamsize>(picture.rgba.size()));
    // A file shorter than its header promises sets the stream's fail state, so it is refused here
    // together with empty sizes.
    return static_cast<bool>(in) && picture.w > 0 && picture.h > 0;
}

// Reads the optional end of a fill or draw line, so it must be called after all the other fields.
// When nothing is left, word stays empty and the op is unclipped.
void ReadClip(std::istringstream& line, Op& op) {
    std::string word;
    line >> word;
    op.hasClip = word == "clip";
    if (op.hasClip)
        line >> op.clip.x >> op.clip.y >> op.clip.w >> op.clip.h;
}

// Handles the dump line by line, choosing by the first word and passing over words it does not
// know. A picture line must come before the draws that use it. If frame.txt cannot be opened, no
// line is read, the size stays 0 and the result is false.
bool ReadFrame(const std::string& folder, Frame& frame) {
    std::ifstream in(folder + "/frame.txt");
    std::string text;
    while (std::getline(in, text)) {
        std::istringstream line(text);
        std::string kind;
        line >> kind;
        int a = 0, b = 0, c = 0, d = 0;
        if (kind == "size") {
            line >> frame.w >> frame.h;
        } else if (kind == "clear") {
            // The channels go through ints because a stream reads a uint8_t as one character: "38"
            // would give the code of '3'.
            line >> a >> b >> c;
            frame.clear[0] = static_cast<std::uint8_t>(a);
            frame.clear[1] = static_cast<std::uint8_t>(b);
            frame.clear[2] = static_cast<std::uint8_t>(c);
        } else if (kind == "picture") {
            std::string file;
            line >> a >> file;
            if (!ReadPicture(folder + "/" + file, frame.pictures[a]))
                return false;
        } else if (kind == "fill") {
            Op op;
            op.fill = true;
            line >> op.dest.x >> op.dest.y >> op.dest.w >> op.dest.h >> a >> b >> c >> d;
            op.tint[0] = static_cast<std::uint8_t>(a);
            op.tint[1] = static_cast<std::uint8_t>(b);
            op.tint[2] = static_cast<std::uint8_t>(c);
            op.tint[3] = static_cast<std::uint8_t>(d);
            ReadClip(line, op);
            frame.ops.push_back(op);
        } else if (kind == "draw") {
            Op op;
            std::string sx;
            line >> op.picture >> sx;
            // A "-" stands for the whole picture. It still fills four columns, so the other three
            // are read and thrown away to keep the destination fields in step.
            if (sx != "-") {
                op.hasSource = true;
                op.source.x = std::stof(sx);
                line >> op.source.y >> op.source.w >> op.source.h;
            } else {
                line >> sx >> sx >> sx;
            }
            int fx = 0, fy = 0;
            line >> op.dest.x >> op.dest.y >> op.dest.w >> op.dest.h >> a >> b >> c >> d >>
                op.angle >> op.pivotX >> op.pivotY >> fx >> fy;
            op.tint[0] = static_cast<std::uint8_t>(a);
            op.tint[1] = static_cast<std::uint8_t>(b);
            op.tint[2] = static_cast<std::uint8_t>(c);
            op.tint[3] = static_cast<std::uint8_t>(d);
            op.flipX = fx != 0;
            op.flipY = fy != 0;
            ReadClip(line, op);
            // Tested with count because operator[] would add an empty picture. DrawFrame relies on
            // this check, since its at() throws for an unknown id.
            if (frame.pictures.count(op.picture) == 0)
                return false;
            frame.ops.push_back(op);
        }
    }
    return frame.w > 0 && frame.h > 0;
}

// A copy of the picture with the tint multiplied in (as SDL's modulation does it), uploaded;
// blended only where some pixel is not opaque.
SDL_Texture* Bake(SDL_Renderer* renderer, const Picture& picture, const std::uint8_t tint[4]) {
    // Works on a copy, as the same picture may be baked again under another tint.
    std::vector<std::uint8_t> pixels = picture.rgba;
    bool opaque = true;
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        // The product is computed as an int and the division drops the fraction: 200 under a tint
        // of 128 is 25600 / 255, which gives 100.
        for (int c = 0; c < 3; ++c)
            pixels[i + c] = static_cast<std::uint8_t>(pixels[i + c] * tint[c] / 255);
        pixels[i + 3] = static_cast<std::uint8_t>(pixels[i + 3] * tint[3] / 255);
        // Judged after the tint, so an opaque picture drawn with a tint alpha of 128 counts as
        // see-through.
        opaque = opaque && pixels[i + 3] == 255;
    }
    // The surface only borrows the memory of pixels. The texture takes its own copy, so the
    // surface and the vector can both go once it exists.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), picture.w, picture.h, 32, picture.w * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    SDL_FreeSurface(surface);
    // Set explicitly because a texture made from a surface with alpha would otherwise blend even
    // when every pixel is opaque.
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

// Makes one texture for each pair of picture and tint and points every matching op at it. The
// returned list names each texture once, so the caller, who must destroy them, does not free a
// shared one twice.
std::vector<SDL_Texture*> BakeAll(SDL_Renderer* renderer, Frame& frame) {
    std::map<std::tuple<int, std::uint32_t>, SDL_Texture*> baked;
    std::vector<SDL_Texture*> all;
    for (Op& op : frame.ops) {
        if (op.fill)
            continue;
        std::uint32_t tint = 0;
        // Packs the four channels into one key, red highest: 255, 128, 0, 255 becomes 0xFF8000FF.
        for (int c = 0; c < 4; ++c)
            tint = tint << 8 | op.tint[c];
        // A reference into the map: a new pair starts as null, and assigning to it below also
        // stores the texture for later ops.
        SDL_Texture*& texture = baked[{op.picture, tint}];
        if (texture == nullptr) {
            texture = Bake(renderer, frame.pictures[op.picture], op.tint);
            all.push_back(texture);
        }
        op.texture = texture;
    }
    return all;
}

// Whole pixels: a picture drawn at its own size lands on the nearest pixel; a scaled one covers
// the pixels SDL's software renderer would give it.
SDL_Rect WholePixels(const Op& op, int sourceW, int sourceH) {
    // The tolerance absorbs float noise: a 64 pixel source drawn 64.004 wide counts as unscaled,
    // and at x = 10.6 it lands on 11.
    if (std::abs(op.dest.w - static_cast<float>(sourceW)) < 0.01f &&
        std::abs(op.dest.h - static_cast<float>(sourceH)) < 0.01f)
        return {static_cast<int>(std::lround(op.dest.x)), static_cast<int>(std::lround(op.dest.y)),
                sourceW, sourceH};
    // The casts cut towards zero, so a scaled picture at x = 10.6 with a width of 20.9 starts at
    // 10 and is 20 wide.
    return {static_cast<int>(op.dest.x), static_cast<int>(op.dest.y), static_cast<int>(op.dest.w),
            static_cast<int>(op.dest.h)};
}

// Replays the ops onto the renderer. BakeAll must have run first, because picture draws copy
// op.texture. It presents nothing, which leaves the caller free to read the pixels back first.
void DrawFrame(SDL_Renderer* renderer, const Frame& frame) {
    // The last op of the previous frame may have left a clip behind, and clipped below starts as
    // false, so nothing else would remove it.
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawColor(renderer, frame.clear[0], frame.clear[1], frame.clear[2], 255);
    SDL_RenderClear(renderer);
    bool clipped = false;
    for (const Op& op : frame.ops) {
        if (op.hasClip) {
            const SDL_Rect c{
                static_cast<int>(std::floor(op.clip.x)), static_cast<int>(std::floor(op.clip.y)),
                static_cast<int>(std::ceil(op.clip.w)), static_cast<int>(std::ceil(op.clip.h))};
            SDL_RenderSetClipRect(renderer, &c);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipped = false;
        }
        if (op.fill) {
            // An opaque fill simply overwrites the pixels, which spares reading and mixing what
            // lies below.
            SDL_SetRenderDrawBlendMode(renderer, op.tint[3] == 255 ? SDL_BLENDMODE_NONE
                                                                   : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(renderer, op.tint[0], op.tint[1], op.tint[2], op.tint[3]);
            const SDL_Rect r{static_cast<int>(op.dest.x), static_cast<int>(op.dest.y),
                             static_cast<int>(op.dest.w), static_cast<int>(op.dest.h)};
            SDL_RenderFillRect(renderer, &r);
            continue;
        }
        const Picture& picture = frame.pictures.at(op.picture);
        SDL_Rect src{0, 0, picture.w, picture.h};
        if (op.hasSource)
            src = {static_cast<int>(std::lround(op.source.x)),
                   static_cast<int>(std::lround(op.source.y)),
                   static_cast<int>(std::lround(op.source.w)),
                   static_cast<int>(std::lround(op.source.h))};
        // Compared with the size of the source region, not of the whole picture: a 32 x 32 piece
        // of a larger sheet drawn at 32 x 32 is unscaled.
        const SDL_Rect dst = WholePixels(op, src.w, src.h);
        const int flip = (op.flipX ? SDL_FLIP_HORIZONTAL : 0) | (op.flipY ? SDL_FLIP_VERTICAL : 0);
        if (op.angle == 0.0f && flip == 0) {
            SDL_RenderCopy(renderer, op.texture, op.hasSource ? &src : nullptr, &dst);
        } else {
            // Turned or flipped pictures keep their fractional rectangle instead of dst. SDL wants
            // the centre in pixels from the destination's corner, so a pivot of 0.5 on a width of
            // 40 becomes 20.
            const SDL_FRect fdst{op.dest.x, op.dest.y, op.dest.w, op.dest.h};
            const SDL_FPoint centre{fdst.w * op.pivotX, fdst.h * op.pivotY};
            SDL_RenderCopyExF(renderer, op.texture, op.hasSource ? &src : nullptr, &fdst, op.angle,
                              &centre, static_cast<SDL_RendererFlip>(flip));
        }
    }
}

// SDL converts the pixels to RGBA whatever the target's own format is. The file has the same
// layout that ReadPicture accepts.
bool WriteRaw(SDL_Renderer* renderer, int w, int h, const std::string& file) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    SDL_RenderSetClipRect(renderer, nullptr);
    if (SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), w * 4) != 0)
        return false;
    std::ofstream out(file, std::ios::binary);
    out << w << ' ' << h << '\n';
    out.write(reinterpret_cast<const char*>(pixels.data()),
              static_cast<std::streamsize>(pixels.size()));
    return static_cast<bool>(out);
}

int RunOffscreen(Frame& frame, int frames, const std::string& raw) {
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, frame.w, frame.h, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare-room-frame: no software renderer: %s\n", SDL_GetError());
        return 1;
    }
    // Baked before the clock starts, so the timed frames contain only drawing.
    std::vector<SDL_Texture*> textures = BakeAll(renderer, frame);
    // This untimed frame is the one written for --raw.
    DrawFrame(renderer, frame);
    if (!raw.empty() && !WriteRaw(renderer, frame.w, frame.h, raw))
        return 1;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        DrawFrame(renderer, frame);
        // Presenting belongs inside the timed span because SDL may queue draw calls and carry them
        // out only here.
        SDL_RenderPresent(renderer);
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    // main refuses a frame count below 1, so times is never empty. For an even count the median is
    // the upper of the two middle values: index 150 of 300.
    std::printf("frame_ms %.4f %.4f %.4f\n", times[times.size() / 2], times.front(), times.back());
    // Textures belong to the renderer and the renderer draws into the surface, so they are
    // released in that order.
    for (SDL_Texture* t : textures)
        SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    return 0;
}

int RunWindow(Frame& frame, int frames) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare-room-frame: %s\n", SDL_GetError());
        return 1;
    }
    // The software frame goes to the window as it is, not through a texture of a GL.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          frame.w, frame.h, SDL_WINDOW_SHOWN);
    SDL_Renderer* renderer =
        window != nullptr ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (renderer == nullptr) {
        std::fprintf(stderr, "bare-room-frame: no window: %s\n", SDL_GetError());
        return 1;
    }
    std::vector<SDL_Texture*> textures = BakeAll(renderer, frame);
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / 60;
    Uint64 next = SDL_GetPerformanceCounter();
    bool quit = false;
    for (int i = 0; i < frames && !quit; ++i) {
        SDL_Event event;
        // Empties the whole event queue each frame. A quit request still lets the current frame be
        // drawn, then ends the loop.
        while (SDL_PollEvent(&event) != 0)
            quit = quit || event.type == SDL_QUIT;
        DrawFrame(renderer, frame);
        SDL_RenderPresent(renderer);
        // The deadline moves by a fixed period, so small sleeping errors do not add up. A frame
        // that misses its deadline restarts the schedule from now, and the following frames do not
        // rush to catch up.
        next += period;
        const Uint64 now = SDL_GetPerformanceCounter();
        // Ticks become whole milliseconds, rounded down: with 10.7 ms left it sleeps for 10.
        if (now < next)
            SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
        else
            next = now;
    }
    for (SDL_Texture* t : textures)
        SDL_DestroyTexture(t);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: bare-room-frame DUMP [--frames N] [--raw FILE] [--window]\n");
        return 2;
    }
    int frames = 300;
    std::string raw;
    bool window = false;
    // An option that needs a value but comes last fails its i + 1 test and ends up reported as
    // unknown.
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--window")
            window = true;
        else if (name == "--frames" && i + 1 < argc)
            frames = std::atoi(argv[++i]);
        else if (name == "--raw" && i + 1 < argc)
            raw = argv[++i];
        else {
            std::fprintf(stderr, "bare-room-frame: unknown option %s\n", name.c_str());
            return 2;
        }
    }
    // The app scales pictures smoothly; the floor does the same work.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Frame frame;
    // atoi turns text that is not a number into 0, so a bad --frames value is refused here too.
    if (!ReadFrame(argv[1], frame) || frames <= 0) {
        std::fprintf(stderr, "bare-room-frame: cannot read the frame in %s\n", argv[1]);
        return 1;
    }
    // The window run takes no raw file, so --raw has no effect together with --window.
    return window ? RunWindow(frame, frames) : RunOffscreen(frame, frames, raw);
}
