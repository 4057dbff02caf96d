/*
 * Plays the game unattended by feeding made-up input events into the engine, and records what
 * happened in report_. BeginFrame delivers the events that are due and, every few frames, lets Act
 * choose a new move; EndFrame then looks at quits, scenes, panels, saves and memory. The two have
 * to run in turn, since BeginFrame moves frame_ on and EndFrame reports on that count. Act plays
 * known sides in rooms and fights through KnownSide, and steers menus through MenuAim by the
 * current goal_, which EnteredScene renews on a return to the main menu. Moves with a release put
 * it in pending_ for a later frame.
 */
#include "soak/Monkey.h"

#include "core/Constants.h"
#include "core/Prefs.h"
#include "core/QwPrefs.h"
#include "core/SaveFilePair.h"
#include "input/Inputs.h"
#include "model/Game.h"
#include "model/GameProgression.h"
#include "model/Level.h"
#include "ui/Menus.h"

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/LocalFileSystem.h"
#include "engine/ui/RectTransform.h"
#include "sdl/SdlApplication.h"

#include <SDL.h>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <exception>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

namespace doorsworth::soak {

namespace {
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::Key;
using T = InputEvent::Type;

// The defaults are what DrawableSize falls back to when there is no application or its renderer
// gives no usable size.
struct Size {
    float w = 1280.0f;
    float h = 720.0f;
};

// Asks the renderer, not the window, because the two can differ on high-density displays. The size
// is read again for each move, so positions follow a resize.
Size DrawableSize() {
    int w = 0;
    int h = 0;
    auto* app = engine::sdl::SdlApplication::Current();
    if (app == nullptr || SDL_GetRendererOutputSize(app->Renderer(), &w, &h) != 0 || w <= 0 ||
        h <= 0) {
        return {};
    }
    return {static_cast<float>(w), static_cast<float>(h)};
}

// The second field of statm is the resident set in pages; with 4096-byte pages each one counts as
// 4 kB. If the file can't be read, the result is 0.
long RssKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// This type can be written from a signal handler without tearing, and volatile makes EndFrame read
// it afresh each time.
volatile std::sig_atomic_t stopSoon = 0;

// The kernel keeps this peak for the whole process, so it includes spikes between two samples.
// Linux gives ru_maxrss in kB.
long PeakRssKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
} // namespace

// Sampling every hundredth of the run, but at least 1000 frames apart, keeps the list near 100
// entries. The warm-up is a fifth of the run rounded down to a multiple of sampleEvery_, because
// SampleMemory notes the baseline only if it is called on exactly that frame: 12000 frames give
// 12000 / 5 = 2400, then 2000. Members are initialised in the order of their declaration, so
// sampleEvery_ must be declared before warmUp_.
Monkey::Monkey(std::uint32_t seed, std::int64_t frames)
    : random_(seed), frames_(frames), sampleEvery_(std::max<std::int64_t>(1000, frames / 100)),
      warmUp_(std::min(MAX_WARM_UP_FRAMES, frames / 5 / sampleEvery_ * sampleEvery_)) {}

void Monkey::Push(const InputEvent& event) {
    engine::Input::State().Push(event);
}

// Counted from the current frame_. Act runs before BeginFrame raises the counter, so a delay of 1
// set from there arrives at the start of the next frame.
void Monkey::Later(std::int64_t frames, const InputEvent& event) {
    pending_.emplace(frame_ + frames, event);
}

void Monkey::BeginFrame() {
    if (frame_ == 0) {
        // After the backend put in its own: a soak never starts a browser or a mail program.
        engine::UrlOpener::SetOpener([this](const std::string&) {
            ++report_.urlsOpened;
            return true;
        });
    }
    // Takes the events up to and including this frame, before Act adds new ones, so a key's
    // release goes in ahead of the next move.
    auto due = pending_.upper_bound(frame_);
    for (auto it = pending_.begin(); it != due; ++it) {
        Push(it->second);
    }
    pending_.erase(pending_.begin(), due);
    // A second Resize before this frame moves restoreSizeAt_ on, so the window goes back only
    // once, after the last of them.
    if (frame_ == restoreSizeAt_) {
        // Back to the small window, which keeps a long run quick.
        if (auto* app = engine::sdl::SdlApplication::Current(); app != nullptr && app->Window()) {
            SDL_SetWindowSize(app->Window(), SIZE_AT_START.w, SIZE_AT_START.h);
        }
    }
    // Leaves at least 4 frames between two moves, and up to 43, so that short presses are mostly
    // over before the next one starts.
    if (frame_ >= nextAction_) {
        Act();
        nextAction_ = frame_ + 4 + Roll(40);
    }
    ++frame_;
}

// Does no more than set the flag, which a signal handler may do; the last sample and the quit
// itself are left to EndFrame, on the normal path of the frame.
void Monkey::StopSoon() {
    stopSoon = 1;
}

void Monkey::EndFrame() {
    report_.frames = frame_;
    // Quits that the played input brought about are withdrawn, so the run goes on. This has to
    // come before the stop below, whose own Quit would otherwise be cancelled in the same call.
    if (engine::Engine::QuitRequested()) {
        engine::Engine::CancelQuit();
        ++report_.quitsWithdrawn;
    }
    if (stopSoon != 0 && !report_.stopped) {
        report_.stopped = true;
        SampleMemory();
        engine::Engine::Quit();
    }
    CheckScenes();
    CheckPanel();
    // The last frame is sampled even when frames_ is no multiple of sampleEvery_, so the final
    // figure belongs to the end of the run.
    if (frame_ % sampleEvery_ == 0 || frame_ == frames_) {
        SampleMemory();
    }
}

// The bands share one roll out of 1000: 0 to 2 resize, 3 to 7 take the focus away, 8 and 9 plug
// the gamepad in or out, and the next few go back or pause. The rest play the game or the menus.
void Monkey::Act() {
    const int roll = Roll(1000);
    if (roll < 3) {
        Resize();
        return;
    }
    if (roll < 8) {
        Push(InputEvent::FocusLostEvent());
        return;
    }
    if (roll < 10) {
        Push(InputEvent::Pad(padConnected_ ? T::GamepadRemoved : T::GamepadAdded, 0));
        padConnected_ = !padConnected_;
        return;
    }
    // Just after a scene change the back band shrinks from 20 in 1000 to 4, so a scene is seldom
    // left before it has been played.
    const bool justEntered = frame_ - sceneEnteredAt_ < JUST_ENTERED_FRAMES;
    if (roll < (justEntered ? 14 : 30)) {
        BackOrPause();
        return;
    }
    const std::string scene = engine::SceneManager::ActiveSceneName();
    const bool playing = Inputs::Enabled && !Inputs::IsMenuOpen() &&
                         (scene == Constants::SceneGame || scene == Constants::SceneBossFight);
    // Asked before a side is chosen, or the monkey would go on playing a stretch that no longer
    // serves its goal. Once the pause menu is open, playing is false and the same answer goes to
    // MenuAim as leave, which gives the way out its weight.
    if (playing && WantsToLeave()) {
        // Through the pause menu, whose way out the goal then picks.
        Push(InputEvent::KeyDownEvent(Key::Escape));
        Later(1, InputEvent::KeyUpEvent(Key::Escape));
        return;
    }
    if (playing) {
        if (const auto side = known_.Now()) {
            // A player remembers the doors and steps he has been past; a new one he often
            // guesses.
            const bool knows = Roll(100) < (side->remembered ? 98 : 50);
            ChooseSide(knows ? side->left : Roll(2) == 0);
            return;
        }
        // A press now would be dropped or would land on a room that is not in view yet: mostly
        // wait, now and then press anyway.
        if (Roll(4) != 0) {
            return;
        }
    } else if (Roll(100) < 55) {
        if (engine::GameObject* button = aim_.Button(goal_, WantsToLeave(), random_)) {
            Press(*button);
            // Browse has no end of its own, so the thirteenth aimed move turns it into a campaign.
            if (goal_ == Goal::Browse && ++goalMoves_ > 12) {
                goal_ = Goal::Campaign;
            }
            return;
        }
    }
    MenuInput();
}

void Monkey::BackOrPause() {
    // Back and pause, from every device that has them.
    switch (Roll(5)) {
    case 0:
        Push(InputEvent::KeyDownEvent(Key::Escape));
        Later(1, InputEvent::KeyUpEvent(Key::Escape));
        return;
    case 1:
        Push(InputEvent::KeyDownEvent(Key::Backspace));
        Later(1, InputEvent::KeyUpEvent(Key::Backspace));
        return;
    // Three of the five rolls end here, so the gamepad's buttons come up more often than either
    // key.
    default: {
        const std::array<GamepadButton, 3> buttons{GamepadButton::B, GamepadButton::Back,
                                                   GamepadButton::Start};
        const GamepadButton button = buttons[static_cast<std::size_t>(Roll(3))];
        Push(InputEvent::PadButton(T::GamepadButtonDown, 0, button));
        Later(1, InputEvent::PadButton(T::GamepadButtonUp, 0, button));
        return;
    }
    }
}

// Does nothing for a button without a rectangle on screen or with an empty one, as there is no
// point to aim at. Otherwise a button at x 100 that is 200 wide is hit between 160 and 240.
void Monkey::Press(engine::GameObject& button) {
    auto* rect = button.GetComponent<engine::RectTransform>();
    const auto area = rect != nullptr ? rect->ScreenRect() : std::nullopt;
    if (!area || area->w <= 0 || area->h <= 0) {
        return;
    }
    // Somewhere on the middle of the button, as a finger or a mouse would come down.
    const engine::ScreenPoint at{area->x + area->w * Between(0.3f, 0.7f),
                                 area->y + area->h * Between(0.3f, 0.7f)};
    if (Roll(3) == 0) {
        Push(InputEvent::Finger(T::TouchDown, 0, at));
        Later(1 + Roll(3), InputEvent::Finger(T::TouchUp, 0, at));
        return;
    }
    // The pointer is moved there first, so the button is under it when the press comes. Press and
    // release share one point, so the move doesn't turn into a drag.
    Push(InputEvent::Mouse(T::MouseMove, at));
    Push(InputEvent::Mouse(T::MouseButtonDown, at));
    Later(1 + Roll(3), InputEvent::Mouse(T::MouseButtonUp, at));
}

void Monkey::ChooseGoal() {
    const int roll = Roll(100);
    // Each limit is the sum of the shares so far: 40 campaign, 5 new campaign, 20 endless, 15
    // challenge, and the remaining 20 browse.
    goal_ = roll < 40   ? Goal::Campaign
            : roll < 45 ? Goal::NewCampaign
            : roll < 65 ? Goal::Endless
            : roll < 80 ? Goal::Challenge
                        : Goal::Browse;
    goalMoves_ = 0;
    ++report_.goals[GoalName(goal_)];
}

// Compares the mode being played with the goal: a mismatch means leave. Only an endless run under
// the endless goal has a finish, the room number set in endlessLeaveAt_ when the room scene was
// entered. Outside the room and boss scenes the answer is false, as there is nothing to leave.
bool Monkey::WantsToLeave() const {
    const std::string scene = engine::SceneManager::ActiveSceneName();
    if (scene != Constants::SceneGame && scene != Constants::SceneBossFight) {
        return false;
    }
    const GameProgression& progression = GameProgression::Instance();
    if (progression.IsInfiniteMode()) {
        if (goal_ != Goal::Endless) {
            return true;
        }
        const Game* game = Game::CurrentGame();
        return game != nullptr && game->CurrentLevel() != nullptr &&
               game->CurrentLevel()->MaxRoomReached() >= endlessLeaveAt_;
    }
    if (progression.IsChallengeMode()) {
        return goal_ != Goal::Challenge;
    }
    return goal_ != Goal::Campaign && goal_ != Goal::NewCampaign;
}

// Sends one left or right choice through a random device. The caller has already settled whether
// the side is the correct one.
void Monkey::ChooseSide(bool left) {
    const Size size = DrawableSize();
    // Leaves the middle tenth of the width free, so a press clearly belongs to one half: at 1280
    // wide, left is 64 to 576 and right 704 to 1216.
    const float x = left ? size.w * Between(0.05f, 0.45f) : size.w * Between(0.55f, 0.95f);
    const float y = size.h * Between(0.2f, 0.8f);
    switch (Roll(6)) {
    case 0: {
        const Key key = left ? Key::LeftArrow : Key::RightArrow;
        Push(InputEvent::KeyDownEvent(key));
        Later(1 + Roll(6), InputEvent::KeyUpEvent(key));
        return;
    }
    case 1:
        Push(InputEvent::Mouse(T::MouseMove, {x, y}));
        Push(InputEvent::Mouse(T::MouseButtonDown, {x, y}));
        Later(1 + Roll(4), InputEvent::Mouse(T::MouseButtonUp, {x, y}));
        return;
    case 2:
        Push(InputEvent::Finger(T::TouchDown, 0, {x, y}));
        Later(1 + Roll(4), InputEvent::Finger(T::TouchUp, 0, {x, y}));
        return;
    case 3: {
        // A horizontal swipe towards the side, over a third of the screen.
        const float from = size.w * 0.5f;
        const float to = left ? size.w * 0.15f : size.w * 0.85f;
        const int frames = 3 + Roll(8);
        Push(InputEvent::Finger(T::TouchDown, 0, {from, y}));
        // Spreads the way evenly over the frames. At 1280 wide, a left swipe in 4 frames goes from
        // 640 through 528, 416 and 304 to 192. The last move and the lift share a frame, with the
        // move queued first, so the finger goes up where it arrived.
        for (int i = 1; i <= frames; ++i) {
            const float f = static_cast<float>(i) / static_cast<float>(frames);
            Later(i, InputEvent::Finger(T::TouchMove, 0, {from + (to - from) * f, y}));
        }
        Later(frames, InputEvent::Finger(T::TouchUp, 0, {to, y}));
        return;
    }
    case 4: {
        const GamepadButton pad = left ? GamepadButton::DpadLeft : GamepadButton::DpadRight;
        Push(InputEvent::PadButton(T::GamepadButtonDown, 0, pad));
        Later(1 + Roll(4), InputEvent::PadButton(T::GamepadButtonUp, 0, pad));
        return;
    }
    default:
        // The axis has no release event, so a later 0 lets go of the stick; until then it stays
        // pushed at least half way.
        Push(InputEvent::PadAxis(0, GamepadAxis::LeftX,
                                 left ? -Between(0.5f, 1.0f) : Between(0.5f, 1.0f)));
        Later(2 + Roll(10), InputEvent::PadAxis(0, GamepadAxis::LeftX, 0.0f));
        return;
    }
}

// Input with no aim, for menus and for moments when no side is known. Escape, Backspace and the
// pad's B, Back and Start are missing here because BackOrPause sends them at its own, lower rate.
void Monkey::MenuInput() {
    const Size size = DrawableSize();
    const engine::ScreenPoint anywhere{size.w * Between(0.0f, 1.0f), size.h * Between(0.0f, 1.0f)};
    const int roll = Roll(12);
    if (roll < 5) {
        const std::array<Key, 7> keys{Key::UpArrow, Key::DownArrow, Key::LeftArrow, Key::RightArrow,
                                      Key::Return,  Key::Space,     Key::Tab};
        const Key key = keys[static_cast<std::size_t>(Roll(7))];
        Push(InputEvent::KeyDownEvent(key));
        // Now and then held long enough to repeat.
        Later(Roll(4) == 0 ? 20 + Roll(40) : 1, InputEvent::KeyUpEvent(key));
    } else if (roll < 8) {
        const std::array<GamepadButton, 6> buttons{
            GamepadButton::A,        GamepadButton::DpadUp,    GamepadButton::DpadDown,
            GamepadButton::DpadLeft, GamepadButton::DpadRight, GamepadButton::X};
        const GamepadButton button = buttons[static_cast<std::size_t>(Roll(6))];
        Push(InputEvent::PadButton(T::GamepadButtonDown, 0, button));
        Later(1 + Roll(3), InputEvent::PadButton(T::GamepadButtonUp, 0, button));
    } else if (roll < 10) {
        Push(InputEvent::Mouse(T::MouseMove, anywhere));
        Push(InputEvent::Mouse(T::MouseButtonDown, anywhere));
        Later(1 + Roll(3), InputEvent::Mouse(T::MouseButtonUp, anywhere));
    } else if (roll < 11) {
        Push(InputEvent::Finger(T::TouchDown, 0, anywhere));
        Later(1 + Roll(3), InputEvent::Finger(T::TouchUp, 0, anywhere));
    } else {
        const GamepadAxis axis = Roll(2) == 0 ? GamepadAxis::LeftX : GamepadAxis::LeftY;
        // Small deflections are drawn as well as full ones, so the stick may or may not move the
        // selection.
        Push(InputEvent::PadAxis(0, axis, Between(-1.0f, 1.0f)));
        Later(5 + Roll(60), InputEvent::PadAxis(0, axis, 0.0f));
    }
}

void Monkey::Resize() {
    // Ordinary shapes, tall ones and a few no window manager would offer.
    constexpr std::array<std::array<int, 2>, 10> sizes{{{1280, 720},
                                                        {640, 360},
                                                        {800, 600},
                                                        {1920, 1080},
                                                        {360, 640},
                                                        {2560, 1080},
                                                        {1000, 1000},
                                                        {300, 200},
                                                        {64, 48},
                                                        {1, 1}}};
    const auto& size = sizes[static_cast<std::size_t>(Roll(static_cast<int>(sizes.size())))];
    // Without a window nothing is counted and no restore is planned. Otherwise the odd size lasts
    // 30 to 149 frames before BeginFrame brings the small one back.
    if (auto* app = engine::sdl::SdlApplication::Current(); app != nullptr && app->Window()) {
        SDL_SetWindowSize(app->Window(), size[0], size[1]);
        ++report_.resizes;
        restoreSizeAt_ = frame_ + 30 + Roll(120);
    }
}

// Compares the names of the loaded scenes with those of the last frame. A scene that was added
// goes to EnteredScene; any change, an unload included, also has the save checked.
void Monkey::CheckScenes() {
    std::set<std::string> now;
    for (std::size_t i = 0; i < engine::SceneManager::SceneCount(); ++i) {
        now.insert(engine::SceneManager::GetSceneAt(i).Name());
    }
    if (now == loaded_) {
        return;
    }
    std::string names;
    for (const std::string& name : now) {
        if (!loaded_.contains(name)) {
            EnteredScene(name);
        }
        // Joins the names with a plus, as in A+B, to tell in a save failure which scenes were
        // loaded.
        names += (names.empty() ? "" : "+") + name;
    }
    loaded_ = std::move(now);
    CheckSave("frame " + std::to_string(frame_) + ", scenes " + names);
}

void Monkey::EnteredScene(const std::string& name) {
    ++report_.scenesEntered[name];
    sceneEnteredAt_ = frame_;
    const GameProgression& progression = GameProgression::Instance();
    const int level = progression.CurrentGameInfo().CurrentLevelId;
    if (name == Constants::SceneMainMenu) {
        // The count was raised above, so 1 means the first main menu of the run: the goal the
        // monkey started with is kept and only counted. Later visits draw a new one.
        if (report_.scenesEntered[name] > 1) {
            ChooseGoal();
        } else {
            ++report_.goals[GoalName(goal_)];
        }
    } else if (name == Constants::SceneTutorial && goal_ == Goal::NewCampaign) {
        goal_ = Goal::Campaign; // the new profile is the one to go on with
    } else if (name == Constants::SceneBossFight) {
        // A new fight starts with no step remembered, or the best step of the last one would make
        // early steps look familiar.
        known_.NewFight();
        ++report_.bossFightsByLevel[level];
    } else if (name == Constants::SceneGame) {
        // The order matters: endless and challenge are asked first, so the level number decides
        // only in the campaign.
        std::string mode = progression.IsInfiniteMode()    ? "endless"
                           : progression.IsChallengeMode() ? "challenge"
                           : level == Constants::SUPER_LEVEL_ID
                               ? "super level"
                               : "campaign floor " + std::to_string(level);
        ++report_.roomScenesByMode[mode];
        // An endless stretch of a few dozen rooms past the best one.
        endlessLeaveAt_ = progression.CurrentGameInfo().MaxRoomReached + 15 + Roll(45);
    }
}

// Counts a panel when it comes up, not on every frame it stays. Closing it stores an empty name,
// so opening the same panel again counts once more.
void Monkey::CheckPanel() {
    engine::GameObject* menu = Menus::Instance().CurrentMenu();
    const std::string name = menu != nullptr ? menu->Name() : "";
    if (name == panel_) {
        return;
    }
    panel_ = name;
    if (!name.empty()) {
        // With the panel's parent: both results panels have the same name.
        const engine::GameObject* parent = menu->Parent();
        ++report_.panelsEntered[engine::SceneManager::ActiveSceneName() + "/" +
                                (parent != nullptr ? parent->Name() + "/" : "") + name];
    }
}

// Reads the save pair from disk and notes a failure under the given text instead of stopping, so
// one bad save doesn't end the run.
void Monkey::CheckSave(const std::string& when) {
    const std::filesystem::path folder =
        engine::Platform::DataFolder() / QwPrefs::SAVES_FOLDER_NAME;
    ++report_.saveChecks;
    // The game's store writes on a thread of its own: the pair is read once the writes handed
    // to it are on disk, as the game itself reads it (reading beside a write in progress sees
    // the new save with the old checksum, and finishing its rename would race the writer).
    if (auto* store = dynamic_cast<QwPrefs*>(&Prefs::Instance())) {
        store->Flush();
    }
    auto& files = engine::LocalFileSystem::Instance();
    if (!files.Exists(folder / QwPrefs::SAVE_FILE_NAME)) {
        // Only the first scene runs before the game's first save.
        if (report_.saveChecks > 1) {
            report_.saveFailures.push_back(when + ": no save pair");
        }
        return;
    }
    try {
        if (!SaveFilePair(folder, files).Load()) {
            report_.saveFailures.push_back(when + ": the save pair fails its checksum");
        }
    } catch (const std::exception& error) {
        report_.saveFailures.push_back(when + ": " + error.what());
    }
}

void Monkey::SampleMemory() {
    const long rss = RssKb();
    // Final and peak values are overwritten by each sample, so the report is complete up to the
    // last one even if the run is cut short.
    report_.rssSamples.emplace_back(frame_, rss);
    report_.peakRssKb = PeakRssKb();
    report_.finalRssKb = rss;
    if (frame_ == warmUp_) {
        report_.rssAfterWarmUpKb = rss;
    }
    // A long run shows how far it has come.
    if (report_.rssSamples.size() % 10 == 0) {
        std::cerr << "monkey: frame " << frame_ << ", " << rss << " kB, in "
                  << engine::SceneManager::ActiveSceneName() << ", goal " << GoalName(goal_)
                  << "\n";
    }
}

} // namespace doorsworth::soak
