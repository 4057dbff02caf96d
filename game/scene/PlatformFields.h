#pragma once

#include "scene/PlatformSelection.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// The four platform switches of a component's `platforms`, as fields of the component.
template <class T>
void PlatformFields(engine::TypeBuilder<T> type) {
    const auto flag = [&type](const char* name, bool PlatformSelection::*member) {
        type.template Property<bool>(
            name, [member](const T& c) { return c.platforms.*member; },
            [member](T& c, bool v) { c.platforms.*member = v; });
    };
    flag("android", &PlatformSelection::android);
    flag("appleTV", &PlatformSelection::appleTV);
    flag("iPhone", &PlatformSelection::iPhone);
    flag("standalone", &PlatformSelection::standalone);
}

} // namespace doorsworth
