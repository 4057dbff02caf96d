/*
 * Hands the audio component types to the ComponentRegistry in a single pass and keeps no state of
 * its own. Each call pairs a C++ type with the string that scenes and templates use for it, so it
 * has to run before data naming these components is read.
 */
#include "audio/AudioComponents.h"

#include "audio/AudioBoss.h"
#include "audio/AudioBridge.h"
#include "audio/AudioDecoration.h"
#include "audio/AudioDidoz.h"
#include "audio/AudioManager.h"
#include "audio/AudioMenus.h"
#include "audio/AudioRoom.h"
#include "audio/AudioWrongDoor.h"
#include "audio/MenuResources.h"
#include "audio/PlayRandomSound.h"
#include "audio/SoundPlayer.h"

#include "engine/data/ComponentRegistry.h"

namespace doorsworth {

// One line per type; each type describes its fields and operations beside its own code.
void RegisterAudioComponents() {
    using engine::ComponentRegistry;
    // The string is the key that data uses and is separate from the class name: a class can be
    // renamed freely, but changing the string cuts off data that still holds the old one.
    ComponentRegistry::Register<AudioManager>("AudioManager");
    ComponentRegistry::Register<MenuResources>("MenuResources");
    ComponentRegistry::Register<AudioMenus>("AudioMenus");
    ComponentRegistry::Register<AudioBridge>("AudioBridge");
    ComponentRegistry::Register<AudioDidoz>("AudioDidoz");
    ComponentRegistry::Register<AudioRoom>("AudioRoom");
    ComponentRegistry::Register<AudioWrongDoor>("AudioWrongDoor");
    ComponentRegistry::Register<AudioDecoration>("AudioDecoration");
    ComponentRegistry::Register<AudioBoss>("AudioBoss");
    ComponentRegistry::Register<PlayRandomSound>("PlayRandomSound");
    ComponentRegistry::Register<SoundPlayer>("SoundPlayer");
}

} // namespace doorsworth
