doorsworth_test(doorsworth-loc-tests
  SOURCES
    loc/AutoCompleteTest.cpp
    loc/LanguageTest.cpp
    loc/LocComponentsTest.cpp
    loc/LocFileTest.cpp
    loc/LocFilesTest.cpp
    loc/LocHelperTest.cpp
    loc/LocTest.cpp
  LIBS game_loc)
target_include_directories(doorsworth-loc-tests PRIVATE loc)

# Every character of every localisation file must have a glyph in the font that draws it.
# The interpreter is the one game/loc/loc.cmake found with fontTools (a cache entry).
if(DOORSWORTH_FONT_PYTHON)
  add_test(NAME LocFonts.EveryCharacterHasAGlyph
    COMMAND ${DOORSWORTH_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/fonts/check_glyphs.py
      --latin ${DOORSWORTH_ASSETS_DIR}/fonts/NotoSans-Regular.ttf
      --cjk ${DOORSWORTH_ASSETS_DIR}/fonts/NotoSansCJKsc-Subset.otf
      ${DOORSWORTH_ASSETS_DIR}/Resources/Data)
endif()

# The editor opens a small folder, draws a few frames and closes without touching the files.
if(TARGET doorsworth-loc-editor)
  add_test(NAME LocEditor.OpensDrawsAndCloses
    COMMAND doorsworth-loc-editor --frames 5 ${CMAKE_CURRENT_SOURCE_DIR}/data/loc/editor)
  set_tests_properties(LocEditor.OpensDrawsAndCloses PROPERTIES
    ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endif()
