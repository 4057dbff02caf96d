# The menu screens on the shipped scenes: the results panels of the room scene.
doorsworth_test(screens_test
  SOURCES
    screens/MainMenuPanelsTest.cpp
    screens/OptionsPauseTest.cpp
    screens/ResultsTest.cpp
  LIBS game game_test_support)

# Every menu panel drawn and saved for looking at (DOORSWORTH_MENU_SHOTS=folder).
doorsworth_test(screens_screenshot_test
  SOURCES
    screens/MenuShotsTest.cpp
  LIBS game engine_sdl game_test_support)
