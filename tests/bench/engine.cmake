# The engine core: the cost of a frame and of loading a scene from data.
target_sources(doorsworth-bench PRIVATE engine/CoreBench.cpp)
