# Whether building the program's targets alone makes everything its folder holds: each file
# that the build put into the program folder (the libraries of LIB/ and the files beside
# them; the test executables aside) must be among what the build tool makes for each of
# TARGETS, and so no test library may lie in LIB/.
#   cmake -DNINJA=ninja -DBUILD_DIR=build -DPROGRAM_DIR=build/bin "-DTARGETS=Rainmere;AppTest" -P ProgramFolderCheck.cmake
cmake_minimum_required(VERSION 3.25)
file(GLOB held LIST_DIRECTORIES false
  ${PROGRAM_DIR}/LIB/* ${PROGRAM_DIR}/help/* ${PROGRAM_DIR}/maps/*
  ${PROGRAM_DIR}/*.mdb ${PROGRAM_DIR}/*.txt ${PROGRAM_DIR}/*.csv)
if(NOT held)
  message(FATAL_ERROR "The program folder ${PROGRAM_DIR} holds nothing: build the program first")
endif()
set(failed FALSE)
foreach(target ${TARGETS})
  # Every file the target's build reaches, as the labels of Ninja's graph of it.
  execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t graph ${target}
    OUTPUT_VARIABLE graph RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${NINJA} -t graph ${target} failed (${rc})")
  endif()
  string(REGEX MATCHALL "label=\"[^\"]*\"" labels "${graph}")
  set(made)
  foreach(label ${labels})
    string(REGEX REPLACE "^label=\"(.*)\"$" "\\1" path "${label}")
    get_filename_component(path ${path} ABSOLUTE BASE_DIR ${BUILD_DIR})
    list(APPEND made ${path})
  endforeach()
  foreach(file ${held})
    get_filename_component(file ${file} ABSOLUTE)
    if(NOT file IN_LIST made)
      message(SEND_ERROR "${target} does not make ${file}, which the program folder holds")
      set(failed TRUE)
    endif()
  endforeach()
endforeach()
if(failed)
  message(FATAL_ERROR "Build the program's files with its targets (rainmere_program_files) and keep test libraries out of LIB/ (rainmere_runtime_library FOLDER)")
endif()
