#include "engine/input/Input.h"

namespace engine {

InputState& Input::State() {
    static InputState state;
    return state;
}

} // namespace engine
