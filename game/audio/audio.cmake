# The audio object, the sound sets and the sound players.
target_sources(game_audio PRIVATE
  audio/AudioBoss.cpp
  audio/AudioBridge.cpp
  audio/AudioComponents.cpp
  audio/AudioDecoration.cpp
  audio/AudioDidoz.cpp
  audio/AudioManager.cpp
  audio/AudioMenus.cpp
  audio/AudioRoom.cpp
  audio/AudioWrongDoor.cpp
  audio/MenuResources.cpp
  audio/BossAudioTable.cpp
  audio/PlayRandomSound.cpp
  audio/RandomSound.cpp
  audio/RoomSounds.cpp
  audio/SoundPlayer.cpp
  audio/SoundStage.cpp
)
