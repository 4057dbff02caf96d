# The animation clip, controller and audio mixer readers, each on arbitrary bytes:
# build/fuzz/tests/fuzz/anim-clip-fuzz tests/fuzz/anim/corpus/clip
doorsworth_fuzz(anim-clip-fuzz SOURCES anim/ClipFuzz.cpp LIBS engine_core CORPUS anim/corpus/clip)
doorsworth_fuzz(anim-controller-fuzz SOURCES anim/ControllerFuzz.cpp LIBS engine_core CORPUS anim/corpus/controller)
doorsworth_fuzz(anim-mixer-fuzz SOURCES anim/MixerFuzz.cpp LIBS engine_core CORPUS anim/corpus/mixer)
