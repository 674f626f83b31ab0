# A share clicked while the share boost is offered starts the boost.
#   -DVELUNE=<exe> -DMAKE_SAVE=<make-notebook-save> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir>
include("${CMAKE_CURRENT_LIST_DIR}/../ui/NotebookSave.cmake")
start_on_notebook_save()
include("${CMAKE_CURRENT_LIST_DIR}/../support/PlayHeadlessScript.cmake")
play_headless_script()
include("${CMAKE_CURRENT_LIST_DIR}/../ui/UiListing.cmake")

expect(offer.json text_share_offer)
expect(offer.json !effect_boost)
expect(shared.json effect_boost)
file(READ "${WORK}/shared-dump.json" dump)
string(JSON boost GET "${dump}" VASD data gameRulesData isBoost)
if(NOT boost)
  message(FATAL_ERROR "the share was clicked during the offer, but no boost started")
endif()
