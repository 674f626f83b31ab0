# Build rules that turn content sources into files of the data folder.
# Every rule adds its outputs to VELUNE_CONTENT_OUTPUTS, which the
# velune_content target builds; each output is rebuilt only when one of its
# sources (or the tool that makes it) changes.

find_package(Python3 COMPONENTS Interpreter REQUIRED)
find_program(VELUNE_RSVG_CONVERT rsvg-convert REQUIRED)

set(VELUNE_DATA_DIR "${PROJECT_BINARY_DIR}/data")
set(VELUNE_CONTENT_WORK_DIR "${PROJECT_BINARY_DIR}/content")
set_property(GLOBAL PROPERTY VELUNE_CONTENT_OUTPUTS "")

function(velune_content_output path)
  set_property(GLOBAL APPEND PROPERTY VELUNE_CONTENT_OUTPUTS "${path}")
endfunction()

# A file copied as it is: velune_copy_content(SOURCE data/relative/path)
function(velune_copy_content source name)
  set(out "${VELUNE_DATA_DIR}/${name}")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E copy "${source}" "${out}"
    DEPENDS "${source}"
    COMMENT "Copying ${name}" VERBATIM)
  velune_content_output("${out}")
endfunction()

# One SVG rendered at its own size: velune_render_svg(SVG PNG)
function(velune_render_svg svg png)
  get_filename_component(dir "${png}" DIRECTORY)
  add_custom_command(OUTPUT "${png}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
    COMMAND "${VELUNE_RSVG_CONVERT}" --format=png --output "${png}" "${svg}"
    DEPENDS "${svg}" VERBATIM)
endfunction()

# A synthesised sound: velune_synth_sound(RECIPE data/relative/name.wav [OGG]).
# The synthesiser writes the master WAV below the content work folder
# (sound-masters/, which the mix check measures); the data folder gets it as
# it is, and with OGG also encoded as Ogg Vorbis under the name with .ogg:
# music, which as WAV would be most of the browser's download (the browser's
# data carries only the Ogg edition, which the audio engine plays in place of
# a missing WAV). The synthesiser
# reports the files a recipe includes in a depfile, so the sound is remade
# when any of them changes.
find_program(VELUNE_OGGENC oggenc REQUIRED)
set(VELUNE_SOUND_MASTERS_DIR "${VELUNE_CONTENT_WORK_DIR}/sound-masters")
function(velune_synth_sound recipe name)
  cmake_parse_arguments(arg "OGG" "" "" ${ARGN})
  set(master "${VELUNE_SOUND_MASTERS_DIR}/${name}")
  get_filename_component(dir "${master}" DIRECTORY)
  string(MAKE_C_IDENTIFIER "${name}" depname)
  set(depfile "${VELUNE_CONTENT_WORK_DIR}/deps/${depname}.d")
  add_custom_command(OUTPUT "${master}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}" "${VELUNE_CONTENT_WORK_DIR}/deps"
    COMMAND sound-synth "${recipe}" "${master}" "${depfile}"
    DEPENDS "${recipe}" sound-synth
    DEPFILE "${depfile}"
    COMMENT "Synthesising ${name}" VERBATIM)
  if(arg_OGG)
    string(REGEX REPLACE "\\.wav$" ".ogg" ogg_name "${name}")
    set(out "${VELUNE_DATA_DIR}/${ogg_name}")
    get_filename_component(out_dir "${out}" DIRECTORY)
    # Quality 4 (about 128 kbit/s): the soft pads and bells keep their air.
    add_custom_command(OUTPUT "${out}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${out_dir}"
      COMMAND "${VELUNE_OGGENC}" --quiet --quality=4 --output=${out} "${master}"
      DEPENDS "${master}"
      COMMENT "Encoding ${ogg_name}" VERBATIM)
    velune_content_output("${out}")
  endif()
  set(out "${VELUNE_DATA_DIR}/${name}")
  add_custom_command(OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -E copy "${master}" "${out}"
    DEPENDS "${master}" VERBATIM)
  velune_content_output("${out}")
endfunction()

# Every recipe of a folder, to data/<folder>/<name>.wav (and .ogg with OGG).
function(velune_synth_folder folder)
  file(GLOB recipes CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.recipe")
  foreach(recipe ${recipes})
    get_filename_component(stem "${recipe}" NAME_WE)
    velune_synth_sound("${recipe}" "${folder}/${stem}.wav" ${ARGN})
  endforeach()
endfunction()

# An atlas packed from PNG frames:
# velune_pack_atlas(data/relative/sprites.plist FRAMES png...)
# The texture is the .png beside the .plist.
function(velune_pack_atlas name)
  cmake_parse_arguments(arg "" "" "FRAMES" ${ARGN})
  set(plist "${VELUNE_DATA_DIR}/${name}")
  string(REGEX REPLACE "\\.plist$" ".png" texture "${plist}")
  get_filename_component(dir "${plist}" DIRECTORY)
  add_custom_command(OUTPUT "${plist}" "${texture}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${dir}"
    COMMAND atlas-packer "${plist}" ${arg_FRAMES}
    DEPENDS ${arg_FRAMES} atlas-packer
    COMMENT "Packing ${name}" VERBATIM)
  velune_content_output("${plist}")
  velune_content_output("${texture}")
endfunction()

# Content drawn by a script: velune_drawn_content(SCRIPT [DEPENDS file...])
# `SCRIPT --list` prints the data names it makes, one a line; `SCRIPT DIR`
# writes them below DIR, a picture "x/y.png" as its SVG "x/y.svg" and any
# other file as it is. Pictures are rendered into the data folder, other
# files copied. The list is taken when CMake configures, again whenever the
# script changes.
function(velune_drawn_content script)
  cmake_parse_arguments(arg "" "" "DEPENDS" ${ARGN})
  get_filename_component(stem "${script}" NAME_WE)
  set(work "${VELUNE_CONTENT_WORK_DIR}/${stem}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${script}" ${arg_DEPENDS})
  execute_process(COMMAND "${Python3_EXECUTABLE}" -B "${script}" --list
    OUTPUT_VARIABLE listing RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${script} --list failed")
  endif()
  string(REGEX REPLACE "\n$" "" listing "${listing}")
  string(REPLACE "\n" ";" names "${listing}")
  set(written "")
  foreach(name ${names})
    if(name MATCHES "\\.png$")
      string(REGEX REPLACE "\\.png$" ".svg" svg "${work}/${name}")
      list(APPEND written "${svg}")
      velune_render_svg("${svg}" "${VELUNE_DATA_DIR}/${name}")
      velune_content_output("${VELUNE_DATA_DIR}/${name}")
    else()
      list(APPEND written "${work}/${name}")
      velune_copy_content("${work}/${name}" "${name}")
    endif()
  endforeach()
  add_custom_command(OUTPUT ${written}
    COMMAND Python3::Interpreter -B "${script}" "${work}"
    DEPENDS "${script}" ${arg_DEPENDS}
    COMMENT "Drawing ${stem}" VERBATIM)
endfunction()

# Every file below a source folder, copied to the same place in the data
# folder: velune_copy_folder(cs)
function(velune_copy_folder folder)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}"
    "${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*")
  foreach(file ${files})
    velune_copy_content("${CMAKE_CURRENT_SOURCE_DIR}/${file}" "${file}")
  endforeach()
endfunction()
