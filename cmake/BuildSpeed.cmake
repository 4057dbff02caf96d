# What makes a fresh build slow, and what is done about it. Nothing here changes what a program
# does; each switch can be turned off on the command line to compare.

# Every test program links the whole game with its debug information; GNU ld spends seconds on
# each, lld a fraction of that.
option(DOORSWORTH_USE_LLD "Link with lld when the compiler can" ON)
if(DOORSWORTH_USE_LLD)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -fuse-ld=lld DOORSWORTH_HAVE_LLD)
  if(DOORSWORTH_HAVE_LLD)
    add_link_options(-fuse-ld=lld)
  endif()
endif()

# Nearly every file of ours includes the same standard headers through the engine's, and every
# test file GoogleTest's: compiling them once per build instead of once per file is a large part
# of a fresh build. Two holders own the compiled headers, and our targets reuse them
# (doorsworth_shared_headers, called for every target through doorsworth_warnings). The headers
# stay included where they are used, so a file still builds without them.
option(DOORSWORTH_PRECOMPILED_HEADERS "Compile the common headers once and share them" ON)

# SDL's compile flags define _REENTRANT, which the C library's headers look at; compiled headers
# made without it are refused where it is defined. glibc threads the same either way (it takes
# _REENTRANT as an old name for a POSIX level below the one g++ selects), so every file of ours
# defines it and all share the same compiled headers.
if(DOORSWORTH_PRECOMPILED_HEADERS)
  add_compile_definitions(_REENTRANT)
endif()

# ccache caches a file built with compiled headers only when it may overlook what it cannot see
# through them (the defines and time macros inside them); clang's also must carry no timestamp.
if(DOORSWORTH_PRECOMPILED_HEADERS)
  foreach(lang C CXX)
    if(CMAKE_${lang}_COMPILER_LAUNCHER MATCHES "ccache")
      set(sloppiness "$ENV{CCACHE_SLOPPINESS},pch_defines,time_macros")
      string(REGEX REPLACE "^,+" "" sloppiness "${sloppiness}")
      set(CMAKE_${lang}_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env CCACHE_SLOPPINESS=${sloppiness} ${CMAKE_${lang}_COMPILER_LAUNCHER})
    endif()
  endforeach()
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

set(DOORSWORTH_COMMON_HEADERS
  <algorithm> <array> <chrono> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <sstream> <string> <string_view> <unordered_map> <utility> <variant> <vector>)

# doorsworth_precompiled_headers_holder(name HEADERS ... [LINKS ...]): a small library whose
# only job is to own one set of compiled headers for the others to reuse.
function(doorsworth_precompiled_headers_holder name)
  cmake_parse_arguments(ARG "" "" "HEADERS;LINKS" ${ARGN})
  set(stub ${CMAKE_CURRENT_BINARY_DIR}/${name}.cpp)
  file(WRITE ${stub} "// Owns the precompiled headers that other targets reuse.\n")
  add_library(${name} OBJECT ${stub})
  target_link_libraries(${name} PRIVATE ${ARG_LINKS})
  target_precompile_headers(${name} PRIVATE ${ARG_HEADERS})
  # Built with the same flags as the targets that reuse it.
  set_target_properties(${name} PROPERTIES DOORSWORTH_HEADERS_HOLDER ON)
  doorsworth_warnings(${name})
endfunction()

# Makes a target of ours compile with the shared headers (the common ones unless it names
# another holder).
function(doorsworth_shared_headers target)
  get_target_property(is_holder ${target} DOORSWORTH_HEADERS_HOLDER)
  if(NOT DOORSWORTH_PRECOMPILED_HEADERS OR is_holder)
    return()
  endif()
  set(holder doorsworth_common_headers)
  if(ARGC GREATER 1)
    set(holder ${ARGV1})
  endif()
  set_target_properties(${target} PROPERTIES PRECOMPILE_HEADERS_REUSE_FROM ${holder})
  add_dependencies(${target} ${holder})
endfunction()

if(DOORSWORTH_PRECOMPILED_HEADERS)
  doorsworth_precompiled_headers_holder(doorsworth_common_headers
    HEADERS ${DOORSWORTH_COMMON_HEADERS})
endif()
