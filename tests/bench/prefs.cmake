target_sources(doorsworth-bench PRIVATE prefs/LoggerBench.cpp prefs/QwPrefsBench.cpp)
