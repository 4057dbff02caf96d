# Bakes every boss scene again into OUT and compares with the shipped pose files.
file(MAKE_DIRECTORY ${OUT})
foreach(pair "Tutorial_Didoz_VS_Skull:Skull" "BossFight_Didoz_VS_Knight:Knight"
             "BossFight_Didoz_VS_Bear:Bear" "BossFight_Didoz_VS_Butler:Butler"
             "BossFight_Didoz_VS_Maestro:Maestro" "BossFight_Didoz_VS_Twin:Twin")
  string(REPLACE ":" ";" parts ${pair})
  list(GET parts 0 scene)
  list(GET parts 1 boss)
  execute_process(COMMAND ${BAKE} ${scene} --assets ${ASSETS} --out ${OUT}/${boss}.yaml
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "doorsworth-bake ${scene} failed")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
    ${ASSETS}/Resources/Bosses/Poses/${boss}.yaml ${OUT}/${boss}.yaml RESULT_VARIABLE differs)
  if(NOT differs EQUAL 0)
    message(FATAL_ERROR "baking ${scene} again changes Bosses/Poses/${boss}.yaml")
  endif()
endforeach()
