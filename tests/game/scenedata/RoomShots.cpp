// doorsworth-room-shots OUTDIR [rooms|hud]: the room scene drawn by SDL's software renderer from
// the shipped assets, as PNG files for looking at (not a test: nothing is compared).
// "rooms" (and no second argument), at 16:9, 4:3 and 19.5:9:
//   <ratio>-floor<F>-layout<L>.png the first room of every floor, at rest;
//   <ratio>-<IdleAnimation>-fNNN.png each idle animation every tenth frame (floor 5);
//   <ratio>-decoration<D>.png      every centre piece in front of Didoz (floor 5);
//   <ratio>-change-fNN.png         frame NN of a walk through a valid door;
//   <ratio>-wrong-fNN.png          frame NN of a scare and the drop back to room 0.
// "hud" (and no second argument), every mode's HUD over the entrance hall tinted with a wall
// colour C: at 16:9 every colour, at 4:3 and 19.5:9 the ochre (5), whose light wall is the
// hardest to read the HUD on:
//   hud-<mode>-wall<C>.png, hud-<ratio>-<mode>-wall5.png
#include "core/GameEventManager.h"
#include "model/Game.h"
#include "model/GameInfo.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "model/Room.h"
#include "scene/RoomResources.h"
#include "startup/GameComponents.h"
#include "support/OffscreenShots.h"

#include "engine/anim/Animator.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderHost.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using namespace doorsworth;

using Ratio = testing::ShotRatio;

void Shot(engine::Harness& harness, engine::RenderHost& host, const std::filesystem::path& path) {
    testing::TakeShot(harness, host, path);
}

// Follows the chain without null checks, so it may be called only once the Game scene has loaded.
const Room& CurrentRoom() {
    return *Game::CurrentGame()->CurrentLevel()->CurrentRoom();
}

void Choose(Door door) {
    if (door == Door::Left) {
        GameEventManager::Instance().DispatchLeft();
    } else {
        GameEventManager::Instance().DispatchRight();
    }
}

void ShootRooms(const std::filesystem::path& out, const Ratio& ratio, int floor) {
    engine::Harness harness;
    auto host = testing::StartOffscreenShots(harness, ratio.size);
    if (!host) {
        return;
    }
    GameProgression& progression = GameProgression::Instance();
    progression.SetCurrentProfileIndex(1);
    progression.SetCurrentGameInfo(
        GameInfo(7, GameProgression::GetStandardRoomsConfig(), floor, 0, floor));
    if (!harness.LoadScene("Game")) {
        return;
    }
    harness.Step(3);
    auto* animator = harness.Find("Scene")->GetComponent<engine::Animator>();
    const std::string stem = std::string(ratio.name) + "-";
    const Room& first = CurrentRoom();
    Shot(harness, *host,
         out / (stem + "floor" + std::to_string(floor) + "-layout" +
                std::to_string(first.LayoutID()) + ".png"));
    if (floor != 5) {
        return;
    }

    for (const char* idle :
         {"IdleWisp", "IdleBat", "IdleCandles", "IdleSpider", "IdleMouse", "IdleCreak"}) {
        animator->Play(idle, 0);
        for (int frame = 10; animator->CurrentStateName(0) == idle; frame += 10) {
            harness.Step(9);
            char name[64];
            std::snprintf(name, sizeof name, "%s-f%03d.png", idle, frame);
            Shot(harness, *host, out / (stem + name));
        }
        harness.Step(2);
    }

    // Every centre piece on the plinth, put in place of this room's own.
    engine::GameObject* decorations =
        harness.Find("Scene")->FindChild("Rooms/ManorRoom/Decorations");
    const auto& pieces = RoomResources::Main()->CenterDecorations;
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        for (engine::GameObject* child : decorations->Children()) {
            engine::GameObject::Destroy(*child);
        }
        harness.Step();
        pieces[piece]->Instantiate(decorations);
        harness.Step();
        Shot(harness, *host, out / (stem + "decoration" + std::to_string(piece) + ".png"));
    }

    // A room change frame by frame, from the door half open to the next room at rest.
    Choose(CurrentRoom().GetValidDoor());
    harness.Step(44);
    for (int frame = 45; frame <= 72; ++frame) {
        char name[64];
        std::snprintf(name, sizeof name, "change-f%02d.png", frame);
        Shot(harness, *host, out / (stem + name));
    }
    harness.Step(10);

    // A scare in room 1 and the drop back to room 0: the scare at its height, then every frame
    // from the door shutting to room 0 at rest.
    const Door valid = CurrentRoom().GetValidDoor();
    Choose(valid == Door::Left ? Door::Right : Door::Left);
    harness.Step(59);
    Shot(harness, *host, out / (stem + "wrong-f060.png"));
    harness.Step(50);
    for (int frame = 111; frame <= 132; ++frame) {
        char name[64];
        std::snprintf(name, sizeof name, "wrong-f%03d.png", frame);
        Shot(harness, *host, out / (stem + name));
    }
}

struct HudMode {
    const char* name;
    bool infinite, challenge;
    int floor, furthestFloor, furthestRoom;
    int roomsPassed; // correct doors the progress displays are told of
};

// One mode's HUD over the entrance hall in each wall colour (or only `onlyColour`).
void ShootHud(const std::filesystem::path& out, const HudMode& mode, const Ratio& ratio,
              int onlyColour) {
    const engine::PixelSize size = ratio.size;
    engine::Harness harness;
    auto host = testing::StartOffscreenShots(harness, size);
    if (!host) {
        return;
    }
    GameProgression& progression = GameProgression::Instance();
    progression.SetCurrentProfileIndex(1);
    progression.SetInfiniteMode(mode.infinite);
    progression.SetChallengeMode(mode.challenge);
    const auto rooms = mode.infinite || mode.challenge
                           ? GameProgression::GetInfiniteModeRoomsConfig()
                           : GameProgression::GetStandardRoomsConfig();
    GameInfo info(7, rooms, mode.furthestFloor, mode.furthestRoom, mode.floor);
    info.ChallengeModeAllottedTime = mode.challenge ? 3 : 0;
    progression.SetCurrentGameInfo(info);
    if (!harness.LoadScene("Game")) {
        return;
    }
    harness.Step(3);
    for (int room = 0; room < mode.roomsPassed; ++room) {
        GameEventManager::Instance().DispatchCorrectDoorSelected(Door::Left, room);
    }
    // The wall and, on a wide screen, its side pictures take the colour, as the room view does.
    std::vector<engine::SpriteRenderer*> tinted;
    for (const char* part : {"Wall", "WallExtensionLeft", "WallExtensionRight"}) {
        auto* object = harness.Find("Scene")->FindChild(std::string("Rooms/ManorRoom/") + part);
        if (auto* sprite = object ? object->GetComponent<engine::SpriteRenderer>() : nullptr) {
            tinted.push_back(sprite);
        }
    }
    const auto& colours = RoomResources::Main()->WallColors;
    const std::string prefix =
        onlyColour < 0 ? std::string("hud-") : "hud-" + std::string(ratio.name) + "-";
    for (std::size_t c = 0; c < colours.size(); ++c) {
        if (onlyColour >= 0 && static_cast<int>(c) != onlyColour) {
            continue;
        }
        for (auto* sprite : tinted) {
            sprite->color = colours[c];
        }
        Shot(harness, *host, out / (prefix + mode.name + "-wall" + std::to_string(c) + ".png"));
    }
    progression.SetInfiniteMode(false);
    progression.SetChallengeMode(false);
}

} // namespace

int main(int argc, char** argv) {
    const std::string what = argc == 3 ? argv[2] : "";
    if (argc < 2 || argc > 3 || (argc == 3 && what != "rooms" && what != "hud")) {
        std::fprintf(stderr, "usage: %s OUTDIR [rooms|hud]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    engine::Platform::SetDataFolderOverride(out / "data");
    engine::Log::SetEchoToStderr(false);
    const Ratio ratios[] = {{"16x9", {1920, 1080}}, {"4x3", {1024, 768}}, {"19.5x9", {2340, 1080}}};
    if (what != "hud") {
        for (const Ratio& ratio : ratios) {
            for (int floor = 1; floor <= 5; ++floor) {
                ShootRooms(out, ratio, floor);
            }
        }
    }
    if (what != "rooms") {
        // A floor replayed (the furthest is floor 3) three rooms in; the furthest floor, best
        // room 7 and 3 rooms in; the same floor at its goal; an endless run; a challenge.
        const HudMode modes[] = {
            {"replayed", false, false, 1, 3, 4, 3},  {"furthest", false, false, 1, 1, 7, 3},
            {"goal", false, false, 1, 1, 9, 10},     {"infinite", true, false, 1, 1, 12, 4},
            {"challenge", false, true, 1, 1, 12, 4},
        };
        for (const HudMode& mode : modes) {
            ShootHud(out, mode, ratios[0], -1);
            ShootHud(out, mode, ratios[1], 5);
            ShootHud(out, mode, ratios[2], 5);
        }
    }
    return 0;
}
