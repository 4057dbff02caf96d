# The real game killed with SIGKILL while it plays and while it saves, and started again: the
# short form of tests/crash/kill-saves.py (run it by hand for a thousand kills).
add_test(NAME KilledWhilePlayingOrSavingTheGameLosesNoSave
  COMMAND /usr/bin/python3 ${CMAKE_CURRENT_LIST_DIR}/kill-saves.py $<TARGET_FILE:doorsworth>
    $<TARGET_FILE:doorsworth-prefs> --kills 6 --seed 11)
