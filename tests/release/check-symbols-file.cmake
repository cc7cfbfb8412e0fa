# The minimum versions of debian/<runtime package>.symbols against the
# releases: each symbol, a version node's own included, carries the first
# release whose ABI baseline exports it, and a symbol that no baseline
# exports yet carries a version later than every release, the coming one.
# So a program that uses a symbol depends on the first liblistas that has
# it, neither an earlier one that lacks it nor a later one.
#
#   cmake -DSOURCE_DIR=<source> -DVERSION=<project version> -P check-symbols-file.cmake

cmake_policy(VERSION 3.25)
include(${SOURCE_DIR}/tests/support/release-functions.cmake)
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
# The releases of this SONAME, oldest first, so that the first baseline that
# exports a symbol is its release.
listas_releases(${SOURCE_DIR} releases)
list(FILTER releases INCLUDE REGEX "^${major}\\.")
list(REVERSE releases)
list(GET releases -1 newest)
set(symbols_file ${SOURCE_DIR}/debian/liblistas${major}.symbols)
file(STRINGS ${symbols_file} lines REGEX "^ ")
if(NOT lines)
  message(FATAL_ERROR "${symbols_file} lists no symbol")
endif()

foreach(release IN LISTS releases)
  file(READ ${SOURCE_DIR}/tests/abi/${release}.abi abi_${release})
endforeach()

set(wrong "")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^ ([A-Za-z_0-9.]+)@([A-Za-z_0-9.]+) ([0-9.]+)$")
    message(FATAL_ERROR "${symbols_file}: not ' name@NODE version': ${line}")
  endif()
  set(name ${CMAKE_MATCH_1})
  set(node ${CMAKE_MATCH_2})
  set(given ${CMAKE_MATCH_3})
  string(REPLACE "." "\\." node_pattern "${node}")
  if(name STREQUAL node)
    # The node itself: the first release that exports anything at it.
    set(pattern "<elf-symbol name='[^']+' version='${node_pattern}'")
  else()
    set(pattern "<elf-symbol name='${name}' version='${node_pattern}'")
  endif()
  set(first "")
  foreach(release IN LISTS releases)
    if(abi_${release} MATCHES "${pattern}")
      set(first ${release})
      break()
    endif()
  endforeach()
  if(first)
    if(NOT given VERSION_EQUAL first)
      string(APPEND wrong "  ${name}@${node} ${given}: first exported by "
             "${first}, so ${first}\n")
    endif()
  elseif(NOT given VERSION_GREATER newest)
    string(APPEND wrong "  ${name}@${node} ${given}: no release exports it "
           "yet, so the coming one, later than ${newest}\n")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "${symbols_file} gives symbols the wrong release:\n"
          "${wrong}")
endif()
