# The bare SDL2 programs scripts/bench measures the game against: plain SDL2, no engine code,
# each doing the least work that gives the same result as its game measure.
find_package(PkgConfig REQUIRED)
pkg_check_modules(BARE_BENCH_SDL REQUIRED IMPORTED_TARGET sdl2)
function(doorsworth_bare name source)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE PkgConfig::BARE_BENCH_SDL)
  doorsworth_warnings(${name})
endfunction()
doorsworth_bare(bare-room-frame bare/BareRoomFrame.cpp)
doorsworth_bare(bare-start bare/BareStart.cpp)
doorsworth_bare(bare-virtual-calls bare/BareVirtualCalls.cpp)
doorsworth_bare(bare-generator bare/BareGenerator.cpp)
# The floor's loop must make the virtual call, as the engine does for components whose types it
# cannot see: left alone, GCC sees the only type in the file and inlines Update into the loop.
# Without the shared compiled headers too, since GCC takes the optimisation switches of a
# compiled header over those of the command line.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  set_source_files_properties(bare/BareVirtualCalls.cpp PROPERTIES
    COMPILE_OPTIONS -fno-devirtualize SKIP_PRECOMPILE_HEADERS ON)
endif()
