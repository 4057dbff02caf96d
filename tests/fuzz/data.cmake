# The scene and template reader: build/fuzz/tests/fuzz/data-reader-fuzz tests/fuzz/data/corpus
doorsworth_fuzz(data-reader-fuzz SOURCES data/DataReaderFuzz.cpp LIBS engine_core CORPUS data/corpus)
