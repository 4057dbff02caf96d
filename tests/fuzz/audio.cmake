# Sound files as the game decodes them (Ogg Vorbis, and WAV through SDL):
# build/fuzz/tests/fuzz/audio-decode-fuzz tests/fuzz/audio/corpus
doorsworth_fuzz(audio-decode-fuzz SOURCES audio/AudioDecodeFuzz.cpp LIBS engine_sdl CORPUS audio/corpus)
