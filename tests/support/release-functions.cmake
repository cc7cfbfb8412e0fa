# listas_releases(<source dir> <versions> [<times>]): the releases that
# CHANGELOG.md lists, newest first: their versions (X.Y.Z) in <versions>
# and, when asked, their times as date -R gives them in <times>. Every
# heading of CHANGELOG.md is a release, "## X.Y.Z - YYYY-MM-DD HH:MM UTC",
# but for a first "## [Unreleased]", the changes since the last release;
# another heading is an error.
function(listas_releases source versions)
  file(STRINGS ${source}/CHANGELOG.md lines REGEX "^## ")
  set(found)
  set(times)
  foreach(line IN LISTS lines)
    if(line STREQUAL "## [Unreleased]" AND NOT found)
      continue()
    endif()
    if(NOT
       line
       MATCHES
       "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9]+-[0-9]+-[0-9]+) ([0-9]+:[0-9]+) UTC$"
    )
      message(FATAL_ERROR "CHANGELOG.md: a heading is not '## X.Y.Z - "
              "YYYY-MM-DD HH:MM UTC': ${line}")
    endif()
    list(APPEND found ${CMAKE_MATCH_1})
    if(ARGC GREATER 2)
      execute_process(
        COMMAND date -u -R -d "${CMAKE_MATCH_2} ${CMAKE_MATCH_3} UTC"
        OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE
                             COMMAND_ERROR_IS_FATAL ANY)
      list(APPEND times "${when}")
    endif()
  endforeach()
  set(${versions} ${found} PARENT_SCOPE)
  if(ARGC GREATER 2)
    set(${ARGV2} "${times}" PARENT_SCOPE)
  endif()
endfunction()

# listas_version_nodes(<source dir> <entries>): what src/listas.map exports,
# as <symbol>@<node> for each symbol of each version node
# (name { global: symbol; ... local: ...; } parent;), in the file's order;
# a map with no node is an error.
function(listas_version_nodes source entries)
  file(READ ${source}/src/listas.map map)
  string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/" "" map "${map}")
  # (its semicolons are no CMake list's)
  string(REPLACE ";" " " map "${map}")
  string(REGEX MATCHALL "[A-Za-z_0-9.]+[ \t\n]*{[^}]*}" nodes "${map}")
  if(NOT nodes)
    message(FATAL_ERROR "src/listas.map has no version node to read")
  endif()
  set(found "")
  foreach(node IN LISTS nodes)
    string(REGEX MATCH "^[A-Za-z_0-9.]+" name "${node}")
    string(REGEX REPLACE "^[^{]*{|}$|local:[^}]*" "" body "${node}")
    string(REGEX REPLACE "global:" "" body "${body}")
    string(REGEX MATCHALL "[A-Za-z_][A-Za-z_0-9]*" symbols "${body}")
    list(TRANSFORM symbols APPEND "@${name}")
    list(APPEND found ${symbols})
  endforeach()
  set(${entries} "${found}" PARENT_SCOPE)
endfunction()
