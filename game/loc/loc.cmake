# Localisation: language list, text tables, the file reader and writer, and the editor's logic.
target_sources(game_loc PRIVATE
  loc/AutoComplete.cpp
  loc/FolderTextSource.cpp
  loc/Language.cpp
  loc/Loc.cpp
  loc/LocComponents.cpp
  loc/LocFile.cpp
  loc/LocFormat.cpp
  loc/LocHelper.cpp
  loc/LocImage.cpp
  loc/LocTable.cpp
  loc/LocText.cpp
  loc/ResourcesTextSource.cpp
)

# The CJK font holds only the characters of the localisation files; cut it again whenever one
# of them changes. The result is committed, so a machine without the source font still builds.
set(DOORSWORTH_LOC_FILES
  ${DOORSWORTH_ASSETS_DIR}/Resources/Data/Loc_en.txt
  ${DOORSWORTH_ASSETS_DIR}/Resources/Data/Loc_fr.txt
  ${DOORSWORTH_ASSETS_DIR}/Resources/Data/Loc_de.txt
  ${DOORSWORTH_ASSETS_DIR}/Resources/Data/Loc_it.txt
  ${DOORSWORTH_ASSETS_DIR}/Resources/Data/Loc_es.txt
  ${DOORSWORTH_ASSETS_DIR}/Resources/Data/Loc_zh.txt)
set(DOORSWORTH_LATIN_FONT ${DOORSWORTH_ASSETS_DIR}/fonts/NotoSans-Regular.ttf)
set(DOORSWORTH_CJK_FONT ${DOORSWORTH_ASSETS_DIR}/fonts/NotoSansCJKsc-Subset.otf)
set(DOORSWORTH_CJK_SOURCE_FONT /usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc
  CACHE FILEPATH "Font collection the CJK subset is cut from")
set(DOORSWORTH_CJK_SOURCE_INDEX 2 CACHE STRING "Simplified Chinese face inside that collection")

# fontTools comes from Debian's python3-fonttools, so prefer the system interpreter.
find_program(DOORSWORTH_FONT_PYTHON NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT DOORSWORTH_FONT_PYTHON)
  find_program(DOORSWORTH_FONT_PYTHON NAMES python3)
endif()
set(DOORSWORTH_HAVE_FONTTOOLS OFF)
if(DOORSWORTH_FONT_PYTHON)
  execute_process(COMMAND ${DOORSWORTH_FONT_PYTHON} -c "import fontTools"
    RESULT_VARIABLE fonttools_missing OUTPUT_QUIET ERROR_QUIET)
  if(fonttools_missing EQUAL 0)
    set(DOORSWORTH_HAVE_FONTTOOLS ON)
  endif()
endif()

if(DOORSWORTH_HAVE_FONTTOOLS AND EXISTS ${DOORSWORTH_CJK_SOURCE_FONT})
  add_custom_command(
    OUTPUT ${DOORSWORTH_CJK_FONT}
    COMMAND ${DOORSWORTH_FONT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/fonts/subset_cjk.py
      --font ${DOORSWORTH_CJK_SOURCE_FONT} --index ${DOORSWORTH_CJK_SOURCE_INDEX}
      --out ${DOORSWORTH_CJK_FONT} ${DOORSWORTH_LOC_FILES}
    DEPENDS ${DOORSWORTH_LOC_FILES} ${PROJECT_SOURCE_DIR}/tools/fonts/subset_cjk.py
    COMMENT "Cutting the CJK font to the localisation files' characters"
    VERBATIM)
  add_custom_target(doorsworth-loc-fonts ALL DEPENDS ${DOORSWORTH_CJK_FONT})
else()
  message(STATUS "CJK font subset not rebuilt (needs python3-fonttools and fonts-noto-cjk)")
endif()
