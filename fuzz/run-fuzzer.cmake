# Runs the fuzzer with its output in a log file, which is shown whole only
# when the fuzzer fails; on success, its final statistics.
#
#   cmake -DLOG=<file> -P run-fuzzer.cmake -- <fuzzer> <arguments...>

include(${CMAKE_CURRENT_LIST_DIR}/../tests/support/script-functions.cmake)
command_after_dashdash(command)

execute_process(COMMAND ${command} OUTPUT_FILE ${LOG} ERROR_FILE ${LOG}
                RESULT_VARIABLE status)
file(READ ${LOG} log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the fuzzer failed (${status}):\n${log}")
endif()
string(REGEX MATCHALL "(stat::[^\n]*|Done [^\n]*)" stats "${log}")
string(REPLACE ";" "\n" stats "${stats}")
message(STATUS "the fuzzer passed; its log is ${LOG}\n${stats}")
