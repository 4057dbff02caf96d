# The gameplay input: keyboard, mouse and the TV remote turned into door choices.
target_sources(game_input PRIVATE
  input/InputAppleTV.cpp
  input/InputKeyboard.cpp
  input/InputMouse.cpp
  input/Inputs.cpp
)
