/*
 * Describes the enabled flag, color and raycast switch, which Image::Describe builds upon.
 */
#include "engine/ui/Graphic.h"

#include "engine/data/ComponentRegistry.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic> type) {
    type.EnabledField()
        .Field("color", &Graphic::color)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

} // namespace engine
