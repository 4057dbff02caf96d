# The analytics reports and the local analytics service.
doorsworth_test(analytics_test
  SOURCES
    services/AnalyticsManagerTest.cpp
    services/AnalyticsFileServiceTest.cpp
  LIBS game game_test_support)
