# debian/rules runs the suite in a normal build and leaves it out under
# nocheck alone, as the package test, which builds with nocheck, cannot
# see: dh's sequence for binary (DH_NO_ACT) runs the rules' own configure
# and test steps, and those steps (make -n) configure with
# LISTAS_BUILD_TESTS=ON and run ctest on the build, failing where no test
# was registered (--no-tests=error); under nocheck, OFF and no ctest. It
# must also refuse rules whose normal build turns the suite off.
#
#   cmake -DSOURCE_DIR=<source> -DWORK=<scratch> -P check-rules-run-the-suite.cmake

cmake_policy(VERSION 3.25)
include(${SOURCE_DIR}/cmake/missing-tool.cmake)
listas_need(MAKE make make)
listas_need(DH dh debhelper)

# rules_faults(<variable> <tree>): what is wrong with <tree>/debian/rules,
# one a line.
function(rules_faults variable tree)
  set(wrong "")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=DEB_BUILD_OPTIONS DH_NO_ACT=1
            ${MAKE} -s -f debian/rules binary WORKING_DIRECTORY ${tree}
    OUTPUT_VARIABLE sequence ERROR_VARIABLE sequence COMMAND_ERROR_IS_FATAL ANY)
  foreach(step IN ITEMS configure test)
    if(NOT sequence MATCHES "\n *debian/rules override_dh_auto_${step}\n")
      string(APPEND wrong "  dh's sequence runs no override_dh_auto_${step} "
             "of debian/rules:\n${sequence}\n")
    endif()
  endforeach()
  foreach(options IN ITEMS "" nocheck)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_OPTIONS=${options} ${MAKE} -s -n
              -f debian/rules override_dh_auto_configure override_dh_auto_test
      WORKING_DIRECTORY ${tree} OUTPUT_VARIABLE steps ERROR_VARIABLE steps
      RESULT_VARIABLE status)
    string(REPLACE "\\\n" " " steps "${steps}")
    string(REGEX MATCHALL "-DLISTAS_BUILD_TESTS=[A-Z]+" tests "${steps}")
    if(tests)
      list(GET tests -1 tests)
    endif()
    string(REGEX MATCH "(^|\n)ctest [^\n]*" ctest "${steps}")
    if(options STREQUAL "")
      set(name "a normal build")
      set(wanted "-DLISTAS_BUILD_TESTS=ON")
      set(run_ok FALSE)
      if(ctest MATCHES " --no-tests=error( |$)" AND ctest MATCHES
                                                    " --test-dir obj-")
        set(run_ok TRUE)
      endif()
    else()
      set(name "DEB_BUILD_OPTIONS=nocheck")
      set(wanted "-DLISTAS_BUILD_TESTS=OFF")
      set(run_ok TRUE)
      if(ctest)
        set(run_ok FALSE)
      endif()
    endif()
    if(NOT status EQUAL 0 OR NOT tests STREQUAL wanted OR NOT run_ok)
      string(APPEND wrong "  ${name}: debian/rules should configure with "
             "${wanted} and ")
      if(options STREQUAL "")
        string(APPEND wrong "run ctest --test-dir obj-... --no-tests=error")
      else()
        string(APPEND wrong "run no ctest")
      endif()
      string(APPEND wrong "; it runs (${status}):\n${steps}\n")
    endif()
  endforeach()
  set(${variable} "${wrong}" PARENT_SCOPE)
endfunction()

rules_faults(wrong ${SOURCE_DIR})
if(wrong)
  message(FATAL_ERROR "debian/rules and its suite:\n${wrong}")
endif()

# The same check must refuse rules whose normal build turns the suite off.
file(REMOVE_RECURSE ${WORK})
file(COPY ${SOURCE_DIR}/debian DESTINATION ${WORK})
file(READ ${WORK}/debian/rules rules)
string(REPLACE ",OFF,ON)" ",OFF,OFF)" planted "${rules}")
if(planted STREQUAL rules)
  message(FATAL_ERROR "debian/rules has no ',OFF,ON)' to plant the slip "
          "in: plant it where LISTAS_BUILD_TESTS is now given")
endif()
file(WRITE ${WORK}/debian/rules "${planted}")
rules_faults(wrong ${WORK})
if(NOT wrong MATCHES "a normal build: ")
  message(FATAL_ERROR "the check passed debian/rules that configure a "
          "normal build with LISTAS_BUILD_TESTS=OFF:\n${wrong}")
endif()
