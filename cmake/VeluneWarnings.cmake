# Warnings are errors in our own code; third-party headers are included as
# system headers and stay quiet.
function(velune_warnings target)
  target_compile_options(${target} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
    -Wimplicit-fallthrough -Werror
    # False alarms of GCC 12 in optimised builds, both fixed in later
    # releases: std::string concatenation reported as overlapping copies
    # (GCC bug 105329), and never-read members of std::variant and
    # std::optional reported as uninitialised.
    $<$<AND:$<CXX_COMPILER_ID:GNU>,$<VERSION_LESS:$<CXX_COMPILER_VERSION>,13>>:-Wno-restrict>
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
