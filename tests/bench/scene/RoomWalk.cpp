#include "RoomBench.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// The peak resident memory of this process so far, in kB (0 when /proc cannot be read).
long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return 0;
}

} // namespace

// Walks endless rooms through the right doors, drawing every frame as the game does, and
// prints the peak memory after the first room and after the whole walk.
// Usage: doorsworth-room-walk [rooms, 200 by default]
int main(int argc, char** argv) {
    const int rooms = argc > 1 ? std::atoi(argv[1]) : 200;
    if (rooms <= 0) {
        std::fprintf(stderr, "doorsworth-room-walk: rooms must be a positive number\n");
        return 2;
    }
    doorsworth::bench::RoomBench bench(doorsworth::bench::RoomBench::Mode::Infinite);
    const long loaded = PeakKilobytes();
    for (int i = 0; i < rooms; ++i) {
        if (!bench.WalkOneRoom()) {
            std::fprintf(stderr, "doorsworth-room-walk: room %d did not lead on\n", i + 1);
            return 1;
        }
    }
    std::printf("VmHWM after loading the scene: %ld kB\n", loaded);
    std::printf("VmHWM after %d endless rooms: %ld kB\n", rooms, PeakKilobytes());
    return 0;
}
