# The table of layers: what each folder may use besides itself. Read by the
# include check (CheckLayers.cmake) and the link check (CheckLinks.cmake).
#
# The order is the one of docs/decisions.md: host -> src -> engine; in src,
# app -> ui -> room -> model -> common -> platform, util beside the scene
# layers; model, common and platform use engine/base only; tools are used by
# nothing of the game or the host. The benchmarks, the fuzz targets and the
# tests' support headers sit on top of the product: they may use any of it,
# and nothing of it uses them.
#
# A folder's own name is its path without "src/" or "tests/" (engine/core,
# model, host, tools, support), as its headers are included and as the
# folders below name it.

set(engine_below_scene "engine/base")
set(engine_all "engine/base;engine/core;engine/render;engine/ui;engine/layout;engine/audio")
set(game_all "app;util;ui;room;model;common;platform")

set(layer_folders engine/base engine/core engine/render engine/ui engine/layout engine/audio
                  src/platform src/common src/model src/util src/room src/ui src/app host tools
                  bench fuzz tests/support
                  tests/engine/base tests/engine/core tests/engine/render tests/engine/ui
                  tests/engine/layout tests/engine/audio tests/platform tests/common tests/model
                  tests/util tests/room tests/app tests/tools)
set(uses_engine/base "")
set(uses_engine/core engine/base)
set(uses_engine/render engine/base engine/core)
set(uses_engine/ui engine/base engine/core engine/render)
set(uses_engine/layout engine/base engine/core engine/render engine/ui)
set(uses_engine/audio engine/base)
set(uses_src/platform ${engine_below_scene})
set(uses_src/common ${engine_below_scene} platform)
set(uses_src/model ${engine_below_scene} common platform)
set(uses_src/util ${engine_all} common platform)
set(uses_src/room ${engine_all} util model common platform)
set(uses_src/ui ${engine_all} util room model common platform)
set(uses_src/app ${engine_all} util ui room model common platform)
set(uses_host ${engine_all} ${game_all})
# A tool that plays the game in-process (velune-autoplay) links the host as
# the game's own main does; nothing of the host uses a tool.
set(uses_tools ${engine_all} ${game_all} host)
set(uses_tests/support ${engine_all} ${game_all} host)
set(uses_bench ${engine_all} ${game_all} host support)
set(uses_fuzz ${engine_all} ${game_all} host)
# The tests of a layer use it, what it may use and the tests' support; the
# tests of the layers without a screen thus stay without one too. (The main
# UI's tests play inside the game scene, the host's compare with the save
# inspector: tests/ui and tests/host are not in the table.)
set(uses_tests/engine/base support)
foreach(engine_folder core render ui layout audio)
  set(uses_tests/engine/${engine_folder} ${uses_engine/${engine_folder}} support)
endforeach()
set(uses_tests/util ${uses_src/util} support)
set(uses_tests/room ${uses_src/room} support)
set(uses_tests/app ${uses_src/app} support)
set(uses_tests/tools ${uses_tools} support)
set(uses_tests/platform ${uses_src/platform} support)
set(uses_tests/common ${uses_src/common} support)
set(uses_tests/model ${uses_src/model} support)

# The folder's own name: engine/core, model (src/model, tests/model), host.
function(layer_own_name folder out)
  string(REGEX REPLACE "^(src|tests)/" "" own "${folder}")
  set(${out} "${own}" PARENT_SCOPE)
endfunction()

# What a folder may use, for messages: "engine/base, common, platform", or
# `none` when it uses nothing else.
function(layer_shown_uses folder none out)
  list(JOIN uses_${folder} ", " shown)
  if(shown STREQUAL "")
    set(shown "${none}")
  endif()
  set(${out} "${shown}" PARENT_SCOPE)
endfunction()

# The table's folder holding `path` (relative to the source tree): the
# longest one that is `path` or a parent of it; empty when none is.
function(layer_folder_of path out)
  set(best "")
  foreach(folder ${layer_folders})
    string(FIND "${path}/" "${folder}/" at)
    string(LENGTH "${folder}" length)
    string(LENGTH "${best}" best_length)
    if(at EQUAL 0 AND length GREATER best_length)
      set(best "${folder}")
    endif()
  endforeach()
  set(${out} "${best}" PARENT_SCOPE)
endfunction()
