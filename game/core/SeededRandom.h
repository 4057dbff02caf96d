#pragma once

#include <array>
#include <cstdint>

namespace doorsworth {

// The seeded generator behind every draw that must come out the same on every run: the floors
// of a profile's mansion, its rooms, the shuffles of their bags and the boss sequences. Its
// output for a seed is part of the save data's meaning, so the algorithm must never change.
//
// Algorithm: Knuth's subtractive generator (The Art of Computer Programming, vol. 2, 3.6, the
// lagged Fibonacci sequence X[n] = X[n-55] - X[n-24] mod M) with the initialisation published
// as "ran3" in Numerical Recipes in C (2nd ed., 7.1), working modulo M = 2^31 - 1:
//
//   mj = |161803398 - |seed|| mod M      (|INT32_MIN| taken as 2^31)
//   ma[55] = mj; mk = 1
//   for i in 1..54: ii = 21 * i mod 55; ma[ii] = mk; mk = (mj - mk) mod M; mj = ma[ii]
//   4 times: for i in 1..55: ma[i] = (ma[i] - ma[1 + (i + 30) mod 55]) mod M
//   inext = 0; inextp = 31
//   Next(): inext, inextp advance by one, wrapping from 56 to 1;
//           ma[inext] = (ma[inext] - ma[inextp]) mod M; the result is ma[inext]
//
// where "mod M" brings a negative difference back by adding M. Seeds s and -s give the same
// sequence.
class SeededRandom {
public:
    static constexpr std::int32_t MODULUS = 2147483647; // 2^31 - 1

    explicit SeededRandom(std::int32_t seed);
    // A generator whose seed is drawn from the unseeded generator (itself seeded from the
    // clock), for draws that need not repeat from one run to the next.
    static SeededRandom Unseeded();

    // An integer from 0 up to but not including 2^31 - 1. Inline, as the draws are: a floor
    // takes about a thousand of them.
    std::int32_t Next() {
        if (++inext_ == 56) {
            inext_ = 1;
        }
        if (++inextp_ == 56) {
            inextp_ = 1;
        }
        ma_[inext_] = Wrap(static_cast<std::int64_t>(ma_[inext_]) - ma_[inextp_]);
        return ma_[inext_];
    }
    // An integer from min up to but not including max, from one Next(): min + floor(Next() *
    // (max - min) / (2^31 - 1)), exact in integers. An empty range (max <= min) gives min and
    // still uses one draw, so the draws that follow do not shift.
    std::int32_t Next(std::int32_t min, std::int32_t max) {
        const auto sample = static_cast<std::uint64_t>(Next());
        if (max <= min) {
            return min;
        }
        const auto range = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) -
                                                      static_cast<std::int64_t>(min));
        // sample < 2^31 - 1 and range < 2^32, so the product stays below 2^63.
        const std::uint64_t offset = sample * range / static_cast<std::uint64_t>(MODULUS);
        return static_cast<std::int32_t>(static_cast<std::int64_t>(min) +
                                         static_cast<std::int64_t>(offset));
    }

private:
    // (a - b) mod M for a difference of two draws, brought back into range by adding M when
    // negative. Without a branch: the sign is a coin toss, and a mispredicted branch per step
    // made seeding (once per room) cost three times the arithmetic.
    static std::int32_t Wrap(std::int64_t difference) {
        return static_cast<std::int32_t>(difference + (MODULUS & (difference >> 63)));
    }

    std::array<std::int32_t, 56> ma_{};
    int inext_ = 0;
    int inextp_ = 31;
};

} // namespace doorsworth
