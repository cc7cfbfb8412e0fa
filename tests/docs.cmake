# The manuals and the HTML reference the docs target made, in DOCS:
# - every manual renders with man --warnings without a warning;
# - every code span of a header's comments (`l:[`, the full-list message)
#   reads in its module's manual as written, not mangled by roff;
# - every name Doxygen gives a page of its own (a function, a type) opens
#   its module's page, which names it;
# - listas(1) shows the demo's transcript as its test expects it, and it and
#   the README name the demo's messages as src/main.cpp writes them and the
#   signals that end it;
# - the HTML main page links every module page and names every function;
# - no page turns a command's "--" into a typographic dash;
# - without doxygen, the docs target fails and names it.
#
#   cmake -DDOCS=<docs folder> -DMAN=<man> -DSOURCE_DIR=<source> -P docs.cmake

if(NOT MAN)
  message(FATAL_ERROR "man was not found, so the manuals cannot be checked: "
                      "install the Debian package man-db (apt-get install "
                      "man-db) and configure again")
endif()

# The text of a manual as man renders it for an 80-column ASCII terminal,
# with each run of white space made one space.
function(render page out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 LC_ALL=C ${MAN} --warnings -l
            ${page}
    WORKING_DIRECTORY ${DOCS}/man
    OUTPUT_VARIABLE text ERROR_VARIABLE warnings RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
    message(FATAL_ERROR "man --warnings -l ${page} (status ${status}):\n"
                        "${warnings}")
  endif()
  string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

file(GLOB manuals LIST_DIRECTORIES false ${DOCS}/man/man1/*.1
     ${DOCS}/man/man3/*.3)
if(NOT manuals)
  message(FATAL_ERROR "no manuals in ${DOCS}/man")
endif()
set(names)
foreach(manual IN LISTS manuals)
  render(${manual} text)
  file(READ ${manual} roff)
  if(roff MATCHES "\\\\\\(e[nm]|\\\\\\[e[nm]\\]|–|—")
    message(FATAL_ERROR "${manual} has a typographic dash:\n${roff}")
  endif()
  get_filename_component(page ${manual} NAME)
  string(REGEX REPLACE "\\.[1-9]$" "" name "${page}")
  if(roff MATCHES "^\\.so man[1-9]/([^\n]+)\n?$")
    set(target ${CMAKE_MATCH_1})
    if(NOT EXISTS ${DOCS}/man/man3/${target})
      message(FATAL_ERROR "man 3 ${name} opens ${target}, which is no page")
    endif()
    file(READ ${DOCS}/man/man3/${target} target_roff)
    if(target_roff MATCHES "^\\.so ")
      message(FATAL_ERROR "man 3 ${name} opens ${target}, which only points on")
    endif()
    if(NOT text MATCHES "[^a-z_]${name}[^a-z_]")
      message(FATAL_ERROR "man 3 ${name} opens ${target}, which does not "
                          "name it:\n${text}")
    endif()
    list(APPEND names ${name})
  else()
    set(rendered_${page} "${text}")
    # NAME holds one line, the page's name and what it is.
    if(NOT roff MATCHES "\n\\.SH \"?NAME\"?\n[^\n]+ \\\\- [^\n]+\n\\.SH")
      message(FATAL_ERROR "${manual}: NAME is not one line:\n${roff}")
    endif()
  endif()
endforeach()

foreach(module IN ITEMS elemento lista listaenc)
  if(NOT DEFINED rendered_${module}.3)
    message(FATAL_ERROR "no manual ${module}(3)")
  endif()
  file(READ ${SOURCE_DIR}/src/${module}.h header)
  # Span by span: a list would take the brackets of l:[ for its own.
  while(header MATCHES "`([^`\n]+)`")
    set(span "${CMAKE_MATCH_1}")
    string(FIND "${header}" "${CMAKE_MATCH_0}" at)
    string(LENGTH "${CMAKE_MATCH_0}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${header}" ${at} -1 header)
    string(REGEX REPLACE "[ \t]+" " " span "${span}")
    string(FIND "${rendered_${module}.3}" "${span}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${module}(3) does not read '${span}' as "
                          "${module}.h writes it:\n${rendered_${module}.3}")
    endif()
  endwhile()
endforeach()

# listas(1) shows the demo's whole transcript, as the demo's test expects it.
file(READ ${SOURCE_DIR}/tests/demo_transcript.txt transcript)
string(REGEX REPLACE "[ \t\n]+" " " transcript "${transcript}")
string(FIND "${rendered_listas.1}" "${transcript}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "listas(1) does not show the transcript of "
                      "tests/demo_transcript.txt:\n${rendered_listas.1}")
endif()

# The demo's messages, as src/main.cpp writes them, and the signals that end
# it, in listas(1) and in the README.
file(READ ${SOURCE_DIR}/src/main.cpp main)
string(REGEX MATCHALL "\"listas: [^\"\\]+" messages "${main}")
file(READ ${SOURCE_DIR}/README.md readme)
string(REGEX REPLACE "[ \t\n]+" " " readme "${readme}")
set(ends SIGPIPE SIGXFSZ)
foreach(message IN LISTS messages)
  string(SUBSTRING "${message}" 1 -1 message)
  list(APPEND ends "${message}")
endforeach()
list(LENGTH messages count)
if(count LESS 2)
  message(FATAL_ERROR "src/main.cpp writes fewer messages than the two the "
                      "manual describes: ${messages}")
endif()
foreach(end IN LISTS ends)
  foreach(where IN ITEMS rendered_listas.1 readme)
    string(FIND "${${where}}" "${end}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${where} does not name '${end}'")
    endif()
  endforeach()
endforeach()

file(READ ${DOCS}/html/index.html index)
file(GLOB groups RELATIVE ${DOCS}/html ${DOCS}/html/group__*.html)
foreach(link IN LISTS groups names)
  if(link MATCHES "_t$")
    continue()  # the types are on the module pages, not the main page
  endif()
  string(FIND "${index}" "${link}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the main page html/index.html does not link or "
                        "name ${link}")
  endif()
endforeach()
file(GLOB pages ${DOCS}/html/*.html)
foreach(page IN LISTS pages)
  file(READ ${page} html)
  if(html MATCHES "&[nm]dash;|–|—")
    message(FATAL_ERROR "${page} has a typographic dash")
  endif()
endforeach()

# Without doxygen on the PATH, the docs target fails and names it.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env PATH=/nonexistent ${CMAKE_COMMAND}
          -DDIR=${DOCS}/without-doxygen -P ${SOURCE_DIR}/cmake/make-docs.cmake
  RESULT_VARIABLE status ERROR_VARIABLE error)
if(status EQUAL 0 OR NOT error MATCHES "doxygen was not found.*apt-get install doxygen")
  message(FATAL_ERROR "the docs target without doxygen ended with status "
                      "${status}:\n${error}")
endif()
