# Rooms, levels, games and game infos.
target_sources(game_model PRIVATE
  model/Game.cpp
  model/GameInfo.cpp
  model/GameModeSource.cpp
  model/Level.cpp
  model/LevelSettings.cpp
  model/Room.cpp
  model/RoomResourceCounts.cpp
)
