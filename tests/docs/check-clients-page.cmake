# docs/other-languages.md shows the clients in other languages as the tests
# build them:
# each code block that a comment just before it ties to files
# (<!-- tests/consumer/clients/... -->) is, byte for byte, each file it
# names; and each of the clients' build files and build lines (meson.build,
# build.rs, construir.py, *build-and-run.sh) is shown in a block. It must
# also refuse the page with any one of those blocks unnamed, and with the
# blocks changed.
#
#   cmake -DSOURCE_DIR=<source> -DWORK=<scratch> -P check-clients-page.cmake

cmake_policy(VERSION 3.25)
get_filename_component(SOURCE_DIR ${SOURCE_DIR} ABSOLUTE)
# disagreements(<variable> <page>): where the page at <page>, read as
# docs/other-languages.md, and the clients of SOURCE_DIR disagree, one a
# line.
function(disagreements variable page)
  set(clients tests/consumer/clients)
  file(STRINGS ${page} lines)
  set(wrong "")
  set(shown "")
  set(named "")
  set(block "")
  set(in_block OFF)
  set(previous "")
  foreach(line IN LISTS lines)
    if(in_block)
      if(line STREQUAL "```")
        foreach(path IN LISTS named)
          list(APPEND shown ${path})
          if(NOT EXISTS ${SOURCE_DIR}/${path})
            string(
              APPEND wrong
              "  docs/other-languages.md names ${path}, which is not there\n")
            continue()
          endif()
          file(READ ${SOURCE_DIR}/${path} text)
          if(NOT text STREQUAL block)
            string(APPEND wrong
                   "  docs/other-languages.md's block for ${path} is not the "
                   "file:\n--- the file\n${text}--- the page's block\n"
                   "${block}")
          endif()
        endforeach()
        set(in_block OFF)
      else()
        string(APPEND block "${line}\n")
      endif()
    elseif(line MATCHES "^```.")
      set(in_block ON)
      set(block "")
      set(named "")
      if(previous MATCHES "^<!-- (.+) -->$")
        set(marker "${CMAKE_MATCH_1}")
        # A block named for the README's walk (walk: name) stands for no file.
        if(NOT marker MATCHES "^walk: ")
          string(REPLACE " " ";" named "${marker}")
        endif()
      endif()
    endif()
    set(previous "${line}")
  endforeach()

  file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
       ${SOURCE_DIR}/${clients}/*build-and-run.sh
       ${SOURCE_DIR}/${clients}/*/meson.build
       ${SOURCE_DIR}/${clients}/*/build.rs
       ${SOURCE_DIR}/${clients}/*/construir.py)
  if(NOT files)
    string(APPEND wrong
           "  ${clients} has no build file or build lines to read\n")
  endif()
  foreach(path IN LISTS files)
    if(NOT path IN_LIST shown)
      string(APPEND wrong
             "  docs/other-languages.md shows no block for ${path} (a "
             "'<!-- ${path} -->' line before it)\n")
    endif()
  endforeach()
  set(${variable} "${wrong}" PARENT_SCOPE)
  set(shown "${shown}" PARENT_SCOPE)
endfunction()

set(page ${SOURCE_DIR}/docs/other-languages.md)
disagreements(wrong ${page})
if(wrong)
  message(FATAL_ERROR
          "docs/other-languages.md and the clients disagree:\n${wrong}")
endif()

# The same check must refuse the page with any one file's block unnamed
# (its path taken out of the comment before it), and with the blocks
# changed.
file(READ ${page} text)
set(passed "")
set(decoy ${WORK}/other-languages.md)
foreach(path IN LISTS shown)
  string(REPLACE " ${path} " " " changed "${text}")
  file(WRITE ${decoy} "${changed}")
  disagreements(found ${decoy})
  string(FIND "${found}" "shows no block for ${path} " at)
  if(at EQUAL -1)
    string(APPEND passed "  the page without its block for ${path}\n")
  endif()
endforeach()
string(REGEX REPLACE "(-->\n```[a-z]*\n)" "\\1# changed\n" changed "${text}")
file(WRITE ${decoy} "${changed}")
disagreements(found ${decoy})
if(NOT found MATCHES "is not the file")
  string(APPEND passed "  the page with a line added to each block\n")
endif()
if(NOT shown OR passed)
  message(FATAL_ERROR "the check of docs/other-languages.md passed what it "
          "must refuse:\n${passed}")
endif()
