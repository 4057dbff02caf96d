# Localisation: language list, text tables, the file reader and writer, and the editor's logic.
target_sources(game_loc PRIVATE
  loc/AutoComplete.cpp
  loc/FolderTextSource.cpp
  loc/Language.cpp
  loc/Loc.cpp
  loc/LocFile.cpp
  loc/LocHelper.cpp
  loc/LocTable.cpp
)
