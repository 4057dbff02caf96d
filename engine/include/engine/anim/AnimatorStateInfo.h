#pragma once

#include <string>
#include <string_view>

namespace engine {

// What a layer is playing: the state's name, how far it has got (normalised: 1 is one play
// through its clip; looping states go on past 1), the clip's length in seconds and the
// state's speed.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    float speed = 1.0f;

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

} // namespace engine
