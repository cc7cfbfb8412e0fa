# .ci/run itself, with stubs in place of what it runs: cmake, ctest,
# python3 and parallel (which runs its jobs one after the other, and fails
# as the first of them fails) on PATH, .ci/install, .ci/cross-packages and
# .ci/fresh-machine beside it, each of them writing its command line to a
# log and failing when told to.
# - Run with none failing, it ends with status 0, and its commands cover
#   every workflow of CMakePresets.json but run, bench and those that it
#   leaves to .ci/fresh-machine, which runs them in each root: the workflow
#   itself, or each of its steps (cmake --preset, cmake --build --preset,
#   ctest --preset); the cross workflow once for each target of
#   cmake/toolchains/ (the files that no other one includes), the
#   toolchain workflow once for each file of tests/toolchains/, and
#   .ci/cross-packages for each Debian architecture among the targets.
# - Run again with each of those commands failing in turn, it ends with a
#   status other than 0: no failing step is passed over.
#
#   cmake -DSOURCE_DIR=<source> -DWORK=<scratch folder> -P check-ci-run.cmake

cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tree/.ci ${WORK}/bin)
file(COPY ${SOURCE_DIR}/.ci/run DESTINATION ${WORK}/tree/.ci)
# What it reads the targets from: .ci/targets, cmake/toolchains/ and
# tests/toolchains/.
file(COPY ${SOURCE_DIR}/.ci/targets DESTINATION ${WORK}/tree/.ci)
file(COPY ${SOURCE_DIR}/cmake/toolchains DESTINATION ${WORK}/tree/cmake)
file(COPY ${SOURCE_DIR}/tests/toolchains DESTINATION ${WORK}/tree/tests)

include(${CMAKE_CURRENT_LIST_DIR}/stub-functions.cmake)
# A stub logs its name and arguments after the target or toolchain file
# .ci/run gives it (LISTAS_TARGET, LISTAS_TOOLCHAIN, unset around the run:
# the suite of a cross build runs this too).
set(line
    [=[${LISTAS_TARGET:+LISTAS_TARGET=$LISTAS_TARGET }${LISTAS_TOOLCHAIN:+LISTAS_TOOLCHAIN=$LISTAS_TOOLCHAIN }NAME $*]=]
)
foreach(name IN ITEMS cmake ctest python3)
  stub(${WORK}/bin/${name} ${name} "${line}")
endforeach()
foreach(name IN ITEMS install cross-packages fresh-machine)
  stub(${WORK}/tree/.ci/${name} .ci/${name} "${line}")
endforeach()
# parallel [OPTION...] ::: JOB...: each job a line of bash, as
# PARALLEL_SHELL=bash gives it, in turn (bash, which keeps the functions
# that .ci/run exports for them).
stub(${WORK}/bin/parallel.log parallel "NAME $*")
file(
  WRITE ${WORK}/bin/parallel
  [=[#!/usr/bin/env bash
sh "$0.log" "$@" || exit
[ "$PARALLEL_SHELL" = bash ] || { echo "parallel: PARALLEL_SHELL is not bash" >&2; exit 1; }
while [ "$#" -gt 0 ] && [ "$1" != ::: ]; do shift; done
shift
for job; do bash -c "$job" || exit; done
]=])
file(CHMOD ${WORK}/bin/parallel PERMISSIONS OWNER_READ OWNER_WRITE
     OWNER_EXECUTE)

macro(ci_run out_status)
  stubbed_run(${out_status} ENV --unset=LISTAS_TARGET --unset=LISTAS_TOOLCHAIN
              COMMAND ${WORK}/tree/.ci/run)
endmacro()
passing_run(ci_run .ci/run commands)
# The checks of its environment see a planted slip: .ci/run forcing a
# CTEST_PARALLEL_LEVEL of its own, and .ci/packages without GNU parallel.
refused_run(
  ci_run .ci/run ${WORK}/tree/.ci/run "\nexport CTEST_PARALLEL_LEVEL=[^\n]*"
  "\nexport CTEST_PARALLEL_LEVEL=8" "run with CTEST_PARALLEL_LEVEL=8")
find_program(PARALLEL parallel)
if(PARALLEL OR DEFINED ENV{LISTAS_REQUIRE_TOOLS})
  file(COPY ${SOURCE_DIR}/.ci/packages DESTINATION ${WORK})
  set(ci_packages ${WORK}/packages)
  refused_run(ci_run .ci/run ${ci_packages} "\nparallel [^\n]*" "" "parallel ("
              TRACE)
  set(ci_packages ${SOURCE_DIR}/.ci/packages)
else()
  message(STATUS "not checked: that a .ci/packages without parallel is "
          "refused, for this machine has no parallel (Debian package "
          "parallel)")
endif()

# Every workflow but run and bench, or each of its steps, but those that
# .ci/fresh-machine runs in each release's root (its loop of workflows,
# which check-fresh-machine.cmake holds to them), where .ci/run runs it.
file(STRINGS ${SOURCE_DIR}/.ci/fresh-machine loop
     REGEX "^ *for workflow in [a-z -]+; do$")
if(NOT loop MATCHES "^ *for workflow in ([a-z -]*[a-z])")
  message(FATAL_ERROR ".ci/fresh-machine has no loop 'for workflow in "
          "<workflow>...; do' of the workflows its roots run")
endif()
string(REPLACE " " ";" in_roots "${CMAKE_MATCH_1}")
set(fresh_machine ${commands})
list(FILTER fresh_machine INCLUDE REGEX "^\\.ci/fresh-machine( |$)")
if(NOT fresh_machine)
  set(in_roots "")
endif()
file(READ ${SOURCE_DIR}/CMakePresets.json presets)
string(JSON count LENGTH "${presets}" workflowPresets)
math(EXPR last "${count} - 1")
set(missing "")
foreach(i RANGE ${last})
  string(JSON name GET "${presets}" workflowPresets ${i} name)
  if(name MATCHES "^(run|bench)$" OR name IN_LIST in_roots)
    continue()
  elseif(name MATCHES "^(cross|toolchain)$")
    if(name STREQUAL "cross")
      set(variable LISTAS_TARGET)
      file(GLOB toolchains ${SOURCE_DIR}/cmake/toolchains/*.cmake)
    else()
      set(variable LISTAS_TOOLCHAIN)
      file(GLOB toolchains ${SOURCE_DIR}/tests/toolchains/*.cmake)
    endif()
    set(targets "")
    set(included "")
    foreach(toolchain IN LISTS toolchains)
      get_filename_component(target ${toolchain} NAME_WE)
      list(APPEND targets ${target})
      file(STRINGS ${toolchain} includes REGEX "include\\(")
      string(REGEX MATCHALL "[a-z0-9_-]+\\.cmake" includes "${includes}")
      list(TRANSFORM includes REPLACE "\\.cmake$" "")
      list(APPEND included ${includes})
    endforeach()
    list(REMOVE_ITEM targets ${included})
    foreach(target IN LISTS targets)
      set(wanted "${variable}=${target} cmake --workflow --preset ${name}")
      if(NOT "${wanted} --fresh" IN_LIST commands AND NOT wanted IN_LIST
                                                      commands)
        string(APPEND missing "  workflow ${name} for ${target}\n")
      endif()
      # A Debian architecture's packages.
      if(name STREQUAL "cross")
        file(READ ${SOURCE_DIR}/cmake/toolchains/${target}.cmake text)
        if(text MATCHES "include\\([^)]*debian-cross\\.cmake\\)"
           AND NOT ".ci/cross-packages ${target}" IN_LIST commands)
          string(APPEND missing "  .ci/cross-packages ${target}\n")
        endif()
      endif()
    endforeach()
    continue()
  endif()
  if("cmake --workflow --preset ${name} --fresh" IN_LIST commands
     OR "cmake --workflow --preset ${name}" IN_LIST commands)
    continue()
  endif()
  string(JSON steps LENGTH "${presets}" workflowPresets ${i} steps)
  math(EXPR last_step "${steps} - 1")
  foreach(j RANGE ${last_step})
    string(JSON type GET "${presets}" workflowPresets ${i} steps ${j} type)
    string(JSON step GET "${presets}" workflowPresets ${i} steps ${j} name)
    if(type STREQUAL "configure")
      set(wanted "cmake --preset ${step}" "cmake --preset ${step} --fresh")
    elseif(type STREQUAL "build")
      set(wanted "cmake --build --preset ${step}")
    elseif(type STREQUAL "test")
      set(wanted "ctest --preset ${step}")
    else()
      set(wanted "cmake --workflow --preset ${name}")
    endif()
    set(found OFF)
    foreach(command IN LISTS wanted)
      if(command IN_LIST commands)
        set(found ON)
      endif()
    endforeach()
    if(NOT found)
      string(APPEND missing "  workflow ${name}: its ${type} step ${step}\n")
    endif()
  endforeach()
endforeach()
left_out(.ci/run "${missing}" ${commands})

fail_each_in_turn(ci_run .ci/run ${commands})
