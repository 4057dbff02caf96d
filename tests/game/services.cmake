# Reminders, vibration, the version label and the server messages.
doorsworth_test(services_test
  SOURCES
    services/RemindersTest.cpp
    services/VibrationsTest.cpp
    services/VersionTest.cpp
  LIBS game game_test_support)
