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
# Standard output is compared byte for byte: a CR or a NUL byte counts.
file(READ ${EXPECTED} expected_hex HEX)
set(thrown
    "terminate called after throwing an instance of 'std::bad_alloc'\n  what():  std::bad_alloc\n"
)
set(mangled
    "terminate called after throwing an instance of 'St9bad_alloc'\n  what():  std::bad_alloc\n"
)
set(no_exception "terminate called without an active exception\n")
set(report ${WORK}/c_failed)
set(seen_thrown 0)
set(seen_mangled 0)
set(seen_no_exception 0)
foreach(mode IN ITEMS AT FROM)
  set(n 0)
  while(TRUE)
    math(EXPR n "${n} + 1")
    if(n GREATER 200)
      message(FATAL_ERROR "the C example made more than 200 calls of malloc")
    endif()
    file(REMOVE ${report})
    # Set here, not through cmake -E env, which would report the abort as
    # a status of its own.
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
  endwhile()
endforeach()
foreach(kind IN ITEMS thrown mangled no_exception)
  if(seen_${kind} EQUAL 0)
    message(FATAL_ERROR "no run ended with the report:\n${${kind}}")
  endif()
endforeach()
message(STATUS "aborted with std::bad_alloc named ${seen_thrown} times, "
        "mangled ${seen_mangled} times, without an exception "
        "${seen_no_exception} times")
