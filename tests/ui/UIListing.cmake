# Checks on the `ui` listings a headless script writes into ${WORK}, for the
# end-to-end runners that include this file.
#   -DVELUNE=<exe> -DDATA=<data dir> -DSCRIPT=<file> -DWORK=<dir>

# Plays SCRIPT on the built game in a fresh WORK, the save in WORK/save.
function(play_script)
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
endfunction()

# The JSON object of the `nth` (from 1) listed node called `name`, or "" when
# there are fewer.
function(find_node listing name nth out)
  set(${out} "" PARENT_SCOPE)
  string(JSON count LENGTH "${listing}")
  if(count EQUAL 0)
    return()
  endif()
  math(EXPR last "${count} - 1")
  set(seen 0)
  foreach(i RANGE ${last})
    string(JSON node_name GET "${listing}" ${i} name)
    if(node_name STREQUAL name)
      math(EXPR seen "${seen} + 1")
      if(seen EQUAL nth)
        string(JSON node GET "${listing}" ${i})
        set(${out} "${node}" PARENT_SCOPE)
        return()
      endif()
    endif()
  endforeach()
endfunction()

# How many listed nodes are called `name`.
function(count_nodes file name out)
  file(READ "${WORK}/${file}" listing)
  string(JSON count LENGTH "${listing}")
  set(seen 0)
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON node_name GET "${listing}" ${i} name)
      if(node_name STREQUAL name)
        math(EXPR seen "${seen} + 1")
      endif()
    endforeach()
  endif()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# expect(FILE NAME [FIELD VALUE]): NAME is listed in FILE (and its FIELD is VALUE);
# expect(FILE !NAME): it is not. NAME#N is the N-th node of that name.
function(expect file name)
  file(READ "${WORK}/${file}" listing)
  string(REGEX REPLACE "^!" "" bare "${name}")
  set(nth 1)
  if(bare MATCHES "^(.*)#([0-9]+)$")
    set(bare "${CMAKE_MATCH_1}")
    set(nth "${CMAKE_MATCH_2}")
  endif()
  find_node("${listing}" "${bare}" ${nth} node)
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

# The text of the N-th node called `name` in FILE, as a number (thousands
# separators dropped).
function(shown_amount file name nth out)
  file(READ "${WORK}/${file}" listing)
  find_node("${listing}" "${name}" ${nth} node)
  if(node STREQUAL "")
    message(FATAL_ERROR "${file}: no shown ${name} #${nth}:\n${listing}")
  endif()
  string(JSON text GET "${node}" text)
  string(REPLACE "," "" amount "${text}")
  if(NOT amount MATCHES "^[0-9]+$")
    message(FATAL_ERROR "${file}: ${name} #${nth} shows \"${text}\", not an amount")
  endif()
  set(${out} ${amount} PARENT_SCOPE)
endfunction()
