# The gameplay input (keyboard, mouse and the TV remote turned into door choices) and the menu
# input (directions, confirm and back for the menus).
target_sources(game_input PRIVATE
  input/DirectionKeys.cpp
  input/InputAppleTV.cpp
  input/InputGamepad.cpp
  input/InputKeyboard.cpp
  input/InputMenu.cpp
  input/InputMenuAppleTV.cpp
  input/InputMouse.cpp
  input/Inputs.cpp
  input/KeepFocus.cpp
  input/MenuNavigator.cpp
)
