# Runs the demo and checks what it does.
#
#   cmake -DDEMO=<program> -DEXPECTED=<transcript> -DCASE=<case>
#         [-DEMULATOR=<command;args>] [-DLAUNCHER=<command;args>]
#         [-DLAUNCH=<tests' launch program>] [-DBUFFERING=<buffering library>]
#         [-DFAILMALLOC=<failmalloc library>] [-DWORK=<scratch folder>]
#         -P run-demo.cmake
#
# EMULATOR, a cross build's, runs each program built for the target: the
# demo and launch; LAUNCHER (valgrind) runs the demo.
#
# CASE is one of:
#   plain          no arguments: the transcript byte for byte, status 0,
#                  nothing on standard error;
#   args           arguments and a standard input, which change nothing;
#   full           standard output on /dev/full, fully buffered (as a file
#                  is), line buffered (as a terminal is) or unbuffered (set
#                  by the preloaded BUFFERING library); and
#                  standard output closed: each time the diagnostic and
#                  status 1;
#   dev_full       standard output on /dev/full, as it is: the diagnostic
#                  and status 1 (where nothing can be preloaded);
#   closed_pipe    standard output a pipe whose reader is gone: the demo ends
#                  by SIGPIPE, as other programs do;
#   file_size      standard output a file that may not grow (ulimit -f 0):
#                  the demo ends by SIGXFSZ, as other programs do;
#   malloc         each call of malloc in the process failing in turn;
#   address_space  the address space limited, from the least with which the
#                  demo starts (which cannot be none: a limit that is not
#                  applied fails) up to the least with which it succeeds. Either
#                  the demo succeeds, or it stops with the lines printed
#                  before the failure, its message and status 1.

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script-functions.cmake)
set(write_error "listas: erro ao escrever a saida padrao\n")
set(memory_error "listas: memoria insuficiente\n")
file(READ ${EXPECTED} expected)
file(READ ${EXPECTED} expected_hex HEX)
set(demo ${EMULATOR} ${DEMO})
set(launch ${EMULATOR} ${LAUNCH})

function(expect_success what)
  if(NOT out_hex STREQUAL expected_hex)
    first_difference(difference ${EXPECTED} "${out_hex}")
    string(REPLACE ";" " " command "${LAUNCHER};${demo}")
    string(STRIP "${command}" command)
    if(err STREQUAL "")
      set(err "(nothing)\n")
    endif()
    string(CONCAT report "${what}: the transcript differs from ${EXPECTED}\n"
                  "${difference}(${command} ended with status ${status}; on "
                  "its standard error it wrote:\n${err}")
    fail_showing(report)
  endif()
  if(NOT status STREQUAL "0")
    message(FATAL_ERROR "${what}: exit status ${status}, expected 0")
  endif()
  if(NOT err STREQUAL "")
    message(FATAL_ERROR "${what}: standard error was not empty:\n${err}")
  endif()
endfunction()

function(expect_failure what message)
  if(NOT status STREQUAL "1" OR NOT err STREQUAL message)
    message(FATAL_ERROR "${what}: expected status 1 and the message\n"
            "${message}got status ${status} and:\n${err}")
  endif()
endfunction()

# A run out of memory: its status and message, and on standard output the
# whole lines the transcript has before the failure, nothing more.
function(expect_success_or_out_of_memory what)
  if(status STREQUAL "0")
    expect_success("${what}")
    return()
  endif()
  expect_failure("${what}" "${memory_error}")
  string(LENGTH "${out_hex}" n)
  string(SUBSTRING "${expected_hex}" 0 ${n} head)
  if(NOT out_hex STREQUAL head OR (n GREATER 0 AND NOT out_hex MATCHES "0a$"))
    message(FATAL_ERROR "${what}: standard output is not the whole lines of "
            "the transcript before the failure:\n${out}")
  endif()
endfunction()

if(CASE STREQUAL "plain")
  capture(COMMAND ${LAUNCHER} ${demo})
  expect_success("plain run")

elseif(CASE STREQUAL "args")
  capture(INPUT ${EXPECTED} COMMAND ${LAUNCHER} ${demo} -x --help "a b" "")
  expect_success("with arguments and input")

elseif(CASE STREQUAL "full")
  foreach(buffering IN ITEMS full line none)
    if(NOT buffering STREQUAL "full")
      preload(${BUFFERING})
      set(ENV{LISTAS_STDOUT_BUFFERING} ${buffering})
    endif()
    capture(OUTPUT /dev/full COMMAND ${demo})
    preload("")
    unset(ENV{LISTAS_STDOUT_BUFFERING})
    expect_failure("/dev/full, ${buffering} buffering" "${write_error}")
  endforeach()
  capture(COMMAND ${launch} --stdout=closed -- ${demo})
  expect_failure("standard output closed" "${write_error}")

elseif(CASE STREQUAL "dev_full")
  capture(OUTPUT /dev/full COMMAND ${demo})
  expect_failure("/dev/full" "${write_error}")

elseif(CASE STREQUAL "closed_pipe")
  capture(COMMAND ${launch} --stdout=closed-pipe -- ${demo})
  if(NOT status STREQUAL "141" OR NOT err STREQUAL "")
    message(FATAL_ERROR "expected the end by SIGPIPE (launch's 141) and "
            "nothing on standard error, got ${status} and:\n${err}")
  endif()

elseif(CASE STREQUAL "file_size")
  capture(OUTPUT ${WORK}/file_size.out COMMAND ${launch} --file-size=0 --
                                               ${demo})
  file(SIZE ${WORK}/file_size.out size)
  if(NOT status STREQUAL "153" OR NOT err STREQUAL "" OR NOT size EQUAL 0)
    message(FATAL_ERROR "expected the end by SIGXFSZ (launch's 153), "
            "nothing on standard error and an empty file, got "
            "${status}, ${size} bytes and:\n${err}")
  endif()

elseif(CASE STREQUAL "malloc")
  # A later failure keeps at least the lines of an earlier one; the last
  # calls, the nodes of the linked list, come after the ten lines of the
  # sequential list, which must then be out.
  set(first_phase "")
  set(rest "${expected}")
  foreach(line RANGE 1 10)
    string(FIND "${rest}" "\n" end)
    math(EXPR end "${end} + 1")
    string(SUBSTRING "${rest}" 0 ${end} head)
    string(APPEND first_phase "${head}")
    string(SUBSTRING "${rest}" ${end} -1 rest)
  endforeach()
  set(longest "")
  set(report ${WORK}/failed)
  foreach(n RANGE 1 200)
    file(REMOVE ${report})
    # Set here, not through cmake -E env, which would hide a signal.
    preload(${FAILMALLOC})
    set(ENV{FAIL_MALLOC_AT} ${n})
    set(ENV{FAIL_MALLOC_REPORT} ${report})
    capture(COMMAND ${demo})
    preload("")
    if(NOT EXISTS ${report})
      # The demo made fewer than n calls, so none failed.
      expect_success("no call failing")
      if(NOT longest STREQUAL first_phase)
        message(FATAL_ERROR "the last failing call of malloc left on standard "
                "output:\n${longest}\nexpected:\n${first_phase}")
      endif()
      math(EXPR failed "${n} - 1")
      message(STATUS "each of the demo's ${failed} calls of malloc failed in "
              "turn")
      return()
    endif()
    expect_success_or_out_of_memory("call ${n} of malloc failing")
    string(LENGTH "${out}" now)
    string(LENGTH "${longest}" before)
    if(now LESS before)
      message(FATAL_ERROR "call ${n} of malloc failing left fewer lines than "
              "an earlier call:\n${out}")
    endif()
    if(status STREQUAL "1")
      set(longest "${out}")
    endif()
  endforeach()
  message(FATAL_ERROR "the demo made more than 200 calls of malloc")

elseif(CASE STREQUAL "address_space")
  # The least limit (KiB) with which the demo starts: below it, the loader
  # cannot map the program and its C library (launch's 126 and 127).
  set(low 0)
  set(high 1048576)
  while(high GREATER low)
    math(EXPR mid "(${low} + ${high}) / 2")
    capture(COMMAND ${launch} --address-space=${mid} -- ${demo})
    if(NOT status MATCHES "^12[67]$")
      set(high ${mid})
    else()
      math(EXPR low "${mid} + 1")
    endif()
  endwhile()
  set(start ${high})
  if(start EQUAL 0)
    message(FATAL_ERROR "the demo starts with an address space of 0 KiB: "
            "the limit was not applied")
  endif()
  foreach(step RANGE 0 512)
    math(EXPR limit "${start} + 4 * ${step}")
    capture(COMMAND ${launch} --address-space=${limit} -- ${demo})
    expect_success_or_out_of_memory("address space of ${limit} KiB")
    if(status STREQUAL "0")
      message(STATUS "starts with ${start} KiB, succeeds with ${limit} KiB")
      return()
    endif()
  endforeach()
  message(FATAL_ERROR "the demo does not succeed with ${limit} KiB")

else()
  message(FATAL_ERROR "unknown CASE '${CASE}'")
endif()
