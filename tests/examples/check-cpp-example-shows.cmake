# The C++ example shows what the README says it shows ("From C++"), not
# only what it prints now: the lines it prints (expected.txt, to which
# cpp.example holds it byte for byte) take over an element that a list
# alone holds ("taken over: <id>"), and tell of a visitor that threw
# ("the visitor threw: ..."), after which the list's line is the one it
# printed before the walk; and its source throws from a visitor of a walk.
#
#   cmake -DSOURCE_DIR=<source> -P check-cpp-example-shows.cmake

cmake_policy(VERSION 3.25)
set(example ${SOURCE_DIR}/examples/cpp)
file(STRINGS ${example}/expected.txt lines)
file(READ ${example}/main.cpp source)
set(wrong "")
if(NOT lines MATCHES "(^|;)taken over: -?[0-9]+(;|$)")
  string(APPEND wrong "  it prints no 'taken over: <id>' line\n")
endif()
set(before "")
set(threw OFF)
set(after "")
foreach(line IN LISTS lines)
  if(threw)
    set(after "${line}")
    break()
  elseif(line MATCHES "^the visitor threw: ")
    set(threw ON)
  elseif(line MATCHES "^seq: ")
    set(before "${line}")
  endif()
endforeach()
if(NOT threw)
  string(APPEND wrong "  it prints no 'the visitor threw: ...' line\n")
elseif(before STREQUAL "" OR NOT after STREQUAL before)
  string(APPEND wrong "  after the visitor threw it prints '${after}', not "
         "the list's line before the walk, '${before}'\n")
endif()
if(NOT source MATCHES "(lst|lstenc)_percorrer\\([^;]*throw ")
  string(APPEND wrong "  examples/cpp/main.cpp throws from no visitor of "
         "lst_percorrer or lstenc_percorrer\n")
endif()
if(wrong)
  message(FATAL_ERROR "The C++ example does not show what the README says "
          "it does:\n${wrong}")
endif()
