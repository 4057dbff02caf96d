# The menu screens on the shipped scenes: the results panels of the room scene.
doorsworth_test(screens_test
  SOURCES
    screens/BadSaveTest.cpp
    screens/AchievementsPanelTest.cpp
    screens/DesktopOptionsTest.cpp
    screens/MainMenuPanelsTest.cpp
    screens/MainMenuTest.cpp
    screens/MenuServicesTest.cpp
    screens/OptionsPauseTest.cpp
    screens/PadAloneTest.cpp
    screens/RecordsTest.cpp
    screens/ResultsTest.cpp
    screens/StatsMenuTest.cpp
  LIBS game game_test_support)

# Every menu panel drawn and saved for looking at (DOORSWORTH_MENU_SHOTS=folder).
doorsworth_test(screens_screenshot_test
  SOURCES
    screens/MenuShotsTest.cpp
  LIBS game engine_sdl game_test_support
  COST 40)

# Every text of every menu panel laid out with the real fonts in six languages and three
# screen shapes: none stands out of its box.
doorsworth_test(screens_fit_test
  SOURCES
    screens/LabelsFitTest.cpp
  LIBS game engine_sdl game_test_support
  COST 10)
