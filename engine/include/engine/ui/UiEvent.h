#pragma once

#include "engine/data/ComponentRegistry.h"
#include "engine/data/FieldValue.h"

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers that a control calls: a button's clicks, a slider's value changes. The
// calls written in the scene's data run first, in their order, then the handlers code added,
// in the order they were added. A data call without an argument of its own receives the
// event's value (the slider's new value, the toggle's new state). Handlers may add or remove
// handlers while being called; that takes effect from the next call.
template <typename... Args>
class UiEvent {
    static_assert(sizeof...(Args) <= 1, "a UI event carries at most one value");

public:
    using Handler = std::function<void(Args...)>;
    using HandlerId = std::uint64_t;

    // The calls from data (registered as a field of the control).
    std::vector<OperationCall> persistentCalls;

    HandlerId AddListener(Handler handler) {
        const HandlerId id = nextId_++;
        handlers_.emplace_back(id, std::move(handler));
        return id;
    }
    void RemoveListener(HandlerId id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    // Removes the handlers code added; the calls from data stay.
    void RemoveAllListeners() { handlers_.clear(); }
    std::size_t ListenerCount() const { return handlers_.size(); }

    void Invoke(Args... args) const {
        const auto calls = persistentCalls;
        for (OperationCall call : calls) {
            if constexpr (sizeof...(Args) == 1) {
                if (std::holds_alternative<std::monostate>(call.argument))
                    call.argument = OperationArg(args...);
            }
            ComponentRegistry::Invoke(call);
        }
        const auto snapshot = handlers_;
        for (const auto& [id, handler] : snapshot)
            if (handler)
                handler(args...);
    }

private:
    std::vector<std::pair<HandlerId, Handler>> handlers_;
    HandlerId nextId_ = 1;
};

} // namespace engine
