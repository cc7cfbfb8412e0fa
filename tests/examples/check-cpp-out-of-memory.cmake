# Runs the C++ example with the heap failing: each call of malloc in the
# process failing in turn (FAIL_MALLOC_AT), and every call failing from
# each point on (FAIL_MALLOC_FROM). The example catches std::bad_alloc, so
# each run either succeeds exactly, the C library absorbing the failure, or
# ends with status 1 and `out of memory` on standard error, having written
# at most the start of its output; and the second is seen. Never an abort
# (but where every call fails from one made before the C++ runtime had
# memory for an exception), a crash, a wrong line or a success that lies. (Under valgrind, the same
# program releases all it made: memcheck.cpp_example.)
#
#   cmake -DPROGRAM=<C++ example> -DEXPECTED=<its output>
#         -DFAILMALLOC=<failmalloc library> -DWORK=<scratch folder>
#         [-DEMULATOR=<command;args>] -P check-cpp-out-of-memory.cmake

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script-functions.cmake)
file(READ ${EXPECTED} expected_hex HEX)
set(report ${WORK}/cpp_failed)
set(caught 0)
set(unmade 0)
foreach(mode IN ITEMS AT FROM)
  set(n 0)
  while(TRUE)
    math(EXPR n "${n} + 1")
    if(n GREATER 400)
      message(FATAL_ERROR "the C++ example made more than 400 calls of "
              "malloc")
    endif()
    file(REMOVE ${report})
    preload(${FAILMALLOC})
    set(ENV{FAIL_MALLOC_${mode}} ${n})
    set(ENV{FAIL_MALLOC_REPORT} ${report})
    capture(COMMAND ${EMULATOR} ${PROGRAM})
    preload("")
    unset(ENV{FAIL_MALLOC_${mode}})
    if(NOT EXISTS ${report})
      # The program made fewer than n calls, so none failed.
      if(NOT status STREQUAL "0" OR NOT out_hex STREQUAL expected_hex)
        message(FATAL_ERROR
                "no call failing: status ${status}, output:\n${out}")
      endif()
      break()
    endif()
    if(status EQUAL 0 AND out_hex STREQUAL expected_hex AND err STREQUAL "")
      continue() # a failure the C library absorbs, as a stdio buffer
    endif()
    string(LENGTH "${out_hex}" length)
    string(SUBSTRING "${expected_hex}" 0 ${length} head)
    # With every call failing from one made before the C++ runtime put
    # memory aside for exceptions, no exception can be made at all: the
    # runtime ends the process, as elemento.h says.
    if(mode STREQUAL "FROM" AND status STREQUAL "Subprocess aborted"
       AND err STREQUAL "terminate called without an active exception\n"
       AND out_hex STREQUAL head)
      math(EXPR unmade "${unmade} + 1")
      continue()
    endif()
    if(NOT status STREQUAL "1" OR NOT err STREQUAL "out of memory\n"
       OR NOT out_hex STREQUAL head)
      message(FATAL_ERROR "malloc failing ${mode} call ${n}: expected status "
              "1 and 'out of memory', got status ${status}, standard "
              "error:\n${err}\nstandard output:\n${out}")
    endif()
    math(EXPR caught "${caught} + 1")
  endwhile()
endforeach()
if(caught EQUAL 0)
  message(FATAL_ERROR "no run caught std::bad_alloc")
endif()
message(STATUS "std::bad_alloc caught ${caught} times; no exception could "
        "be made ${unmade} times")
