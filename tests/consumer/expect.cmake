# The consumer tests' one compare step: runs a program, which must end with
# status 0 having written exactly the text of a file on its standard output.
#
#   cmake -DEXPECTED=<file> -P expect.cmake -- <program> [<argument>...]

cmake_policy(VERSION 3.25)
set(command)
set(taking OFF)
math(EXPR last "${CMAKE_ARGC} - 1")
foreach(i RANGE ${last})
  if(taking)
    list(APPEND command "${CMAKE_ARGV${i}}")
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(taking ON)
  endif()
endforeach()
if(NOT command)
  message(FATAL_ERROR "no program after --")
endif()

execute_process(COMMAND ${command} OUTPUT_VARIABLE out RESULT_VARIABLE status)
file(READ ${EXPECTED} expected)
if(NOT status STREQUAL "0" OR NOT out STREQUAL expected)
  string(REPLACE ";" " " command "${command}")
  message(FATAL_ERROR "${command}\nended with ${status} and wrote:\n${out}"
                      "where ${EXPECTED} expects status 0 and:\n${expected}")
endif()
