# The room scene's components.
target_sources(game_scene PRIVATE
  scene/CameraSize.cpp
  scene/ChangeSpriteIfPlatform.cpp
  scene/CorrectDoorAnimationCallback.cpp
  scene/CreditsExtensionLoader.cpp
  scene/DebugText.cpp
  scene/DestroyIfPlatform.cpp
  scene/GameController.cpp
  scene/GameTimer.cpp
  scene/Hint.cpp
  scene/InfiniteProgressHud.cpp
  scene/MenuExtensionLoader.cpp
  scene/MovingHold.cpp
  scene/PlayRandomAnim.cpp
  scene/ProgressBar.cpp
  scene/RandomEvent.cpp
  scene/RoomResources.cpp
  scene/RoomSoundStage.cpp
  scene/AnimationPictures.cpp
  scene/RoomView.cpp
  scene/SceneComponents.cpp
  scene/SceneExtensionLoader.cpp
  scene/SpriteExtensionLoader.cpp
  scene/SpriteResizer.cpp
  scene/TutorialExtensionLoader.cpp
  scene/VisualTimer.cpp
)
