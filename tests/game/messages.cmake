# The server messages against a local HTTPS test server (https_test_server.py, which needs
# python3 and openssl); each case is its own ctest case, so the slow hostile ones overlap.
doorsworth_test(messages_test
  SOURCES
    services/InGameMessageTest.cpp
    services/HostileServerTest.cpp
    services/MainMenuMessageTest.cpp
    services/TestHttpsServer.cpp
  LIBS game game_test_support)
target_compile_definitions(messages_test PRIVATE
  DOORSWORTH_HTTPS_TEST_SERVER="${CMAKE_CURRENT_SOURCE_DIR}/services/https_test_server.py")
