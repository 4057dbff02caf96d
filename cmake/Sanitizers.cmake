# The asan preset turns this on for every target, including third-party code we build.
option(DOORSWORTH_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(DOORSWORTH_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The tsan preset: ThreadSanitizer over everything, for the tests of the game's threads.
option(DOORSWORTH_TSAN "Build with ThreadSanitizer" OFF)
if(DOORSWORTH_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

# The fuzz preset builds with clang and instruments everything for libFuzzer. Undefined
# behaviour stops the run, so the fuzzer keeps it as a crash rather than a line in its log.
# Without the function-type check: with coverage on, clang 14 cannot assemble its prologue data
# for coroutines ("Cannot represent a difference across sections", the menu routines).
if(DOORSWORTH_BUILD_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
