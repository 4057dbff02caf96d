/*
 * Fills the lag table that Next() draws from, either from a given seed or from one drawn at
 * random.
 */
#include "core/SeededRandom.h"

#include "core/UnseededRandom.h"

#include <cstdlib>
#include <limits>

namespace doorsworth {

namespace {
constexpr std::int64_t M = SeededRandom::MODULUS;
constexpr std::int64_t MSEED = 161803398;
} // namespace

SeededRandom::SeededRandom(std::int32_t seed) {
    // Widened before the absolute value, since that of INT32_MIN does not fit in 32 bits.
    const std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(seed));
    std::int64_t mj = std::llabs(MSEED - magnitude) % M;
    ma_[55] = static_cast<std::int32_t>(mj);
    std::int64_t mk = 1;
    for (int i = 1; i <= 54; ++i) {
        // 21 and 55 share no factor, so the steps 21, 42, 8, 29 and so on reach each slot from 1
        // to 54 once.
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
        // These read entries 1 to 31, already updated in this pass, so the loops must run in this
        // order.
        for (int i = 25; i <= 55; ++i) {
            ma_[i] = Wrap(static_cast<std::int64_t>(ma_[i]) - ma_[i - 24]);
        }
    }
}

SeededRandom SeededRandom::Unseeded() {
    return SeededRandom(UnseededRandom::Range(std::numeric_limits<std::int32_t>::min(),
                                              std::numeric_limits<std::int32_t>::max()));
}

} // namespace doorsworth
