doorsworth_test(storage_test
  SOURCES
    storage/FileSystemTest.cpp
    storage/KeyValueStoreTest.cpp
    storage/StackCaptureTest.cpp
  LIBS engine_core)
