/*
 * Turns YAML text into scene or template data and collects errors with file and line. Text passes
 * a bracket check, then yaml-cpp, then FileReader, which walks objects and components and checks
 * each value against the registered field. Only if that leaves no errors does ReferenceChecker
 * resolve object paths, since it needs the complete tree. A result is returned only when the file
 * added no error. Component types must be registered before reading, as unknown ones are errors.
 */
#include "engine/data/DataReader.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/resources/Resources.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <exception>
#include <filesystem>
#include <limits>
#include <set>

namespace engine {

namespace {

// One switch for the whole process, on by default.
bool& CheckAssets() {
    static bool check = true;
    return check;
}

// Shields against hostile files: aliases can make a small file describe a huge tree.
constexpr int MAX_DEPTH = 64;
// Counts objects over the whole file. The depth limit alone is not enough: if each level lists the
// level below ten times by alias, five levels already make 100000 objects.
constexpr std::size_t MAX_OBJECTS = 100000;

int LineOf(const YAML::Node& node) {
    YAML::Mark mark = node.Mark();
    return mark.line >= 0 ? mark.line + 1 : 0;
}

// Parsing state of one file.
class FileReader {
public:
    FileReader(const std::string& file, std::vector<DataError>& errors)
        : file_(file), errors_(errors) {}

    void Error(const YAML::Node& at, std::string field, std::string message) {
        errors_.push_back({file_, LineOf(at), std::move(field), std::move(message)});
    }
    // For checks made after reading, when only the stored line number is left and no node.
    void ErrorAtLine(int line, std::string field, std::string message) {
        errors_.push_back({file_, line, std::move(field), std::move(message)});
    }
    // Looks at the list given to the constructor, so that list must start empty for the answer to
    // be about this file alone.
    bool Failed() const { return !errors_.empty(); }

    bool ReadObject(const YAML::Node& node, ObjectData& out, int depth);

private:
    bool ReadComponent(const YAML::Node& node, ComponentData& out);
    bool ReadField(const YAML::Node& value, const FieldInfo& info, FieldData& out,
                   const std::string& label);

    std::string file_;
    std::vector<DataError>& errors_;
    // Goes up with each object tried, including rejected ones, and never down.
    std::size_t objects_ = 0;
};

template <class T>
bool Decode(const YAML::Node& node, T& out) {
    // Lists and maps are turned away before conversion, and a conversion that throws counts as a
    // mismatch, so callers only deal with true or false.
    if (!node.IsScalar()) {
        return false;
    }
    try {
        return YAML::convert<T>::decode(node, out);
    } catch (const std::exception&) {
        return false;
    }
}

// Every number of a data file ends up in a float: one past its range is refused, as turning it
// into a float would be undefined.
bool DecodeNumber(const YAML::Node& node, double& out) {
    // YAML can write infinity and not-a-number, which isfinite refuses. 1e39 is finite as a double
    // but is refused too, because a float ends near 3.4e38.
    return Decode(node, out) && std::isfinite(out) &&
           std::fabs(out) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Takes [1, 2] or {x: 1, y: 2}. The size check refuses a third number or an extra key, and `out`
// is written only when both numbers are good.
bool DecodeVector(const YAML::Node& node, Vector2& out) {
    double x = 0;
    double y = 0;
    if (node.IsSequence() && node.size() == 2 && DecodeNumber(node[0], x) &&
        DecodeNumber(node[1], y)) {
        out = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }
    if (node.IsMap() && node.size() == 2 && node["x"] && node["y"] && DecodeNumber(node["x"], x) &&
        DecodeNumber(node["y"], y)) {
        out = {static_cast<float>(x), static_cast<float>(y)};
        return true;
    }
    return false;
}

bool DecodeColor(const YAML::Node& node, Color& out) {
    std::string hex;
    // A scalar is either a valid hex colour or an error; it does not go on to the list form.
    if (node.IsScalar() && Decode(node, hex)) {
        if (auto color = Color::FromHex(hex)) {
            out = *color;
            return true;
        }
        return false;
    }
    if (node.IsSequence() && (node.size() == 3 || node.size() == 4)) {
        // Starts at 1 so that a list of three gets full alpha: [1, 0.5, 0] becomes (1, 0.5, 0, 1).
        // Each part must lie between 0 and 1.
        double c[4] = {1, 1, 1, 1};
        for (std::size_t i = 0; i < node.size(); ++i) {
            if (!DecodeNumber(node[i], c[i]) || c[i] < 0.0 || c[i] > 1.0) {
                return false;
            }
        }
        out = {static_cast<float>(c[0]), static_cast<float>(c[1]), static_cast<float>(c[2]),
               static_cast<float>(c[3])};
        return true;
    }
    return false;
}

// Picks the argument's type from how it is written, narrowest first: 3 is an int, 2.5 a float,
// true a bool, and anything else a string. Trying float before int would turn each whole number
// into a float. A missing or null argument becomes monostate.
bool DecodeArgument(const YAML::Node& node, OperationArg& out) {
    if (!node || node.IsNull()) {
        out = std::monostate{};
        return true;
    }
    if (!node.IsScalar()) {
        return false;
    }
    int i = 0;
    double d = 0;
    bool b = false;
    // yaml-cpp gives quoted scalars the tag "!", so "3" in quotes skips the conversions and stays
    // a string.
    if (node.Tag() != "!" && Decode(node, i)) {
        out = i;
    } else if (node.Tag() != "!" && DecodeNumber(node, d)) {
        out = static_cast<float>(d);
    } else if (node.Tag() != "!" && Decode(node, b)) {
        out = b;
    } else {
        out = node.Scalar();
    }
    return true;
}

// Beside a real null, an empty string and a quoted "~" also mean that no object is referenced.
bool IsNoReference(const YAML::Node& node) {
    return node.IsNull() || (node.IsScalar() && (node.Scalar().empty() || node.Scalar() == "~"));
}

bool AssetExists(const std::string& kind, const std::string& path) {
    // An empty path means no asset, which is allowed, so it passes like a check that is switched
    // off.
    if (!CheckAssets() || path.empty()) {
        return true;
    }
    if (Resources::IsKnownKind(kind)) {
        return Resources::Exists(kind, path);
    }
    // A kind whose loader this program does not register: any file of that name will do.
    std::error_code error;
    std::filesystem::path file = Resources::Root() / path;
    // Paths carry no extension, so file names are compared without theirs: "sounds/hit" matches
    // hit.wav in the folder sounds. The error code makes a missing folder end the loop and give
    // false instead of throwing.
    for (std::filesystem::directory_iterator it(file.parent_path(), error), end;
         !error && it != end; it.increment(error)) {
        if (it->path().stem() == file.filename()) {
            return true;
        }
    }
    return false;
}

bool FileReader::ReadField(const YAML::Node& value, const FieldInfo& info, FieldData& out,
                           const std::string& label) {
    // Always returns false, so it can report and end a branch in one expression.
    auto wrong = [&] {
        Error(value, label, "expected a " + std::string(FieldKindName(info.kind)));
        return false;
    };
    auto asset = [&](const std::string& path) {
        if (!AssetExists(info.assetKind, path)) {
            Error(value, label,
                  "missing asset '" + path + "' (" + info.assetKind + ") under the resources");
            return false;
        }
        return true;
    };
    // Stops at the first bad item, so a list field reports one error however many items are wrong.
    auto eachItem = [&](auto decodeOne) {
        if (!value.IsSequence()) {
            return wrong();
        }
        for (const YAML::Node& item : value) {
            if (!decodeOne(item)) {
                return false;
            }
        }
        return true;
    };
    // Plain kinds store a typed value in out.value. Kinds that refer to objects put their paths in
    // out.paths, as the objects cannot be looked up until the whole file is read.
    switch (info.kind) {
    case FieldKind::Bool: {
        bool b = false;
        // The comma expression stores the value and then yields true, so both outcomes fit in one
        // return.
        return Decode(value, b) ? ((out.value = b), true) : wrong();
    }
    case FieldKind::Int: {
        int i = 0;
        return Decode(value, i) ? ((out.value = i), true) : wrong();
    }
    case FieldKind::Float: {
        double d = 0;
        return DecodeNumber(value, d) ? ((out.value = static_cast<float>(d)), true) : wrong();
    }
    case FieldKind::String:
        return value.IsScalar() ? ((out.value = value.Scalar()), true) : wrong();
    case FieldKind::Vector2: {
        Vector2 v;
        return DecodeVector(value, v) ? ((out.value = v), true) : wrong();
    }
    case FieldKind::Color: {
        Color c;
        return DecodeColor(value, c) ? ((out.value = c), true) : wrong();
    }
    case FieldKind::Asset:
        if (!value.IsScalar() && !value.IsNull()) {
            return wrong();
        }
        // Null becomes the empty path, which AssetExists accepts, so an asset field can be cleared
        // from data.
        out.value = value.IsNull() ? std::string() : value.Scalar();
        return asset(std::get<std::string>(out.value));
    case FieldKind::Object:
        // Success with no path added: the field is present but names no object.
        if (IsNoReference(value)) {
            return true;
        }
        if (!value.IsScalar()) {
            return wrong();
        }
        out.paths.push_back(value.Scalar());
        return true;
    case FieldKind::FloatList: {
        std::vector<float> list;
        bool ok = eachItem([&](const YAML::Node& item) {
            double d = 0;
            return DecodeNumber(item, d) ? (list.push_back(static_cast<float>(d)), true) : wrong();
        });
        out.value = std::move(list);
        return ok;
    }
    case FieldKind::IntList: {
        std::vector<int> list;
        bool ok = eachItem([&](const YAML::Node& item) {
            int i = 0;
            return Decode(item, i) ? (list.push_back(i), true) : wrong();
        });
        out.value = std::move(list);
        return ok;
    }
    case FieldKind::StringList:
    case FieldKind::AssetList: {
        std::vector<std::string> list;
        bool ok = eachItem([&](const YAML::Node& item) {
            if (!item.IsScalar()) {
                return wrong();
            }
            list.push_back(item.Scalar());
            // The existence check applies to asset lists only; a string list takes any scalar.
            return info.kind == FieldKind::StringList || asset(item.Scalar());
        });
        out.value = std::move(list);
        return ok;
    }
    case FieldKind::ObjectList:
        out.value = std::vector<GameObject*>{};
        return eachItem([&](const YAML::Node& item) {
            if (!item.IsScalar() && !item.IsNull()) {
                return wrong();
            }
            // An empty entry keeps its place, so [A, ~, B] gives three paths and B stays at index
            // 2. The reference check skips the empty one.
            out.paths.push_back(IsNoReference(item) ? std::string() : item.Scalar());
            return true;
        });
    case FieldKind::ColorList: {
        std::vector<Color> list;
        bool ok = eachItem([&](const YAML::Node& item) {
            Color c;
            return DecodeColor(item, c) ? (list.push_back(c), true) : wrong();
        });
        out.value = std::move(list);
        return ok;
    }
    case FieldKind::CallList: {
        std::vector<OperationCall> calls;
        bool ok = eachItem([&](const YAML::Node& item) {
            if (!item.IsMap()) {
                return wrong();
            }
            OperationCall call;
            std::string target;
            // Goes through the keys as written instead of asking for the known ones, so a misspelt
            // key is reported and not silently ignored.
            for (const auto& entry : item) {
                std::string key = entry.first.Scalar();
                const YAML::Node& v = entry.second;
                if (key == "target" && v.IsScalar()) {
                    target = v.Scalar();
                } else if (key == "operation" && v.IsScalar()) {
                    call.operation = v.Scalar();
                } else if (key == "component" && v.IsScalar()) {
                    call.component = v.Scalar();
                } else if (key == "argument" && DecodeArgument(v, call.argument)) {
                } else {
                    Error(v, label,
                          "a call has no key '" + key + "' of that form" +
                              " (target, operation, component, argument)");
                    return false;
                }
            }
            // Checked after the loop because the keys may come in any order.
            if (target.empty() || call.operation.empty()) {
                Error(item, label, "a call needs a target and an operation");
                return false;
            }
            // The type name can be checked now. Whether the target has the operation must wait for
            // ReferenceChecker.
            if (!call.component.empty() && ComponentRegistry::Find(call.component) == nullptr) {
                Error(item, label, "unknown component type '" + call.component + "' in a call");
                return false;
            }
            // Both lists grow together, so paths[i] is the target of calls[i]. CheckField depends
            // on this.
            out.paths.push_back(target);
            calls.push_back(std::move(call));
            return true;
        });
        out.value = std::move(calls);
        return ok;
    }
    }
    // Reached only for a kind that has no case above.
    return wrong();
}

// Reads the type first, wherever it stands in the map, because the other keys are looked up in it.
// After that, a bad key sets `ok` to false and the loop goes on, so one pass reports the errors of
// all keys. The caller drops `out` when the result is false.
bool FileReader::ReadComponent(const YAML::Node& node, ComponentData& out) {
    out.line = LineOf(node);
    if (!node.IsMap()) {
        Error(node, "", "a component is a map with a 'type'");
        return false;
    }
    const YAML::Node type = node["type"];
    if (!type || !type.IsScalar() || type.Scalar().empty()) {
        Error(node, "type", "a component needs a type");
        return false;
    }
    out.typeName = type.Scalar();
    // Find also accepts old names, so a file written before a type was renamed still loads.
    out.type = ComponentRegistry::Find(out.typeName);
    if (out.type == nullptr) {
        Error(type, "type", "unknown component type '" + out.typeName + "'");
        return false;
    }
    if (!out.type->CanCreate()) {
        Error(type, "type", "component type '" + out.typeName + "' cannot be made from data");
        return false;
    }
    bool ok = true;
    std::set<std::string> seen;
    for (const auto& entry : node) {
        if (!entry.first.IsScalar()) {
            Error(entry.first, "", "keys are plain names");
            ok = false;
            continue;
        }
        std::string key = entry.first.Scalar();
        // Uses the registered name, so errors show the current name even when the file has an old
        // one.
        const std::string label = out.type->Name() + "." + key;
        // A repeated key is an error, so neither value wins unnoticed.
        if (!seen.insert(key).second) {
            Error(entry.first, label, "given twice");
            ok = false;
            continue;
        }
        if (key == "type") {
            continue;
        }
        if (key == "enabled") {
            if (!Decode(entry.second, out.enabled)) {
                Error(entry.second, label, "expected true or false");
                ok = false;
            }
            continue;
        }
        const FieldInfo* info = out.type->FindField(key);
        // A field that cannot be set is treated as unknown, which lets later code rely on
        // info->set being there.
        if (info == nullptr || !info->set) {
            Error(entry.first, label, "unknown field of " + out.type->Name());
            ok = false;
            continue;
        }
        FieldData field;
        field.name = key;
        field.info = info;
        field.line = LineOf(entry.second);
        // Only fields that read well are kept, each with its line for the later reference check.
        if (ReadField(entry.second, *info, field, label)) {
            out.fields.push_back(std::move(field));
        } else {
            ok = false;
        }
    }
    return ok;
}

// Reads one object and, through `children`, everything below it. Limits are checked before
// anything else so that a huge tree stops early. Other errors are collected over all keys, as in
// ReadComponent, and a false result means `out` may be half filled.
bool FileReader::ReadObject(const YAML::Node& node, ObjectData& out, int depth) {
    out.line = LineOf(node);
    // Roots have depth 0, so depth 64 is still read and 65 is refused.
    if (depth > MAX_DEPTH) {
        Error(node, "children", "objects nest deeper than " + std::to_string(MAX_DEPTH));
        return false;
    }
    if (++objects_ > MAX_OBJECTS) {
        Error(node, "", "more than " + std::to_string(MAX_OBJECTS) + " objects");
        return false;
    }
    if (!node.IsMap()) {
        Error(node, "", "an object is a map with a 'name'");
        return false;
    }
    // The name is needed before the loop because it is part of each error label.
    const YAML::Node name = node["name"];
    if (!name || !name.IsScalar() || name.Scalar().empty()) {
        Error(node, "name", "an object needs a name");
        return false;
    }
    out.name = name.Scalar();
    bool ok = true;
    std::set<std::string> seen;
    for (const auto& entry : node) {
        if (!entry.first.IsScalar()) {
            Error(entry.first, "", "keys are plain names");
            ok = false;
            continue;
        }
        const std::string key = entry.first.Scalar();
        const YAML::Node& value = entry.second;
        const std::string label = out.name + "." + key;
        if (!seen.insert(key).second) {
            Error(entry.first, label, "given twice");
            ok = false;
        } else if (key == "name") {
        } else if (key == "tag") {
            if (!value.IsScalar()) {
                Error(value, label, "expected a string");
                ok = false;
            } else {
                out.tag = value.Scalar();
            }
        } else if (key == "active") {
            if (!Decode(value, out.active)) {
                Error(value, label, "expected true or false");
                ok = false;
            }
        } else if (key == "position" || key == "scale") {
            // Both keys take the same form, so only the destination differs.
            if (!DecodeVector(value, key == "position" ? out.position : out.scale)) {
                Error(value, label, "expected a vector [x, y]");
                ok = false;
            }
        } else if (key == "rotation") {
            double d = 0;
            if (!DecodeNumber(value, d)) {
                Error(value, label, "expected a number (degrees)");
                ok = false;
            }
            out.rotation = static_cast<float>(d);
        } else if (key == "components") {
            if (!value.IsSequence()) {
                Error(value, label, "expected a list of components");
                ok = false;
                continue;
            }
            for (const YAML::Node& c : value) {
                ComponentData component;
                // A bad component is left out but the rest are still read, so their errors appear
                // in the same run.
                if (ReadComponent(c, component)) {
                    out.components.push_back(std::move(component));
                } else {
                    ok = false;
                }
            }
        } else if (key == "children") {
            if (!value.IsSequence()) {
                Error(value, label, "expected a list of objects");
                ok = false;
                continue;
            }
            for (const YAML::Node& c : value) {
                ObjectData child;
                if (ReadObject(c, child, depth + 1)) {
                    out.children.push_back(std::move(child));
                } else {
                    ok = false;
                    // Past the object limit each further sibling would fail with the same error.
                    // The test is repeated in each enclosing children list, so the recursion
                    // unwinds without reading more of them.
                    if (objects_ > MAX_OBJECTS) {
                        return false;
                    }
                }
            }
        } else {
            Error(entry.first, label,
                  "unknown key (name, tag, active, position, rotation, scale, components, "
                  "children)");
            ok = false;
        }
    }
    return ok;
}

// References are checked once the whole file is read: every path must name an object of the
// file, and a call's operation must exist on the object it targets.
class ReferenceChecker {
public:
    // Both arguments are kept by reference and must outlive the checker. The objects that `roots`
    // points to must not move either.
    ReferenceChecker(FileReader& reader, const std::vector<const ObjectData*>& roots)
        : reader_(reader), roots_(roots) {}

    // `ancestors` runs from the root down to the parent of `object`. The object is pushed only
    // after its own components are checked, since it is not its own ancestor, and popped at the
    // end so that its siblings start from the same list.
    void Check(const ObjectData& object, std::vector<const ObjectData*>& ancestors) {
        for (const ComponentData& component : object.components) {
            for (const FieldData& field : component.fields) {
                CheckField(component, field, object, ancestors);
            }
        }
        ancestors.push_back(&object);
        for (const ObjectData& child : object.children) {
            Check(child, ancestors);
        }
        ancestors.pop_back();
    }

private:
    // Looks at direct children only and takes the first when names repeat.
    static const ObjectData* Child(const ObjectData& parent, std::string_view name) {
        for (const ObjectData& c : parent.children) {
            if (c.name == name) {
                return &c;
            }
        }
        return nullptr;
    }

    // Mirrors ObjectBuilder's resolution: first match by name at each step.
    const ObjectData* Resolve(const std::string& path, const ObjectData& holder,
                              std::vector<const ObjectData*> ancestors) const {
        std::string_view rest = path;
        const ObjectData* current = nullptr;
        // Only "." and ".." at the start make a path relative to the holder. A plain "Lamp" means
        // a root of that name, not a child of the holder.
        bool relative =
            path == "." || path == ".." || path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0;
        if (relative) {
            current = &holder;
        }
        while (!rest.empty()) {
            std::size_t slash = rest.find('/');
            std::string_view part = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            if (part.empty() || part == ".") {
                continue;
            }
            if (current == nullptr) {
                // The ancestors passed in belong to the holder. A path that starts at a root
                // begins with none.
                ancestors.clear();
                for (const ObjectData* root : roots_) {
                    if (root->name == part) {
                        current = root;
                        break;
                    }
                }
                if (current == nullptr) {
                    return nullptr;
                }
                continue;
            }
            if (part == "..") {
                // Going up from a root leads nowhere, so the path is unresolved.
                if (ancestors.empty()) {
                    return nullptr;
                }
                // For a holder B under A, the path "../C" starts at B with ancestors [A]. This
                // step makes A current and empties the list; the next part pushes A and looks for
                // its child C.
                current = ancestors.back();
                ancestors.pop_back();
                continue;
            }
            ancestors.push_back(current);
            current = Child(*current, part);
            if (current == nullptr) {
                return nullptr;
            }
        }
        // Still null if the path had no real part, as with "/", and then it counts as unresolved.
        return current;
    }

    // Reports each bad path separately and goes on, so a list with two wrong entries gives two
    // errors on the same line.
    void CheckField(const ComponentData& component, const FieldData& field,
                    const ObjectData& holder, const std::vector<const ObjectData*>& ancestors) {
        const std::string label = component.typeName + "." + field.name;
        for (std::size_t i = 0; i < field.paths.size(); ++i) {
            const std::string& path = field.paths[i];
            if (path.empty()) {
                continue;
            }
            const ObjectData* target = Resolve(path, holder, ancestors);
            if (target == nullptr) {
                reader_.ErrorAtLine(field.line, label,
                                    "unresolved reference '" + path + "' (no such object)");
                continue;
            }
            if (field.info->kind == FieldKind::CallList) {
                // The call has the same index as its path, as ReadField filled both lists
                // together.
                const auto& call = std::get<std::vector<OperationCall>>(field.value)[i];
                if (!HasOperation(*target, call)) {
                    reader_.ErrorAtLine(field.line, label,
                                        "'" + path + "' has no component with an operation '" +
                                            call.operation + "'");
                }
            }
        }
    }

    // Types are compared by registry entry, so an old name in the call still matches. Without a
    // component name, one component that has the operation is enough, which fits how
    // ComponentRegistry::Invoke treats such a call.
    static bool HasOperation(const ObjectData& target, const OperationCall& call) {
        for (const ComponentData& c : target.components) {
            if (c.type == nullptr) {
                continue;
            }
            bool typeMatches =
                call.component.empty() || ComponentRegistry::Find(call.component) == c.type;
            if (typeMatches && c.type->FindOperation(call.operation) != nullptr) {
                return true;
            }
        }
        return false;
    }

    FileReader& reader_;
    const std::vector<const ObjectData*>& roots_;
};

// Runs on the raw text, before yaml-cpp builds nested nodes from it. Depth may reach 64, and the
// next opening bracket fails with its line. A closing bracket with nothing open is ignored:
// counting below zero would let later brackets nest deeper than the limit.
bool CheckBrackets(std::string_view text, const std::string& file, std::vector<DataError>& errors) {
    int depth = 0;
    int line = 1;
    for (char c : text) {
        if (c == '\n') {
            ++line;
        } else if (c == '[' || c == '{') {
            if (++depth > MAX_DEPTH) {
                errors.push_back({file, line, "", "brackets nest too deep"});
                return false;
            }
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

std::optional<YAML::Node> Parse(std::string_view text, const std::string& file,
                                std::vector<DataError>& errors) {
    if (!CheckBrackets(text, file, errors)) {
        return std::nullopt;
    }
    try {
        return YAML::Load(std::string(text));
    } catch (const YAML::Exception& e) {
        errors.push_back(
            {file, e.mark.line >= 0 ? e.mark.line + 1 : 0, "", "does not parse: " + e.msg});
    } catch (const std::exception& e) {
        errors.push_back({file, 0, "", std::string("does not parse: ") + e.what()});
    }
    return std::nullopt;
}

bool Guarded(const std::string& file, std::vector<DataError>& errors, const auto& body) {
    // yaml-cpp throws on some malformed trees while they are walked; a bad file is an error,
    // never a crash.
    try {
        return body();
    } catch (const std::exception& e) {
        // Errors the body still held in its own list are lost when it throws, so this entry alone
        // explains the failure.
        errors.push_back({file, 0, "", std::string("cannot be read: ") + e.what()});
        return false;
    }
}

} // namespace

std::optional<SceneData> DataReader::ReadScene(std::string_view text, const std::string& file,
                                               std::vector<DataError>& errors) {
    // The caller's list may already hold errors of other files, so only growth from here counts as
    // failure.
    std::size_t before = errors.size();
    auto root = Parse(text, file, errors);
    if (!root) {
        return std::nullopt;
    }
    SceneData scene;
    scene.file = file;
    bool ok = Guarded(file, errors, [&] {
        // A list of its own lets Failed() speak for this file only. It is added to the caller's
        // list at the end.
        std::vector<DataError> local;
        FileReader reader(file, local);
        // Empty text parses to a null node, which is not a map, so it ends up here as well.
        if (!root->IsMap() || !(*root)["objects"] || !(*root)["objects"].IsSequence()) {
            reader.Error(*root, "objects", "a scene file holds a list 'objects'");
        } else {
            for (const auto& entry : *root) {
                if (!entry.first.IsScalar() || entry.first.Scalar() != "objects") {
                    reader.Error(entry.first, entry.first.IsScalar() ? entry.first.Scalar() : "",
                                 "unknown key (a scene file holds 'objects')");
                }
            }
            for (const YAML::Node& node : (*root)["objects"]) {
                ObjectData object;
                // The scene goes on after a bad object so that the errors of the other roots are
                // reported too.
                if (reader.ReadObject(node, object, 0)) {
                    scene.roots.push_back(std::move(object));
                }
            }
        }
        // With a bad object left out, good paths to it would look unresolved, so references wait
        // for a clean read.
        if (!reader.Failed()) {
            std::vector<const ObjectData*> roots;
            // Pointers are taken only now that the list is complete; adding a root earlier could
            // move the others.
            for (const ObjectData& r : scene.roots) {
                roots.push_back(&r);
            }
            ReferenceChecker checker(reader, roots);
            std::vector<const ObjectData*> ancestors;
            for (const ObjectData& r : scene.roots) {
                checker.Check(r, ancestors);
            }
        }
        errors.insert(errors.end(), local.begin(), local.end());
        return !reader.Failed();
    });
    if (!ok || errors.size() != before) {
        return std::nullopt;
    }
    return scene;
}

std::optional<ObjectData> DataReader::ReadTemplate(std::string_view text, const std::string& file,
                                                   std::vector<DataError>& errors) {
    std::size_t before = errors.size();
    auto root = Parse(text, file, errors);
    if (!root) {
        return std::nullopt;
    }
    ObjectData object;
    bool ok = Guarded(file, errors, [&] {
        std::vector<DataError> local;
        FileReader reader(file, local);
        // Exactly one key is allowed, so the size check also refuses extra keys.
        if (!root->IsMap() || root->size() != 1 || !(*root)["object"]) {
            reader.Error(*root, "object", "a template file holds one 'object'");
        } else if (reader.ReadObject((*root)["object"], object, 0)) {
            // The template's object is the only root, so a path that is not relative must begin
            // with its name, as in "Door/Handle" for an object named Door.
            std::vector<const ObjectData*> roots{&object};
            ReferenceChecker checker(reader, roots);
            std::vector<const ObjectData*> ancestors;
            checker.Check(object, ancestors);
        }
        errors.insert(errors.end(), local.begin(), local.end());
        return !reader.Failed();
    });
    if (!ok || errors.size() != before) {
        return std::nullopt;
    }
    return object;
}

bool DataReader::ChecksAssets() {
    return CheckAssets();
}

// Applies to all later reads in the process until it is set again. With checks off, missing assets
// are no longer reported, while the other checks stay on.
void DataReader::SetCheckAssets(bool check) {
    CheckAssets() = check;
}

} // namespace engine
