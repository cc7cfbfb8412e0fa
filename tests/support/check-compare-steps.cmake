# The compare steps themselves: expect-output.cmake (and with it
# expect_output of script-functions.cmake, which the package test uses too)
# and the demo's runner, run-demo.cmake, given programs that write the
# expected file exactly, and programs that differ from it only by CR line
# ends, by a NUL byte, by a line, by a doubled space, or by their status.
# Only the first may pass; each other fails in a screenful that names the
# first line that differs before the rest and shows it as written. And
# expect-not-loaded.cmake, given programs that fail to load the library,
# that load it, and that fail otherwise: only the first may pass.
#
#   cmake -DSOURCE_DIR=<source> -DWORK=<scratch folder> -P check-compare-steps.cmake

cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(transcript ${SOURCE_DIR}/tests/demo/transcript.txt)

# name | shell command that writes to standard output | passes | the
# first line that differs, which a failure names first | that line as the
# failure shows it
set(cases
    "exact|cat '${transcript}'|yes||"
    "crlf|sed 's/$/\\r/' '${transcript}'|no|1|\"Lista inicial\\r\\n\""
    "nul|cat '${transcript}' && printf '\\000'|no|22|\"\\0\""
    "a line short|sed '$d' '${transcript}'|no|21|(the text ends before it)"
    "line 4 changed|sed '4s/4/9/' '${transcript}'|no|4|\"l:[0 1 2 9 ]\\n\""
    "a doubled space|sed '1s/ /  /' '${transcript}'|no|1|\"Lista  inicial\\n\""
    "status 1|cat '${transcript}' && exit 1|no||")
set(wrong "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 name)
  list(GET case 1 command)
  list(GET case 2 passes)
  list(GET case 3 line)
  list(GET case 4 shown)
  string(MAKE_C_IDENTIFIER "${name}" id)
  set(program ${WORK}/${id}.sh)
  file(WRITE ${program} "#!/bin/sh\n${command}\n")
  file(CHMOD ${program} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
  foreach(step IN ITEMS expect demo)
    if(step STREQUAL "expect")
      set(run -DEXPECTED=${transcript} -P
              ${SOURCE_DIR}/tests/support/expect-output.cmake -- ${program})
    else()
      set(run -DDEMO=${program} -DEXPECTED=${transcript} -DCASE=plain
              -DWORK=${WORK} -P ${SOURCE_DIR}/tests/demo/run-demo.cmake)
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} ${run} WORKING_DIRECTORY ${WORK}
                    OUTPUT_QUIET ERROR_VARIABLE report RESULT_VARIABLE status)
    if((passes AND NOT status EQUAL 0) OR (NOT passes AND status EQUAL 0))
      string(APPEND wrong "  ${step}, ${name}: status ${status}\n")
    endif()
    # A failure shows where the texts first differ before the rest.
    string(FIND "${report}" "the first difference is on line" at)
    string(FIND "${report}" "(run in" rest)
    string(FIND "${report}" "${shown}" shown_at)
    string(REGEX MATCHALL "\n" lines "${report}")
    list(LENGTH lines lines)
    if(line AND NOT report MATCHES "the first difference is on line ${line}:\n")
      string(APPEND wrong "  ${step}, ${name}: its failure does not name "
             "line ${line} as the first that differs\n")
    elseif(line AND step STREQUAL "expect" AND NOT at LESS rest)
      string(APPEND wrong "  ${step}, ${name}: its failure names the first "
             "difference after the rest\n")
    elseif(line AND shown_at EQUAL -1)
      string(APPEND wrong "  ${step}, ${name}: its failure does not show "
             "the line as ${shown}\n")
    elseif(lines GREATER 40)
      string(APPEND wrong "  ${step}, ${name}: its failure takes ${lines} "
             "lines, more than 40\n")
    endif()
  endforeach()
endforeach()

# The step that a client built without its run path goes through,
# expect-not-loaded.cmake, passes a program that fails to load the library
# alone: not one that loads it, nor one that fails otherwise.
set(name liblistas.so.9)
set(cases
    "not loaded|echo 'x: error while loading shared libraries: ${name}: cannot open shared object file: No such file or directory' >&2 && exit 127|yes"
    "loaded|echo loaded|no"
    "failing otherwise|echo 'x: other' >&2 && exit 1|no")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 what)
  list(GET case 1 command)
  list(GET case 2 passes)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -DNAME=${name} -P
            ${SOURCE_DIR}/tests/consumer/expect-not-loaded.cmake -- sh -c
            "${command}" OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
  if((passes AND NOT status EQUAL 0) OR (NOT passes AND status EQUAL 0))
    string(APPEND wrong "  expect-not-loaded, ${what}: status ${status}\n")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "a compare step judged wrongly:\n${wrong}")
endif()
