# One version, one history: the project's version is the newest entry of
# CHANGELOG.md and of debian/changelog, and the two list the same releases,
# newest first, at the same times.
#
#   cmake -DSOURCE_DIR=<source> -DVERSION=<project version> -P versions.cmake

file(STRINGS ${SOURCE_DIR}/CHANGELOG.md lines REGEX "^## ")
set(history)
foreach(line IN LISTS lines)
  if(NOT line MATCHES
     "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9]+-[0-9]+-[0-9]+) ([0-9]+:[0-9]+) UTC$")
    message(FATAL_ERROR "CHANGELOG.md: a heading is not '## X.Y.Z - "
                        "YYYY-MM-DD HH:MM UTC': ${line}")
  endif()
  execute_process(COMMAND date -u -R -d "${CMAKE_MATCH_2} ${CMAKE_MATCH_3} UTC"
                  OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE
                  COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND history "${CMAKE_MATCH_1} ${when}")
endforeach()

file(STRINGS ${SOURCE_DIR}/debian/changelog lines REGEX "^(listas| -- )")
set(debian)
foreach(line IN LISTS lines)
  if(line MATCHES "^listas \\(([^)]+)\\) ")
    set(version ${CMAKE_MATCH_1})
  elseif(line MATCHES "^ -- [^<]+<[^>]+>  (.+)$")
    list(APPEND debian "${version} ${CMAKE_MATCH_1}")
  endif()
endforeach()

list(GET history 0 newest)
if(NOT newest MATCHES "^${VERSION} ")
  message(FATAL_ERROR "the project is ${VERSION}, CHANGELOG.md's newest "
                      "entry ${newest}")
endif()
if(NOT history STREQUAL debian)
  string(REPLACE ";" "\n  " history "${history}")
  string(REPLACE ";" "\n  " debian "${debian}")
  message(FATAL_ERROR "CHANGELOG.md and debian/changelog list different "
                      "releases or times:\n  ${history}\nand\n  ${debian}")
endif()
