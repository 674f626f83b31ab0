# A headless run without --writable-dir, as the README shows it: it prints
# nothing on a healthy run, plays in a temporary directory that it removes,
# and leaves the player's home as it was; printing help (with the keys), the
# version or an error creates nothing either.
#   -DVELUNE=<exe> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/tmp")
set(ENV{HOME} "${WORK}/home")
set(ENV{TMPDIR} "${WORK}/tmp")
unset(ENV{XDG_DATA_HOME})
unset(ENV{VELUNE_WRITABLE_DIR})

function(run expect_status)
  execute_process(COMMAND "${VELUNE}" ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL expect_status)
    message(FATAL_ERROR "velune ${ARGN}: exit ${status}, expected ${expect_status}\n${err}")
  endif()
  set(errors "${err}" PARENT_SCOPE)
  set(output "${out}" PARENT_SCOPE)
endfunction()

function(expect_empty dir why)
  file(GLOB_RECURSE left LIST_DIRECTORIES true "${dir}/*")
  if(left)
    message(FATAL_ERROR "${why}: ${left}")
  endif()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/../support/PlayHeadlessScript.cmake")
play_headless_script(TEMPORARY_WRITABLE_DIR ERRORS errors)
if(NOT errors STREQUAL "")
  message(FATAL_ERROR "a healthy headless run printed:\n${errors}")
endif()
expect_empty("${WORK}/home" "the headless run wrote into the player's home")
expect_empty("${WORK}/tmp" "the headless run left its temporary directory behind")

# An empty VELUNE_WRITABLE_DIR names no directory, as if it were unset.
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env VELUNE_WRITABLE_DIR= "${VELUNE}" --headless --script "${SCRIPT}"
          --data-dir "${DATA}" --seed 7 --language en
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE status ERROR_VARIABLE err)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "an empty VELUNE_WRITABLE_DIR: exit ${status}\n${err}")
endif()
expect_empty("${WORK}/home" "a headless run with an empty VELUNE_WRITABLE_DIR wrote into the player's home")
expect_empty("${WORK}/tmp" "a headless run with an empty VELUNE_WRITABLE_DIR left its temporary directory behind")

run(0 --help)
foreach(key Escape Ctrl+Q F11)
  string(FIND "${output}" "  ${key} " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "--help does not list the key ${key}:\n${output}")
  endif()
endforeach()
run(0 --version)
if(NOT output MATCHES "^velune [0-9]+\\.[0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "velune --version printed \"${output}\"")
endif()
run(2 --no-such-option)
expect_empty("${WORK}/home" "printing help or an error created")
