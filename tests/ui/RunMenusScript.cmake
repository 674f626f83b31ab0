# Plays headless/menus.script on the built game and checks what the `ui`
# listings show at each step, the game data it dumps and the save on disk.
#   -DVELUNE=<exe> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir> -DINSPECTOR=<velune-save-inspector>
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
include("${CMAKE_CURRENT_LIST_DIR}/../support/PlayHeadlessScript.cmake")
play_headless_script()

include("${CMAKE_CURRENT_LIST_DIR}/UiListing.cmake")

# The JSON object of the `nth` (from 1) node called `name` listed in FILE,
# or "" when there are fewer: the menus list the same names once an entry.
function(nth_node file name nth out)
  file(READ "${WORK}/${file}" listing)
  find_node("${listing}" "${name}" node ${nth})
  set(${out} "${node}" PARENT_SCOPE)
endfunction()

# expect_nth(FILE NAME N FIELD VALUE): the N-th NAME in FILE has FIELD VALUE.
function(expect_nth file name nth field value)
  nth_node(${file} ${name} ${nth} node)
  if(node STREQUAL "")
    message(FATAL_ERROR "${file}: no shown ${name} #${nth}")
  endif()
  string(JSON actual GET "${node}" ${field})
  if(NOT actual STREQUAL value)
    message(FATAL_ERROR "${file}: ${name} #${nth}.${field} is \"${actual}\", expected \"${value}\"")
  endif()
endfunction()

# How many nodes called `name` FILE lists.
function(count_nodes file name out)
  set(seen 0)
  nth_node(${file} ${name} 1 node)
  while(NOT node STREQUAL "")
    math(EXPR seen "${seen} + 1")
    math(EXPR next "${seen} + 1")
    nth_node(${file} ${name} ${next} node)
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The text of the N-th NAME in FILE as a number (thousands separators dropped).
function(shown_amount file name nth out)
  expect_nth(${file} ${name} ${nth} kind text)
  nth_node(${file} ${name} ${nth} node)
  string(JSON text GET "${node}" text)
  string(REPLACE "," "" amount "${text}")
  if(NOT amount MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${file}: ${name} #${nth} shows \"${text}\", not an amount")
  endif()
  set(${out} ${amount} PARENT_SCOPE)
endfunction()

# A field of the game data in a dump (or the inspector's view of a store).
function(saved file out)
  file(READ "${WORK}/${file}" json)
  string(JSON value GET "${json}" VASD data ${ARGN})
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
function(expect_saved file value)
  saved(${file} actual ${ARGN})
  if(NOT actual STREQUAL value)
    message(FATAL_ERROR "${file}: ${ARGN} is ${actual}, expected ${value}")
  endif()
endfunction()

# Earned: the balance board shows what the game data holds, enough for all three.
saved(earned.json earned currentHoldProduction)
shown_amount(cats.json text_count_num 1 board)
if(NOT board EQUAL earned)
  message(FATAL_ERROR "the balance board shows ${board}, the game data holds ${earned}")
endif()
# The room shows cat 0 (its layout is "cat05.csb"), one cat on the floor.
expect(room-before.json cat05)
expect(room-before.json text_away_time)
expect(room-before.json !cat06)

# The cat menu: cat 0 at level 1 with its level-up price, cat 1 offered.
expect(cats.json text_name text "Snowdrop")
expect(cats.json text_level_value text "1")
expect_nth(cats.json button_buy 1 enabled ON)
expect_nth(cats.json button_buy 2 enabled ON)
expect_nth(cats.json text_price_value 3 text "???")
shown_amount(cats.json text_price_value 1 level_up_price)
shown_amount(cats.json text_price_value 2 adopt_price)
# Bought: cat 0 at level 2, cat 1 named, at level 1 and selected.
expect_nth(cats-bought.json text_level_value 1 text "2")
expect_nth(cats-bought.json text_name 2 text "Mocha")
expect_nth(cats-bought.json text_level_value 2 text "1")
# The selection mark sits in cat 1's entry, the second one.
nth_node(cats-bought.json cat_select_area 2 entry)
nth_node(cats-bought.json select_icon 1 mark)
string(JSON entry_bottom GET "${entry}" y)
string(JSON entry_height GET "${entry}" height)
string(JSON mark_bottom GET "${mark}" y)
math(EXPR entry_top "${entry_bottom} + ${entry_height}")
if(mark_bottom LESS entry_bottom OR mark_bottom GREATER entry_top)
  message(FATAL_ERROR "the selection mark (y ${mark_bottom}) is not in cat 1's entry (${entry_bottom} to ${entry_top})")
endif()
math(EXPR after_cats "${earned} - ${level_up_price} - ${adopt_price}")
shown_amount(cats-bought.json text_count_num 1 board)
if(NOT board EQUAL after_cats)
  message(FATAL_ERROR "after the cats the board shows ${board}, expected ${after_cats}")
endif()
# Home: the room shows cat 1 ("cat06.csb") and only one cat.
expect(room-after.json !ad_interstitial)
expect(room-after.json cat06)
count_nodes(room-after.json cat_root cats_shown)
if(NOT cats_shown EQUAL 1)
  message(FATAL_ERROR "room-after.json: ${cats_shown} cats shown, expected 1")
endif()

# The goods menu: goods 0 offered with its price, then made and counting down.
expect(goods.json button_select text "Make")
expect(goods.json !text_time_value)
shown_amount(goods.json text_price_value 1 make_price)
expect(goods-making.json !button_select)
expect(goods-making.json text_time text "Ready in")
expect(goods-making.json text_time_value text "30")
expect(goods-later.json text_time_value text "20")

# Home when it ends: the finished-goods notice, then its diary page.
expect(goods-finished.json text_title text "All done!")
expect(goods-finished.json text_message text "Your new goods are ready.")
expect(goods-finished.json button_back enabled ON)
expect(story.json title text "A new diary page")
expect(story.json text_scroll kind list)
expect(story.json button_back text "Close")
expect(home.json !shade)
expect(home.json !button_back)
expect(home.json button_cat enabled ON)

# The game data: the levels, the cat chosen, the goods made and its story
# open, the balance paid.
math(EXPR balance "${earned} - ${level_up_price} - ${adopt_price} - ${make_price}")
foreach(dump played.json saved.json)
  expect_saved(${dump} 2 catData 0 level)
  expect_saved(${dump} ON catData 1 isUnlock)
  expect_saved(${dump} 1 catData 1 level)
  expect_saved(${dump} 1 currentCatIndex)
  expect_saved(${dump} 1 goodsData 0 level)
  expect_saved(${dump} ON storyData 0 isOpen)
  expect_saved(${dump} ${balance} currentHoldProduction)
endforeach()
shown_amount(home.json text_count_num 1 board)
if(NOT board EQUAL balance)
  message(FATAL_ERROR "at the end the board shows ${board}, expected ${balance}")
endif()

# The save on disk is the game as it was sent to the background.
execute_process(COMMAND "${INSPECTOR}" save/settings.store WORKING_DIRECTORY "${WORK}"
                RESULT_VARIABLE status OUTPUT_FILE "${WORK}/store.json" ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "velune-save-inspector: exit status ${status}\n${errors}")
endif()
file(READ "${WORK}/saved.json" in_memory)
file(READ "${WORK}/store.json" on_disk)
foreach(buffer VASD VASDV2)
  string(JSON memory_buffer GET "${in_memory}" ${buffer})
  string(JSON disk_buffer GET "${on_disk}" ${buffer})
  string(JSON same EQUAL "${memory_buffer}" "${disk_buffer}")
  if(NOT same)
    message(FATAL_ERROR "the saved ${buffer} differs from the game data:\n${disk_buffer}\n---\n${memory_buffer}")
  endif()
endforeach()
