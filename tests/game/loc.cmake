doorsworth_test(doorsworth-loc-tests
  SOURCES
    loc/AutoCompleteTest.cpp
    loc/LanguageTest.cpp
    loc/LocFileTest.cpp
    loc/LocHelperTest.cpp
    loc/LocTest.cpp
  LIBS game_loc)
target_include_directories(doorsworth-loc-tests PRIVATE loc)
