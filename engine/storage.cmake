# Durable files (the file system interface, atomic replacement, the key-value store) and the
# stack capture of the game's logger.
target_sources(engine_platform PRIVATE
  src/platform/StackCapture.cpp
  src/storage/AtomicFile.cpp
  src/storage/FileSystem.cpp
  src/storage/KeyValueStore.cpp
  src/storage/LocalFileSystem.cpp
  src/storage/MemoryFileSystem.cpp
)
