# The overview's main page, in docs/listas.dox, names every function and
# macro that a header declares, in its table of modules: a function as
# name(), a macro as #NAME, as Doxygen links them. Run by every suite, so
# that a function added without its line fails before the package preset
# builds the docs. What it reads of the headers is first held to an
# independent source: the functions they declare are the symbols that
# src/listas.map exports, no fewer and no more.
#
#   cmake -DSOURCE_DIR=<source> -DHEADERS=<the build's include/listas>
#         -P check-overview.cmake

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/header-functions.cmake)
include(${SOURCE_DIR}/tests/support/release-functions.cmake)
file(STRINGS ${SOURCE_DIR}/docs/listas.dox table REGEX "^/// \\| @ref ")
if(NOT table)
  message(FATAL_ERROR "docs/listas.dox has no table of modules "
          "(lines '/// | @ref <module> ...')")
endif()
string(JOIN "\n" table ${table})
set(missing "")
listas_modules(${HEADERS} modules)
set(declared "")
foreach(module IN LISTS modules)
  listas_declarations(${HEADERS} ${module} header functions macros)
  list(APPEND declared ${functions})
endforeach()
listas_version_nodes(${SOURCE_DIR} exported)
list(TRANSFORM exported REPLACE "@.*$" "")
list(REMOVE_DUPLICATES exported)
list(REMOVE_DUPLICATES declared)
list(SORT exported)
list(SORT declared)
if(NOT declared STREQUAL exported)
  set(unread ${exported})
  list(REMOVE_ITEM unread ${declared})
  set(unexported ${declared})
  list(REMOVE_ITEM unexported ${exported})
  message(FATAL_ERROR "The headers' functions, as header-functions.cmake "
          "reads them, are not the symbols src/listas.map exports: exported, "
          "not read: '${unread}'; read, not exported: '${unexported}'")
endif()
foreach(module IN LISTS modules)
  listas_declarations(${HEADERS} ${module} header functions macros)
  list(TRANSFORM functions APPEND "()")
  list(TRANSFORM macros PREPEND "#")
  foreach(written IN LISTS functions macros)
    string(FIND "${table}" " ${written}" at)
    if(at EQUAL -1)
      string(APPEND missing "  ${written}, declared in ${module}.h\n")
    endif()
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR "docs/listas.dox's table of modules does not name:\n"
          "${missing}")
endif()
