# Every target of ours builds with the same warnings; they must stay clean.
function(doorsworth_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  # g++ 12 at -O2 reports -Wrestrict inside std::string's own operator+ (a known false
  # positive of that release); it says nothing about our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  # Every target of ours is also one that reuses the shared precompiled headers (BuildSpeed).
  doorsworth_shared_headers(${target})
endfunction()

# A library whose pieces have not landed yet still has to be a valid target.
function(doorsworth_ensure_sources target)
  get_target_property(sources ${target} SOURCES)
  if(NOT sources)
    set(stub ${CMAKE_CURRENT_BINARY_DIR}/${target}_empty.cpp)
    file(WRITE ${stub} "// ${target} has no sources yet.\n")
    target_sources(${target} PRIVATE ${stub})
  endif()
endfunction()
