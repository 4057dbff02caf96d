# build/fuzz/tests/fuzz/input-script-fuzz tests/fuzz/input/corpus
doorsworth_fuzz(input-script-fuzz SOURCES input/InputScriptFuzz.cpp LIBS engine_input CORPUS input/corpus)
