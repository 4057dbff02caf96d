# The room scene's components and the gameplay input.
target_sources(game PRIVATE
  input/InputAppleTV.cpp
  input/InputKeyboard.cpp
  input/InputMouse.cpp
  input/Inputs.cpp
  scene/CameraSize.cpp
  scene/CorrectDoorAnimationCallback.cpp
  scene/GameController.cpp
  scene/GameTimer.cpp
  scene/Hint.cpp
  scene/RoomResources.cpp
  scene/RoomView.cpp
  scene/SceneComponents.cpp
  scene/SpriteExtensionLoader.cpp
  scene/VisualTimer.cpp
)
