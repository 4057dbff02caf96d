#include "scene/SceneComponents.h"

#include "input/InputAppleTV.h"
#include "input/InputKeyboard.h"
#include "input/InputMouse.h"
#include "scene/CameraSize.h"
#include "scene/ChangeSpriteIfPlatform.h"
#include "scene/CorrectDoorAnimationCallback.h"
#include "scene/CreditsExtensionLoader.h"
#include "scene/DebugText.h"
#include "scene/DestroyIfPlatform.h"
#include "scene/GameController.h"
#include "scene/Hint.h"
#include "scene/InfiniteProgressHud.h"
#include "scene/MenuExtensionLoader.h"
#include "scene/MovingHold.h"
#include "scene/PlayRandomAnim.h"
#include "scene/ProgressBar.h"
#include "scene/RandomEvent.h"
#include "scene/RoomResources.h"
#include "scene/RoomView.h"
#include "scene/SpriteResizer.h"
#include "scene/TutorialExtensionLoader.h"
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

template <class T>
void RegisterSideLoader(const char* name) {
    using Renderer = engine::Weak<engine::SpriteRenderer>;
    ComponentRegistry::Register<T>(name)
        .template Field<Renderer>("extensionLeft", &T::extensionLeft)
        .template Field<Renderer>("extensionRight", &T::extensionRight);
}

void RegisterWideScreen() {
    RegisterSideLoader<MenuExtensionLoader>("MenuExtensionLoader");
    RegisterSideLoader<CreditsExtensionLoader>("CreditsExtensionLoader");
    RegisterSideLoader<TutorialExtensionLoader>("TutorialExtensionLoader");
    ComponentRegistry::Register<SpriteResizer>("SpriteResizer")
        .Field("sprites", &SpriteResizer::sprites)
        .Field("scale", &SpriteResizer::scale);
}

void RegisterHud() {
    ComponentRegistry::Register<VisualTimer>("VisualTimer")
        .Field("timerText", &VisualTimer::timerText);
    ComponentRegistry::Register<ProgressBar>("ProgressBar")
        .Field("ctrl", &ProgressBar::ctrl)
        .Field("progressBarFill", &ProgressBar::progressBarFill)
        .Field("sliderDidoz", &ProgressBar::sliderDidoz)
        .Field("iconDora", &ProgressBar::iconDora);
    ComponentRegistry::Register<InfiniteProgressHud>("InfiniteProgressHud")
        .Field("ctrl", &InfiniteProgressHud::ctrl)
        .Field("currentScoreText", &InfiniteProgressHud::currentScoreText)
        .Field("bestScoreText", &InfiniteProgressHud::bestScoreText);
    ComponentRegistry::Register<DebugText>("DebugText")
        .Field("ctrl", &DebugText::ctrl)
        .Field("mode", &DebugText::mode);
}

// The four platform switches, as fields of the component that holds them.
template <class T>
void PlatformFields(engine::TypeBuilder<T> b) {
    const auto flag = [&b](const char* name, bool PlatformSelection::*member) {
        b.template Property<bool>(
            name, [member](const T& c) { return c.platforms.*member; },
            [member](T& c, bool v) { c.platforms.*member = v; });
    };
    flag("android", &PlatformSelection::android);
    flag("appleTV", &PlatformSelection::appleTV);
    flag("iPhone", &PlatformSelection::iPhone);
    flag("standalone", &PlatformSelection::standalone);
}

void RegisterAmbient() {
    ComponentRegistry::Register<RandomEvent>("RandomEvent")
        .Field("anim", &RandomEvent::anim)
        .Operation("ResetTimer", &RandomEvent::ResetTimer)
        .Operation("PlayRandomEvent", &RandomEvent::PlayRandomEvent)
        .Operation("OnAnimationEndedRandomEvent", &RandomEvent::OnAnimationEndedRandomEvent);

    // The weighted list as two parallel lists: names, and their weights (missing ones are 1).
    using P = PlayRandomAnim;
    engine::RegisterStateBehaviourFields(ComponentRegistry::Register<P>("PlayRandomAnim"))
        .template Property<std::vector<std::string>>(
            "triggerNames",
            [](const P& p) {
                std::vector<std::string> names;
                for (const auto& t : p.weightedTriggersList) {
                    names.push_back(t.triggerName);
                }
                return names;
            },
            [](P& p, std::vector<std::string> names) {
                p.weightedTriggersList.resize(names.size());
                for (std::size_t i = 0; i < names.size(); ++i) {
                    p.weightedTriggersList[i].triggerName = std::move(names[i]);
                }
            })
        .template Property<std::vector<int>>(
            "triggerWeights",
            [](const P& p) {
                std::vector<int> weights;
                for (const auto& t : p.weightedTriggersList) {
                    weights.push_back(t.weight);
                }
                return weights;
            },
            [](P& p, std::vector<int> weights) {
                if (p.weightedTriggersList.size() < weights.size()) {
                    p.weightedTriggersList.resize(weights.size());
                }
                for (std::size_t i = 0; i < weights.size(); ++i) {
                    p.weightedTriggersList[i].weight = weights[i];
                }
            });

    ComponentRegistry::Register<MovingHold>("MovingHold")
        .AssetList(
            "animationSprites", "Sprite",
            [](MovingHold& m, const std::vector<std::string>& paths) {
                m.animationSprites = LoadAll<engine::Sprite>(paths, LoadSprite);
            },
            [](const MovingHold& m) { return NamesOf(m.animationSprites); })
        .Field("framesPerSecond", &MovingHold::framesPerSecond);

    PlatformFields(ComponentRegistry::Register<DestroyIfPlatform>("DestroyIfPlatform"));
    auto change = ComponentRegistry::Register<ChangeSpriteIfPlatform>("ChangeSpriteIfPlatform");
    change.Field("spriteRenderer", &ChangeSpriteIfPlatform::spriteRenderer)
        .Asset(
            "sprite", "Sprite",
            [](ChangeSpriteIfPlatform& c, const std::string& p) { c.sprite = LoadSprite(p); },
            [](const ChangeSpriteIfPlatform& c) {
                return c.sprite ? c.sprite->Name() : std::string();
            });
    PlatformFields(change);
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
    RegisterWideScreen();
    RegisterHud();
    RegisterAmbient();
}

} // namespace doorsworth
