/*
 * Keeps the installed menu query in the current GameServices state, where the setter and
 * IsMenuOpen share it.
 */
#include "input/Inputs.h"

#include "core/GameServices.h"

#include <utility>

namespace doorsworth {

namespace {
std::function<bool()>& MenuOpenQuery() {
    struct Held {
        std::function<bool()> query;
    };
    return GameServices::Current().State().Get<Held>().query;
}
} // namespace

ServiceValue<Inputs, bool, true> Inputs::Enabled;

bool Inputs::IsMenuOpen() {
    const auto& query = MenuOpenQuery();
    // Calling an empty std::function throws, so emptiness is tested first.
    return query && query();
}

void Inputs::SetMenuOpenQuery(std::function<bool()> query) {
    MenuOpenQuery() = std::move(query);
}

} // namespace doorsworth
