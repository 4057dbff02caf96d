#pragma once

#include <string>

namespace doorsworth {

// One trigger of a PlayRandomAnim and how many times it comes up in each deck.
struct WeightedTrigger {
    std::string triggerName;
    int weight = 1;
};

} // namespace doorsworth
