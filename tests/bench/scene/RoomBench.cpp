/*
 * Sets up a complete game run without a window and steps it from room to room for measuring. The
 * constructor prepares the data folder, preferences, engine, renderer and progression, in that
 * order, before it loads the scene that uses them. WalkOneRoom then sends a door choice as a game
 * event and steps timed frames, watching the game model and the scene's animator to see when the
 * next room is ready.
 */
#include "RoomBench.h"

#include "core/GameEventManager.h"
#include "core/Prefs.h"
#include "core/QwPrefs.h"
#include "model/Game.h"
#include "model/GameStats.h"
#include "model/Level.h"
#include "model/Room.h"
#include "startup/GameComponents.h"

#include "engine/anim/Animator.h"
#include "engine/app/Engine.h"
#include "engine/platform/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlRenderBackend.h"
#include "engine/time/Time.h"

#include <chrono>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace doorsworth::bench {

namespace {

// 600 frames of 1/60 s are 10 s of game time, however long they take to compute.
constexpr int MAX_FRAMES_PER_ROOM = 600;

} // namespace

RoomBench::RoomBench(Mode mode, bool record, engine::PixelSize size) {
    // The process id keeps benches that run at the same time out of each other's folders; whatever
    // an ended process with the same id left there is deleted first.
    folder_ = std::filesystem::temp_directory_path() /
              ("doorsworth-room-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder_);
    engine::Platform::SetDataFolderOverride(folder_);
    // The store as the game makes it (Prefs::Instance), here in the bench's own folder.
    auto store = std::make_unique<QwPrefs>();
    store->WriteInBackground();
    Prefs::SetInstance(std::move(store));

    harness_ = std::make_unique<engine::Harness>();
    RegisterGameComponents();
    engine::Engine::AddSystem(input_, engine::InputSystem::ORDER);
    engine::Screen::SetSize(size);
    auto recording = std::make_unique<RecordingRenderer>(engine::CreateOffscreenSdlRenderer(size));
    // The plain pointer is taken before the move gives ownership away, and the flag is set before
    // the host can create a texture through the renderer.
    recorder = recording.get();
    recorder->recording = record;
    host_ = std::make_unique<engine::RenderHost>(
        std::move(recording), engine::CreateSdlImageCodec(), engine::CreateSdlTextBackend());
    harness_->SetRender(true);

    GameProgression& progression = GameProgression::Instance();
    if (mode == Mode::Infinite) {
        progression.LoadInfiniteModeProgression(true);
    } else {
        progression.SetCurrentGameInfo(
            GameInfo(7, GameProgression::GetStandardRoomsConfig(), 1, 0, 1));
    }
    if (!harness_->LoadScene("Game")) {
        throw std::runtime_error("the Game scene could not be read");
    }
    // Let the scene start and the first room settle.
    harness_->Step(30);
}

RoomBench::~RoomBench() {
    // This ends the renderer too, so `recorder` must not be used from here on.
    host_.reset();
    harness_.reset();
    // The store's end waits for its last write, which must not race the folder's removal.
    Prefs::ResetInstance();
    std::filesystem::remove_all(folder_);
}

void RoomBench::Frame() {
    engine::Engine::Frame(engine::Harness::FRAME, true);
}

double RoomBench::TimedFrame() {
    const auto start = std::chrono::steady_clock::now();
    Frame();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

bool RoomBench::WalkOneRoom(std::vector<double>* frameMs) {
    const Game* game = Game::CurrentGame();
    if (game == nullptr || game->CurrentLevel() == nullptr ||
        game->CurrentLevel()->CurrentRoom() == nullptr) {
        engine::Log::Warning("RoomBench: no room to walk");
        return false;
    }
    const Level* level = game->CurrentLevel();
    const Room* room = level->CurrentRoom();
    const int id = room->ID();
    if (room->GetValidDoor() == Door::Left) {
        GameEventManager::Instance().DispatchLeft();
    } else {
        GameEventManager::Instance().DispatchRight();
    }
    auto* animator = engine::GameObject::Find("Scene")->GetComponent<engine::Animator>();
    bool left = false;
    for (int i = 0; i < MAX_FRAMES_PER_ROOM; ++i) {
        const double ms = TimedFrame();
        if (frameMs != nullptr) {
            // Times are appended, so one vector can collect several walks; a walk that fails
            // leaves its frames in it as well.
            frameMs->push_back(ms);
        }
        const Game* now = Game::CurrentGame();
        // The order of the tests guards against null: a missing game, level or room already
        // differs from the one remembered, so ID() is reached only through the same room pointer.
        // The id then catches a new room at the old address.
        const bool moved = now != game || now->CurrentLevel() != level ||
                           now->CurrentLevel()->CurrentRoom() != room ||
                           now->CurrentLevel()->CurrentRoom()->ID() != id;
        left = left || moved;
        // Idle alone is not enough, as the animator may still be in that state before the choice
        // takes effect. The room must have changed first, and `left` remembers that across frames.
        if (left && animator->CurrentStateName(0) == "Idle") {
            return true;
        }
    }
    return false;
}

} // namespace doorsworth::bench
