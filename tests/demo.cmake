# Runs the demo and checks what it does.
#
#   cmake -DDEMO=<program> -DEXPECTED=<transcript> -DCASE=<case>
#         [-DLAUNCHER=<command;args>] -P demo.cmake
#
# CASE is one of:
#   plain    no arguments: the transcript byte for byte, status 0, nothing on
#            standard error;
#   args     arguments and a standard input, which change nothing;
#   full     standard output on /dev/full: a diagnostic on standard error
#            and a non-zero status.

set(command ${LAUNCHER} ${DEMO})
set(input /dev/null)
if(CASE STREQUAL "args")
  list(APPEND command -x --help "two words" "")
  set(input ${EXPECTED})
endif()

if(CASE STREQUAL "full")
  execute_process(
    COMMAND ${command}
    INPUT_FILE ${input}
    OUTPUT_FILE /dev/full
    ERROR_VARIABLE err
    RESULT_VARIABLE status)
  if(status EQUAL 0)
    message(FATAL_ERROR "a transcript written to /dev/full was reported as "
                        "success")
  endif()
  if(NOT status MATCHES "^[0-9]+$")
    message(FATAL_ERROR "the demo did not exit: ${status}")
  endif()
  if(NOT err MATCHES "^listas: [^\n]+\n$")
    message(FATAL_ERROR "expected a one-line diagnostic, got:\n${err}")
  endif()
  return()
endif()

execute_process(
  COMMAND ${command}
  INPUT_FILE ${input}
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "transcript differs; expected:\n${expected}\n"
                      "got:\n${out}")
endif()
if(NOT status STREQUAL "0")
  message(FATAL_ERROR "exit status ${status}, expected 0")
endif()
if(NOT err STREQUAL "")
  message(FATAL_ERROR "standard error was not empty:\n${err}")
endif()
