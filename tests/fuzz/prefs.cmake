doorsworth_fuzz(fuzz-prefs SOURCES prefs/SaveFileFuzz.cpp LIBS game_core CORPUS prefs/corpus)
