# Runs the C example with each call of malloc in the process failing in
# turn. A C caller cannot catch std::bad_alloc: each run either succeeds, or
# ends through std::terminate (SIGABRT, with a line on standard error that
# names std::bad_alloc) having written at most the start of its output;
# never a crash of another kind, a wrong line or a success that lies.
#
#   cmake -DPROGRAM=<C example> -DEXPECTED=<its output>
#         -DFAILMALLOC=<failmalloc library> -DWORK=<scratch folder>
#         -P c_alloc.cmake

file(READ ${EXPECTED} expected)
set(report ${WORK}/c_failed)
set(aborted 0)
foreach(n RANGE 1 200)
  file(REMOVE ${report})
  set(ENV{LD_PRELOAD} ${FAILMALLOC})
  set(ENV{FAIL_MALLOC_AT} ${n})
  set(ENV{FAIL_MALLOC_REPORT} ${report})
  execute_process(
    COMMAND ${PROGRAM}
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    RESULT_VARIABLE status)
  unset(ENV{LD_PRELOAD})
  if(NOT EXISTS ${report})
    # The program made fewer than n calls, so none failed.
    if(NOT status STREQUAL "0" OR NOT out STREQUAL expected)
      message(FATAL_ERROR "no call failing: status ${status}, output:\n${out}")
    endif()
    if(aborted EQUAL 0)
      message(FATAL_ERROR "no failing call of malloc reached the library")
    endif()
    math(EXPR failed "${n} - 1")
    message(STATUS "each of the ${failed} calls of malloc failed in turn; "
                   "${aborted} of them ended the program through "
                   "std::terminate")
    return()
  endif()
  if(status STREQUAL "0" AND out STREQUAL expected)
    # A failure the C library absorbs, as a stdio buffer it does without.
    continue()
  endif()
  string(LENGTH "${out}" length)
  string(SUBSTRING "${expected}" 0 ${length} head)
  if(NOT status STREQUAL "Subprocess aborted" OR NOT err MATCHES "std::bad_alloc"
     OR NOT out STREQUAL head)
    message(FATAL_ERROR "call ${n} of malloc failing: expected SIGABRT from "
                        "std::terminate, got status ${status}, standard "
                        "error:\n${err}\nstandard output:\n${out}")
  endif()
  math(EXPR aborted "${aborted} + 1")
endforeach()
message(FATAL_ERROR "the C example made more than 200 calls of malloc")
