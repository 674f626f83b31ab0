# Fails when a folder includes a header of a layer above it. Every quoted
# include of every source in the folders below is checked against what its
# folder may use; a quoted include without a folder must name a file beside
# the includer (in tools/ and the tools' tests, beside any tool), so no
# layer reaches another through an include path.
#   cmake -DROOT=<source tree> -P CheckLayers.cmake
#
# An angle-bracket include that names a header of the project by its
# layer's folder (<ui/MainUILayer.h>) is checked as a quoted one would be;
# the others (std, SDL, gtest, ...) are not the project's.
#
# The table of what each folder may use is Layers.cmake; CheckLinks.cmake
# holds the targets' link libraries against the same table.

cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/Layers.cmake")

# The first folders of every layer's own name (engine, ui, model, host, ...):
# an angle-bracket include that starts with one of them is the project's.
set(project_roots "")
foreach(folder ${layer_folders})
  layer_own_name("${folder}" own)
  string(REGEX REPLACE "/.*" "" root "${own}")
  list(APPEND project_roots "${root}")
endforeach()
list(REMOVE_DUPLICATES project_roots)

set(problems "")
set(checked 0)
foreach(folder ${layer_folders})
  # Besides the folders below, a folder's own headers: engine/core/X.h in
  # engine/core, model/X.h in src/model (and in tests/model), host/X.h in host.
  layer_own_name("${folder}" own)
  layer_shown_uses("${folder}" "its own headers" shown_allowed)
  set(allowed ${uses_${folder}} "${own}")
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source ${sources})
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    if(NOT lines)
      continue()
    endif()
    # Line numbers: only for files that hold an include, read once more.
    file(STRINGS "${source}" all_lines)
    file(RELATIVE_PATH shown "${ROOT}" "${source}")
    get_filename_component(source_dir "${source}" DIRECTORY)
    set(number 0)
    foreach(line IN LISTS all_lines)
      math(EXPR number "${number} + 1")
      if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        set(header "${CMAKE_MATCH_1}")
      elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^/>]+)/[^>]*>" AND CMAKE_MATCH_1 IN_LIST project_roots)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>.*" "\\1" header "${line}")
      else()
        continue()
      endif()
      if(NOT header MATCHES "/")
        # The tools are one layer: a tool may use another tool's library
        # (sound-synth measures with sound-meter) by its bare header name,
        # and so do the tools' tests.
        set(beside_tool FALSE)
        if(folder STREQUAL "tools" OR folder STREQUAL "tests/tools")
          file(GLOB beside_tool "${ROOT}/tools/*/${header}")
        endif()
        if(NOT EXISTS "${source_dir}/${header}" AND NOT beside_tool)
          string(APPEND problems "${shown}:${number}: includes \"${header}\", which is not beside it: "
                                 "name the header with its layer's folder\n")
        endif()
        continue()
      endif()
      set(permitted FALSE)
      foreach(prefix ${allowed})
        string(LENGTH "${prefix}/" length)
        string(SUBSTRING "${header}" 0 ${length} start)
        if(start STREQUAL "${prefix}/")
          set(permitted TRUE)
          break()
        endif()
      endforeach()
      if(NOT permitted)
        string(APPEND problems "${shown}:${number}: includes \"${header}\", but ${folder} may use only ${shown_allowed}\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(problems)
  # One unwrapped line per include, so editors can jump to file:line.
  message(NOTICE "${problems}")
  message(FATAL_ERROR "A layer includes a header of a layer above it or beside it (see docs/decisions.md).")
endif()
message(STATUS "layers: ${checked} files, every include points down")
