# Plays headless/notebook.script on a prepared game and checks the `ui`
# listings and the dumped game data it writes.
#   -DVELUNE=<exe> -DMAKE_SAVE=<make-notebook-save> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir>
include("${CMAKE_CURRENT_LIST_DIR}/NotebookSave.cmake")
start_on_notebook_save()
include("${CMAKE_CURRENT_LIST_DIR}/../support/PlayHeadlessScript.cmake")
play_headless_script()

include("${CMAKE_CURRENT_LIST_DIR}/UiListing.cmake")

# `digits` with a comma between each group of three, as the record sheet shows.
function(with_thousands digits out)
  set(grouped "")
  string(LENGTH "${digits}" length)
  while(length GREATER 3)
    math(EXPR head "${length} - 3")
    string(SUBSTRING "${digits}" ${head} 3 group)
    string(SUBSTRING "${digits}" 0 ${head} digits)
    set(grouped ",${group}${grouped}")
    set(length ${head})
  endwhile()
  set(${out} "${digits}${grouped}" PARENT_SCOPE)
endfunction()

# The first story announced shows whole lines in its scrolling box and the
# cue that more follows.
expect(unlock.json text_scroll)
expect(unlock.json more_below)
# The announcements are closed: the room and the tab bar, the tap stock's
# gauge full.
expect(room.json gauge)
expect(room.json pip_10)
expect(room.json !shade)
expect(room.json button_home enabled OFF)
expect(room.json button_memo enabled ON)
# The game menu: its tab selected, both switches on, the diary open.
expect(menu.json button_memo enabled OFF)
expect(menu.json text_bgm_on text ON)
expect(menu.json text_se_on text ON)
expect(menu.json button_diary enabled ON)
# Each switch shows its other face, and only its own.
expect(music-off.json text_bgm_off text OFF)
expect(music-off.json !text_bgm_on)
expect(music-off.json text_se_on text ON)
expect(sounds-off.json text_bgm_on text ON)
expect(sounds-off.json text_se_off text OFF)
expect(sounds-off.json !text_se_on)
expect(switched-on.json text_bgm_on text ON)
expect(switched-on.json text_se_on text ON)
expect(switched-on.json !text_bgm_off)
expect(switched-on.json !text_se_off)

# The six counters on the sheet are the game's, in full.
file(READ "${WORK}/game.json" game)
string(JSON bgm GET "${game}" VASD data settingData isBGM)
string(JSON se GET "${game}" VASD data settingData isSE)
if(NOT bgm OR NOT se)
  message(FATAL_ERROR "game.json: music ${bgm}, effects ${se} after switching them on again")
endif()
set(field 5)
foreach(counter tapCount tapProduction totalProduction bestHoldProduction tapPointPerOne autoPointPerOne)
  string(JSON value GET "${game}" VASD data recordData ${counter})
  with_thousands("${value}" shown)
  expect(records.json text_value_${field} text "${shown}")
  math(EXPR field "${field} + 1")
endforeach()
# The prepared game's largest counter, so the check above is not trivially
# met by small numbers.
expect(records.json text_value_7 text "999,999,999,999,999,999")
expect(records-closed.json !text_value_5)
expect(records-closed.json button_record enabled ON)

# The diary: page 1 of 2, turned to 2 and back, the arrows at the ends.
expect(diary.json pageview kind page)
expect(diary.json text_page_current text 1)
expect(diary.json text_page_max text 2)
expect(diary.json !button_arrow_left)
expect(diary.json button_arrow_right enabled ON)
expect(diary-page2.json text_page_current text 2)
expect(diary-page2.json button_arrow_left enabled ON)
expect(diary-page2.json !button_arrow_right)
expect(diary-page1.json text_page_current text 1)
expect(diary-page1.json !button_arrow_left)
expect(diary-closed.json !pageview)
expect(diary-closed.json button_diary enabled ON)

# Everything closed: the room with its home tab selected.
expect(home.json !button_record)
expect(home.json !button_diary)
expect(home.json !pageview)
expect(home.json button_home enabled OFF)
expect(home.json button_memo enabled ON)

# The screens went by in that order, each opened once.
file(STRINGS "${WORK}/save/analytics.jsonl" lines REGEX "\"type\":\"screen\"")
set(screens "")
foreach(line IN LISTS lines)
  string(JSON screen GET "${line}" name)
  list(APPEND screens "${screen}")
endforeach()
if(NOT screens STREQUAL "Logo;Home;Memo;Record;Story;Home")
  message(FATAL_ERROR "analytics.jsonl: screens ${screens}")
endif()

# No screen met a broken layout or a missing node on the way.
file(STRINGS "${WORK}/save/host.log" errors REGEX "^[0-9.]+ error: ")
if(errors)
  message(FATAL_ERROR "host.log has errors:\n${errors}")
endif()
