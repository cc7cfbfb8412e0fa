# The minimum versions of debian/<runtime package>.symbols against the
# releases: each symbol, a version node's own included, carries the first
# release whose ABI baseline exports it, and a symbol that no baseline
# exports yet carries a version later than every release, the coming one.
# So a program that uses a symbol depends on the first liblistas that has
# it, neither an earlier one that lacks it nor a later one.
#
# And src/listas.map, whose nodes the symbols file names: each symbol at
# the node that the file gives it, and each node, LISTAS_<major>.<minor>,
# holding the functions of that release alone. A released node's symbols
# are those its release's baseline exports at it: a function added after a
# release goes in the node of the next, never in a released one, where a
# program built against the later release would start with the earlier
# library and die at its first call.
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

# The version script's nodes.
listas_version_nodes(${SOURCE_DIR} mapped)
foreach(entry IN LISTS mapped)
  string(REGEX MATCH "^([^@]+)@(.+)$" entry "${entry}")
  set(symbol ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  # The release that the node names: LISTAS_2 is 2.0, LISTAS_2.4 is 2.4.
  if(NOT name MATCHES "^LISTAS_([0-9]+)(\\.([0-9]+))?$")
    string(APPEND wrong "  ${symbol}@${name}: not a node LISTAS_<major> "
           "or LISTAS_<major>.<minor>\n")
    continue()
  endif()
  set(series "${CMAKE_MATCH_1}.${CMAKE_MATCH_3}")
  if(NOT CMAKE_MATCH_3)
    set(series "${CMAKE_MATCH_1}.0")
  endif()
  set(released "")
  foreach(release IN LISTS releases)
    if(release MATCHES "^${series}\\.")
      set(released ${release})
      break()
    endif()
  endforeach()
  string(REPLACE "." "\\." node_pattern "${name}")
  if(released AND NOT abi_${released} MATCHES
                  "<elf-symbol name='${symbol}' version='${node_pattern}'")
    string(APPEND wrong "  ${symbol}@${name}: ${name} was released with "
           "${released}, whose baseline has no ${symbol} there: a "
           "function added since goes in the node of the next minor "
           "release\n")
  endif()
endforeach()
set(listed "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ ([A-Za-z_0-9]+)@([A-Za-z_0-9.]+) "
     AND NOT CMAKE_MATCH_1 STREQUAL CMAKE_MATCH_2)
    list(APPEND listed "${CMAKE_MATCH_1}@${CMAKE_MATCH_2}")
  endif()
endforeach()
set(only_mapped ${mapped})
list(REMOVE_ITEM only_mapped ${listed})
set(only_listed ${listed})
list(REMOVE_ITEM only_listed ${mapped})
foreach(entry IN LISTS only_mapped)
  string(APPEND wrong "  ${entry}: in src/listas.map, not in ${symbols_file}\n")
endforeach()
foreach(entry IN LISTS only_listed)
  string(APPEND wrong "  ${entry}: in ${symbols_file}, not in src/listas.map\n")
endforeach()
if(wrong)
  message(FATAL_ERROR "src/listas.map's version nodes are wrong:\n${wrong}")
endif()
