#pragma once

#include "audio/RoomSounds.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/data/TypeBuilderFwd.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

#include <memory>
#include <vector>

namespace doorsworth {

// The art and sound of the room scene, authored with the scene: the figures and decorations
// that rooms pick by id, the pictures of each layout, the wall colours and the clip sets of the
// room's sound players. The room scene's controller publishes it as Main() while the scene
// exists; the room model then draws its ids from these counts.
//
// The side extensions are empty in the data and filled once, on a wide screen, from the
// packaged side pictures (SpriteExtensionLoader). Sprites, clips and templates are shared with
// the resource cache.
class RoomResources : public engine::Component, public RoomSounds {
public:
    // Its fields and named operations, for the ComponentRegistry.
    static void Describe(engine::TypeBuilder<RoomResources> type);

    using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;
    using Templates = std::vector<std::shared_ptr<const engine::Template>>;

    // The table of the room scene now open, or null. Non-owning: the scene owns the table, and
    // the controller clears it before the scene goes.
    static RoomResources* Main();
    // Also tells the room model the counts it may draw from and the sound players their clip
    // lists (or withdraws both for null).
    static void SetMain(RoomResources* resources);

    RoomResources() = default;
    RoomResources(const RoomResources&) = delete;
    RoomResources& operator=(const RoomResources&) = delete;
    ~RoomResources() override;

    // Starts decoding, in the background, the sounds of every figure and centre piece, so that
    // the room that first shows one waits for none of them (a figure's cries took several
    // milliseconds each to decode in that frame).
    void OnEnable() override;
    const Clips& ClipList(List list) const override;

    Templates WrongDoors;
    Templates CenterDecorations;
    Sprites Floors;
    Sprites Walls;
    Sprites Frames;
    std::vector<engine::Color> WallColors;

    Clips DidozFootstepsAudioClips;
    Clips OpenDoorAudioClips;
    Clips DidozAfraidAudioClips;
    Clips GenericWrongDoorAudioClips;
    Clips GameAmbienceClips;
    Clips CorrectLeftClips;
    Clips CorrectRightClips;
    Clips DoziBarkAudioClips;

    // One entry per layout once loaded; entries of WallsExtensionRight stay null for the
    // layouts whose right-hand wall is the left one mirrored.
    Sprites FloorsExtension;
    Sprites WallsExtension;
    Sprites FramesExtension;
    Sprites WallsExtensionRight;
};

} // namespace doorsworth
