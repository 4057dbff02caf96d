# The boss table and the pose files, against the shipped assets:
# build/fuzz/tests/fuzz/boss-data-fuzz tests/fuzz/boss/corpus
doorsworth_fuzz(boss-data-fuzz SOURCES boss/BossDataFuzz.cpp LIBS game_boss CORPUS boss/corpus)
