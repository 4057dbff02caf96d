# The boss fights and the tutorials.
find_package(yaml-cpp REQUIRED)
target_sources(game_boss PRIVATE
  boss/Boss.cpp
  boss/BossComponents.cpp
  boss/BossFightController.cpp
  boss/BossHealthBar.cpp
  boss/BossPoses.cpp
  boss/BossResources.cpp
  boss/BossView.cpp
  boss/BossYaml.cpp
  boss/Tutorial.cpp
  boss/TutorialController.cpp)
target_link_libraries(game_boss PRIVATE yaml-cpp)
