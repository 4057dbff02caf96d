/*
 * Builds resource paths from a root, a folder and a picture name, and loads the sprites found
 * there. The room and boss loaders fill lists owned by the caller and return at once when the list
 * already has entries. The menu, credits and tutorial loaders assign straight to the two renderers
 * and ask for their sprites on each call. Folder constants end with the separator and picture
 * names do not, so plain concatenation gives a complete path.
 */
#include "scene/SpriteExtensionLoader.h"

#include "scene/RoomResources.h"

#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"

#include <filesystem>

namespace doorsworth {

namespace {
// Resource paths use the platform's separator, like the folders they name.
const std::string SEPARATOR(1, std::filesystem::path::preferred_separator);

std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}
} // namespace

// SEPARATOR is defined above in the same source file, so it is constructed before these constants
// use it. The order across source files is not fixed, so a static initializer elsewhere must not
// read them.
const std::string SpriteExtensionLoader::ASSETS_ROOT = "WideAssets" + SEPARATOR;
const std::string SpriteExtensionLoader::ASSETS_ROOM = "room" + SEPARATOR;
const std::string SpriteExtensionLoader::ASSETS_MENU = "menu" + SEPARATOR;
const std::string SpriteExtensionLoader::ASSETS_BOSS = "boss" + SEPARATOR;
const std::string SpriteExtensionLoader::ASSETS_ROOM1 = "room1" + SEPARATOR;
const std::string SpriteExtensionLoader::ASSETS_ROOM2 = "room2" + SEPARATOR;
const std::string SpriteExtensionLoader::ASSETS_ROOM3 = "room3" + SEPARATOR;
const std::string SpriteExtensionLoader::ASSETS_ROOM4 = "room4" + SEPARATOR;
const std::string SpriteExtensionLoader::ASSETS_ROOM5 = "room5" + SEPARATOR;
const std::string SpriteExtensionLoader::ASSETS_BOSS0 = "bg_boss0";
const std::string SpriteExtensionLoader::ASSETS_BOSS1 = "bg_boss1";
const std::string SpriteExtensionLoader::ASSETS_BOSS2 = "bg_boss2";
const std::string SpriteExtensionLoader::ASSETS_BOSS3 = "bg_boss3";
const std::string SpriteExtensionLoader::ASSETS_BOSS4 = "bg_boss4";
const std::string SpriteExtensionLoader::ASSETS_BOSS5 = "bg_boss5";
const std::string SpriteExtensionLoader::ASSETS_CREDITS = "credits" + SEPARATOR;
const std::string SpriteExtensionLoader::ASSET_WALLEXTENSION = "wallExtension";
const std::string SpriteExtensionLoader::ASSET_WALLEXTENSION_RIGHT = "wallExtensionRight";
const std::string SpriteExtensionLoader::ASSET_FRAMEEXTENSION = "frameExtension";
const std::string SpriteExtensionLoader::ASSET_FLOOREXTENSION = "floorExtension";
const std::string SpriteExtensionLoader::ASSET_MENU_LEFT = "menuLeft";
const std::string SpriteExtensionLoader::ASSET_MENU_RIGHT = "menuRight";
const std::string SpriteExtensionLoader::ASSET_CREDITS_LEFT = "bg_credits_left";
const std::string SpriteExtensionLoader::ASSET_CREDITS_RIGHT = "bg_credits_right";

void SpriteExtensionLoader::LoadSpriteExtensionForGameRoom(RoomResources& resources) {
    // The wall list stands for all four: once it has entries, the others are taken as filled too.
    if (!resources.WallsExtension.empty()) {
        return;
    }
    constexpr std::size_t LAYOUTS = 5;
    // The lists get their full size first because the room loaders write by index and never
    // append. Right walls are loaded for indices 1, 2 and 4 only, so entries 0 and 3 of
    // WallsExtensionRight stay null.
    resources.WallsExtension.assign(LAYOUTS, nullptr);
    resources.WallsExtensionRight.assign(LAYOUTS, nullptr);
    resources.FloorsExtension.assign(LAYOUTS, nullptr);
    resources.FramesExtension.assign(LAYOUTS, nullptr);
    const std::string root = ASSETS_ROOT + ASSETS_ROOM;
    // Folder numbers start at 1 and list indices at 0, so the pictures of "room3" land at index 2.
    LoadExtensionRoom(root + ASSETS_ROOM1, 0, resources);
    LoadExtensionRoomWithRightWall(root + ASSETS_ROOM2, 1, resources);
    LoadExtensionRoomWithRightWall(root + ASSETS_ROOM3, 2, resources);
    LoadExtensionRoom(root + ASSETS_ROOM4, 3, resources);
    LoadExtensionRoomWithRightWall(root + ASSETS_ROOM5, 4, resources);
}

void SpriteExtensionLoader::LoadExtensionRoom(const std::string& rootPath, int id,
                                              RoomResources& resources) {
    // The id must be below the size of the lists, since the element access does no range check; a
    // negative id would turn into a huge index.
    const auto index = static_cast<std::size_t>(id);
    resources.WallsExtension[index] = LoadSprite(rootPath + ASSET_WALLEXTENSION);
    resources.FloorsExtension[index] = LoadSprite(rootPath + ASSET_FLOOREXTENSION);
    resources.FramesExtension[index] = LoadSprite(rootPath + ASSET_FRAMEEXTENSION);
}

void SpriteExtensionLoader::LoadExtensionRoomWithRightWall(const std::string& rootPath, int id,
                                                           RoomResources& resources) {
    LoadExtensionRoom(rootPath, id, resources);
    resources.WallsExtensionRight[static_cast<std::size_t>(id)] =
        LoadSprite(rootPath + ASSET_WALLEXTENSION_RIGHT);
}

void SpriteExtensionLoader::LoadSpriteExtensionForBossRoom(
    std::vector<std::shared_ptr<const engine::Sprite>>& wideExtension) {
    if (!wideExtension.empty()) {
        return;
    }
    const std::string root = ASSETS_ROOT + ASSETS_BOSS;
    // The order of this list sets the boss index, so "bg_boss3" must stay fourth to land at index
    // 3. The result of each load is appended whatever it is, which keeps later pictures at their
    // own index when one is missing.
    for (const std::string* name : {&ASSETS_BOSS0, &ASSETS_BOSS1, &ASSETS_BOSS2, &ASSETS_BOSS3,
                                    &ASSETS_BOSS4, &ASSETS_BOSS5}) {
        wideExtension.push_back(LoadSprite(root + *name));
    }
}

void SpriteExtensionLoader::LoadSpriteExtensionForMenu(engine::SpriteRenderer& leftSprite,
                                                       engine::SpriteRenderer& rightSprite) {
    leftSprite.sprite = LoadSprite(ASSETS_ROOT + ASSETS_MENU + ASSET_MENU_LEFT);
    rightSprite.sprite = LoadSprite(ASSETS_ROOT + ASSETS_MENU + ASSET_MENU_RIGHT);
}

void SpriteExtensionLoader::LoadSpriteExtensionForCredits(engine::SpriteRenderer& leftSprite,
                                                          engine::SpriteRenderer& rightSprite) {
    leftSprite.sprite = LoadSprite(ASSETS_ROOT + ASSETS_CREDITS + ASSET_CREDITS_LEFT);
    rightSprite.sprite = LoadSprite(ASSETS_ROOT + ASSETS_CREDITS + ASSET_CREDITS_RIGHT);
}

void SpriteExtensionLoader::LoadSpriteExtensionForTutorial(engine::SpriteRenderer& leftSprite,
                                                           engine::SpriteRenderer& rightSprite) {
    leftSprite.sprite = LoadSprite(ASSETS_ROOT + ASSETS_BOSS + ASSETS_BOSS0);
    // Both sides share the one loaded sprite.
    rightSprite.sprite = leftSprite.sprite;
}

} // namespace doorsworth
