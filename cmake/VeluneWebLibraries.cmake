# The browser build's libraries, built from Debian's source packages by
# tools/web/build-libraries.sh (VELUNE_WEB_LIBS names the folder). Their
# static-only builds export names like SDL2_image::SDL2_image-static; the
# game links the plain names, so those are given here. flatc is the build
# machine's own (the same FlatBuffers version).
if(NOT VELUNE_WEB_LIBS OR NOT EXISTS "${VELUNE_WEB_LIBS}/.complete")
  message(FATAL_ERROR "the browser build needs VELUNE_WEB_LIBS, the folder tools/web/build-libraries.sh prints "
                      "(scripts/web sets it)")
endif()
list(PREPEND CMAKE_PREFIX_PATH "${VELUNE_WEB_LIBS}")
list(PREPEND CMAKE_FIND_ROOT_PATH "${VELUNE_WEB_LIBS}")

find_package(SDL2 CONFIG REQUIRED)
foreach(library SDL2_image SDL2_ttf SDL2_mixer)
  find_package(${library} CONFIG REQUIRED)
  if(NOT TARGET ${library}::${library})
    add_library(${library}::${library} ALIAS ${library}::${library}-static)
  endif()
endforeach()
find_package(tinyxml2 CONFIG REQUIRED)
find_package(FlatBuffers CONFIG REQUIRED)
if(NOT TARGET flatbuffers::flatc)
  find_program(VELUNE_HOST_FLATC flatc NO_CMAKE_FIND_ROOT_PATH REQUIRED)
  add_executable(flatbuffers::flatc IMPORTED)
  set_target_properties(flatbuffers::flatc PROPERTIES IMPORTED_LOCATION "${VELUNE_HOST_FLATC}")
endif()
