# The room scene as the game ships it, loaded from the assets; the developer start option.
doorsworth_test(scenedata_test
  SOURCES
    scenedata/GameSceneTest.cpp
    scenedata/DeveloperStartTest.cpp
    scenedata/FloorSoundTest.cpp
  LIBS game game_test_support
  COST 8)

# Screenshots of the room scene for looking at (not a test): doorsworth-room-shots OUTDIR.
add_executable(doorsworth-room-shots scenedata/RoomShots.cpp)
target_link_libraries(doorsworth-room-shots PRIVATE game engine game_test_support)
doorsworth_warnings(doorsworth-room-shots)
