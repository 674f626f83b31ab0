# velune_write_layer_links(<file>): every target the project built so far,
# one line each, with the libraries of the project it links:
#   <target>|<its folder>|<library as written>=<library's folder>,...
# Folders are relative to the project's source tree; libraries from outside
# (imported targets such as SDL2::SDL2, plain names such as m) are left out.
# Call it once every folder is added (a deferred call at the end of the top
# folder); CheckLinks.cmake holds the file against the table of layers.

# The folders of the source tree, top first.
function(velune_layer_directories dir out)
  set(all "${dir}")
  get_property(subdirectories DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(subdirectory ${subdirectories})
    velune_layer_directories("${subdirectory}" below)
    list(APPEND all ${below})
  endforeach()
  set(${out} ${all} PARENT_SCOPE)
endfunction()

# The targets of the project that a link item names. A private link of a
# static library reaches its interface as $<LINK_ONLY:...>; any other
# expression is searched for target names; the ::@ markers of a link given
# in another folder name nothing.
function(velune_layer_link_targets item out)
  set(found "")
  if(item MATCHES "^::@")
    # nothing
  elseif(item MATCHES "\\$<")
    string(REGEX MATCHALL "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)?" words "${item}")
    foreach(word ${words})
      if(TARGET "${word}")
        list(APPEND found "${word}")
      endif()
    endforeach()
  elseif(TARGET "${item}")
    set(found "${item}")
  endif()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(velune_write_layer_links file)
  velune_layer_directories("${PROJECT_SOURCE_DIR}" directories)
  set(lines "")
  foreach(dir ${directories})
    get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
    file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${dir}")
    foreach(target ${targets})
      get_target_property(type ${target} TYPE)
      if(NOT type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|INTERFACE_LIBRARY|EXECUTABLE)$")
        continue()
      endif()
      set(items "")
      foreach(property LINK_LIBRARIES INTERFACE_LINK_LIBRARIES)
        get_target_property(values ${target} ${property})
        if(values)
          list(APPEND items ${values})
        endif()
      endforeach()
      set(links "")
      foreach(item ${items})
        velune_layer_link_targets("${item}" named)
        foreach(library ${named})
          get_target_property(real ${library} ALIASED_TARGET)
          if(NOT real)
            set(real ${library})
          endif()
          get_target_property(imported ${real} IMPORTED)
          if(imported)
            continue()
          endif()
          get_target_property(library_dir ${real} SOURCE_DIR)
          file(RELATIVE_PATH library_folder "${PROJECT_SOURCE_DIR}" "${library_dir}")
          list(APPEND links "${library}=${library_folder}")
        endforeach()
      endforeach()
      list(REMOVE_DUPLICATES links)
      list(JOIN links "," joined)
      string(APPEND lines "${target}|${folder}|${joined}\n")
    endforeach()
  endforeach()
  file(WRITE "${file}" "${lines}")
endfunction()
