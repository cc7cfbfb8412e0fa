# A client built without its run path must not load the shared library:
# runs the command, which must end with a status other than 0 having said
# (on either output) that NAME cannot be opened. Where the loader would
# find a NAME of the system's (ldconfig -p lists one), it is skipped,
# naming it: that one would load.
#
#   cmake -DNAME=<liblistas.so.N> -P expect-not-loaded.cmake -- <command>...

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script-functions.cmake)
command_after_dashdash(command)
execute_process(COMMAND ldconfig -p OUTPUT_VARIABLE cache ERROR_QUIET)
string(REGEX MATCH "[^\n]*${NAME} [^\n]*" system "${cache}")
if(system)
  string(STRIP "${system}" system)
  message("skipped: this machine's loader finds a ${NAME} of its own "
          "(ldconfig -p: ${system}), which a client without its run path "
          "would load")
  return()
endif()
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out
                ERROR_VARIABLE out)
string(REPLACE ";" " " what "${command}")
string(FIND "${out}" "${NAME}: cannot open shared object file" said)
if(status EQUAL 0 OR said EQUAL -1)
  message(FATAL_ERROR "built without its run path, the client should fail "
          "to load ${NAME} ('${NAME}: cannot open shared object file'); it "
          "ended with status ${status}, and wrote:\n${out}\n"
          "(command: ${what})")
endif()
