# Stubs for a CI script's tools, and the run of that script with each of
# them failing in turn, for check-ci-run.cmake, check-cross-packages.cmake
# and check-fresh-machine.cmake. A stub appends one line to WORK/log.txt
# (its name and arguments, shaped by the caller) and fails when that line
# is the one in WORK/fail.txt.

# stub(PATH NAME LINE [EXTRA]): the stub at PATH; LINE is the shell words of
# the line it logs, in which NAME stands for its name; EXTRA, shell lines
# it runs before it decides.
function(stub path name line)
  string(REPLACE "NAME" "${name}" line "${line}")
  string(REPLACE "NAME" "${name}" extra "${ARGN}")
  file(
    WRITE ${path}
    "#!/bin/sh\nline=\"${line}\"\necho \"$line\" >>\"${WORK}/log.txt\"\n"
    "${extra}\nfail=\n"
    "[ ! -f \"${WORK}/fail.txt\" ] || IFS= read -r fail <\"${WORK}/fail.txt\"\n"
    "[ \"$line\" != \"$fail\" ]\n")
  file(CHMOD ${path} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endfunction()

# fail_each_in_turn(RUN WHAT COMMAND...): calls the function RUN(status)
# once with each logged COMMAND failing, and fails naming those that left
# WHAT's status 0.
function(fail_each_in_turn run what)
  set(passed_over "")
  foreach(command IN LISTS ARGN)
    file(WRITE ${WORK}/fail.txt "${command}\n")
    cmake_language(CALL ${run} status)
    if(status EQUAL 0)
      string(APPEND passed_over "  ${command}\n")
    endif()
  endforeach()
  file(REMOVE ${WORK}/fail.txt)
  if(passed_over)
    message(FATAL_ERROR "${what} ended with status 0 though one of these "
            "failed:\n${passed_over}")
  endif()
endfunction()

# one_for_each_line(OUT REGEX COMMAND...): sets OUT to one COMMAND for each
# line of the script that ran them, for fail_each_in_turn: commands that
# read the same once what REGEX matches is taken out (a root's or a
# target's name) are taken as run by one line, as the same step for each
# root or target, and one of them stands for it, each line's the next in
# turn, so that each line is seen to fail, in each root or target by turns,
# without every command of it failing.
function(one_for_each_line out regex)
  set(commands ${ARGN})
  list(SORT commands)
  set(lines "")
  foreach(command IN LISTS commands)
    string(REGEX REPLACE "${regex}" "*" line "${command}")
    list(APPEND lines "${line}")
  endforeach()
  set(keys ${lines})
  list(REMOVE_DUPLICATES keys)
  set(chosen "")
  set(turn 0)
  foreach(key IN LISTS keys)
    set(same "")
    foreach(command line IN ZIP_LISTS commands lines)
      if(line STREQUAL key)
        list(APPEND same "${command}")
      endif()
    endforeach()
    list(LENGTH same count)
    math(EXPR at "${turn} % ${count}")
    list(GET same ${at} command)
    list(APPEND chosen "${command}")
    math(EXPR turn "${turn} + 1")
  endforeach()
  set(${out} "${chosen}" PARENT_SCOPE)
endfunction()

# stubbed_run(OUT_STATUS [ENV <variable=value|--unset=variable>...]
#             COMMAND <script> [<argument>...]): bash runs the script, with
# the stubs of WORK/bin first in PATH and the log emptied first; sets
# OUT_STATUS to its status and out to what it printed.
function(stubbed_run out_status)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENV;COMMAND")
  file(REMOVE ${WORK}/log.txt)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${arg_ENV} "PATH=${WORK}/bin:$ENV{PATH}"
            bash ${arg_COMMAND} OUTPUT_VARIABLE out ERROR_VARIABLE out
    RESULT_VARIABLE status)
  set(${out_status} "${status}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

# passing_run(RUN WHAT OUT_COMMANDS): RUN(status), with no stub failing,
# must end with status 0; OUT_COMMANDS is set to the lines the stubs
# logged.
function(passing_run run what out_commands)
  cmake_language(CALL ${run} status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${what} with every step passing ended with "
            "${status}:\n${out}")
  endif()
  file(STRINGS ${WORK}/log.txt commands)
  set(${out_commands} "${commands}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

# left_out(WHAT MISSING COMMAND...): fails, when MISSING is not empty,
# naming what WHAT left out and every COMMAND it ran.
function(left_out what missing)
  if(missing)
    string(REPLACE ";" "\n  " commands "${ARGN}")
    message(FATAL_ERROR "${what} leaves out:\n${missing}"
            "It runs:\n  ${commands}")
  endif()
endfunction()
