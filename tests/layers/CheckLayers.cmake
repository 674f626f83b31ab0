# Fails when a folder includes a header of a layer above it. Every quoted
# include of every source in the folders below is checked against what its
# folder may use; a quoted include without a folder must name a file beside
# the includer (in tools/, beside any tool), so no layer reaches another
# through an include path.
#   cmake -DROOT=<source tree> -P CheckLayers.cmake
#
# The order is the one of docs/decisions.md: host -> src -> engine; in src,
# app -> ui -> room -> model -> common -> platform, util beside the scene
# layers; model, common and platform use engine/base only; tools are used by
# nothing of the game. Angle-bracket includes (std, SDL, ...) are not checked.

cmake_minimum_required(VERSION 3.25)

set(engine_below_scene "engine/base")
set(engine_all "engine/base;engine/core;engine/render;engine/ui;engine/layout;engine/audio")

# What each folder may include besides its own headers.
set(folders engine/base engine/core engine/render engine/ui engine/layout engine/audio
            src/platform src/common src/model src/util src/room src/ui src/app host tools
            tests/engine/base tests/platform tests/common tests/model)
set(uses_engine/base "")
set(uses_engine/core engine/base)
set(uses_engine/render engine/base engine/core)
set(uses_engine/ui engine/base engine/core engine/render)
set(uses_engine/layout engine/base engine/core engine/render engine/ui)
set(uses_engine/audio engine/base)
set(uses_src/platform ${engine_below_scene})
set(uses_src/common ${engine_below_scene} platform)
set(uses_src/model ${engine_below_scene} common platform)
set(uses_src/util ${engine_all} model common platform)
set(uses_src/room ${engine_all} util model common platform)
set(uses_src/ui ${engine_all} util room model common platform)
set(uses_src/app ${engine_all} util ui room model common platform)
set(uses_host ${engine_all} app util ui room model common platform)
set(uses_tools ${engine_all} app util ui room model common platform)
# The tests of the layers without a screen stay without one too (their
# support headers are the fake host, log capture and temporary folders).
set(uses_tests/engine/base support)
set(uses_tests/platform ${uses_src/platform} support)
set(uses_tests/common ${uses_src/common} support)
set(uses_tests/model ${uses_src/model} support)

set(problems "")
set(checked 0)
foreach(folder ${folders})
  set(allowed ${uses_${folder}})
  # A folder's own headers: engine/core/X.h in engine/core, model/X.h in
  # src/model (and in tests/model), host/X.h in host.
  string(REGEX REPLACE "^(src|tests)/" "" own "${folder}")
  list(JOIN allowed ", " shown_allowed)
  if(shown_allowed STREQUAL "")
    set(shown_allowed "its own headers")
  endif()
  list(APPEND allowed "${own}")
  file(GLOB_RECURSE sources "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(source ${sources})
    math(EXPR checked "${checked} + 1")
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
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
      if(NOT line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
        continue()
      endif()
      set(header "${CMAKE_MATCH_1}")
      if(NOT header MATCHES "/")
        # The tools are one layer: a tool may use another tool's library
        # (sound-synth measures with sound-meter) by its bare header name.
        set(beside_tool FALSE)
        if(folder STREQUAL "tools")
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
