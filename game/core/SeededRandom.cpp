#include "core/SeededRandom.h"

#include "core/UnseededRandom.h"

#include <cstdlib>
#include <limits>

namespace doorsworth {

namespace {
constexpr std::int64_t M = SeededRandom::MODULUS;
constexpr std::int64_t MSEED = 161803398;

// Without a branch: the sign of a difference of two draws is a coin toss, and a mispredicted
// branch per step made seeding (once per room) cost three times the arithmetic.
std::int32_t Wrap(std::int64_t difference) {
    return static_cast<std::int32_t>(difference + (M & (difference >> 63)));
}
} // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(seed));
    std::int64_t mj = std::llabs(MSEED - magnitude) % M;
    ma_[55] = static_cast<std::int32_t>(mj);
    std::int64_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
        const int ii = (21 * i) % 55;
        ma_[ii] = static_cast<std::int32_t>(mk);
        mk = Wrap(mj - mk);
        mj = ma_[ii];
    }
    for (int k = 1; k <= 4; ++k) {
        // i from 1 to 55 subtracts ma_[1 + (i + 30) mod 55]: ma_[i + 31] up to i = 24, then
        // ma_[i - 24].
        for (int i = 1; i <= 24; ++i) {
            ma_[i] = Wrap(static_cast<std::int64_t>(ma_[i]) - ma_[i + 31]);
        }
        for (int i = 25; i <= 55; ++i) {
            ma_[i] = Wrap(static_cast<std::int64_t>(ma_[i]) - ma_[i - 24]);
        }
    }
}

SeededRandom SeededRandom::Unseeded() {
    return SeededRandom(UnseededRandom::Range(std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()));
}

std::int32_t SeededRandom::Next() {
    if (++inext_ == 56) {
        inext_ = 1;
    }
    if (++inextp_ == 56) {
        inextp_ = 1;
    }
    ma_[inext_] = Wrap(static_cast<std::int64_t>(ma_[inext_]) - ma_[inextp_]);
    return ma_[inext_];
}

std::int32_t SeededRandom::Next(std::int32_t min, std::int32_t max) {
    const std::uint64_t sample = static_cast<std::uint64_t>(Next());
    if (max <= min) {
        return min;
    }
    const std::uint64_t range =
        static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - static_cast<std::int64_t>(min));
    // sample < 2^31 - 1 and range < 2^32, so the product stays below 2^63.
    const std::uint64_t offset = sample * range / static_cast<std::uint64_t>(M);
    return static_cast<std::int32_t>(static_cast<std::int64_t>(min) +
                                     static_cast<std::int64_t>(offset));
}

} // namespace doorsworth
