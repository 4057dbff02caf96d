# Achievements, leaderboards and the local social service.
doorsworth_test(achievements_test
  SOURCES
    services/AchievementsManagerTest.cpp
    services/GameCenterTest.cpp
    services/LocalSocialServiceTest.cpp
    services/AchievementsRoomSceneTest.cpp
  LIBS game game_test_support)
