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
include(${CMAKE_CURRENT_LIST_DIR}/malloc-functions.cmake)
set(caught 0)
set(unmade 0)
# std::bad_alloc caught: status 1 and the example's message.
macro(caught_or_unmade)
  # With every call failing from one made before the C++ runtime put
  # memory aside for exceptions, no exception can be made at all: the
  # runtime ends the process, as elemento.h says.
  if(mode STREQUAL "FROM" AND status STREQUAL "Subprocess aborted"
     AND err STREQUAL "terminate called without an active exception\n"
     AND out_hex STREQUAL head)
    math(EXPR unmade "${unmade} + 1")
  elseif(status STREQUAL "1" AND err STREQUAL "out of memory\n"
         AND out_hex STREQUAL head)
    math(EXPR caught "${caught} + 1")
  else()
    message(FATAL_ERROR "malloc failing ${mode} call ${n}: expected status "
            "1 and 'out of memory', got status ${status}, standard "
            "error:\n${err}\nstandard output:\n${out}")
  endif()
endmacro()
each_failing_malloc(400 caught_or_unmade)
if(caught EQUAL 0)
  message(FATAL_ERROR "no run caught std::bad_alloc")
endif()
message(STATUS "std::bad_alloc caught ${caught} times; no exception could "
        "be made ${unmade} times")
