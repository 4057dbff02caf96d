#pragma once

#include "engine/core/Component.h"
#include "engine/data/FieldValue.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

// What a text names in the Animator's controller, for the data checker.
enum class AnimatorName { None, State, Trigger };

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Float;
    // For Asset and AssetList: the resource kind the path must name ("Sprite", "Text"...).
    std::string assetKind;
    // Converts the value to the field's type; false when it cannot.
    std::function<bool(Component&, const FieldValue&)> set;
    // Empty for write-only fields.
    std::function<FieldValue(const Component&)> get;
    // For String and StringList: the value names a state or trigger of the controller of the
    // Animator on the component's own object (an empty name names none).
    AnimatorName names = AnimatorName::None;
};

// Exposed parameters the type's code sets on the mixer that an Asset field of kind "AudioMixer"
// names. The data checker finds them in that mixer.
struct MixerParameterUse {
    std::string mixerField;
    std::vector<std::string> names;
};

// Names the type's code uses on an Animator: on its own object (`objectField` empty) or on the
// object an Object field refers to. The data checker finds them in that Animator's controller.
struct AnimatorNameUse {
    std::string objectField;
    AnimatorName kind = AnimatorName::State;
    std::vector<std::string> names;
};

struct OperationInfo {
    std::string name;
    std::function<void(Component&, const OperationArg&)> call;
};

// One registered component type: how to make it from data, its fields and its named
// operations. Owned by the ComponentRegistry for the life of the process.
class ComponentType {
public:
    ComponentType(std::string name, std::type_index type,
                  std::function<std::unique_ptr<Component>()> factory)
        : name_(std::move(name)), type_(type), factory_(std::move(factory)) {}

    const std::string& Name() const { return name_; }
    std::type_index Type() const { return type_; }
    const std::vector<std::string>& OldNames() const { return oldNames_; }
    const std::vector<FieldInfo>& Fields() const { return fields_; }
    const std::vector<OperationInfo>& Operations() const { return operations_; }
    const std::vector<AnimatorNameUse>& AnimatorNameUses() const { return animatorNames_; }
    const std::vector<MixerParameterUse>& MixerParameterUses() const { return mixerParameters_; }

    // Null for a type without a default constructor (it can be added from code only).
    std::unique_ptr<Component> Create() const { return factory_ ? factory_() : nullptr; }
    bool CanCreate() const { return static_cast<bool>(factory_); }
    const FieldInfo* FindField(std::string_view name) const;
    const OperationInfo* FindOperation(std::string_view name) const;

    // Registration (TypeBuilder); a second field or operation of one name replaces the first.
    void AddOldName(std::string name) { oldNames_.push_back(std::move(name)); }
    void AddField(FieldInfo field);
    void AddOperation(OperationInfo operation);
    // Marks the field added last as naming states or triggers.
    void MarkLastFieldNames(AnimatorName names);
    void AddAnimatorNameUse(AnimatorNameUse use);
    void AddMixerParameterUse(MixerParameterUse use);

private:
    std::string name_;
    std::type_index type_;
    std::function<std::unique_ptr<Component>()> factory_;
    std::vector<std::string> oldNames_;
    std::vector<FieldInfo> fields_;
    std::vector<OperationInfo> operations_;
    std::vector<AnimatorNameUse> animatorNames_;
    std::vector<MixerParameterUse> mixerParameters_;
    std::size_t lastField_ = 0;
};

} // namespace engine
