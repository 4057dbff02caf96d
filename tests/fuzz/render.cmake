# The picture size reader and the text layout: build/fuzz/tests/fuzz/render-picture-size-fuzz
doorsworth_fuzz(render-picture-size-fuzz SOURCES render/PictureSizeFuzz.cpp LIBS engine_core)
doorsworth_fuzz(render-text-layout-fuzz SOURCES render/TextLayoutFuzz.cpp LIBS engine_core)
