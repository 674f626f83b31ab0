# play_headless_script(): plays ${SCRIPT} on ${VELUNE} headless, in ${WORK}
# with its writable directory ${WORK}/save, in English on a fixed seed; stops
# the run with the game's errors when it does not end well.
function(play_headless_script)
  execute_process(
    COMMAND "${VELUNE}" --headless --script "${SCRIPT}" --data-dir "${DATA}" --writable-dir save --seed 7
            --language en
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "exit status ${status}:\n${errors}")
  endif()
endfunction()
