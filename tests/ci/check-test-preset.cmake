# The ci preset runs the tests of CI's scripts (label ci), and the test
# preset, a contributor's loop, none of them: lists what ctest --preset ci
# and ctest --preset test would run from the source folder, and fails on
# each test labelled ci in the build that the first leaves out or the
# second takes.
#
#   cmake -DCTEST=<ctest> -DSOURCE_DIR=<source> -DBUILD_DIR=<its build>
#         -P check-test-preset.cmake

cmake_policy(VERSION 3.25)
include(${SOURCE_DIR}/tests/support/script-functions.cmake)
listed_tests(labelled ${SOURCE_DIR} ${CTEST} --test-dir ${BUILD_DIR} -L "^ci$")
listed_tests(in_ci ${SOURCE_DIR} ${CTEST} --preset ci)
listed_tests(in_test ${SOURCE_DIR} ${CTEST} --preset test)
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
