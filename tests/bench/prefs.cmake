target_sources(doorsworth-bench PRIVATE prefs/QwPrefsBench.cpp)
