#include "scene/SceneComponents.h"

#include "input/InputAppleTV.h"
#include "input/InputKeyboard.h"
#include "input/InputMouse.h"
#include "scene/CameraSize.h"
#include "scene/CorrectDoorAnimationCallback.h"
#include "scene/GameController.h"
#include "scene/Hint.h"
#include "scene/RoomResources.h"
#include "scene/RoomView.h"
#include "scene/VisualTimer.h"

#include "engine/anim/MediaComponents.h"
#include "engine/audio/AudioResources.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <vector>

namespace doorsworth {

namespace {

using engine::ComponentRegistry;

// Each list holds what its paths load; a path that loads nothing keeps its place as none, so
// ids still index the right entries.
template <class T, class Load>
std::vector<std::shared_ptr<const T>> LoadAll(const std::vector<std::string>& paths, Load load) {
    std::vector<std::shared_ptr<const T>> loaded;
    loaded.reserve(paths.size());
    for (const std::string& path : paths) {
        loaded.push_back(load(path));
    }
    return loaded;
}

std::shared_ptr<const engine::Sprite> LoadSprite(const std::string& path) {
    return engine::Resources::Load<engine::Sprite>(path);
}

template <class T>
std::vector<std::string> NamesOf(const std::vector<std::shared_ptr<const T>>& list) {
    std::vector<std::string> names;
    for (const auto& item : list) {
        names.push_back(item ? item->Name() : std::string());
    }
    return names;
}

void RegisterRoomResources() {
    using R = RoomResources;
    auto b = ComponentRegistry::Register<R>("RoomResources");
    const auto templates = [&b](const char* name, R::Templates R::*member) {
        b.AssetList(
            name, "Template",
            [member](R& r, const std::vector<std::string>& paths) {
                r.*member = LoadAll<engine::Template>(
                    paths, [](const std::string& p) { return engine::Template::Load(p); });
            },
            [member](const R& r) {
                std::vector<std::string> paths;
                for (const auto& t : r.*member) {
                    paths.push_back(t ? t->ResourcePath() : std::string());
                }
                return paths;
            });
    };
    const auto sprites = [&b](const char* name, R::Sprites R::*member) {
        b.AssetList(
            name, "Sprite",
            [member](R& r, const std::vector<std::string>& paths) {
                r.*member = LoadAll<engine::Sprite>(paths, LoadSprite);
            },
            [member](const R& r) { return NamesOf(r.*member); });
    };
    const auto clips = [&b](const char* name, R::Clips R::*member) {
        b.AssetList(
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
    b.Field("WallColors", &R::WallColors);
    clips("DidozFootstepsAudioClips", &R::DidozFootstepsAudioClips);
    clips("OpenDoorAudioClips", &R::OpenDoorAudioClips);
    clips("DidozAfraidAudioClips", &R::DidozAfraidAudioClips);
    clips("GenericWrongDoorAudioClips", &R::GenericWrongDoorAudioClips);
    clips("GameAmbienceClips", &R::GameAmbienceClips);
    clips("CorrectLeftClips", &R::CorrectLeftClips);
    clips("CorrectRightClips", &R::CorrectRightClips);
    clips("DoziBarkAudioClips", &R::DoziBarkAudioClips);
}

void RegisterGameController() {
    using C = GameController;
    ComponentRegistry::Register<C>("GameController")
        .Field("roomResources", &C::roomResources)
        .Field("HUD", &C::HUD)
        .Field("visualTimer", &C::visualTimer)
        .Field("defaultMenu", &C::defaultMenu)
        .Operation("TriggerDidozFootstep", &C::TriggerDidozFootstep)
        .Operation("TriggerOpenDoor", &C::TriggerOpenDoor)
        .Operation("TriggerDidozAfraid", &C::TriggerDidozAfraid)
        .Operation("OnWrongDoorSelected", &C::OnWrongDoorSelected)
        .Operation("OnCorrectDoorSelected", &C::OnCorrectDoorSelected)
        .Operation("StopTime", [](C&, const engine::OperationArg&) { C::StopTime(); })
        .Operation("ResumeTime", [](C&, const engine::OperationArg&) { C::ResumeTime(); });
}

void RegisterRoomView() {
    using V = RoomView;
    ComponentRegistry::Register<V>("RoomView")
        .Field("leftDoorBack", &V::leftDoorBack)
        .Field("rightDoorBack", &V::rightDoorBack)
        .Field("decorations", &V::decorations)
        .Field("floor", &V::floor)
        .Field("wall", &V::wall)
        .Field("frame", &V::frame)
        .Field("floorExtensionLeft", &V::floorExtensionLeft)
        .Field("wallExtensionLeft", &V::wallExtensionLeft)
        .Field("frameExtensionLeft", &V::frameExtensionLeft)
        .Field("floorExtensionRight", &V::floorExtensionRight)
        .Field("wallExtensionRight", &V::wallExtensionRight)
        .Field("frameExtensionRight", &V::frameExtensionRight)
        .Field("rightDoorNumberPlate", &V::rightDoorNumberPlate)
        .Field("leftDoorNumberPlate", &V::leftDoorNumberPlate)
        .Operation("HideRoomExtension", &V::HideRoomExtension);
}

void RegisterCamera() {
    using S = CameraSize;
    ComponentRegistry::Register<S>("CameraSize")
        .Field("x5_4", &S::x5_4)
        .Field("x4_3", &S::x4_3)
        .Field("x3_2", &S::x3_2)
        .Field("x16_10", &S::x16_10)
        .Field("x16_9", &S::x16_9)
        .Field("x19p5_9", &S::x19p5_9);
}

void RegisterHud() {
    ComponentRegistry::Register<VisualTimer>("VisualTimer")
        .Field("timerText", &VisualTimer::timerText);
}

} // namespace

void RegisterSceneComponents() {
    ComponentRegistry::Register<InputKeyboard>("InputKeyboard");
    ComponentRegistry::Register<InputMouse>("InputMouse");
    ComponentRegistry::Register<InputAppleTV>("InputAppleTV");
    RegisterRoomResources();
    RegisterGameController();
    engine::RegisterStateBehaviourFields(
        ComponentRegistry::Register<CorrectDoorAnimationCallback>("CorrectDoorAnimationCallback"));
    RegisterRoomView();
    ComponentRegistry::Register<Hint>("Hint");
    RegisterCamera();
    RegisterHud();
}

} // namespace doorsworth
