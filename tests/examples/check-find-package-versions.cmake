# Each program that users build as a CMake project asks find_package for a
# release that has every function it calls: the example projects, the
# benchmarks' project, the consumer tests' shared object and the README's
# program. An older version there lets the project configure against a
# release that lacks a function and fail at link with undefined
# references, where find_package would have said which release it needs.
# A function's release is the one the Debian symbols file gives it.
#
#   cmake -DSOURCE_DIR=<source> -P check-find-package-versions.cmake

cmake_policy(VERSION 3.25)
file(STRINGS ${SOURCE_DIR}/debian/liblistas2.symbols symbols
     REGEX "^ [a-z_]+@LISTAS_[0-9.]+ ")
foreach(line IN LISTS symbols)
  if(line MATCHES "^ ([a-z_]+)@LISTAS_[0-9.]+ ([0-9]+\\.[0-9]+)")
    set(release_${CMAKE_MATCH_1} ${CMAKE_MATCH_2})
  endif()
endforeach()

set(wrong "")
# asks(<what> <asked version> <source text>): adds to wrong each function
# that the text calls from a release later than the version asked.
function(asks what asked text)
  string(REGEX MATCHALL "(elem|lst|lstenc|listas)_[a-z_]+[ ]*\\(" calls
               "${text}")
  list(TRANSFORM calls REPLACE "[ (]+$" "")
  list(REMOVE_DUPLICATES calls)
  foreach(function IN LISTS calls)
    if(NOT DEFINED release_${function})
      string(APPEND wrong "  ${what}: ${function}, which the symbols file "
             "does not name\n")
    elseif(release_${function} VERSION_GREATER asked)
      string(APPEND wrong "  ${what}: asks for ${asked}, and calls "
             "${function} of ${release_${function}}\n")
    endif()
  endforeach()
  set(wrong "${wrong}" PARENT_SCOPE)
endfunction()

foreach(project IN ITEMS examples/c examples/consumer examples/cpp
                         bench/consumer tests/consumer/shared_object)
  set(dir ${SOURCE_DIR}/${project})
  file(READ ${dir}/CMakeLists.txt cmake)
  string(REGEX REPLACE "#[^\n]*" "" cmake "${cmake}")
  if(NOT cmake MATCHES "find_package\\(listas ([0-9]+\\.[0-9]+) ")
    string(APPEND wrong "  ${project}: no find_package(listas X.Y ...)\n")
    continue()
  endif()
  set(asked ${CMAKE_MATCH_1})
  string(REPLACE "\${CMAKE_CURRENT_SOURCE_DIR}/" "" cmake "${cmake}")
  string(REGEX MATCHALL "[^ \t\n()]+\\.(cpp|c)[ \t\n)]" sources "${cmake}")
  list(TRANSFORM sources REPLACE "[ \t\n)]$" "")
  set(text "")
  foreach(source IN LISTS sources)
    file(READ ${dir}/${source} code)
    string(APPEND text "${code}")
  endforeach()
  asks(${project} ${asked} "${text}")
endforeach()

# The README: its program, my_program.c, and the find_package of its first
# CMake project.
file(READ ${SOURCE_DIR}/README.md readme)
if(NOT readme MATCHES "```c\n(.*int main\\(void\\).*)\n```\n"
   OR NOT readme MATCHES "find_package\\(listas ([0-9]+\\.[0-9]+) ")
  message(FATAL_ERROR "the README has no C program and find_package(listas "
          "X.Y ...) for this check to read")
endif()
set(asked ${CMAKE_MATCH_1})
string(REGEX MATCH "```c\n[^`]*int main\\(void\\)[^`]*```" program "${readme}")
asks("README.md's my_program.c" ${asked} "${program}")

if(wrong)
  message(FATAL_ERROR "find_package(listas X.Y) asks for a release older "
          "than a function its program calls:\n${wrong}")
endif()
