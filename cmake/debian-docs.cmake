# Run by CPack on the staged files before it makes the Debian package: the
# licence becomes the package's copyright file, and CHANGELOG.md its
# changelog.gz, in Debian's changelog format. Other packages keep LICENSE
# and CHANGELOG.md as they are.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

file(GLOB doc ${CPACK_TEMPORARY_DIRECTORY}/*/share/doc/listas)
if(NOT doc)
  message(FATAL_ERROR "no share/doc/listas under ${CPACK_TEMPORARY_DIRECTORY}")
endif()
file(RENAME ${doc}/LICENSE ${doc}/copyright)

# "## 1.1.0 - 2026-12-22 21:00 UTC" and its "- " items become one Debian
# entry; the time of day, when given, orders releases of the same day.
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
set(days Sun Mon Tue Wed Thu Fri Sat)
set(month_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
file(STRINGS ${doc}/CHANGELOG.md lines)
set(debian "")
set(entry "")
foreach(line IN LISTS lines)
  if(line MATCHES
     "^## ([0-9.]+) - ([0-9]+)-([0-9]+)-([0-9]+)( ([0-9][0-9]:[0-9][0-9]) UTC)?$")
    set(version ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_2})
    math(EXPR m "${CMAKE_MATCH_3}")
    math(EXPR d "${CMAKE_MATCH_4}")
    set(time "${CMAKE_MATCH_6}")
    if(time STREQUAL "")
      set(time 00:00)
    endif()
    # The day of the week, by Sakamoto's method.
    math(EXPR i "${m} - 1")
    list(GET months ${i} month)
    list(GET month_offsets ${i} offset)
    set(y ${year})
    if(m LESS 3)
      math(EXPR y "${y} - 1")
    endif()
    math(EXPR w "(${y} + ${y} / 4 - ${y} / 100 + ${y} / 400 + ${offset} + ${d}) % 7")
    list(GET days ${w} day)
    string(APPEND debian "${entry}")
    string(APPEND debian "listas (${version}) unstable; urgency=medium\n\n")
    set(entry "\n -- ${CPACK_PACKAGE_CONTACT}  ${day}, ${d} ${month} ${year} ${time}:00 +0000\n\n")
  elseif(line MATCHES "^- (.*)")
    string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  (.*)" AND NOT entry STREQUAL "")
    string(APPEND debian "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
string(APPEND debian "${entry}")
string(REGEX REPLACE "\n\n$" "\n" debian "${debian}")
file(WRITE ${doc}/changelog "${debian}")
file(REMOVE ${doc}/CHANGELOG.md)
execute_process(COMMAND gzip -9n ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
