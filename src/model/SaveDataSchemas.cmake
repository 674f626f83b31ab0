# Save data schemas: flatc turns each .fbs into a header in the build tree,
# included as "model/<name>_generated.h". Included from this folder's
# CMakeLists.txt after velune_model is defined.
find_package(FlatBuffers CONFIG REQUIRED)

set(savedata_schemas savedata savedata_v2)
set(savedata_generated_dir "${CMAKE_CURRENT_BINARY_DIR}/generated")
set(savedata_headers)
foreach(schema ${savedata_schemas})
  set(source "${CMAKE_CURRENT_SOURCE_DIR}/${schema}.fbs")
  set(header "${savedata_generated_dir}/model/${schema}_generated.h")
  add_custom_command(
    OUTPUT "${header}"
    # --no-warnings: flatc asks for snake_case names; ours are the game's
    # camelCase field names and are part of the schema.
    COMMAND flatbuffers::flatc --cpp --no-warnings -o "${savedata_generated_dir}/model" "${source}"
    DEPENDS "${source}" flatbuffers::flatc
    COMMENT "Generating the ${schema} save data schema"
    VERBATIM)
  list(APPEND savedata_headers "${header}")
endforeach()

add_custom_target(velune_savedata_schemas DEPENDS ${savedata_headers})
add_dependencies(velune_model velune_savedata_schemas)
target_sources(velune_model PRIVATE ${savedata_headers})
target_include_directories(velune_model SYSTEM PUBLIC "${savedata_generated_dir}")
target_link_libraries(velune_model PUBLIC flatbuffers::flatbuffers)

# The layout checks name the generated structs' private members in offsetof.
set_source_files_properties(SaveDataLayout.cpp PROPERTIES COMPILE_OPTIONS -fno-access-control)
