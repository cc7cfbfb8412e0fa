# The consumer tests' one compare step: runs a program, which must end with
# status 0 having written exactly the bytes of a file on its standard output
# (expect_output of script-functions.cmake: a CR or a NUL byte counts).
#
#   cmake -DEXPECTED=<file> -P expect-output.cmake -- <program> [<argument>...]

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/script-functions.cmake)
command_after_dashdash(command)
string(REPLACE ";" " " what "${command}")
expect_output("${what}" ${EXPECTED} ${command})
