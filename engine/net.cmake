# HTTPS GET of small texts through libcurl, on a worker thread.
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)

target_sources(engine_core PRIVATE
  src/net/HttpsGet.cpp
)
target_link_libraries(engine_core PRIVATE CURL::libcurl Threads::Threads)
