doorsworth_fuzz(doorsworth-loc-fuzz SOURCES loc/LocReadersFuzz.cpp LIBS game_loc CORPUS loc/corpus)
