#include "engine/input/Input.h"

#include "engine/core/EngineContext.h"

namespace engine {

InputState& Input::State() {
    return EngineContext::Current().State().Get<InputState>();
}

} // namespace engine
