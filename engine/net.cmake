# HTTPS GET of small texts through libcurl, on a worker thread. libcurl is opened when the first
# request is made (net/CurlLibrary), so only its headers are used here.
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)

target_sources(engine_net PRIVATE
  src/net/CurlLibrary.cpp
  src/net/HttpsGet.cpp
)
target_include_directories(engine_net PRIVATE
  $<TARGET_PROPERTY:CURL::libcurl,INTERFACE_INCLUDE_DIRECTORIES>)
target_link_libraries(engine_net PRIVATE Threads::Threads ${CMAKE_DL_LIBS})
