/*
 * Hands out the InputState kept in the current engine context's state.
 */
#include "engine/input/Input.h"

#include "engine/context/EngineContext.h"

namespace engine {

InputState& Input::State() {
    return EngineContext::Current().State().Get<InputState>();
}

} // namespace engine
