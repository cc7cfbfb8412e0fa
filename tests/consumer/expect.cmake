# The consumer tests' one compare step: runs a program, which must end with
# status 0 having written exactly the bytes of a file on its standard output
# (expect_output of tests/run.cmake: a CR or a NUL byte counts).
#
#   cmake -DEXPECTED=<file> -P expect.cmake -- <program> [<argument>...]

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../run.cmake)
set(command)
set(taking OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(taking)
    # An argument's own semicolons are not list separators.
    string(REPLACE ";" "\\;" argument "${CMAKE_ARGV${i}}")
    list(APPEND command "${argument}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(taking ON)
  endif()
endforeach()
if(command STREQUAL "")
  message(FATAL_ERROR "no program after --")
endif()
string(REPLACE ";" " " what "${command}")
expect_output("${what}" ${EXPECTED} ${command})
