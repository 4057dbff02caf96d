#pragma once

namespace doorsworth {

// An integer with an identity of its own, so that a bag of numbers tells two equal numbers
// apart the way it tells two objects apart.
class IntWrapper {
public:
    explicit IntWrapper(int i) : value(i) {}

    const int value;
};

} // namespace doorsworth
