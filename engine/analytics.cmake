# The analytics service: the interface, and the local one that keeps events in the data folder.
target_sources(engine_analytics PRIVATE
  src/analytics/AnalyticsService.cpp
  src/analytics/FileAnalyticsService.cpp
)
