# A frame of the room scene against bare SDL drawing the same; the memory of a long endless walk.
find_package(PkgConfig REQUIRED)
pkg_check_modules(SCENE_BENCH_SDL REQUIRED IMPORTED_TARGET sdl2)
target_sources(doorsworth-bench PRIVATE scene/RoomBench.cpp scene/RoomSceneBench.cpp)
target_link_libraries(doorsworth-bench PRIVATE PkgConfig::SCENE_BENCH_SDL)
target_include_directories(doorsworth-bench PRIVATE scene)

# Run: doorsworth-room-walk [rooms]; prints the peak resident memory (VmHWM).
add_executable(doorsworth-room-walk scene/RoomBench.cpp scene/RoomWalk.cpp)
target_link_libraries(doorsworth-room-walk PRIVATE game engine_sdl)
target_include_directories(doorsworth-room-walk PRIVATE scene)
doorsworth_warnings(doorsworth-room-walk)

# Run: doorsworth-room-frame [--frames N] [--size WxH] [--dump DIR] [--shot FILE] [--raw FILE];
# the game's side of the room frame in scripts/bench, and the frame the bare floor draws.
add_executable(doorsworth-room-frame scene/RoomBench.cpp scene/RoomFrame.cpp)
target_link_libraries(doorsworth-room-frame PRIVATE game engine_sdl PkgConfig::SCENE_BENCH_SDL)
target_include_directories(doorsworth-room-frame PRIVATE scene)
doorsworth_warnings(doorsworth-room-frame)

# Run: doorsworth-door-press [presses]; frame times after door presses and the saves they make.
add_executable(doorsworth-door-press scene/RoomBench.cpp scene/DoorPress.cpp)
target_link_libraries(doorsworth-door-press PRIVATE game engine_sdl PkgConfig::SCENE_BENCH_SDL)
target_include_directories(doorsworth-door-press PRIVATE scene)
doorsworth_warnings(doorsworth-door-press)

# Run: doorsworth-scene-change [--from-menu] [--shots DIR] [TO]; a scene change from a campaign
# floor (or the main menu) through the loading display, timed frame by frame with drawing: the
# display's length against its minimum and the longest frame.
add_executable(doorsworth-scene-change scene/SceneChange.cpp)
target_link_libraries(doorsworth-scene-change PRIVATE game engine_sdl)
doorsworth_warnings(doorsworth-scene-change)
