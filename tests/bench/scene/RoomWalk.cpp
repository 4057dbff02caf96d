#include "RoomBench.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr int REPORT_EVERY = 50;

// A memory figure of this process from /proc/self/status ("VmHWM:" the peak, "VmRSS:" now),
// in kB; 0 when it cannot be read.
long StatusKilobytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::strtol(line.c_str() + field.size(), nullptr, 10);
        }
    }
    return 0;
}

} // namespace

// Walks endless rooms through the right doors, drawing every frame as the game does, and
// prints the memory every 50 rooms, so that a steady cache can be told from a leak.
// Usage: doorsworth-room-walk [rooms, 200 by default]
int main(int argc, char** argv) {
    const int rooms = argc > 1 ? std::atoi(argv[1]) : 200;
    if (rooms <= 0) {
        std::fprintf(stderr, "doorsworth-room-walk: rooms must be a positive number\n");
        return 2;
    }
    doorsworth::bench::RoomBench bench(doorsworth::bench::RoomBench::Mode::Infinite, false);
    std::printf("loaded: VmHWM %ld kB, VmRSS %ld kB\n", StatusKilobytes("VmHWM:"),
                StatusKilobytes("VmRSS:"));
    for (int i = 1; i <= rooms; ++i) {
        if (!bench.WalkOneRoom()) {
            std::fprintf(stderr, "doorsworth-room-walk: room %d did not lead on\n", i);
            return 1;
        }
        if (i % REPORT_EVERY == 0 || i == rooms) {
            std::printf("%d rooms: VmHWM %ld kB, VmRSS %ld kB\n", i, StatusKilobytes("VmHWM:"),
                        StatusKilobytes("VmRSS:"));
            std::fflush(stdout);
        }
    }
    return 0;
}
