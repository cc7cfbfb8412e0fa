# Runs the C example with the heap failing: each call of malloc in the
# process failing in turn (FAIL_MALLOC_AT), and every call failing from
# each point on (FAIL_MALLOC_FROM). A C caller cannot catch std::bad_alloc.
# Each run either succeeds exactly, the C library absorbing the failure, or
# is aborted (SIGABRT) through std::terminate having written at most the
# start of its output, with one of the three reports that elemento.h
# describes on standard error; and each of the three is seen. Never a crash
# of another kind, a wrong line or a success that lies.
#
#   cmake -DPROGRAM=<C example> -DEXPECTED=<its output>
#         -DFAILMALLOC=<failmalloc library> -DWORK=<scratch folder>
#         [-DEMULATOR=<command;args>] -P check-c-out-of-memory.cmake

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script-functions.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/malloc-functions.cmake)
# Standard output is compared byte for byte: a CR or a NUL byte counts.
set(thrown
    "terminate called after throwing an instance of 'std::bad_alloc'\n  what():  std::bad_alloc\n"
)
set(mangled
    "terminate called after throwing an instance of 'St9bad_alloc'\n  what():  std::bad_alloc\n"
)
set(no_exception "terminate called without an active exception\n")
set(seen_thrown 0)
set(seen_mangled 0)
set(seen_no_exception 0)
# Aborted through std::terminate, with one of the three reports.
macro(aborted)
  set(kind "")
  foreach(candidate IN ITEMS thrown mangled no_exception)
    if(err STREQUAL "${${candidate}}")
      set(kind ${candidate})
    endif()
  endforeach()
  if(NOT status STREQUAL "Subprocess aborted" OR kind STREQUAL ""
     OR NOT out_hex STREQUAL head)
    message(FATAL_ERROR "malloc failing ${mode} call ${n}: expected SIGABRT "
            "and a report of std::terminate, got status "
            "${status}, standard error:\n${err}\nstandard " "output:\n${out}")
  endif()
  math(EXPR seen_${kind} "${seen_${kind}} + 1")
endmacro()
each_failing_malloc(200 aborted)
foreach(kind IN ITEMS thrown mangled no_exception)
  if(seen_${kind} EQUAL 0)
    message(FATAL_ERROR "no run ended with the report:\n${${kind}}")
  endif()
endforeach()
message(STATUS "aborted with std::bad_alloc named ${seen_thrown} times, "
        "mangled ${seen_mangled} times, without an exception "
        "${seen_no_exception} times")
