# The engine core: the cost of a frame and of loading a scene from data.
target_sources(doorsworth-bench PRIVATE engine/CoreBench.cpp)
# support/: what the benchmark cases share (the median of single iterations).
target_include_directories(doorsworth-bench PRIVATE ${CMAKE_CURRENT_LIST_DIR})
