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
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        if (fields_[i].name == field.name) {
            fields_[i] = std::move(field);
            lastField_ = i;
            return;
        }
    }
    lastField_ = fields_.size();
    fields_.push_back(std::move(field));
}

void ComponentType::MarkLastFieldNames(AnimatorName names) {
    if (lastField_ < fields_.size()) {
        fields_[lastField_].names = names;
    }
}

void ComponentType::AddAnimatorNameUse(AnimatorNameUse use) {
    for (AnimatorNameUse& existing : animatorNames_) {
        if (existing.objectField == use.objectField && existing.kind == use.kind) {
            existing = std::move(use);
            return;
        }
    }
    animatorNames_.push_back(std::move(use));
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
