#pragma once

#include "core/SeededRandom.h"

#include <cstddef>
#include <iterator>
#include <ranges>
#include <utility>

namespace doorsworth {

class Collections {
public:
    Collections() = delete;

    // Fisher-Yates from the end: while n > 1, k = Next(0, n), n -= 1, swap items k and n. A list
    // of n items takes exactly n - 1 draws (none for 0 or 1 item); seeded callers rely on that
    // count and order.
    template <std::ranges::random_access_range List>
    static void Shuffle(List&& list, SeededRandom& random) {
        auto first = std::ranges::begin(list);
        auto n = static_cast<std::int32_t>(std::ranges::size(list));
        while (n > 1) {
            const std::int32_t k = random.Next(0, n);
            --n;
            using std::swap;
            swap(first[k], first[n]);
        }
    }

    // The same with a generator of its own, seeded from the unseeded generator.
    template <std::ranges::random_access_range List>
    static void Shuffle(List&& list) {
        SeededRandom random = SeededRandom::Unseeded();
        Shuffle(list, random);
    }
};

} // namespace doorsworth
