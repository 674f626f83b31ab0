# Fails when a target links a library of a layer above its own, or one of a
# folder that is no layer of the product (a tool, a benchmark, the fuzzing
# support): the table of layers (Layers.cmake) holds for links as it does for
# includes. A target counts in the folder that defines it (tools/sound-meter
# is in tools, tests/model/infint_gmp in tests/model); a target in a folder
# the table does not name (most tests) is listed, not checked.
#   cmake -DLINKS=<file of velune_write_layer_links> -P CheckLinks.cmake
# (or included at the end of a project, with LINKS set).

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/Layers.cmake")

if(NOT EXISTS "${LINKS}")
  message(FATAL_ERROR "no list of the targets' links at '${LINKS}': configure the project first")
endif()
file(STRINGS "${LINKS}" lines)
if(NOT lines)
  message(FATAL_ERROR "${LINKS} lists no target")
endif()

set(problems "")
set(checked 0)
set(links 0)
set(unchecked "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^([^|]+)\\|([^|]*)\\|(.*)$")
    message(FATAL_ERROR "${LINKS}: not a target's line: ${line}")
  endif()
  set(target "${CMAKE_MATCH_1}")
  set(target_dir "${CMAKE_MATCH_2}")
  string(REPLACE "," ";" target_links "${CMAKE_MATCH_3}")
  layer_folder_of("${target_dir}" folder)
  if(folder STREQUAL "")
    list(APPEND unchecked "${target_dir}/")
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  layer_own_name("${folder}" own)
  set(allowed ${uses_${folder}} "${own}")
  foreach(link ${target_links})
    math(EXPR links "${links} + 1")
    string(REGEX REPLACE "=.*" "" library "${link}")
    string(REGEX REPLACE "^[^=]*=" "" library_dir "${link}")
    # The library's layer by the same names as the includes: a folder of
    # the table by its own name, any other by its path.
    layer_folder_of("${library_dir}" library_folder)
    if(library_folder STREQUAL "")
      set(layer "${library_dir}")
    else()
      layer_own_name("${library_folder}" layer)
    endif()
    if(NOT layer IN_LIST allowed)
      layer_shown_uses("${folder}" "itself" shown_allowed)
      list(APPEND problems "${target_dir}: ${target} links ${library} (${layer}), but ${folder} may use only ${shown_allowed}")
    endif()
  endforeach()
endforeach()

if(problems)
  list(SORT problems)
  list(JOIN problems "\n" shown)
  # One unwrapped line per link.
  message(NOTICE "${shown}\n")
  message(FATAL_ERROR "A target links a library of a layer above it or beside it (see docs/decisions.md).")
endif()
set(outside "")
if(unchecked)
  list(REMOVE_DUPLICATES unchecked)
  list(JOIN unchecked ", " outside)
  set(outside " (not in the table: ${outside})")
endif()
message(STATUS "layers: ${checked} targets, ${links} links within the project, every link points down${outside}")
