# play_headless_script([SCRIPT <file>] [DATA <dir>] [WRITABLE_DIR <dir> | TEMPORARY_WRITABLE_DIR]
#                      [EXIT <status>] [ERRORS <variable>] [ARGS <option>...])
# Plays a script on the built game ${VELUNE} headless, started in ${WORK},
# in English on a fixed seed: SCRIPT (default ${SCRIPT}) on the content
# folder DATA (default ${DATA}), keeping the game's save in WRITABLE_DIR
# (default save, below ${WORK}) or, with TEMPORARY_WRITABLE_DIR, in a
# temporary directory of the game's own. ARGS are more options for the game.
# Stops the run with the game's error output unless it exits with EXIT
# (default 0); ERRORS names a variable to hold that output.
# Every end-to-end runner plays its scripts through this one function.
function(play_headless_script)
  cmake_parse_arguments(PARSE_ARGV 0 play "TEMPORARY_WRITABLE_DIR" "SCRIPT;DATA;WRITABLE_DIR;EXIT;ERRORS" "ARGS")
  if(play_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "play_headless_script: unknown arguments ${play_UNPARSED_ARGUMENTS}")
  endif()
  foreach(option SCRIPT DATA)
    if(NOT DEFINED play_${option})
      set(play_${option} "${${option}}")
    endif()
  endforeach()
  if(NOT DEFINED play_EXIT)
    set(play_EXIT 0)
  endif()
  set(writable --writable-dir save)
  if(play_TEMPORARY_WRITABLE_DIR)
    set(writable "")
  elseif(DEFINED play_WRITABLE_DIR)
    set(writable --writable-dir "${play_WRITABLE_DIR}")
  endif()
  execute_process(
    COMMAND "${VELUNE}" --headless --script "${play_SCRIPT}" --data-dir "${play_DATA}" ${writable} --seed 7
            --language en ${play_ARGS}
    WORKING_DIRECTORY "${WORK}"
    RESULT_VARIABLE status
    ERROR_VARIABLE errors)
  if(NOT status EQUAL play_EXIT)
    message(FATAL_ERROR "velune --script ${play_SCRIPT}: exit status ${status}, expected ${play_EXIT}:\n${errors}")
  endif()
  if(DEFINED play_ERRORS)
    set(${play_ERRORS} "${errors}" PARENT_SCOPE)
  endif()
endfunction()
