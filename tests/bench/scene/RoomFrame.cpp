/*
 * Measures how long a resting room takes per frame, and can save that frame as a replayable dump,
 * a PNG or raw pixels. The program records one frame, switches recording off, writes the outputs
 * asked for and only then times the further frames, so neither recording nor file writing is in
 * the figures. Bad options end it with code 2, and a failed dump or PNG with code 1, before any
 * timing.
 */
#include "RoomBench.h"

#include "engine/core/Color.h"
#include "engine/sdl/SdlRenderBackend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

using doorsworth::bench::RecordingRenderer;
using doorsworth::bench::RoomBench;

// An empty path means that output was not asked for.
struct Options {
    int frames = 300;
    std::filesystem::path dump;
    std::filesystem::path shot;
    std::filesystem::path raw;
    engine::PixelSize size{1920, 1080};
};

// Options come as pairs of name and value, so with the program name a complete command line has an
// odd `argc`. A lone "--frames" gives 2: the loop never runs and the parity test at the end
// refuses it. Text that is not a number becomes 0 through atoi and fails the check for a positive
// count.
bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string name = argv[i];
        if (name == "--frames") {
            options.frames = std::atoi(argv[i + 1]);
        } else if (name == "--dump") {
            options.dump = argv[i + 1];
        } else if (name == "--shot") {
            options.shot = argv[i + 1];
        } else if (name == "--raw") {
            options.raw = argv[i + 1];
        } else if (name == "--size") {
            // Both numbers have to be read: "1280x720" gives 2, while "1280" gives 1 and is
            // refused.
            if (std::sscanf(argv[i + 1], "%dx%d", &options.size.w, &options.size.h) != 2) {
                return false;
            }
        } else {
            return false;
        }
    }
    return argc % 2 == 1 && options.frames > 0 && options.size.w > 0 && options.size.h > 0;
}

// Begins with a space and writes no line end, so it can be appended to a fill or draw line that
// the caller then closes. A missing clip is written out too, so every such line says which case
// holds.
void WriteClip(std::ofstream& out, const std::optional<engine::RectF>& clip) {
    if (clip) {
        out << " clip " << clip->x << ' ' << clip->y << ' ' << clip->w << ' ' << clip->h;
    } else {
        out << " noclip";
    }
}

// The recorded frame as text (frame.txt) and its pictures as raw RGBA (N.rgba, a "W H\n" line
// then the rows), the form tests/bench/bare/BareRoomFrame.cpp reads.
bool WriteDump(const RecordingRenderer& recorder, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    std::ofstream out(folder / "frame.txt");
    // Nine significant digits are enough for a float to be read back as exactly the same value.
    out.precision(9);
    const engine::PixelSize size = recorder.OutputSize();
    out << "size " << size.w << ' ' << size.h << '\n';
    // The int{} makes the stream print a number; a byte type would come out as a character.
    out << "clear " << int{engine::Color::ToByte(recorder.clear.r)} << ' '
        << int{engine::Color::ToByte(recorder.clear.g)} << ' '
        << int{engine::Color::ToByte(recorder.clear.b)} << '\n';
    // Numbers are given from 0 in the order of the map, which is sorted by texture address. They
    // can differ between runs and only link the lines and files of one dump.
    std::map<const engine::Texture*, int> ids;
    for (const auto& [texture, picture] : recorder.pictures) {
        const int id = static_cast<int>(ids.size());
        ids[texture] = id;
        std::ofstream raw(folder / (std::to_string(id) + ".rgba"), std::ios::binary);
        raw << picture.Width() << ' ' << picture.Height() << '\n';
        // The cast comes before the multiplication, so the byte count is worked out in the wider
        // type.
        raw.write(reinterpret_cast<const char*>(picture.Data()),
                  static_cast<std::streamsize>(picture.Pitch()) * picture.Height());
        out << "picture " << id << ' ' << id << ".rgba\n";
    }
    // The order of the calls is kept, since later ones paint over earlier ones.
    for (const auto& op : recorder.ops) {
        if (op.fill) {
            out << "fill " << op.rect.x << ' ' << op.rect.y << ' ' << op.rect.w << ' ' << op.rect.h
                << ' ' << int{engine::Color::ToByte(op.color.r)} << ' '
                << int{engine::Color::ToByte(op.color.g)} << ' '
                << int{engine::Color::ToByte(op.color.b)} << ' '
                << int{engine::Color::ToByte(op.color.a)};
            WriteClip(out, op.clip);
            out << '\n';
            continue;
        }
        const auto id = ids.find(op.texture);
        // A texture created while recording was off has no picture and so no number. The dump is
        // given up, as a replay could not draw it.
        if (id == ids.end()) {
            std::fprintf(stderr, "doorsworth-room-frame: a draw of a picture not recorded\n");
            return false;
        }
        const engine::TextureDraw& d = op.draw;
        out << "draw " << id->second << ' ';
        if (d.source) {
            out << d.source->x << ' ' << d.source->y << ' ' << d.source->w << ' ' << d.source->h;
        } else {
            // Four placeholders keep the number of fields the same with and without a source
            // rectangle.
            out << "- - - -";
        }
        out << ' ' << d.dest.x << ' ' << d.dest.y << ' ' << d.dest.w << ' ' << d.dest.h << ' '
            << int{engine::Color::ToByte(d.tint.r)} << ' ' << int{engine::Color::ToByte(d.tint.g)}
            << ' ' << int{engine::Color::ToByte(d.tint.b)} << ' '
            << int{engine::Color::ToByte(d.tint.a)} << ' ' << d.angleDegrees << ' ' << d.pivotX
            << ' ' << d.pivotY << ' ' << (d.flipX ? 1 : 0) << ' ' << (d.flipY ? 1 : 0);
        WriteClip(out, op.clip);
        out << '\n';
    }
    // A stream that has failed stays failed, so this one test covers all the writes to frame.txt.
    return static_cast<bool>(out);
}

} // namespace

// A frame of floor 1's first room at rest in the software renderer (1920 x 1080 unless --size
// says otherwise), as the app draws it (linear scaling). Prints "frame_ms MEDIAN MIN MAX" over
// the timed frames; --dump writes the frame for the bare floor program, --shot saves it as a PNG
// and --raw as "W H\n" and RGBA rows.
// Usage: doorsworth-room-frame [--frames N] [--size WxH] [--dump DIR] [--shot FILE] [--raw FILE]
int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: doorsworth-room-frame [--frames N] [--size WxH] [--dump DIR] "
                             "[--shot FILE] [--raw FILE]\n");
        return 2;
    }
    // Set before the bench is built, because SDL reads this hint when a texture is created.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    RoomBench bench(RoomBench::Mode::Campaign, true, options.size);
    // The pictures were gathered while the bench was built. This frame replaces the recorded calls
    // with those of the room at rest.
    RoomBench::Frame();
    bench.recorder->recording = false;
    if (!options.dump.empty() && !WriteDump(*bench.recorder, options.dump)) {
        return 1;
    }
    // Read before the timed frames, so the saved image shows the same frame as the dump.
    const engine::Bitmap frame = bench.recorder->ReadPixels();
    if (!options.shot.empty() && !engine::CreateSdlImageCodec()->SavePng(frame, options.shot)) {
        return 1;
    }
    if (!options.raw.empty()) {
        std::ofstream raw(options.raw, std::ios::binary);
        raw << frame.Width() << ' ' << frame.Height() << '\n';
        raw.write(reinterpret_cast<const char*>(frame.Data()),
                  static_cast<std::streamsize>(frame.Pitch()) * frame.Height());
    }
    std::vector<double> times;
    times.reserve(static_cast<std::size_t>(options.frames));
    for (int i = 0; i < options.frames; ++i) {
        const auto start = std::chrono::steady_clock::now();
        RoomBench::Frame();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    // After sorting, the ends are the minimum and maximum. With an even count the median is the
    // upper of the two middle values: for 300 frames, index 150.
    std::sort(times.begin(), times.end());
    std::printf("frame_ms %.4f %.4f %.4f\n", times[times.size() / 2], times.front(), times.back());
    return 0;
}
