# "LP3KValueTable.csv" of the program folder: the frequency-factor tables of the
# log-Pearson type III fit, written at build time by gen/LP3KValueTable.cpp in the
# layout of outside/skewfit/SkewfitTable.h.
add_executable(rainmere_lp3table gen/LP3KValueTable.cpp)
set_target_properties(rainmere_lp3table PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)
target_include_directories(rainmere_lp3table PRIVATE ${PROJECT_SOURCE_DIR}/outside/skewfit)

add_custom_command(
  OUTPUT ${RAINMERE_PROGRAM_DIR}/LP3KValueTable.csv
  COMMAND rainmere_lp3table ${RAINMERE_PROGRAM_DIR}/LP3KValueTable.csv
  DEPENDS rainmere_lp3table
  COMMENT "Generating the frequency-factor table LP3KValueTable.csv"
  VERBATIM)
add_custom_target(rainmere_lp3_table ALL DEPENDS ${RAINMERE_PROGRAM_DIR}/LP3KValueTable.csv)
rainmere_program_files(rainmere_lp3_table)
