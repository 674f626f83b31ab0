# Plays headless/screens.script on the built game and checks what the `ui`
# listings and the dumped game data show at each step.
#   -DVELUNE=<exe> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir>
include("${CMAKE_CURRENT_LIST_DIR}/../support/PlayHeadlessScript.cmake")
include("${CMAKE_CURRENT_LIST_DIR}/UiListing.cmake")
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
play_headless_script()

# A new game's room: the first background and window.
expect(room-before.json bg01 kind sprite)
expect(room-before.json window01 kind sprite)
expect(room-before.json !bg03)
# The rearranging screen over the room, its twelve spots and OK.
expect(rearranging.json rearranging_layer)
expect(rearranging.json title text "Rearrange")
expect(rearranging.json button_ok enabled ON)
expect(rearranging.json button_cancel enabled ON)
foreach(spot 01 06 12)
  expect(rearranging.json button${spot} enabled ON)
endforeach()
expect(rearranging.json !entry00)
# Background and window spots: the list of pictures with no put-away entry;
# the chosen spot is dimmed.
foreach(listing backgrounds.json windows.json)
  expect(${listing} listview kind list)
  expect(${listing} entry00 kind panel)
  expect(${listing} entry02 kind panel)
  expect(${listing} !entry_put_away)
endforeach()
expect(backgrounds.json button01 enabled OFF)
expect(windows.json button01 enabled ON)
expect(windows.json button02 enabled OFF)
# A goods spot: the put-away entry comes first.
expect(goods.json entry_put_away kind panel)
expect(goods.json button03 enabled OFF)
# OK: the screen has closed to the game menu, and the room behind it shows
# the third background.
expect(room-after.json !rearranging_layer)
expect(room-after.json button_memo enabled OFF)
expect(room-after.json button_howto enabled ON)
expect(room-after.json !entry00)
expect(room-after.json bg03 kind sprite)
expect(room-after.json !bg01)
expect(room-after.json window01 kind sprite)
# ... and so does the game data (the placement is in the second buffer):
# background 2, window 0, the goods spots empty.
file(READ "${WORK}/after.json" dumped)
string(JSON placement GET "${dumped}" VASDV2 data placementObjectIndex)
string(JSON places LENGTH "${placement}")
set(held "")
math(EXPR last "${places} - 1")
foreach(i RANGE ${last})
  string(JSON object GET "${placement}" ${i})
  list(APPEND held ${object})
endforeach()
if(NOT held STREQUAL "2;0;-1;-1;-1;-1;-1;-1;-1;-1;-1;-1")
  message(FATAL_ERROR "after.json: placementObjectIndex is ${held}, expected background 2, window 0, no goods")
endif()
# How to play: page 1 of 9 with only the right arrow; a drag turns to page 2,
# which has both arrows; back closes the screen.
expect(howto-page1.json howto_layer)
expect(howto-page1.json pageview kind page)
expect(howto-page1.json text_page_current text 1)
expect(howto-page1.json text_page_max text 9)
expect(howto-page1.json !button_arrow_left)
expect(howto-page1.json button_arrow_right enabled ON)
expect(howto-page2.json text_page_current text 2)
expect(howto-page2.json button_arrow_left enabled ON)
expect(howto-page2.json button_arrow_right enabled ON)
expect(howto-closed.json !howto_layer)
expect(howto-closed.json button_howto enabled ON)
# The licences: their list, and back to the game menu.
expect(credits.json credit_layer)
expect(credits.json listview kind list)
expect(credits-closed.json !credit_layer)
expect(credits-closed.json button_license enabled ON)
