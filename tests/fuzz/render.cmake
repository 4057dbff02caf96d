# The picture size reader and the text layout, with their seeds:
# build/fuzz/tests/fuzz/render-picture-size-fuzz tests/fuzz/render/corpus/picture
# build/fuzz/tests/fuzz/render-text-layout-fuzz tests/fuzz/render/corpus/text
doorsworth_fuzz(render-picture-size-fuzz SOURCES render/PictureSizeFuzz.cpp LIBS engine_core)
doorsworth_fuzz(render-text-layout-fuzz SOURCES render/TextLayoutFuzz.cpp LIBS engine_core)
