# A game carried to another machine: play headless in one writable
# directory, export it, import it into a fresh one and play on there. The
# imported game starts with the balance and records it was saved with.
#   -DVELUNE=<exe> -DDATA=<data dir> -DHOME_SCRIPT=<file> -DAWAY_SCRIPT=<file> -DWORK=<dir>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

function(velune)
  execute_process(COMMAND "${VELUNE}" ${ARGN} WORKING_DIRECTORY "${WORK}"
                  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "velune ${ARGN}: exit status ${status}\n${out}${err}")
  endif()
endfunction()

include("${CMAKE_CURRENT_LIST_DIR}/../support/PlayHeadlessScript.cmake")
play_headless_script(SCRIPT "${HOME_SCRIPT}" WRITABLE_DIR home)
velune(--writable-dir home --export-save game.export)
velune(--writable-dir away --import-save game.export)
play_headless_script(SCRIPT "${AWAY_SCRIPT}" WRITABLE_DIR away)

function(saved file out_balance out_records)
  file(READ "${WORK}/${file}" json)
  string(JSON balance GET "${json}" VASD data currentHoldProduction)
  string(JSON records GET "${json}" VASD data recordData)
  set(${out_balance} "${balance}" PARENT_SCOPE)
  set(${out_records} "${records}" PARENT_SCOPE)
endfunction()
saved(home.json home_balance home_records)
saved(away.json away_balance away_records)
saved(away-later.json later_balance later_records)
if(NOT home_balance STREQUAL away_balance OR NOT home_records STREQUAL away_records)
  message(FATAL_ERROR "the imported game differs: balance ${home_balance} -> ${away_balance}\n"
                      "records ${home_records}\n     -> ${away_records}")
endif()
string(JSON home_total GET "${home_records}" totalProduction)
string(JSON later_total GET "${later_records}" totalProduction)
if(NOT later_total GREATER home_total)
  message(FATAL_ERROR "playing on after the import gathered nothing (${home_total} -> ${later_total})")
endif()
