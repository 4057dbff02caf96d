# The preference store (file pair, platform store), its text forms and checksum, and the logger.
target_sources(game_core PRIVATE
  core/Checksum.cpp
  core/Md5.cpp
  core/Logger.cpp
  core/LoggerTester.cpp
  core/PlatformPrefs.cpp
  core/Prefs.cpp
  core/PrefsText.cpp
  core/QwPrefs.cpp
  core/SaveFile.cpp
  core/SaveFilePair.cpp
  core/SaveWriter.cpp
  core/StoredRange.cpp
  core/Utf8.cpp
)
