# Plays headless/main-ui.script on the built game and checks what the `ui`
# listings show at each step.
#   -DVELUNE=<exe> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
execute_process(
  COMMAND "${VELUNE}" --headless --script "${SCRIPT}" --data-dir "${DATA}" --writable-dir save --seed 7
          --language en
  WORKING_DIRECTORY "${WORK}"
  RESULT_VARIABLE status
  ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "exit status ${status}:\n${errors}")
endif()

# The JSON object of the first listed node called `name`, or "" when none.
function(find_node listing name out)
  set(${out} "" PARENT_SCOPE)
  string(JSON count LENGTH "${listing}")
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON node_name GET "${listing}" ${i} name)
    if(node_name STREQUAL name)
      string(JSON node GET "${listing}" ${i})
      set(${out} "${node}" PARENT_SCOPE)
      return()
    endif()
  endforeach()
endfunction()

# expect(FILE NAME [FIELD VALUE]): NAME is listed in FILE (and its FIELD is VALUE);
# expect(FILE !NAME): it is not.
function(expect file name)
  file(READ "${WORK}/${file}" listing)
  string(REGEX REPLACE "^!" "" bare "${name}")
  find_node("${listing}" "${bare}" node)
  if(name MATCHES "^!")
    if(NOT node STREQUAL "")
      message(FATAL_ERROR "${file}: ${bare} is shown:\n${node}")
    endif()
    return()
  endif()
  if(node STREQUAL "")
    message(FATAL_ERROR "${file}: no shown ${name}:\n${listing}")
  endif()
  if(ARGC EQUAL 4)
    string(JSON value GET "${node}" "${ARGV2}")
    if(NOT value STREQUAL "${ARGV3}")
      message(FATAL_ERROR "${file}: ${name}.${ARGV2} is \"${value}\", expected \"${ARGV3}\"")
    endif()
  endif()
endfunction()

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
# Home again: the interstitial placeholder covers the screen.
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
