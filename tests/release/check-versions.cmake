# One version, one history: the project's version is the newest entry of
# CHANGELOG.md and of debian/changelog, and the two list the same releases,
# newest first, at the same times, none later than now, none of
# debian/changelog's UNRELEASED; the README names no other version.
#
#   cmake -DSOURCE_DIR=<source> -DVERSION=<project version> -P check-versions.cmake

include(${CMAKE_CURRENT_LIST_DIR}/../support/release-functions.cmake)
listas_releases(${SOURCE_DIR} versions times)
set(history)
foreach(version time IN ZIP_LISTS versions times)
  list(APPEND history "${version} ${time}")
endforeach()

file(STRINGS ${SOURCE_DIR}/debian/changelog lines REGEX "^(listas| -- )")
set(debian)
foreach(line IN LISTS lines)
  if(line MATCHES "^listas \\(([^)]+)\\) ([^;]+);")
    set(version ${CMAKE_MATCH_1})
    set(distribution "${CMAKE_MATCH_2}")
    # Every entry is a release: UNRELEASED is dch's mark of one in the
    # making, which the packages would carry and an archive refuses.
    if(distribution MATCHES "UNRELEASED")
      message(FATAL_ERROR "debian/changelog's entry ${version} is for "
              "'${distribution}': a release names its distribution "
              "(unstable, as the others)")
    endif()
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

# No release is dated later than now: dpkg clamps the times of a package's
# files to the changelog's only when they are later, so a build before that
# time would keep a source file's own and differ from a build after it.
list(GET times 0 newest_time)
execute_process(COMMAND date -u -d "${newest_time}" +%s OUTPUT_VARIABLE then
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND date -u +%s OUTPUT_VARIABLE now
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(then GREATER now)
  message(FATAL_ERROR "the newest release, ${newest}, is dated later than "
          "now: date it when it is made")
endif()

# The README names no release but this one (the names of versioned files).
file(READ ${SOURCE_DIR}/README.md readme)
string(REGEX MATCHALL "[0-9]+\\.[0-9]+\\.[0-9]+" named "${readme}")
list(REMOVE_ITEM named ${VERSION})
if(named)
  list(REMOVE_DUPLICATES named)
  message(FATAL_ERROR "the README names ${named}, the project is ${VERSION}")
endif()
