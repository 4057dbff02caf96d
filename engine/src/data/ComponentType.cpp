#include "engine/data/ComponentType.h"

#include <algorithm>

namespace engine {

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    auto it = std::find_if(fields_.begin(), fields_.end(),
                           [name](const FieldInfo& f) { return f.name == name; });
    return it != fields_.end() ? &*it : nullptr;
}

const OperationInfo* ComponentType::FindOperation(std::string_view name) const {
    auto it = std::find_if(operations_.begin(), operations_.end(),
                           [name](const OperationInfo& o) { return o.name == name; });
    return it != operations_.end() ? &*it : nullptr;
}

void ComponentType::AddField(FieldInfo field) {
    for (FieldInfo& existing : fields_) {
        if (existing.name == field.name) {
            existing = std::move(field);
            return;
        }
    }
    fields_.push_back(std::move(field));
}

void ComponentType::AddOperation(OperationInfo operation) {
    for (OperationInfo& existing : operations_) {
        if (existing.name == operation.name) {
            existing = std::move(operation);
            return;
        }
    }
    operations_.push_back(std::move(operation));
}

} // namespace engine
