/*
 * Describes one component type as lists of fields, operations, animator names and mixer
 * parameters. Adding an entry with the key of an existing one replaces it in place, so repeated
 * registration makes no duplicates and keeps the order. The find methods return pointers into
 * these lists, which a later addition may invalidate.
 */
#include "engine/data/ComponentType.h"

#include <algorithm>

namespace engine {

namespace {
// Registering a type again describes it again: an entry that says the same thing replaces the
// first.
template <class T, class Same>
void ReplaceOrAppend(std::vector<T>& list, T item, Same same) {
    for (T& existing : list) {
        if (same(existing, item)) {
            existing = std::move(item);
            return;
        }
    }
    list.push_back(std::move(item));
}
} // namespace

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

// Written out instead of using ReplaceOrAppend because the index must be kept for
// MarkLastFieldNames. Replacing field 0 of 3 sets lastField_ to 0, not 2.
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
    // An index outside the list, as with no fields, makes this do nothing.
    if (lastField_ < fields_.size()) {
        fields_[lastField_].names = names;
    }
}

void ComponentType::AddOperation(OperationInfo operation) {
    ReplaceOrAppend(operations_, std::move(operation),
                    [](const auto& a, const auto& b) { return a.name == b.name; });
}

// The key is the object field together with the kind, so one field may have an entry for each
// kind.
void ComponentType::AddAnimatorNameUse(AnimatorNameUse use) {
    ReplaceOrAppend(animatorNames_, std::move(use), [](const auto& a, const auto& b) {
        return a.objectField == b.objectField && a.kind == b.kind;
    });
}

void ComponentType::AddMixerParameterUse(MixerParameterUse use) {
    ReplaceOrAppend(mixerParameters_, std::move(use),
                    [](const auto& a, const auto& b) { return a.mixerField == b.mixerField; });
}

} // namespace engine
