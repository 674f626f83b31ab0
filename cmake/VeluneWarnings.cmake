# Warnings are errors in our own code; third-party headers are included as
# system headers and stay quiet.
function(velune_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wimplicit-fallthrough -Werror
    # GCC 12 at -O3 reports uninitialised members inside std::variant and
    # std::optional that are never read (false positives).
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-maybe-uninitialized>)
endfunction()

# Adds every subfolder of DIR that has a CMakeLists.txt, in the order given.
macro(velune_add_existing_subdirectories)
  foreach(sub ${ARGN})
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${sub}/CMakeLists.txt")
      add_subdirectory(${sub})
    endif()
  endforeach()
endmacro()
