#pragma once

#include "engine/render/SpriteRenderer.h"

#include <memory>
#include <string>
#include <vector>

namespace doorsworth {

class RoomResources;

// Loads the side pictures of wide screens from the packaged resources, by path, only when a
// scene asks for them: "WideAssets/room/room1/wallExtension" and so on. A missing picture
// leaves an empty sprite, which shows nothing.
class SpriteExtensionLoader {
public:
    SpriteExtensionLoader() = delete;

    static const std::string ASSETS_ROOT;
    static const std::string ASSETS_ROOM;
    static const std::string ASSETS_MENU;
    static const std::string ASSETS_BOSS;
    static const std::string ASSETS_ROOM1;
    static const std::string ASSETS_ROOM2;
    static const std::string ASSETS_ROOM3;
    static const std::string ASSETS_ROOM4;
    static const std::string ASSETS_ROOM5;
    static const std::string ASSETS_BOSS0;
    static const std::string ASSETS_BOSS1;
    static const std::string ASSETS_BOSS2;
    static const std::string ASSETS_BOSS3;
    static const std::string ASSETS_BOSS4;
    static const std::string ASSETS_BOSS5;
    static const std::string ASSETS_CREDITS;
    static const std::string ASSET_WALLEXTENSION;
    static const std::string ASSET_WALLEXTENSION_RIGHT;
    static const std::string ASSET_FRAMEEXTENSION;
    static const std::string ASSET_FLOOREXTENSION;
    static const std::string ASSET_MENU_LEFT;
    static const std::string ASSET_MENU_RIGHT;
    static const std::string ASSET_CREDITS_LEFT;
    static const std::string ASSET_CREDITS_RIGHT;

    // Fills the four extension lists of the room table, once for the table's life.
    static void LoadSpriteExtensionForGameRoom(RoomResources& resources);
    static void LoadSpriteExtensionForMenu(engine::SpriteRenderer& leftSprite,
                                           engine::SpriteRenderer& rightSprite);
    static void LoadSpriteExtensionForCredits(engine::SpriteRenderer& leftSprite,
                                              engine::SpriteRenderer& rightSprite);
    static void LoadSpriteExtensionForTutorial(engine::SpriteRenderer& leftSprite,
                                               engine::SpriteRenderer& rightSprite);

    // Fills the six side pictures of the boss rooms, by boss index, once for the list's life.
    static void LoadSpriteExtensionForBossRoom(
        std::vector<std::shared_ptr<const engine::Sprite>>& wideExtension);

    static void LoadExtensionRoom(const std::string& rootPath, int id, RoomResources& resources);
    static void LoadExtensionRoomWithRightWall(const std::string& rootPath, int id,
                                               RoomResources& resources);
};

} // namespace doorsworth
