# HTTPS GET of small texts through libcurl, on a worker thread.
find_package(CURL REQUIRED)
find_package(Threads REQUIRED)

target_sources(engine_net PRIVATE
  src/net/HttpsGet.cpp
)
target_link_libraries(engine_net PRIVATE CURL::libcurl Threads::Threads)
