# Local notifications: the interface, and the desktop one that records the schedule.
target_sources(engine_notifications PRIVATE
  src/notifications/NotificationService.cpp
  src/notifications/LocalNotificationService.cpp
)
