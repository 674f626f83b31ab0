# Plays headless/room.script on the built game (with the test room's layouts
# laid over the data folder when FIXTURES is given), then checks the saved game against the rules:
# both sweeps gathered everything, so the balance, the total and the best are
# the tap value times the tap hairballs plus, for an hour away (120 periods x
# 5/9 = 66 hairballs), 66 times 8/10 of the automatic value.
#   -DVELUNE=<exe> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir> [-DFIXTURES=<dir>]
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(data "${DATA}")
if(DEFINED FIXTURES)
  set(data "${WORK}/data")
  file(COPY "${DATA}/" DESTINATION "${data}")
  file(COPY "${FIXTURES}/cs" "${FIXTURES}/text" "${FIXTURES}/setting" DESTINATION "${data}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../support/PlayHeadlessScript.cmake")
play_headless_script(DATA "${data}" ERRORS errors)
if(NOT EXISTS "${WORK}/room.png")
  message(FATAL_ERROR "no screenshot:\n${errors}")
endif()

function(read_dump file prefix)
  file(READ "${WORK}/${file}" json)
  foreach(field tapCount tapProduction totalProduction bestHoldProduction tapPointPerOne autoPointPerOne)
    string(JSON value GET "${json}" VASD data recordData ${field})
    set(${prefix}_${field} ${value} PARENT_SCOPE)
  endforeach()
  foreach(field currentHoldProduction hairballNum)
    string(JSON value GET "${json}" VASD data ${field})
    set(${prefix}_${field} ${value} PARENT_SCOPE)
  endforeach()
  string(JSON value GET "${json}" VASD data gameRulesData tapHairballNum)
  set(${prefix}_tapHairballNum ${value} PARENT_SCOPE)
endfunction()

function(expect what actual expected)
  if(NOT "${actual}" STREQUAL "${expected}")
    message(FATAL_ERROR "${what}: ${actual}, expected ${expected}")
  endif()
endfunction()

# The return after an hour brought its card, with the 66 hairballs.
file(READ "${WORK}/away.json" away)
string(FIND "${away}" "\"text_away_hairballs\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "away.json: no card of the return:\n${away}")
endif()
string(FIND "${away}" "66" at)
if(at EQUAL -1)
  message(FATAL_ERROR "away.json: the card does not tell of the 66 hairballs:\n${away}")
endif()

read_dump(final.json final)
expect("taps counted" "${final_tapCount}" 30)
expect("hairballs left after the sweeps" "${final_hairballNum}" 0)
# Every tap hairball carries the tap value: 30 taps take 60 to 120 from the stock.
math(EXPR tapHairballs "${final_tapProduction} / ${final_tapPointPerOne}")
math(EXPR tapPaid "${tapHairballs} * ${final_tapPointPerOne}")
expect("tap production in whole tap hairballs" "${final_tapProduction}" ${tapPaid})
if(tapHairballs LESS 60 OR tapHairballs GREATER 120)
  message(FATAL_ERROR "30 taps made ${tapHairballs} hairballs")
endif()
# A cat that grooms while it is shown sheds hairballs of the tap value too
# (batches of 5 or 6); the test room's cat never grooms.
math(EXPR resumed "66 * (${final_autoPointPerOne} * 8 / 10)")
math(EXPR groomed "(${final_currentHoldProduction} - ${tapPaid} - ${resumed}) / ${final_tapPointPerOne}")
if(groomed LESS 0)
  set(groomed 0)
endif()
math(EXPR balance "${tapPaid} + ${groomed} * ${final_tapPointPerOne} + ${resumed}")
expect("balance" "${final_currentHoldProduction}" ${balance})
expect("total production" "${final_totalProduction}" ${balance})
expect("best balance" "${final_bestHoldProduction}" ${balance})
expect("tap stock refilled while away" "${final_tapHairballNum}" 200)
message(STATUS "30 taps made ${tapHairballs} hairballs, grooming ${groomed}; balance after an hour away ${balance}")
