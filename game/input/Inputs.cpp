#include "input/Inputs.h"

#include <utility>

namespace doorsworth {

namespace {
std::function<bool()>& MenuOpenQuery() {
    static std::function<bool()> query;
    return query;
}
} // namespace

bool Inputs::Enabled = true;

bool Inputs::IsMenuOpen() {
    const auto& query = MenuOpenQuery();
    return query && query();
}

void Inputs::SetMenuOpenQuery(std::function<bool()> query) {
    MenuOpenQuery() = std::move(query);
}

} // namespace doorsworth
