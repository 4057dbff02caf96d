#include "core/UnseededRandom.h"

#include "core/GameServices.h"
#include "core/SeededRandom.h"

#include "engine/time/Time.h"

#include <optional>

namespace doorsworth {

namespace {
std::optional<SeededRandom>& Generator() {
    struct Held {
        std::optional<SeededRandom> generator;
    };
    return GameServices::Current().State().Get<Held>().generator;
}

SeededRandom& Seeded() {
    auto& generator = Generator();
    if (!generator) {
        UnseededRandom::SeedFromTickCount();
    }
    return *generator;
}
} // namespace

void UnseededRandom::InitState(std::int32_t seed) {
    Generator().emplace(seed);
}

void UnseededRandom::SeedFromTickCount() {
    // Only the low 32 bits change from one start to the next; that is all a seed needs.
    InitState(static_cast<std::int32_t>(
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(engine::Time::TickCount()))));
}

std::int32_t UnseededRandom::Range(std::int32_t min, std::int32_t max) {
    return Seeded().Next(min, max);
}

float UnseededRandom::Range(float min, float max) {
    return min + (max - min) * Value();
}

float UnseededRandom::Value() {
    // Next() reaches 2^31 - 2 at most, so dividing by that includes both ends.
    return static_cast<float>(static_cast<double>(Seeded().Next()) /
                              static_cast<double>(SeededRandom::MODULUS - 1));
}

} // namespace doorsworth
