# Lays out the runnable game in ${GEARHAVEN_RUN_DIR}: plain files copied from data/,
# one zip archive per folder data/Resources/<Name>/ (merged with the generated files of
# ${GEARHAVEN_GEN_DIR}/Resources/<Name>/), and the compiled game-logic script.
find_program(LUAC_EXECUTABLE NAMES luac5.1 REQUIRED)

# Generators register their targets in this global property (see tools/CMakeLists.txt).
get_property(GH_GENERATOR_TARGETS GLOBAL PROPERTY GEARHAVEN_GENERATORS)

add_custom_target(gamedata ALL
  COMMAND ${CMAKE_COMMAND}
    -DDATA_DIR=${CMAKE_SOURCE_DIR}/data
    -DGEN_DIR=${GEARHAVEN_GEN_DIR}
    -DRUN_DIR=${GEARHAVEN_RUN_DIR}
    -DSTAGE_DIR=${CMAKE_BINARY_DIR}/stage
    -DLUAC=${LUAC_EXECUTABLE}
    -P ${CMAKE_SOURCE_DIR}/cmake/PackData.cmake
  COMMAND $<TARGET_FILE:install_manifest> ${GEARHAVEN_RUN_DIR}
  COMMENT "Laying out the game data"
  VERBATIM)
if(GH_GENERATOR_TARGETS)
  add_dependencies(gamedata ${GH_GENERATOR_TARGETS})
endif()
add_dependencies(gamedata install_manifest)
add_dependencies(gearhaven gamedata)
