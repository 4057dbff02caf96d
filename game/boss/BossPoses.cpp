/*
 * Turns the text of a pose file into a list of BossStep and back. Parse walks the list and has
 * ReadActor fill one actor at a time; a faulty field adds to the caller's error list and reading
 * goes on, so one run reports as much as it can. Write goes the other way through WriteActor and
 * leaves out some values that are at their defaults. Comments are not part of the parsed steps, so
 * a rewrite has to take them from the old text with Header first and pass them to Write.
 */
#include "boss/BossPoses.h"

#include "boss/BossYaml.h"

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <sstream>

namespace doorsworth {

namespace {

using boss_yaml::Reader;

// Fills one actor from the pose's entry called name. An actor that is absent or is not a map keeps
// its default values, so the pose stays usable; absence is an error only when required is set.
void ReadActor(Reader& in, const YAML::Node& pose, const char* name, const std::string& at,
               bool required, BossStep::Actor& actor) {
    const YAML::Node node = pose[name];
    const std::string field = at + "." + name;
    if (!node) {
        if (required) {
            in.Error(pose, field, "missing: every pose needs Didoz and the boss");
        }
        return;
    }
    if (!node.IsMap()) {
        in.Error(node, field, "must be a map of Sprite, Position, Rotation, OrderInLayer");
        return;
    }
    // The required flag is passed on to the picture, so an optional accessory may be listed
    // without one.
    actor.Sprite = in.Sprite(node["Sprite"], field + ".Sprite", required);
    actor.Position = in.Vector(node["Position"], field + ".Position");
    actor.Rotation = in.Float(node["Rotation"], field + ".Rotation", 0.0f);
    actor.OrderInLayer = in.Int(node["OrderInLayer"], field + ".OrderInLayer", 0);
    actor.spritesArray = in.SpriteList(node["spritesArray"], field + ".spritesArray");
}

// Rounding first keeps float noise out of the file, so baking an unmoved actor does not change its
// line. A value of -0.0004 becomes -0.4, rounds to negative zero and would print as -0; the
// comparison with zero turns it into a plain 0.
std::string Number(float value) {
    std::ostringstream text;
    // Three decimals are finer than a pixel of the reference frame (0.01 units).
    const float rounded = std::round(value * 1000.0f) / 1000.0f;
    text << (rounded == 0.0f ? 0.0f : rounded);
    return text.str();
}

std::string Name(const BossStep::SpritePtr& sprite) {
    return sprite ? sprite->Name() : std::string();
}

// Writes an actor as one line. The first actor carries the list dash and the others are indented
// by four spaces, which puts them in the same YAML map as the first; any other indent would break
// the pose apart.
void WriteActor(std::ostream& out, const char* name, const BossStep::Actor& actor, bool first) {
    out << (first ? "  - " : "    ") << name << ": {Sprite: " << Name(actor.Sprite)
        << ", Position: [" << Number(actor.Position.x) << ", " << Number(actor.Position.y) << "]";
    // Left out at zero, which is what ReadActor assumes when the field is missing.
    if (actor.Rotation != 0.0f) {
        out << ", Rotation: " << Number(actor.Rotation);
    }
    out << ", OrderInLayer: " << actor.OrderInLayer;
    if (!actor.spritesArray.empty()) {
        out << ", spritesArray: [";
        for (std::size_t i = 0; i < actor.spritesArray.size(); ++i) {
            out << (i > 0 ? ", " : "") << Name(actor.spritesArray[i]);
        }
        out << "]";
    }
    out << "}\n";
}

} // namespace

// Returns null only when the text cannot be loaded or has no list named poses. Otherwise the
// result has one step for each list entry, whatever errors were found, so callers must look at
// errors as well as at the pointer.
std::shared_ptr<BossPoses> BossPoses::Parse(std::string_view text, const std::string& origin,
                                            std::vector<engine::DataError>& errors) {
    Reader in(origin, errors);
    YAML::Node root;
    if (!in.Load(text, root)) {
        return nullptr;
    }
    const YAML::Node list = root["poses"];
    if (!list || !list.IsSequence()) {
        in.Error(root, "poses", "a pose file holds a list named poses");
        return nullptr;
    }
    auto poses = std::make_shared<BossPoses>();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const YAML::Node pose = list[i];
        const std::string at = "poses[" + std::to_string(i) + "]";
        BossStep step;
        if (!pose.IsMap()) {
            in.Error(pose, at, "a pose is a map of actors and sounds");
            // An unusable entry still takes its place as an empty step. Skipping it would shift
            // the later poses down by one, and a pose's index is the fight step it belongs to.
            poses->steps.push_back(step);
            continue;
        }
        ReadActor(in, pose, "Didoz", at, true, step.Didoz);
        ReadActor(in, pose, "Boss", at, true, step.Boss);
        ReadActor(in, pose, "Accessory1", at, false, step.Accessory1);
        ReadActor(in, pose, "Accessory2", at, false, step.Accessory2);
        ReadActor(in, pose, "Accessory3", at, false, step.Accessory3);
        step.playClip1 = in.Bool(pose["playClip1"], at + ".playClip1");
        step.playClip2 = in.Bool(pose["playClip2"], at + ".playClip2");
        step.playClip3 = in.Bool(pose["playClip3"], at + ".playClip3");
        step.specialClip = in.Clip(pose["specialClip"], at + ".specialClip");
        // Catches misspelt keys, which would otherwise be ignored silently. A new pose field has
        // to be added to this list as well as to the reads above and to Write.
        in.RejectUnknown(pose, at,
                         {"Didoz", "Boss", "Accessory1", "Accessory2", "Accessory3", "playClip1",
                          "playClip2", "playClip3", "specialClip"});
        poses->steps.push_back(std::move(step));
    }
    return poses;
}

// Collects whole lines from the start of the text for as long as each begins with #. A blank or
// indented line ends the header, so comments further down are not kept.
std::string BossPoses::Header(std::string_view text) {
    std::string header;
    std::size_t at = 0;
    while (at < text.size() && text[at] == '#') {
        const std::size_t end = text.find('\n', at);
        // The newline belongs to the line it ends, so the next round starts at the first character
        // of the next line; without a newline the header runs to the end of the text.
        const std::size_t stop = end == std::string_view::npos ? text.size() : end + 1;
        header.append(text.substr(at, stop - at));
        at = stop;
    }
    // Without this, a last comment line lacking its newline would swallow the "poses:" that Write
    // puts after it.
    if (!header.empty() && header.back() != '\n') {
        header.push_back('\n');
    }
    return header;
}

// Didoz and the boss are written for every step, even without a picture, because Parse demands
// both.
std::string BossPoses::Write(const std::vector<BossStep>& steps, const std::string& header) {
    std::ostringstream out;
    out << header << "poses:\n";
    for (const BossStep& step : steps) {
        WriteActor(out, "Didoz", step.Didoz, true);
        WriteActor(out, "Boss", step.Boss, false);
        const std::pair<const char*, const BossStep::Actor*> accessories[] = {
            {"Accessory1", &step.Accessory1},
            {"Accessory2", &step.Accessory2},
            {"Accessory3", &step.Accessory3}};
        for (const auto& [name, actor] : accessories) {
            // An accessory with neither picture nor frames counts as absent, and Parse gives it
            // back as a default actor.
            if (actor->Sprite || !actor->spritesArray.empty()) {
                WriteActor(out, name, *actor, false);
            }
        }
        const std::pair<const char*, bool> flags[] = {{"playClip1", step.playClip1},
                                                      {"playClip2", step.playClip2},
                                                      {"playClip3", step.playClip3}};
        for (const auto& [name, set] : flags) {
            if (set) {
                out << "    " << name << ": true\n";
            }
        }
        if (step.specialClip) {
            out << "    specialClip: " << step.specialClip->Name() << "\n";
        }
    }
    return out.str();
}

void BossPoses::RegisterLoader() {
    engine::Resources::RegisterLoader<BossPoses>(
        RESOURCE_KIND, {".yaml"},
        [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<BossPoses> {
            // Problems are logged but do not stop the load: a file with some bad fields still
            // yields its poses, and only a null from Parse makes it fail.
            std::vector<engine::DataError> errors;
            auto poses = Parse(boss_yaml::ReadFile(file), std::string(path) + ".yaml", errors);
            for (const auto& error : errors) {
                engine::Log::Error("BossPoses: " + error.ToString());
            }
            return poses;
        });
}

} // namespace doorsworth
