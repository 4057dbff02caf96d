# The main menu's messages from the game's web server.
target_sources(game_services PRIVATE
  services/InGameMessage.cpp
  services/InGameMessageText.cpp
)
# The message server's https base address when DOORSWORTH_MESSAGE_SERVER is not in the
# environment; empty means no messages.
set(DOORSWORTH_MESSAGE_SERVER "" CACHE STRING "The https base address of the message server")
set_property(SOURCE services/InGameMessage.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  DOORSWORTH_MESSAGE_SERVER="${DOORSWORTH_MESSAGE_SERVER}")
# clang 14 fails on this file's coroutine ("Cannot represent a difference across sections") when
# -fsanitize=function meets the fuzzer's coverage; the fuzz build leaves that one check out here.
if(DOORSWORTH_BUILD_FUZZ)
  set_property(SOURCE services/InGameMessage.cpp APPEND PROPERTY COMPILE_OPTIONS
    -fno-sanitize=function)
endif()
