# The real game played from the splash by a scripted input file with a fixed seed: rooms, a
# wrong door, the tutorial boss with a wrong step, the pause menu and the main menu. The save
# pair's hash and the progress are pinned; tests/replay/replay.sh tells how to pin them again.
set(DOORSWORTH_REPLAY_HASH 9e08b58604de2f46ba5a635dd027b21c)
set(DOORSWORTH_REPLAY_PROGRESS
  [[{"CurrentLevelId": 1, "MaxLevelId": 1, "MaxRoomReached": 4, "seed": 6251}]])
add_test(NAME ReplayOfAFirstGameGivesThePinnedSave
  COMMAND ${CMAKE_CURRENT_LIST_DIR}/replay.sh $<TARGET_FILE:doorsworth>
    $<TARGET_FILE:doorsworth-inspect> ${CMAKE_CURRENT_LIST_DIR}/campaign-start.input 4200 1234
    ${DOORSWORTH_REPLAY_HASH} ${DOORSWORTH_REPLAY_PROGRESS})
