# Reminder notifications, vibration and the version label.
target_sources(game_services PRIVATE
  services/BundleVersionBindings.cpp
  services/NotificationManager.cpp
  services/Version.cpp
  services/Vibrations.cpp
)
# The build number shown in the version label; empty shows "X".
set(DOORSWORTH_BUILD_NUMBER "" CACHE STRING "The build number shown after the version")
set_property(SOURCE services/BundleVersionBindings.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  DOORSWORTH_BUILD_NUMBER="${DOORSWORTH_BUILD_NUMBER}")
