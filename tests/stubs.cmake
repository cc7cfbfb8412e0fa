# Stubs for a CI script's tools, and the run of that script with each of
# them failing in turn, for ci_run.cmake, ci_cross_packages.cmake and
# ci_fresh_machine.cmake. A stub appends one line to WORK/log.txt (its name
# and arguments, shaped by the caller) and fails when that line is the one
# in WORK/fail.txt.

# stub(PATH NAME LINE [EXTRA]): the stub at PATH; LINE is the shell words of
# the line it logs, in which NAME stands for its name; EXTRA, shell lines
# it runs before it decides.
function(stub path name line)
  string(REPLACE "NAME" "${name}" line "${line}")
  string(REPLACE "NAME" "${name}" extra "${ARGN}")
  file(
    WRITE ${path}
    "#!/bin/sh\nline=\"${line}\"\necho \"$line\" >>\"${WORK}/log.txt\"\n"
    "${extra}\n[ \"$line\" != \"$(cat \"${WORK}/fail.txt\" 2>/dev/null)\" ]\n")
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
