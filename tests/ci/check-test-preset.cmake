# The test preset runs the tests of CI's scripts (label ci), which no other
# preset and no package build runs: its filter must leave them in. Lists
# what ctest --preset test would run from the source folder, and fails on
# each test labelled ci in the build that it leaves out.
#
#   cmake -DCTEST=<ctest> -DSOURCE_DIR=<source> -DBUILD_DIR=<its build>
#         -P check-test-preset.cmake

cmake_policy(VERSION 3.25)
# tests(<variable> <ctest arguments>...): the names of the tests that ctest
# lists with those arguments.
function(tests variable)
  execute_process(
    COMMAND ${CTEST} -N ${ARGN} WORKING_DIRECTORY ${SOURCE_DIR}
    OUTPUT_VARIABLE listed ERROR_VARIABLE listed RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest -N ${ARGN} ended with ${status}:\n${listed}")
  endif()
  string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" names "${listed}")
  list(TRANSFORM names REPLACE "^Test +#[0-9]+: " "")
  set(${variable} "${names}" PARENT_SCOPE)
endfunction()
tests(labelled --test-dir ${BUILD_DIR} -L "^ci$")
tests(run --preset test)
if(NOT labelled)
  message(FATAL_ERROR "the build registers no test labelled ci")
endif()
set(left_out "")
foreach(test IN LISTS labelled)
  if(NOT test IN_LIST run)
    string(APPEND left_out "  ${test}\n")
  endif()
endforeach()
if(left_out)
  message(FATAL_ERROR "ctest --preset test leaves out tests of CI's "
          "scripts, which no other preset runs (CMakePresets.json, its "
          "filter):\n${left_out}")
endif()
