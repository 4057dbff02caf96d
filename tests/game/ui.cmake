# The menu framework, the menu input and the scene road, on the shipped scenes.
doorsworth_test(ui_test
  SOURCES
    ui/DesktopKeysTest.cpp
    ui/FocusFrameTest.cpp
    ui/MenusTest.cpp
    ui/WidgetsTest.cpp
    ui/SceneRoadTest.cpp
    ui/TransitionTest.cpp
  LIBS game game_test_support)

# The road's screens drawn and saved for looking at (DOORSWORTH_SHOTS=folder).
doorsworth_test(ui_screenshot_test
  SOURCES
    ui/ScreenshotNoticeTest.cpp
    ui/ScreenshotTest.cpp
  LIBS game engine_sdl game_test_support
  COST 5)
