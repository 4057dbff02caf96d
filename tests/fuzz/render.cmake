# The picture size reader and the text layout, with their seeds:
# build/fuzz/tests/fuzz/render-picture-size-fuzz tests/fuzz/render/corpus/picture
# build/fuzz/tests/fuzz/render-text-layout-fuzz tests/fuzz/render/corpus/text
doorsworth_fuzz(render-picture-size-fuzz SOURCES render/PictureSizeFuzz.cpp LIBS engine_core CORPUS render/corpus/picture)
doorsworth_fuzz(render-text-layout-fuzz SOURCES render/TextLayoutFuzz.cpp LIBS engine_core CORPUS render/corpus/text)
# Pictures as the game loads them, through the SDL codec (SDL_image, nanosvg):
# build/fuzz/tests/fuzz/render-picture-load-fuzz tests/fuzz/render/corpus/load
doorsworth_fuzz(render-picture-load-fuzz SOURCES render/PictureLoadFuzz.cpp LIBS engine_sdl CORPUS render/corpus/load)
