# The ci preset runs the tests of CI's scripts (label ci), and the test
# preset, a contributor's loop, none of them: lists what ctest --preset ci
# and ctest --preset test would run from the source folder, and fails on
# each test labelled ci in the build that the first leaves out or the
# second takes.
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
tests(in_ci --preset ci)
tests(in_test --preset test)
if(NOT labelled)
  message(FATAL_ERROR "the build registers no test labelled ci")
endif()
set(wrong "")
foreach(test IN LISTS labelled)
  if(NOT test IN_LIST in_ci)
    string(APPEND wrong "  ctest --preset ci leaves out ${test}\n")
  endif()
  if(test IN_LIST in_test)
    string(APPEND wrong "  ctest --preset test runs ${test}\n")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "the tests of CI's scripts run in the ci preset "
          "alone, which .ci/run calls (CMakePresets.json, the filters):\n"
          "${wrong}")
endif()
