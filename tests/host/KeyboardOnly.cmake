# Plays keyboard-only.script and checks what it shows and what it played:
# the focus mark of the `ui` listings before each Enter, the game data it
# dumps after the taps, the sweep and the adoption.
#   -DVELUNE=<exe> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${CMAKE_CURRENT_LIST_DIR}/../support/PlayHeadlessScript.cmake")
play_headless_script()
include("${CMAKE_CURRENT_LIST_DIR}/../ui/UiListing.cmake")

# FIELD... of the game data in the dump FILE.
function(saved file out)
  file(READ "${WORK}/${file}" json)
  string(JSON value GET "${json}" VASD data ${ARGN})
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# The tutorial's first page went with Tab and Enter.
expect(tutorial-closed.json !simple_tutorial_layer)
# Fifteen taps by Space, each a tap on the cat.
saved(tapped.json taps recordData tapCount)
if(NOT taps STREQUAL "15")
  message(FATAL_ERROR "tapped.json: ${taps} taps, expected 15")
endif()
# The sweep by S gathered what lay on the floor.
saved(swept.json balance currentHoldProduction)
if(balance STREQUAL "0")
  message(FATAL_ERROR "swept.json: the sweep gathered nothing")
endif()
# Tab and Enter on the cats' tab, then on the second buy button (CMake
# reads a JSON true as ON).
expect(cats-tab.json button_cat focused ON)
file(READ "${WORK}/adopt.json" listing)
find_node("${listing}" button_buy second 2)
string(JSON focused ERROR_VARIABLE none GET "${second}" focused)
if(NOT focused STREQUAL "ON")
  message(FATAL_ERROR "adopt.json: the second buy button has not the focus:\n${listing}")
endif()
saved(adopted.json adopted catData 1 isUnlock)
if(NOT adopted STREQUAL "ON")
  message(FATAL_ERROR "adopted.json: cat 1 did not join (isUnlock ${adopted})")
endif()
# The notebook (4), its record sheet by Tab and Enter, Escape back to the
# notebook with the focus where it was.
expect(record-button.json button_record focused ON)
expect(record.json record_layer)
expect(notebook.json !record_layer)
expect(notebook.json button_record focused ON)
