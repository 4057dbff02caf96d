/*
 * Publishes the open room scene's table of art and sound, and describes how its lists are read
 * from and written to data as asset paths. SetMain is the single switch: it stores the table,
 * hands the sound players their clip lists and gives the room model the counts that bound its ids.
 * The counts are taken at that moment, so the lists have to be loaded before SetMain and a later
 * change in their length needs another call. Enabling the table preloads the sounds found inside
 * its templates.
 */
#include "scene/RoomResources.h"

#include "core/GameServices.h"
#include "model/RoomResourceCounts.h"

#include "engine/audio/AudioResources.h"
#include "engine/core/Weak.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ObjectAssets.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "scene/AssetLists.h"

#include <algorithm>
#include <string>
#include <vector>

namespace doorsworth {

namespace {
// The reference lives in the state of the current GameServices, so it changes with the services in
// use. It is weak, so Main() gives null once the table is destroyed, even if nobody cleared it.
engine::Weak<RoomResources>& MainTable() {
    struct Held {
        engine::Weak<RoomResources> table;
    };
    return GameServices::Current().State().Get<Held>().table;
}
} // namespace

RoomResources* RoomResources::Main() {
    return MainTable().Get();
}

void RoomResources::SetMain(RoomResources* resources) {
    MainTable() = engine::Weak<RoomResources>(resources);
    RoomSounds::SetCurrent(resources);
    if (resources == nullptr) {
        RoomResourceCounts::Withdraw();
        return;
    }
    RoomResourceCounts counts;
    counts.WrongDoors = static_cast<int>(resources->WrongDoors.size());
    counts.CenterDecorations = static_cast<int>(resources->CenterDecorations.size());
    counts.WallColors = static_cast<int>(resources->WallColors.size());
    // A layout needs a floor, a wall and a frame, so the shortest list sets the count. With 5
    // floors, 4 walls and 5 frames it is 4, and ids 0 to 3 are valid in all three.
    counts.Layouts = static_cast<int>(
        std::min({resources->Floors.size(), resources->Walls.size(), resources->Frames.size()}));
    RoomResourceCounts::Publish(counts);
}

RoomResources::~RoomResources() {
    // A table destroyed while published (a test's scene torn down) must not leave the sound
    // players a dangling list.
    if (RoomSounds::Current() == this) {
        // The comparison matters when another table has been published since: destroying the old
        // one then leaves the new one's sounds in place.
        RoomSounds::SetCurrent(nullptr);
    }
}

// Returns a reference into this table, valid as long as the table lives. DoziBark leaves the
// switch for the last return, so each path yields a list.
const RoomResources::Clips& RoomResources::ClipList(List list) const {
    switch (list) {
    case List::DidozFootsteps:
        return DidozFootstepsAudioClips;
    case List::OpenDoor:
        return OpenDoorAudioClips;
    case List::DidozAfraid:
        return DidozAfraidAudioClips;
    case List::GenericWrongDoor:
        return GenericWrongDoorAudioClips;
    case List::GameAmbience:
        return GameAmbienceClips;
    case List::CorrectLeft:
        return CorrectLeftClips;
    case List::CorrectRight:
        return CorrectRightClips;
    case List::DoziBark:
        break;
    }
    return DoziBarkAudioClips;
}

void RoomResources::OnEnable() {
    engine::Log::Plain(std::string("Wall extension == null ? ") +
                       (WallsExtension.empty() ? "True" : "False"));
    std::vector<std::string> sounds;
    // Reads the clip paths from the stored data, without making copies of the templates. Empty
    // entries are skipped, and a clip used by two templates is listed twice.
    for (const Templates* list : {&WrongDoors, &CenterDecorations}) {
        for (const auto& stored : *list) {
            if (stored) {
                const auto paths = engine::AssetPathsIn(stored->Root(), "AudioClip");
                sounds.insert(sounds.end(), paths.begin(), paths.end());
            }
        }
    }
    engine::AudioResources::Preload(sounds);
}

void RoomResources::Describe(engine::TypeBuilder<RoomResources> type) {
    using R = RoomResources;
    // Each of the three helpers registers a list as a pair: one function loads the assets from
    // paths, the other gives the paths back. The member pointer is captured by value, so the pair
    // does not depend on the helper's own parameters.
    const auto templates = [&type](const char* name, Templates R::*member) {
        type.AssetList(
            name, "Template",
            [member](R& r, const std::vector<std::string>& paths) {
                r.*member = LoadAll<engine::Template>(
                    paths, [](const std::string& p) { return engine::Template::Load(p); });
            },
            [member](const R& r) {
                std::vector<std::string> paths;
                for (const auto& t : r.*member) {
                    // A missing template is written as an empty path to keep its place. Rooms pick
                    // by index, so dropping the second of three entries would turn id 2 into id 1.
                    paths.push_back(t ? t->ResourcePath() : std::string());
                }
                return paths;
            });
    };
    const auto sprites = [&type](const char* name, Sprites R::*member) {
        type.AssetList(
            name, "Sprite",
            [member](R& r, const std::vector<std::string>& paths) {
                r.*member = LoadAll<engine::Sprite>(paths, [](const std::string& p) {
                    return engine::Resources::Load<engine::Sprite>(p);
                });
            },
            [member](const R& r) { return NamesOf(r.*member); });
    };
    const auto clips = [&type](const char* name, Clips R::*member) {
        type.AssetList(
            name, "AudioClip",
            [member](R& r, const std::vector<std::string>& paths) {
                r.*member = LoadAll<engine::AudioClip>(
                    paths, [](const std::string& p) { return engine::AudioResources::Clip(p); });
            },
            [member](const R& r) { return NamesOf(r.*member); });
    };
    templates("WrongDoors", &R::WrongDoors);
    templates("CenterDecorations", &R::CenterDecorations);
    sprites("Floors", &R::Floors);
    sprites("Walls", &R::Walls);
    sprites("Frames", &R::Frames);
    // Colours are plain values, not assets, so they need no loader.
    type.Field("WallColors", &R::WallColors);
    clips("DidozFootstepsAudioClips", &R::DidozFootstepsAudioClips);
    clips("OpenDoorAudioClips", &R::OpenDoorAudioClips);
    clips("DidozAfraidAudioClips", &R::DidozAfraidAudioClips);
    clips("GenericWrongDoorAudioClips", &R::GenericWrongDoorAudioClips);
    clips("GameAmbienceClips", &R::GameAmbienceClips);
    clips("CorrectLeftClips", &R::CorrectLeftClips);
    clips("CorrectRightClips", &R::CorrectRightClips);
    clips("DoziBarkAudioClips", &R::DoziBarkAudioClips);
}

} // namespace doorsworth
