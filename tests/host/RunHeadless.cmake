# Runs `velune --headless` on a script in a fresh directory and checks the
# exit status, the files it must write and a text its error output must hold.
#   -DVELUNE=<exe> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir>
#   -DEXPECT_EXIT=<n> [-DEXPECT_FILES=a|b] [-DEXPECT_ERROR=<text>]
#   [-DEXPECT_FILE_TEXT=<file>|<text>]  (the file holds the text)
#   [-DEMPTY_DATA=ON]  (run on an empty folder named data instead)
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
if(EMPTY_DATA)
  set(DATA "${WORK}/empty/data")
  file(MAKE_DIRECTORY "${DATA}")
endif()
execute_process(
  COMMAND "${VELUNE}" --headless --script "${SCRIPT}" --data-dir "${DATA}" --writable-dir save --seed 7
          --language en
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)
if(NOT status EQUAL EXPECT_EXIT)
  message(FATAL_ERROR "exit status ${status}, expected ${EXPECT_EXIT}:\n${errors}")
endif()
string(REPLACE "|" ";" files "${EXPECT_FILES}")
foreach(name ${files})
  if(NOT EXISTS "${WORK}/${name}")
    message(FATAL_ERROR "${name} was not written:\n${errors}")
  endif()
endforeach()
if(DEFINED EXPECT_ERROR)
  string(FIND "${errors}" "${EXPECT_ERROR}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the error output lacks \"${EXPECT_ERROR}\":\n${errors}")
  endif()
endif()
if(DEFINED EXPECT_FILE_TEXT)
  string(FIND "${EXPECT_FILE_TEXT}" "|" bar)
  string(SUBSTRING "${EXPECT_FILE_TEXT}" 0 ${bar} name)
  math(EXPR after "${bar} + 1")
  string(SUBSTRING "${EXPECT_FILE_TEXT}" ${after} -1 text)
  file(READ "${WORK}/${name}" content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name} lacks \"${text}\":\n${content}")
  endif()
endif()
