/*
 * Reads the boss table, checks it and gives access to the one in use. Parse fills the six entries
 * through ReadInfo and reports problems without giving up on the rest, while CheckAgainstScenes
 * follows each entry further, from its scene name to the scene's BossView and on to the pose file,
 * to compare the step count with the poses there. The tables of names and of entries are matched
 * by position, so their order must stay the same. Main and SetMain share one pointer held in the
 * game's services and do not manage the table's lifetime.
 */
#include "boss/BossResources.h"

#include "boss/BossPoses.h"
#include "boss/BossYaml.h"
#include "core/GameServices.h"

#include "engine/data/DataReader.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

#include <algorithm>
#include <array>
#include <utility>

namespace doorsworth {

namespace {

// The table of the boss scene now open, kept with the run's services.
BossResources*& MainTable() {
    // This local type is the key under which the pointer is stored, so other code reaches the slot
    // through Main and SetMain.
    struct Held {
        BossResources* table = nullptr;
    };
    return GameServices::Current().State().Get<Held>().table;
}

// Parse pairs these keys with Entries by index: key 2, "Level2Boss", is read into the third entry.
// Reordering one list without the other would give the floors each other's bosses.
constexpr std::array<const char*, 6> ENTRY_NAMES{"TutorialBoss", "Level1Boss", "Level2Boss",
                                                 "Level3Boss",   "Level4Boss", "Level5Boss"};

// The pointers lead into r itself, so they are valid only while r lives and stays where it is.
std::array<BossInfo*, 6> Entries(BossResources& r) {
    return {&r.TutorialBoss, &r.Level1Boss, &r.Level2Boss,
            &r.Level3Boss,   &r.Level4Boss, &r.Level5Boss};
}

// Compares the text exactly, including case. It accepts a known scene in any entry and does not
// check that it suits the floor.
bool IsKnownScene(const std::string& name) {
    return std::any_of(BossResources::SCENE_NAMES.begin(), BossResources::SCENE_NAMES.end(),
                       [&name](const char* known) { return name == known; });
}

// Reads one entry field by field into info. A missing entry, or one that is not a map, leaves info
// at its defaults with NbSteps at 0.
void ReadInfo(boss_yaml::Reader& in, const YAML::Node& node, const std::string& at,
              BossInfo& info) {
    if (!node || !node.IsMap()) {
        in.Error(node, at, node ? "must be a map" : "missing boss");
        return;
    }
    info.SceneName = in.String(node["SceneName"], at + ".SceneName");
    // An unknown name is reported but kept. The check passes over an empty name, which has nothing
    // to compare.
    if (!info.SceneName.empty() && !IsKnownScene(info.SceneName)) {
        in.Error(node["SceneName"], at + ".SceneName",
                 "'" + info.SceneName + "' is not one of the six boss scenes");
    }
    info.NbSteps = in.Int(node["NbSteps"], at + ".NbSteps", 0);
    // A count that is too small is reported and left as read: 1 stays 1.
    if (info.NbSteps < BossResources::MIN_STEPS) {
        in.Error(node["NbSteps"], at + ".NbSteps",
                 std::to_string(info.NbSteps) + " steps; a boss has at least 2");
    }
    info.Icon = in.Sprite(node["Icon"], at + ".Icon", true);
    info.MusicClip = in.Clip(node["MusicClip"], at + ".MusicClip");
    // Covers only an absent key. A key that is there but gives no clip is left to the clip read
    // above, so this does not add a second message.
    if (!info.MusicClip && !node["MusicClip"]) {
        in.Error(node, at + ".MusicClip", "missing music");
    }
    info.bossIndex = in.Int(node["bossIndex"], at + ".bossIndex", 0);
    if (info.bossIndex < 0 || info.bossIndex > 5) {
        in.Error(node["bossIndex"], at + ".bossIndex",
                 std::to_string(info.bossIndex) + " is not a boss room 0 to 5");
        // The index later picks a side picture, so it is brought into range after the report: 7
        // becomes 5 and -1 becomes 0.
        info.bossIndex = std::clamp(info.bossIndex, 0, 5);
    }
    in.RejectUnknown(node, at, {"SceneName", "NbSteps", "Icon", "MusicClip", "bossIndex"});
}

// The pose file that a boss scene's BossView names, from the scene's data; empty when the
// scene has no such view.
std::string PosesOfScene(const engine::SceneData& scene) {
    // Only the scene's root objects are looked at; a boss object nested under another one is not
    // found.
    for (const engine::ObjectData& object : scene.roots) {
        if (object.name != BossResources::BOSS_OBJECT) {
            continue;
        }
        for (const engine::ComponentData& component : object.components) {
            if (component.typeName != "BossView") {
                continue;
            }
            for (const engine::FieldData& field : component.fields) {
                // The type is tested before the value is taken, because std::get throws when the
                // variant holds something else.
                if (field.name == "poses" && std::holds_alternative<std::string>(field.value)) {
                    return std::get<std::string>(field.value);
                }
            }
        }
    }
    return {};
}

} // namespace

BossResources* BossResources::Main() {
    return MainTable();
}

void BossResources::SetMain(BossResources* resources) {
    MainTable() = resources;
}

// The pointer leads into this table, so it must not outlive it. Callers have to expect null for
// ids outside 0 to 5.
const BossInfo* BossResources::GetLevelBossInfo(int levelID) const {
    switch (levelID) {
    case 0:
        return &TutorialBoss;
    case 1:
        return &Level1Boss;
    case 2:
        return &Level2Boss;
    case 3:
        return &Level3Boss;
    case 4:
        return &Level4Boss;
    case 5:
        return &Level5Boss;
    default:
        return nullptr;
    }
}

BossAudioTable BossResources::AudioTable() const {
    BossAudioTable table;
    for (int level = 0; level <= 5; ++level) {
        // Never null here, since the loop stays within the ids that GetLevelBossInfo knows.
        // Widening the loop without adding a case there would dereference null.
        const BossInfo* info = GetLevelBossInfo(level);
        table.fights.push_back({info->SceneName, info->MusicClip});
    }
    table.didozDeathClips = DidozDeathClips;
    return table;
}

// Fills the new table in place through the pointers from Entries. A bad entry does not stop the
// ones after it.
std::shared_ptr<BossResources> BossResources::Parse(std::string_view text,
                                                    const std::string& origin,
                                                    std::vector<engine::DataError>& errors) {
    boss_yaml::Reader in(origin, errors);
    YAML::Node root;
    if (!in.Load(text, root)) {
        return nullptr;
    }
    auto resources = std::make_shared<BossResources>();
    const auto entries = Entries(*resources);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        ReadInfo(in, root[ENTRY_NAMES[i]], ENTRY_NAMES[i], *entries[i]);
    }
    resources->DidozDeathClips = in.ClipList(root["DidozDeathClips"], "DidozDeathClips");
    // WideExtension is not among the accepted keys: it stays empty after parsing and is filled at
    // run time.
    in.RejectUnknown(root, "BossResources",
                     {"TutorialBoss", "Level1Boss", "Level2Boss", "Level3Boss", "Level4Boss",
                      "Level5Boss", "DidozDeathClips"});
    return resources;
}

void BossResources::CheckAgainstScenes(std::string_view text, const std::string& origin,
                                       std::vector<engine::DataError>& errors) {
    // Problems inside the scene file are dropped, because only the name of its pose file is wanted
    // from it.
    std::vector<engine::DataError> ignored;
    boss_yaml::Reader in(origin, errors);
    YAML::Node root;
    try {
        root = YAML::Load(std::string(text));
    } catch (const YAML::Exception&) {
        return; // Parse reports it
    }
    for (const char* entry : ENTRY_NAMES) {
        const YAML::Node node = root[entry];
        // An entry without a plain scene name cannot be followed to a scene, so it is passed over.
        if (!node || !node.IsMap() || !node["SceneName"] || !node["SceneName"].IsScalar()) {
            continue;
        }
        const std::string scene = node["SceneName"].Scalar();
        const std::string at = std::string(entry) + ".SceneName";
        const auto file = engine::Resources::Locate("Text", "Scenes/" + scene);
        if (!file) {
            in.Error(node["SceneName"], at, "no scene 'Scenes/" + scene + "'");
            continue;
        }
        auto data = engine::DataReader::ReadScene(boss_yaml::ReadFile(*file), scene, ignored);
        const std::string posesPath = data ? PosesOfScene(*data) : std::string();
        if (posesPath.empty()) {
            in.Error(node["SceneName"], at,
                     "the scene has no \"BossObject\" with a BossView that names its poses");
            continue;
        }
        const auto posesFile = engine::Resources::Locate(BossPoses::RESOURCE_KIND, posesPath);
        // Collected apart from errors and then dropped, so that the caller sees only the mismatch
        // between table and poses, not every fault in the pose file.
        std::vector<engine::DataError> poseErrors;
        auto poses = posesFile
                         ? BossPoses::Parse(boss_yaml::ReadFile(*posesFile), posesPath, poseErrors)
                         : nullptr;
        // A pose file that is missing or unreadable counts as 0 poses, so the comparison below
        // reports it too.
        const int count = poses ? static_cast<int>(poses->steps.size()) : 0;
        const int steps = node["NbSteps"] ? in.Int(node["NbSteps"], "", 0) : 0;
        // Spare poses are allowed, missing ones are not: 8 steps with 6 poses is an error, 6 steps
        // with 8 poses passes.
        if (steps > count) {
            in.Error(node["NbSteps"], std::string(entry) + ".NbSteps",
                     std::to_string(steps) + " steps but '" + posesPath + "' has " +
                         std::to_string(count) + " poses");
        }
    }
}

void BossResources::RegisterLoader() {
    engine::Resources::RegisterLoader<BossResources>(
        RESOURCE_KIND, {".yaml"},
        [](const std::filesystem::path& file,
           std::string_view path) -> std::shared_ptr<BossResources> {
            std::vector<engine::DataError> errors;
            auto resources = Parse(boss_yaml::ReadFile(file), std::string(path) + ".yaml", errors);
            // The table is returned even when there were errors, so a fight can still run on what
            // could be read.
            for (const auto& error : errors) {
                engine::Log::Error("BossResources: " + error.ToString());
            }
            return resources;
        });
}

} // namespace doorsworth
