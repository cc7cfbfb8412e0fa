# The manuals and the HTML reference the docs target made, in DOCS:
# - every manual renders with man --warnings and passes mandoc -T lint
#   without a warning, and lexgrog (whatis's parser) reads its NAME as the
#   page's name and one line of its own;
# - every function and macro that a header declares has its page: its own
#   summary in NAME (not its module's), SYNOPSIS with the header's #include
#   and its declaration, and SEE ALSO, as every section-3 page has; every
#   page that SEE ALSO names exists;
# - each declaration's comment is its page: its @brief the one-line summary
#   whatis prints, the paragraphs after it the whole DESCRIPTION (and read
#   in the HTML module page), its @return the whole RETURN VALUE and nothing
#   else (a function of no result says it returns no value), and a
#   function's page has ATTRIBUTES;
# - every code span of a header's comments (`l:[`, the full-list message,
#   a span that holds quotes, ``'St9bad_alloc'``) reads in its module's
#   pages exactly as written, not mangled by Doxygen or roff;
# - listas(3) names every module page, with the command that opens it;
# - listas(1) shows the demo's transcript as its test expects it, and it and
#   the README name the demo's messages as src/main.cpp writes them and the
#   signals that end it;
# - the HTML main page links every module page, names every function, and
#   shows the example program;
# - no page turns a command's "--" into a typographic dash;
# - every manual's title line names the project's version, which listas(1)'s
#   source takes from the build, never writes;
# - without doxygen, the docs target fails and names it.
#
#   cmake -DDOCS=<docs folder> -DMAN=<man> -DMANDOC=<mandoc>
#         -DLEXGROG=<lexgrog> -DSOURCE_DIR=<source> -DVERSION=<version>
#         -DHEADERS=<the build's include/listas> -P check-docs.cmake

cmake_policy(VERSION 3.25)

include(${SOURCE_DIR}/cmake/missing-tool.cmake)
file(STRINGS ${SOURCE_DIR}/docs/listas.1.in title REGEX "^\\.TH ")
if(NOT title MATCHES "\"listas @PROJECT_VERSION@\""
   OR title MATCHES "[0-9]+\\.[0-9]+\\.[0-9]+")
  message(FATAL_ERROR "docs/listas.1.in's .TH line does not take the "
          "version from the build (\"listas @PROJECT_VERSION@\"): ${title}")
endif()
include(${CMAKE_CURRENT_LIST_DIR}/header-functions.cmake)
foreach(tool IN ITEMS MAN:man-db MANDOC:mandoc LEXGROG:man-db)
  string(REPLACE ":" ";" tool "${tool}")
  list(GET tool 0 variable)
  list(GET tool 1 package)
  if(NOT ${variable})
    string(TOLOWER ${variable} program)
    listas_tool_missing(${program} ${package})
  endif()
endforeach()

# The text of a manual as man renders it for an 80-column ASCII terminal,
# with each run of white space made one space.
function(render page out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env MANWIDTH=80 LC_ALL=C ${MAN} --warnings -l
            ${page} WORKING_DIRECTORY ${DOCS}/man OUTPUT_VARIABLE text
    ERROR_VARIABLE warnings RESULT_VARIABLE status)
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
set(pages)
foreach(manual IN LISTS manuals)
  get_filename_component(page ${manual} NAME)
  list(APPEND pages ${page})
endforeach()
foreach(manual IN LISTS manuals)
  get_filename_component(page ${manual} NAME)
  string(REGEX REPLACE "\\.([1-9])$" "" name "${page}")
  set(section ${CMAKE_MATCH_1})
  render(${manual} text)
  set(rendered_${page} "${text}")
  file(READ ${manual} roff)
  set(roff_${page} "${roff}")
  # Its title line names the project's version, which the build gives it.
  if(NOT roff MATCHES "(^|\n)\\.TH [^\n]* \"listas ${VERSION}\"")
    message(FATAL_ERROR "${manual}'s .TH line does not name listas "
            "${VERSION}, the project's version")
  endif()
  if(roff MATCHES "\\\\\\(e[nm]|\\\\\\[e[nm]\\]|–|—")
    message(FATAL_ERROR "${manual} has a typographic dash:\n${roff}")
  endif()
  execute_process(
    COMMAND ${MANDOC} -T lint -W warning ${manual} OUTPUT_VARIABLE lint
    ERROR_VARIABLE lint RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "mandoc -T lint ${page} (status ${status}):\n${lint}")
  endif()
  # NAME holds one line, which whatis reads as the page's name and summary.
  if(NOT roff MATCHES "\n\\.SH \"?NAME\"?\n([^\n]+) \\\\- ([^\n]+)\n\\.SH")
    message(FATAL_ERROR "${manual}: NAME is not one line:\n${roff}")
  endif()
  execute_process(COMMAND ${LEXGROG} ${manual} OUTPUT_VARIABLE whatis
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR NOT whatis MATCHES ": \"${name} - [^\n]+\"\n$")
    message(FATAL_ERROR "lexgrog reads ${page} as: ${whatis}")
  endif()
  string(REGEX REPLACE "^[^\"]*\"${name} - |\"\n$" "" summary_${name}
                       "${whatis}")
  # whatis prints it on one line of a terminal's 80 columns. It is the
  # @brief of the comment above the declaration; where the comment has
  # none, Doxygen takes its first sentence, which is said first.
  string(LENGTH "${name} - ${summary_${name}}" columns)
  if(columns GREATER 80)
    file(GLOB headers ${HEADERS}/*.h)
    set(from "the @brief of its comment")
    foreach(header IN LISTS headers)
      file(READ ${header} text)
      if(text MATCHES
         "((\n///[^\n]*)+)\n(#define ${name}[ (]|[a-z_][a-z_ *]*[ *]${name}\\()"
         AND NOT CMAKE_MATCH_1 MATCHES "\n/// @brief ")
        get_filename_component(header ${header} NAME)
        string(CONCAT from "the comment above ${name} in ${header}, which "
                      "has no @brief: Doxygen took its first sentence")
      endif()
    endforeach()
    message(FATAL_ERROR "whatis ${name} takes ${columns} columns, more than "
            "a terminal's 80 (its summary is ${from}): ${name} - "
            "${summary_${name}}")
  endif()
  if(section STREQUAL "3")
    if(NOT roff MATCHES "\n\\.SH SYNOPSIS\n"
       OR NOT roff MATCHES "\n\\.B #include <listas/[a-z]+\\.h>\n")
      message(FATAL_ERROR "${page} has no SYNOPSIS with an #include")
    endif()
  endif()
  set(see_also "")
  if(roff MATCHES "\n\\.SH SEE ALSO\n([^.][^\n]*\n)+$")
    set(see_also "${CMAKE_MATCH_0}")
  elseif(section STREQUAL "3")
    message(FATAL_ERROR "${page} does not end with SEE ALSO")
  endif()
  string(REGEX MATCHALL "\\\\fB[A-Za-z_0-9]+\\\\fP\\([1-9]\\)" seen
               "${see_also}")
  foreach(reference IN LISTS seen)
    string(REGEX REPLACE "\\\\fB([A-Za-z_0-9]+)\\\\fP\\(([1-9])\\)" "\\1.\\2"
                         target "${reference}")
    if(NOT target IN_LIST pages)
      message(FATAL_ERROR "${page}'s SEE ALSO names ${target}, no page")
    endif()
  endforeach()
endforeach()

# The comment above a declaration is its page: its @brief is the NAME
# summary that whatis prints, on one line; the paragraphs after it, their
# code spans unquoted and each run of white space one space, read whole as
# the page's DESCRIPTION as man renders it, and in the HTML module page;
# its @return is the RETURN VALUE, all of it and nothing else (a function
# that returns nothing says so there, and its comment has no @return); a
# function's page has ATTRIBUTES. A sentence cut by a tool, a summary taken
# from elsewhere, a RETURN VALUE that repeats the DESCRIPTION or a section
# left out fails here.
function(flatten variable text)
  string(REPLACE "`" "" text "${text}")
  string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
  string(STRIP "${text}" text)
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()
function(contract_reads_whole module name header)
  string(
    REGEX
      MATCH
      "((\n///[^\n]*)+)\n(#define ${name}[ (]|[a-z_][a-z_ *]*[ *]${name}\\()"
      comment "${header}")
  if(NOT comment)
    message(FATAL_ERROR "${module}.h: no comment above ${name}")
  endif()
  set(function "${CMAKE_MATCH_3}")
  string(REGEX REPLACE "\n/// ?" "\n" block "${CMAKE_MATCH_1}")
  if(NOT block MATCHES "^\n@brief ([^\n]+(\n[^\n]+)*)\n\n(.*)$")
    message(FATAL_ERROR "${module}.h: the comment of ${name} does not begin "
            "with a @brief paragraph and go on after a blank line")
  endif()
  flatten(brief "${CMAKE_MATCH_1}")
  set(rest "${CMAKE_MATCH_3}")
  set(returned "")
  if(rest MATCHES "^(.*)\n\n@return (.*)$")
    set(rest "${CMAKE_MATCH_1}")
    flatten(returned "${CMAKE_MATCH_2}")
  endif()
  flatten(comment "${rest}")
  string(FIND "${rendered_${name}.3}" "DESCRIPTION ${comment}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${name}(3)'s DESCRIPTION does not read its comment "
            "whole:\n${comment}\nbut:\n${rendered_${name}.3}")
  endif()
  if(NOT DEFINED html_${module})
    file(READ ${DOCS}/html/group__${module}.html html)
    string(REGEX REPLACE "<[^>]*>" "" html "${html}")
    foreach(entity IN ITEMS "&lt;:<" "&gt;:>" "&quot;:\"" "&#160;: " "&amp;:&")
      string(REGEX MATCH "^([^:]+):(.*)$" _ "${entity}")
      string(REPLACE "${CMAKE_MATCH_1}" "${CMAKE_MATCH_2}" html "${html}")
    endforeach()
    string(REGEX REPLACE "[ \t\n]+" " " html "${html}")
    set(html_${module} "${html}" PARENT_SCOPE)
  else()
    set(html "${html_${module}}")
  endif()
  foreach(part IN ITEMS brief comment returned)
    string(FIND "${html}" "${${part}}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "html/group__${module}.html does not read the "
              "comment of ${name} whole:\n${${part}}")
    endif()
  endforeach()
  # whatis's summary: the brief, its first letter lowered, without its
  # period.
  string(SUBSTRING "${brief}" 0 1 first)
  string(SUBSTRING "${brief}" 1 -1 brief_rest)
  string(TOLOWER "${first}" first)
  string(REGEX REPLACE "\\.$" "" brief_rest "${brief_rest}")
  if(NOT summary_${name} STREQUAL "${first}${brief_rest}")
    message(FATAL_ERROR "whatis ${name} gives '${summary_${name}}', not the "
            "@brief of its comment:\n${brief}")
  endif()
  # A function-like macro yields a value, which its @return says, as its
  # page's RETURN VALUE; a constant has neither.
  if(function MATCHES "^#define [A-Z_]+\\(")
    if(NOT returned)
      message(FATAL_ERROR "${module}.h: the comment of the macro ${name}() "
              "has no @return")
    endif()
    if(NOT rendered_${name}.3 MATCHES " RETURN VALUE (.*) SEE ALSO "
       OR NOT CMAKE_MATCH_1 STREQUAL returned)
      message(FATAL_ERROR "${name}(3)'s RETURN VALUE does not read its "
              "comment's @return:\n${returned}\nbut:\n${rendered_${name}.3}")
    endif()
    return()
  elseif(function MATCHES "^#define")
    if(returned)
      message(FATAL_ERROR "${module}.h: the macro ${name} has a @return")
    endif()
    return()
  endif()
  # RETURN VALUE holds the @return alone; for a function of no result, that
  # it returns no value.
  if(function MATCHES "^void ")
    if(returned)
      message(FATAL_ERROR "${module}.h: ${name} returns nothing and its "
              "comment has a @return")
    endif()
    set(returned "${name}() returns no value.")
  elseif(NOT returned)
    message(FATAL_ERROR "${module}.h: the comment of ${name} has no @return")
  endif()
  if(NOT rendered_${name}.3 MATCHES " RETURN VALUE (.*) ATTRIBUTES ")
    message(FATAL_ERROR "${name}(3) lacks RETURN VALUE or ATTRIBUTES")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL returned)
    message(FATAL_ERROR "${name}(3)'s RETURN VALUE reads:\n${CMAKE_MATCH_1}\n"
            "where its comment's @return is:\n${returned}")
  endif()
endfunction()

# Every function and macro a header declares has its page, in its header's
# name, with its own summary; the spans of the header read as written in
# its module's pages.
set(names)
listas_modules(${HEADERS} modules)
foreach(module IN LISTS modules)
  if(NOT DEFINED rendered_${module}.3)
    message(FATAL_ERROR "no manual ${module}(3)")
  endif()
  string(FIND "${rendered_listas.3}" "${module}(3)" at)
  string(FIND "${rendered_listas.3}" "man 3 ${module}" command)
  if(at EQUAL -1 OR command EQUAL -1)
    message(FATAL_ERROR "listas(3) does not name ${module}(3) and "
            "'man 3 ${module}'")
  endif()
  listas_declarations(${HEADERS} ${module} header functions macros)
  set(all "${rendered_${module}.3}")
  foreach(name IN LISTS functions macros)
    list(APPEND names ${name})
    if(NOT DEFINED rendered_${name}.3)
      message(FATAL_ERROR "${module}.h declares ${name}, which has no page")
    endif()
    if(NOT roff_${name}.3 MATCHES "#include <listas/${module}\\.h>"
       OR NOT rendered_${name}.3 MATCHES
          "SYNOPSIS #include <listas/${module}\\.h> [^(]*[ *]${name}[ (;]")
      message(FATAL_ERROR "${name}(3): SYNOPSIS lacks #include "
              "<listas/${module}.h> or the declaration")
    endif()
    if(summary_${name} STREQUAL summary_${module})
      message(FATAL_ERROR "${name}(3) has its module's summary")
    endif()
    string(APPEND all " ${rendered_${name}.3}")
    contract_reads_whole(${module} ${name} "${header}")
  endforeach()
  # Span by span, ``double`` (which may hold a quote) before `single`; a list
  # would take the brackets of l:[ for its own.
  while(header MATCHES "``([^`]+)``|`([^`\n]+)`")
    set(span "${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    string(FIND "${header}" "${CMAKE_MATCH_0}" at)
    string(LENGTH "${CMAKE_MATCH_0}" length)
    math(EXPR at "${at} + ${length}")
    string(SUBSTRING "${header}" ${at} -1 header)
    string(REGEX REPLACE "[ \t]+" " " span "${span}")
    # As a span of its own: white space or punctuation on both sides.
    string(FIND "${all}" " ${span}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "the pages of ${module} do not read '${span}' as "
              "${module}.h writes it:\n${all}")
    endif()
  endwhile()
endforeach()

# listas(1) shows the demo's whole transcript, as the demo's test expects it.
file(READ ${SOURCE_DIR}/tests/demo/transcript.txt transcript)
string(REGEX REPLACE "[ \t\n]+" " " transcript "${transcript}")
string(FIND "${rendered_listas.1}" "${transcript}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "listas(1) does not show the transcript of "
          "tests/demo/transcript.txt:\n${rendered_listas.1}")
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
    continue() # the types are on the module pages, not the main page
  endif()
  string(FIND "${index}" "${link}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the main page html/index.html does not link or "
            "name ${link}")
  endif()
endforeach()
# The main page shows the example program and what it prints; each
# header's page shows the #include a user writes.
string(REGEX REPLACE "<[^>]*>" "" index_text "${index}")
file(STRINGS ${SOURCE_DIR}/examples/c/main.c example REGEX "lstenc_percorrer")
file(STRINGS ${SOURCE_DIR}/examples/consumer/expected.txt printed)
list(GET printed -1 last_line)
foreach(line IN LISTS example last_line)
  string(STRIP "${line}" line)
  string(REPLACE "&" "&amp;" line "${line}")
  string(FIND "${index_text}" "${line}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the main page html/index.html does not show the "
            "example's line '${line}'")
  endif()
endforeach()
foreach(module IN LISTS modules)
  file(READ ${DOCS}/html/${module}_8h.html html)
  string(REGEX REPLACE "<[^>]*>" "" html "${html}")
  string(FIND "${html}" "#include &lt;listas/${module}.h&gt;" at)
  if(at EQUAL -1 OR html MATCHES "#include &quot;")
    message(FATAL_ERROR "html/${module}_8h.html does not show "
            "#include <listas/${module}.h> alone")
  endif()
endforeach()

# Each shell command of the overview (its @code{.sh} blocks) reads whole in
# listas(3) and in the HTML overview, as a line that pastes and runs.
file(STRINGS ${SOURCE_DIR}/docs/listas.dox dox)
file(STRINGS ${DOCS}/man/man3/listas.3 listas_3)
file(READ ${DOCS}/html/group__listas.html overview)
string(REGEX REPLACE "<div class=\"line\">|</div>" "\n" overview "${overview}")
string(REGEX REPLACE "<[^>]*>" "" overview "${overview}")
string(REPLACE "&#39;" "'" overview "${overview}")
string(REPLACE "&quot;" "\"" overview "${overview}")
string(REPLACE "&lt;" "<" overview "${overview}")
string(REPLACE "&gt;" ">" overview "${overview}")
string(REPLACE "&amp;" "&" overview "${overview}")
# So does each of its code spans (`...`), in listas(3).
file(READ ${DOCS}/man/man3/listas.3 listas_3_text)
string(REPLACE "\n" " " listas_3_text "${listas_3_text}")
foreach(line IN LISTS dox)
  string(REGEX MATCHALL "`[^`]+`" spans "${line}")
  foreach(span IN LISTS spans)
    string(REGEX REPLACE "^`(.*)`$" "\\1" span "${span}")
    string(REPLACE "\\" "\\e" roff "${span}")
    string(REPLACE "-" "\\-" roff "${roff}")
    string(FIND "${listas_3_text}" "${roff}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "listas(3) does not show docs/listas.dox's "
              "`${span}` whole")
    endif()
  endforeach()
endforeach()
set(in_sh OFF)
set(commands "")
foreach(line IN LISTS dox)
  string(REGEX REPLACE "^/// ?" "" line "${line}")
  if(line MATCHES "^@code\\{\\.sh\\}")
    set(in_sh ON)
  elseif(line MATCHES "^@endcode")
    set(in_sh OFF)
  elseif(in_sh)
    list(APPEND commands "${line}")
  endif()
endforeach()
if(NOT commands)
  message(FATAL_ERROR "docs/listas.dox shows no shell command to look for")
endif()
foreach(command IN LISTS commands)
  string(REPLACE "-" "\\-" roff "${command}")
  if(NOT command IN_LIST listas_3 AND NOT roff IN_LIST listas_3)
    message(FATAL_ERROR "listas(3) does not show the command '${command}' "
            "on a line of its own")
  endif()
  string(FIND "${overview}" "\n${command}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "html/group__listas.html does not show the command "
            "'${command}' whole")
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
if(status EQUAL 0 OR NOT error MATCHES
                     "doxygen was not found.*apt-get install doxygen")
  message(FATAL_ERROR "the docs target without doxygen ended with status "
          "${status}:\n${error}")
endif()
