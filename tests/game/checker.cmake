# Names the data checker resolves across files: one misspelt word in a clip, a controller or a mixer
# makes it fail with the file, the line and the field.
if(TARGET doorsworth-check)
  set(checker_data ${CMAKE_CURRENT_SOURCE_DIR}/data/checker)
  add_test(NAME doorsworth-check.misspelt-clip-operation
    COMMAND doorsworth-check ${checker_data}/clip-typo)
  set_tests_properties(doorsworth-check.misspelt-clip-operation PROPERTIES WILL_FAIL TRUE)
  add_test(NAME doorsworth-check.misspelt-clip-operation-output
    COMMAND doorsworth-check ${checker_data}/clip-typo)
  set_tests_properties(doorsworth-check.misspelt-clip-operation-output PROPERTIES
    PASS_REGULAR_EXPRESSION
    "Anim/Room/OpenLeftDoor.yaml:5: field 'events.function': no component of 'Scene' \\(Scenes/Game.yaml:3[^)]*\\) has the operation 'TriggerOpenDor'")
  add_test(NAME doorsworth-check.misspelt-state
    COMMAND doorsworth-check ${checker_data}/state-typo)
  set_tests_properties(doorsworth-check.misspelt-state PROPERTIES WILL_FAIL TRUE)
  add_test(NAME doorsworth-check.misspelt-state-output
    COMMAND doorsworth-check ${checker_data}/state-typo)
  set_tests_properties(doorsworth-check.misspelt-state-output PROPERTIES
    PASS_REGULAR_EXPRESSION
    "Scenes/Game.yaml:5: field 'GameController': GameController uses state 'OpenLeftDoor'.*Scenes/Game.yaml:9: field 'CorrectDoorAnimationCallback.state': no state 'OpenLeftDoor' in controller Anim/Room")
endif()

# A mixer parameter the audio code sets, misspelt in the mixer.
if(TARGET doorsworth-check)
  add_test(NAME doorsworth-check.misspelt-mixer-parameter
    COMMAND doorsworth-check ${CMAKE_CURRENT_SOURCE_DIR}/data/checker/mixer-typo)
  set_tests_properties(doorsworth-check.misspelt-mixer-parameter PROPERTIES
    PASS_REGULAR_EXPRESSION
    "Scenes/Audio.yaml:6: field 'AudioManager.masterMixer': AudioManager sets parameter 'musicVol', which mixer Audio/MasterMixer does not expose")
endif()
