# start_on_notebook_save(): a fresh ${WORK} whose save/ holds the prepared
# game that ${MAKE_SAVE} (make-notebook-save) writes: the tutorial seen, the
# cushion and the box made, so their two stories open as the game starts.
function(start_on_notebook_save)
  file(REMOVE_RECURSE "${WORK}")
  file(MAKE_DIRECTORY "${WORK}/save")
  execute_process(COMMAND "${MAKE_SAVE}" "${WORK}/save/settings.store" RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "make-notebook-save: exit status ${status}")
  endif()
endfunction()
