# Helpers shared by every folder's CMakeLists.txt.

include(GoogleTest)

# Adds every direct subfolder of the current folder that has a CMakeLists.txt,
# in alphabetical order (targets may refer to each other in any order).
function(rainmere_add_subfolders)
  file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
  list(SORT children)
  foreach(child ${children})
    if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()

# Targets that make what the program folder holds (the libraries of LIB/, the reference
# files, the help): app/ makes the program and every test that starts it depend on each.
function(rainmere_program_files)
  set_property(GLOBAL APPEND PROPERTY RAINMERE_PROGRAM_FILES ${ARGN})
endfunction()

# A run-time library bound by exported name: LIB/<Name>.so beside the executable, one of
# the program folder's files. A test's own library names the folder of its test's
# executable (FOLDER) and goes to FOLDER/LIB, never into the program's.
#   rainmere_runtime_library(Storwalk SOURCES a.cpp b.cpp LIBS statcal)
function(rainmere_runtime_library name)
  cmake_parse_arguments(ARG "" "FOLDER" "SOURCES;LIBS" ${ARGN})
  add_library(${name} SHARED ${ARG_SOURCES})
  if(ARG_FOLDER)
    set(lib_dir ${ARG_FOLDER}/LIB)
  else()
    set(lib_dir ${RAINMERE_LIB_DIR})
    rainmere_program_files(${name})
  endif()
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    LIBRARY_OUTPUT_DIRECTORY ${lib_dir}
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON)
  target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  if(ARG_LIBS)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  endif()
endfunction()

# A GoogleTest executable registered with CTest. Tests run in the program folder
# with the offscreen Qt platform; each test process gets a fresh folder of its own
# (TEST_TMPDIR for testing::TempDir(), RAINMERE_TEST_ROOT, XDG_CONFIG_HOME and
# XDG_DATA_HOME below it, removed afterwards), so that parallel cases never share
# files and settings and work files never touch the user's own.
# LAUNCHER names another launcher in cmake/ (desktop-launcher.sh: a virtual X display with
# a window manager of its own for each test process).
#   rainmere_test(ModelTest SOURCES a.cpp LIBS model)
function(rainmere_test name)
  cmake_parse_arguments(ARG "" "LAUNCHER" "SOURCES;LIBS" ${ARGN})
  if(NOT ARG_LAUNCHER)
    set(ARG_LAUNCHER test-launcher.sh)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main Threads::Threads)
  # gtest_discover_tests runs the launcher for discovery and for every case.
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR
    "${PROJECT_SOURCE_DIR}/cmake/${ARG_LAUNCHER}")
  gtest_discover_tests(${name}
    WORKING_DIRECTORY ${RAINMERE_PROGRAM_DIR}
    DISCOVERY_TIMEOUT 60
    PROPERTIES LABELS ${name})
endfunction()

# A Google Benchmark executable (not run by the tests).
function(rainmere_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  if(NOT RAINMERE_BENCH)
    return()
  endif()
  add_executable(${name} ${ARG_SOURCES})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${RAINMERE_PROGRAM_DIR})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark benchmark::benchmark_main Threads::Threads)
endfunction()
