# Stubs for a CI script's tools, and the run of that script with each of
# them failing in turn, for check-ci-run.cmake, check-cross-packages.cmake
# and check-fresh-machine.cmake. A stub appends one line to WORK/log.txt
# (its name and arguments, shaped by the caller) and fails when that line
# is the one in WORK/fail.txt. The script runs with job counts of its
# own (stub_jobs), which every stub must be given as they are: one that
# sees others writes them to WORK/wrong.txt, which the passing run shows.

# The job counts that the CI scripts are run with, which no machine's
# defaults give.
set(stub_jobs CTEST_PARALLEL_LEVEL=3 CMAKE_BUILD_PARALLEL_LEVEL=113)
string(JOIN " " stub_jobs_line ${stub_jobs})
# A stub's shell lines that write its line to WORK/wrong.txt where its job
# counts are not the script's.
set(stub_jobs_check
    [=[jobs="CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL-} CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL-}"
[ "$jobs" = "@JOBS@" ] || echo "$line: run with $jobs, not @JOBS@" >>"@WORK@/wrong.txt"]=]
)
string(REPLACE "@JOBS@" "${stub_jobs_line}" stub_jobs_check
               "${stub_jobs_check}")
string(REPLACE "@WORK@" "${WORK}" stub_jobs_check "${stub_jobs_check}")

# stub(PATH NAME LINE [EXTRA]): the stub at PATH; LINE is the shell words of
# the line it logs, in which NAME stands for its name; EXTRA, shell lines
# it runs before it decides.
function(stub path name line)
  string(REPLACE "NAME" "${name}" line "${line}")
  string(REPLACE "NAME" "${name}" extra "${ARGN}")
  file(
    WRITE ${path}
    "#!/bin/sh\nline=\"${line}\"\necho \"$line\" >>\"${WORK}/log.txt\"\n"
    "${stub_jobs_check}\n${extra}\nfail=\n"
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
# the stubs of WORK/bin first in PATH, the job counts of stub_jobs and the
# log emptied first; sets OUT_STATUS to its status and out to what it
# printed. Where stub_trace is set (passing_run), each program that the
# script and the bash scripts it runs call by name, stubs among them, is
# written to WORK/called.txt (a DEBUG trap that BASH_ENV sets).
function(stubbed_run out_status)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "ENV;COMMAND")
  file(REMOVE ${WORK}/log.txt ${WORK}/called.txt)
  set(trace "")
  if(stub_trace)
    file(
      WRITE ${WORK}/called.sh
      [=[set -T
__stub_called() {
  local word=${BASH_COMMAND%% *}
  case $word in *=* | \"* | \$* | \(* | '{' | '[' | '[[') return 0 ;; esac
  [ "$(type -t -- "$word" 2>/dev/null)" != file ] || printf '%s\n' "$word" >>"$STUB_CALLED"
  return 0
}
trap __stub_called DEBUG
]=])
    set(trace BASH_ENV=${WORK}/called.sh STUB_CALLED=${WORK}/called.txt)
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${stub_jobs} ${arg_ENV} ${trace}
            "PATH=${WORK}/bin:$ENV{PATH}" bash ${arg_COMMAND}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  set(${out_status} "${status}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

# run_faults(RUN WHAT OUT_FAULTS): RUN(status), with no stub failing;
# sets OUT_FAULTS to what is wrong with it, one a line, or to nothing: it
# must end with status 0, every stub given the script's job counts, and
# every program that it calls by name on this machine installed by a
# package of ci_packages (ci_packaged). Sets commands to the lines the
# stubs logged, and out to what the script printed.
function(run_faults run what out_faults)
  file(REMOVE ${WORK}/wrong.txt)
  if(NOT DEFINED stub_trace)
    set(stub_trace ON)
  endif()
  cmake_language(CALL ${run} status)
  set(faults "")
  if(NOT status EQUAL 0)
    set(faults "${what} with every step passing ended with ${status}:\n${out}")
  endif()
  if(EXISTS ${WORK}/wrong.txt)
    file(STRINGS ${WORK}/wrong.txt wrong)
    list(LENGTH wrong count)
    list(SUBLIST wrong 0 20 wrong)
    string(REPLACE ";" "\n  " wrong "${wrong}")
    string(APPEND faults "${what} ran commands in the wrong environment "
           "(${count} lines, the first 20 here):\n  ${wrong}\n")
  endif()
  set(commands "")
  if(EXISTS ${WORK}/log.txt)
    file(STRINGS ${WORK}/log.txt commands)
  endif()
  set(called "")
  if(EXISTS ${WORK}/called.txt)
    file(STRINGS ${WORK}/called.txt called)
  endif()
  foreach(command IN LISTS commands)
    if(command MATCHES "^([A-Za-z0-9_]+=[^ ]* )*([^ .[/][^ ]*)")
      list(APPEND called ${CMAKE_MATCH_2})
    endif()
  endforeach()
  ci_packaged(unpackaged ${called})
  if(unpackaged)
    string(APPEND faults "${what} calls programs that a new CI machine "
           "would not have:\n${unpackaged}")
  endif()
  set(${out_faults} "${faults}" PARENT_SCOPE)
  set(commands "${commands}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

# passing_run(RUN WHAT OUT_COMMANDS): RUN(status) must have no fault
# (run_faults); OUT_COMMANDS is set to the lines the stubs logged.
function(passing_run run what out_commands)
  run_faults(${run} "${what}" faults)
  if(faults)
    message(FATAL_ERROR "${faults}")
  endif()
  set(${out_commands} "${commands}" PARENT_SCOPE)
  set(out "${out}" PARENT_SCOPE)
endfunction()

# refused_run(RUN WHAT FILE REGEX REPLACEMENT FAULT [TRACE]): with FILE, a
# copy that RUN reads, edited (REGEX replaced), RUN must have a fault that
# holds FAULT: a planted slip that the checks above must see; the programs
# it calls are traced (ci_packaged) with TRACE alone. FILE is put back
# after.
function(refused_run run what file regex replacement fault)
  set(stub_trace OFF)
  if(ARGN)
    set(stub_trace ON)
  endif()
  file(READ ${file} text)
  string(REGEX REPLACE "${regex}" "${replacement}" planted "${text}")
  if(planted STREQUAL text)
    message(FATAL_ERROR "the slip to plant in ${file} ('${regex}') "
            "matches nothing there: plant it where it now stands")
  endif()
  file(WRITE ${file} "${planted}")
  run_faults(${run} "${what}" faults)
  file(WRITE ${file} "${text}")
  string(FIND "${faults}" "${fault}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "with '${regex}' made '${replacement}' in ${file}, "
            "${what} should be faulted for '${fault}'; its faults:\n"
            "${faults}")
  endif()
endfunction()

# ci_packaged(OUT PROGRAM...): sets OUT to each program, one a line, that
# is not, as this machine has it outside WORK, a file of a package that
# ci_packages (.ci/packages) names, of one that such a package depends on,
# or of one that every Debian machine has (priority required or important,
# as a minimal root has them with apt): a new CI machine, which has
# nothing else, installs it. A program this machine lacks is set there
# where LISTAS_REQUIRE_TOOLS is set (CI), and passed over, named,
# elsewhere.
set(ci_packages ${SOURCE_DIR}/.ci/packages)
function(ci_packaged out)
  set(programs ${ARGN})
  list(REMOVE_DUPLICATES programs)
  file(STRINGS ${ci_packages} listed REGEX "^[^# ]")
  list(TRANSFORM listed REPLACE "[ \t#].*$" "")
  list(TRANSFORM listed REPLACE ":.*$" "")
  execute_process(
    COMMAND dpkg-query -W [=[-f=${Package}\t${Depends},${Pre-Depends}\n]=]
            ${listed} OUTPUT_VARIABLE depends ERROR_QUIET)
  string(REGEX REPLACE "\\([^)]*\\)|:[a-z0-9]+|\\|[^,\n]*" "" depends
                       "${depends}")
  string(REGEX REPLACE "[ \t\n,]+" ";" depends "${depends}")
  set(path "$ENV{PATH}")
  string(REPLACE ":" ";" path "${path}")
  list(FILTER path EXCLUDE REGEX "^${WORK}")
  set(wrong "")
  foreach(program IN LISTS programs)
    # The first of PATH's that a package installs (a version manager's
    # shim may come before Debian's), as it is or where its links lead
    # (/usr/bin/awk to mawk); /bin and /usr/bin are one folder on a merged
    # system, which dpkg may know by either name.
    set(found "")
    set(package "")
    foreach(folder IN LISTS path)
      if(package OR NOT EXISTS ${folder}/${program} OR IS_DIRECTORY
                                                       ${folder}/${program})
        continue()
      endif()
      if(NOT found)
        set(found ${folder}/${program})
      endif()
      file(REAL_PATH ${folder}/${program} real)
      set(files ${folder}/${program} ${real})
      foreach(file IN LISTS files)
        string(REGEX REPLACE "^/usr/" "/" merged "${file}")
        list(APPEND files "${merged}" "/usr${merged}")
      endforeach()
      foreach(file IN LISTS files)
        if(NOT package)
          execute_process(COMMAND dpkg-query -S ${file} OUTPUT_VARIABLE owner
                          ERROR_QUIET RESULT_VARIABLE status)
          # (Not a diversion's line: "diversion by <package> from: ...".)
          if(status EQUAL 0 AND owner MATCHES
                                "(^|\n)([^ :,\n]+)(, [^:\n]+)?: /")
            set(package ${CMAKE_MATCH_2})
            set(found ${folder}/${program})
          endif()
        endif()
      endforeach()
    endforeach()
    if(NOT found)
      if(DEFINED ENV{LISTAS_REQUIRE_TOOLS})
        string(APPEND wrong "  ${program}, which this machine lacks, so "
               "that no package is known to give it\n")
      else()
        message(STATUS "not checked: ${program}, which this machine lacks, "
                "is installed by .ci/packages")
      endif()
      continue()
    elseif(NOT package)
      string(APPEND wrong "  ${program} (${found}), which no package of "
             "this machine's installs\n")
      continue()
    endif()
    execute_process(COMMAND dpkg-query -W [=[-f=${Priority}]=] ${package}
                    OUTPUT_VARIABLE priority ERROR_QUIET)
    if(package IN_LIST listed OR package IN_LIST depends OR package STREQUAL
                                                            "apt"
       OR priority MATCHES "^(required|important)$")
      continue()
    endif()
    string(APPEND wrong "  ${program} (${found}), of the package ${package}, "
           "which .ci/packages does not name\n")
  endforeach()
  set(${out} "${wrong}" PARENT_SCOPE)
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
