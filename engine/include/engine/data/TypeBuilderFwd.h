#pragma once

namespace engine {

// For a component header that declares its Describe (see ComponentRegistry.h) without pulling
// in the registry.
template <class T>
class TypeBuilder;

} // namespace engine
