# A headless game killed a game minute after its last save starts again with
# what it had at that save: the save reached the disk, and the game minutes
# after it brought no autosave (a headless run counts the wall clock's).
#   -DVELUNE=<exe> -DDATA=<data dir> -DPLAY_SCRIPT=<file> -DCHECK_SCRIPT=<file> -DWORK=<dir>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")

include("${CMAKE_CURRENT_LIST_DIR}/../support/PlayHeadlessScript.cmake")
play_headless_script(SCRIPT "${PLAY_SCRIPT}" EXIT 137)
play_headless_script(SCRIPT "${CHECK_SCRIPT}")
function(records file out_taps out_total)
  file(READ "${WORK}/${file}" json)
  string(JSON taps GET "${json}" VASD data recordData tapCount)
  string(JSON total GET "${json}" VASD data recordData totalProduction)
  set(${out_taps} "${taps}" PARENT_SCOPE)
  set(${out_total} "${total}" PARENT_SCOPE)
endfunction()
records(before-kill.json taps_before total_before)
records(after-kill.json taps_after total_after)
if(NOT taps_before GREATER 0 OR NOT total_before GREATER 0)
  message(FATAL_ERROR "the script earned nothing to keep (taps ${taps_before}, total ${total_before})")
endif()
if(NOT taps_after STREQUAL taps_before OR NOT total_after STREQUAL total_before)
  message(FATAL_ERROR "the game at its last save is not the game after the kill: taps ${taps_before} -> ${taps_after}, "
                      "total ${total_before} -> ${total_after}")
endif()
