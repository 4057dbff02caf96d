# The monkey soak: the shipped game played headless by seeded random input (scripts/soak).
find_package(PkgConfig REQUIRED)
pkg_check_modules(SOAK_SDL REQUIRED IMPORTED_TARGET sdl2)
add_executable(doorsworth-soak soak/SoakMain.cpp soak/Monkey.cpp soak/KnownSide.cpp
  soak/MenuAim.cpp)
target_link_libraries(doorsworth-soak PRIVATE game engine_sdl PkgConfig::SOAK_SDL)
# The monkey resizes the window through the app, whose header is private to engine_sdl.
target_include_directories(doorsworth-soak PRIVATE ${PROJECT_SOURCE_DIR}/tests
  ${PROJECT_SOURCE_DIR}/engine/src)
doorsworth_warnings(doorsworth-soak)
# The short run of every test pass, from a fresh data folder of its own: through the tutorial
# and floor 1 to the boss of floor 2 at least.
add_test(NAME SoakShortMonkeyRunLoadsTheSaveAfterEveryScene
  COMMAND sh -c "d=$(mktemp -d) && XDG_DATA_HOME=$d \"$0\" --frames 20000 --seed 7 --expect-boss-level 2; s=$?; rm -rf \"$d\"; exit $s"
    $<TARGET_FILE:doorsworth-soak>)
