// The floor for building a campaign game: the generator work of five floors of 10 to 50 rooms
// and the super level over their 150 rooms, done bare. The same seeded generator (Knuth's
// subtractive generator as ran3 initialises it), a generator per floor and per room, the same
// draws (room seeds, the shuffled bags of wrong doors and centre decorations, each room's door,
// wall colour and plate order), plain structs in one vector each.
// Prints "build_us MEDIAN" over the timed builds.
// Usage: bare-generator [builds, 20000 by default]
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t MODULUS = 2147483647;
constexpr int WRONG_DOORS = 10;
constexpr int CENTER_DECORATIONS = 10;
constexpr int WALL_COLORS = 8;

class Ran3 {
public:
    explicit Ran3(std::int32_t seed) {
        const std::int64_t s = seed < 0 ? -static_cast<std::int64_t>(seed) : seed;
        std::int64_t mj = 161803398 - s;
        mj = (mj < 0 ? -mj : mj) % MODULUS;
        ma_[55] = static_cast<std::int32_t>(mj);
        std::int64_t mk = 1;
        for (int i = 1; i < 55; ++i) {
            const int ii = (21 * i) % 55;
            ma_[ii] = static_cast<std::int32_t>(mk);
            mk = Wrap(mj - mk);
            mj = ma_[ii];
        }
        for (int k = 0; k < 4; ++k) {
            for (int i = 1; i <= 24; ++i)
                ma_[i] = Wrap(static_cast<std::int64_t>(ma_[i]) - ma_[i + 31]);
            for (int i = 25; i <= 55; ++i)
                ma_[i] = Wrap(static_cast<std::int64_t>(ma_[i]) - ma_[i - 24]);
        }
    }
    static std::int32_t Wrap(std::int64_t v) {
        return static_cast<std::int32_t>(v + (MODULUS & (v >> 63)));
    }
    std::int32_t Next() {
        if (++inext_ == 56)
            inext_ = 1;
        if (++inextp_ == 56)
            inextp_ = 1;
        ma_[inext_] = Wrap(static_cast<std::int64_t>(ma_[inext_]) - ma_[inextp_]);
        return ma_[inext_];
    }
    std::int32_t Next(std::int32_t min, std::int32_t max) {
        const std::int64_t r = Next();
        if (max <= min)
            return min;
        return static_cast<std::int32_t>(min + r * (max - min) / MODULUS);
    }

private:
    std::array<std::int32_t, 56> ma_{};
    int inext_ = 0;
    int inextp_ = 31;
};

void Shuffle(std::vector<int>& list, Ran3& random) {
    auto n = static_cast<std::int32_t>(list.size());
    while (n > 1) {
        const std::int32_t k = random.Next(0, n);
        --n;
        std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
}

// A shuffled cycle through 0..max that never gives the same item twice in a row.
struct Bag {
    Bag(int max, Ran3& random) : random(&random) {
        for (int i = 0; i <= max; ++i)
            items.push_back(i);
        left = items;
        Reshuffle();
    }
    void Reshuffle() {
        Shuffle(left, *random);
        if (!left.empty() && last >= 0 && left.front() == last) {
            left.erase(left.begin());
            Shuffle(left, *random);
            left.push_back(last);
        }
    }
    int Pick() {
        if (left.empty()) {
            left = items;
            Reshuffle();
        }
        last = left.front();
        left.erase(left.begin());
        return last;
    }
    Ran3* random;
    std::vector<int> items;
    std::vector<int> left;
    int last = -1;
};

struct Room {
    int id, seed, wrongDoor, centerDecoration, layout;
    bool leftValid;
    int wallColor, leftPlate, rightPlate;
};

std::vector<Room> Build(const std::vector<int>& roomsPerFloor) {
    Ran3 random(7);
    std::vector<Room> rooms;
    rooms.reserve(150);
    for (std::size_t f = 0; f < roomsPerFloor.size(); ++f) {
        const int levelId = static_cast<int>(f) + 1;
        Ran3 level(random.Next());
        Bag decorations(CENTER_DECORATIONS - 1, level);
        Bag wrongDoors(WRONG_DOORS - 1, level);
        for (int i = 0; i < roomsPerFloor[f]; ++i) {
            Room room{
                i, level.Next(), wrongDoors.Pick(), decorations.Pick(), levelId - 1, false, 0, 0,
                0};
            Ran3 draws(room.seed);
            room.leftValid = draws.Next() % 2 == 0;
            room.wallColor = draws.Next(0, WALL_COLORS);
            const int base = 100 * levelId + 2 * i;
            const bool smallerLeft = draws.Next() % 2 == 0;
            room.leftPlate = smallerLeft ? base + 1 : base + 2;
            room.rightPlate = smallerLeft ? base + 2 : base + 1;
            rooms.push_back(room);
        }
    }
    // The super level runs through every room again, numbered from 0.
    std::vector<Room> super = rooms;
    for (std::size_t i = 0; i < super.size(); ++i)
        super[i].id = static_cast<int>(i);
    return super;
}

} // namespace

int main(int argc, char** argv) {
    const int builds = argc > 1 ? std::atoi(argv[1]) : 20000;
    if (builds <= 0) {
        std::fprintf(stderr, "usage: bare-generator [builds]\n");
        return 2;
    }
    const std::vector<int> floors{10, 20, 30, 40, 50};
    std::vector<double> times;
    long check = 0;
    for (int b = 0; b < builds; ++b) {
        const auto start = std::chrono::steady_clock::now();
        {
            // Freed inside the measure, as the game's benchmark frees its game.
            const std::vector<Room> rooms = Build(floors);
            check += rooms.back().wallColor;
        }
        times.push_back(
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::sort(times.begin(), times.end());
    std::printf("build_us %.4f\n", times[times.size() / 2]);
    return check >= 0 ? 0 : 1;
}
