#include "RoomBench.h"

#include "core/EventConnection.h"
#include "core/Prefs.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Frames a door press is followed for: two seconds at 60 frames a second.
constexpr std::size_t FRAMES_AFTER_PRESS = 120;

struct SaveCounter {
    void Count() { ++saves; }
    int saves = 0;
};

} // namespace

// Door presses in floor 1 of the campaign, as the app plays them in the software renderer at
// 1920 x 1080: the wall time of every frame in the two seconds after each press, against the
// median frame of the whole run, and the durable saves each press makes (Prefs::OnSave).
// Prints "door_frames MEDIAN_MS MAX_MS", "door_saves MOST_IN_ONE_PRESS" and where the slowest
// frame was ("door_slowest press P frame F").
// Usage: doorsworth-door-press [presses, 5 by default]
int main(int argc, char** argv) {
    const int presses = argc > 1 ? std::atoi(argv[1]) : 5;
    if (presses <= 0) {
        std::fprintf(stderr, "doorsworth-door-press: presses must be a positive number\n");
        return 2;
    }
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    doorsworth::bench::RoomBench bench(doorsworth::bench::RoomBench::Mode::Campaign, false);
    SaveCounter counter;
    doorsworth::EventConnection connection =
        doorsworth::Prefs::Instance().OnSave.Subscribe(&counter, &SaveCounter::Count);
    std::vector<double> all;
    double worst = 0.0;
    int worstPress = 0;
    int worstFrame = 0;
    int mostSaves = 0;
    for (int press = 0; press < presses; ++press) {
        counter.saves = 0;
        std::vector<double> after;
        if (!bench.WalkOneRoom(&after)) {
            std::fprintf(stderr, "doorsworth-door-press: press %d did not lead on\n", press + 1);
            return 1;
        }
        while (after.size() < FRAMES_AFTER_PRESS) {
            after.push_back(doorsworth::bench::RoomBench::TimedFrame());
        }
        mostSaves = std::max(mostSaves, counter.saves);
        const auto slowest = std::max_element(after.begin(), after.begin() + FRAMES_AFTER_PRESS);
        if (*slowest > worst) {
            worst = *slowest;
            worstPress = press + 1;
            worstFrame = static_cast<int>(slowest - after.begin());
        }
        all.insert(all.end(), after.begin(), after.end());
    }
    std::sort(all.begin(), all.end());
    std::printf("door_frames %.4f %.4f\n", all[all.size() / 2], worst);
    std::printf("door_saves %d\n", mostSaves);
    // Where to look: the press (from 1) and the frame after it (from 0) of the slowest frame.
    std::printf("door_slowest press %d frame %d\n", worstPress, worstFrame);
    return 0;
}
