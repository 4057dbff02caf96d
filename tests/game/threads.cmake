# The audio thread beside the game, and logging from several threads. Quick in any build; run
# under ThreadSanitizer with: cmake --preset tsan && cmake --build --preset tsan -j4 --target
# threads_test && build/tsan/tests/game/threads_test
doorsworth_test(threads_test
  SOURCES
    threads/ThreadSafetyTest.cpp
  LIBS game_core engine_core game_test_support)
