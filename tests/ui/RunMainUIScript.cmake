# Plays headless/main-ui.script on the built game and checks what the `ui`
# listings show at each step.
#   -DVELUNE=<exe> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${CMAKE_CURRENT_LIST_DIR}/../support/PlayHeadlessScript.cmake")
play_headless_script()

include("${CMAKE_CURRENT_LIST_DIR}/UiListing.cmake")

# Page 1 over the darkened background, above the tab bar.
expect(page1.json shade kind layer)
expect(page1.json text text "Tap your cat and hairballs\nwill tumble out. Give it a pat!")
expect(page1.json button_back enabled ON)
expect(page1.json button_home enabled OFF)
# Closed: the room and the tab bar only.
expect(closed.json !button_back)
expect(closed.json !shade)
expect(closed.json button_cat enabled ON)
# 15 taps: page 2.
expect(page2.json text text "Swipe across the floor to\nsweep up the hairballs.\nThey fly into your basket.")
# The cat tab is the selected one.
expect(cats.json button_cat enabled OFF)
expect(cats.json button_home enabled ON)
expect(cats.json !button_back)
# ... and the cat menu has slid in, its list of cats with their buy buttons.
expect(cats.json cat_layer)
expect(cats.json listview kind list)
expect(cats.json button_buy kind button)
# The first return home shows the room, no interstitial.
expect(home-first.json !ad_interstitial)
expect(home-first.json button_home enabled OFF)
# The fifth: the interstitial placeholder covers the screen.
expect(home.json ad_interstitial kind placeholder)
expect(home.json button_home enabled OFF)
file(READ "${WORK}/save/host.log" hostLog)
string(FIND "${hostLog}" "interstitial placeholder shown" at)
if(at EQUAL -1)
  message(FATAL_ERROR "host.log does not show the interstitial:\n${hostLog}")
endif()
expect(home-closed.json !ad_interstitial)
expect(home-closed.json button_cat enabled ON)
string(FIND "${hostLog}" "interstitial placeholder closed" at)
if(at EQUAL -1)
  message(FATAL_ERROR "host.log does not show the interstitial closed:\n${hostLog}")
endif()

# Escape took the cat menu away and selected the home tab; a second one,
# on the home screen, changed nothing.
foreach(listing escaped.json escaped-again.json)
  expect(${listing} button_home enabled OFF)
  expect(${listing} button_cat enabled ON)
  expect(${listing} !cat_layer)
endforeach()
