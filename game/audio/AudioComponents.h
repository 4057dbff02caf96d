#pragma once

namespace doorsworth {

// Registers the audio object's components and the sound players with the component registry,
// so that scenes and templates can name them. Safe to call more than once.
void RegisterAudioComponents();

} // namespace doorsworth
