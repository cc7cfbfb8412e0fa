# .ci/fresh-machine, with stubs in place of what it runs: on PATH, the host
# commands that make and enter the roots (mmdebstrap, unshare, mount,
# chroot) and those it asks for an answer (id, apt-get indextargets,
# python3 .ci/readme-walk --quick-start). The chroot stub runs a step's
# script as the root would, bash -c after the script's own set -euxo
# pipefail, but with no command found: bash hands each command (and cd) to
# a stub of one line that logs it, after the root it ran in, and fails
# when told to. So the check needs to know nothing of what a step runs.
# - Run with none failing, it ends with status 0, having made both roots
#   and run in them what they must prove: the Quick start, the plain
#   flow, the README's walk, CI's packages (for the targets that the root
#   builds alone), lint and valgrind, the workflows, the source package's
#   build and the autopkgtest, each in the copy of the root it belongs
#   in, and the other targets' steps as the toolchain files tell.
# - Run again with each of those commands failing in turn (one root's or
#   one target's for a line that runs for each), it ends with a status other
#   than 0: no failing step is passed over.
#
#   cmake -DSOURCE_DIR=<source> -DWORK=<scratch folder> -P check-fresh-machine.cmake

cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tree/.ci ${WORK}/bin)
file(COPY ${SOURCE_DIR}/.ci/fresh-machine DESTINATION ${WORK}/tree/.ci)
# What it reads the targets from: .ci/targets and cmake/toolchains/.
file(COPY ${SOURCE_DIR}/.ci/targets DESTINATION ${WORK}/tree/.ci)
file(COPY ${SOURCE_DIR}/cmake/toolchains DESTINATION ${WORK}/tree/cmake)
set(bin ${WORK}/bin)

include(${CMAKE_CURRENT_LIST_DIR}/stub-functions.cmake)
# Root, as the script asks; this machine's release as its apt sources'
# suite; an empty root from mmdebstrap; the README's Quick start as one
# block.
stub(${bin}/id id "NAME $*" "echo 0")
stub(
  ${bin}/apt-get
  apt-get
  "NAME $*"
  [=[[ "$1" != indextargets ] || echo "file:/srv/mirror/debian $(sed -n 's/^VERSION_CODE[N]AME=//p' /etc/os-release) main"]=]
)
stub(
  ${bin}/mmdebstrap
  mmdebstrap
  "NAME $*"
  [=[cat >/dev/null; for a; do root=$prev; prev=$a; done; mkdir -p "$root/etc"]=]
)
stub(
  ${bin}/python3
  python3
  "NAME $*"
  [=[[ "$2" != --quick-start ] || echo 'cmake --workflow --preset run' >"$3/quick-start-1.sh"]=]
)
# unshare runs what it is given after --; mount and umount do nothing.
stub(
  ${bin}/unshare
  unshare
  "NAME $1 $2 $3"
  [=[STUB_UNSHARE=; for a; do [ "$a" != -- ] || break; STUB_UNSHARE="$STUB_UNSHARE $a"; done; export STUB_UNSHARE
while [ "$1" != -- ] && [ "$1" != true ]; do shift; done; [ "$1" = true ] || { shift; "$@"; } || exit]=]
)
stub(${bin}/mount mount "NAME")
stub(${bin}/umount umount "NAME")
# chroot ROOT env -i VARIABLE=VALUE... bash -c SCRIPT: the script, with the
# variables given but PATH, every command of it a logged stub, as
# [<codename>/<copy>] COMMAND; a step that unshare did not give a mount
# and a PID namespace of its own, and a command that is not given the
# job counts, are written to wrong.txt.
file(
  WRITE ${bin}/chroot
  [=[#!/usr/bin/env bash
root=${1#"@WORK@/fresh/"}
shift
variables=()
for a; do
  case $a in
    bash) break ;;
    PATH=*) ;;
    *=*) variables+=("$a") ;;
  esac
done
for a; do script=$a; done
echo "chroot" >>"@WORK@/log.txt"
for option in --mount --pid --fork; do
  case " $STUB_UNSHARE " in
    *" $option "*) ;;
    *) echo "[$root] a step entered without unshare $option (unshare$STUB_UNSHARE)" >>"@WORK@/wrong.txt" ;;
  esac
done
fail=
[ ! -f "@WORK@/fail.txt" ] || IFS= read -r fail <"@WORK@/fail.txt"
[ "chroot" != "$fail" ] || exit 1
exec env -i "${variables[@]}" PATH=/nonexistent FRESH_ROOT="$root" "$(command -v bash)" -c '
stubbed() {
  local line fail= jobs
  line="[$FRESH_ROOT] ${LISTAS_TARGET:+LISTAS_TARGET=$LISTAS_TARGET }$*"
  echo "$line" >>"@WORK@/log.txt"
@JOBS_CHECK@
  [ ! -f "@WORK@/fail.txt" ] || IFS= read -r fail <"@WORK@/fail.txt"
  [ "$line" != "$fail" ]
}
command_not_found_handle() { stubbed "$@"; }
cd() { stubbed cd "$@"; }
'"$script"
]=])
file(READ ${bin}/chroot text)
string(REPLACE "@WORK@" "${WORK}" text "${text}")
string(REPLACE "@JOBS_CHECK@" "${stub_jobs_check}" text "${text}")
file(WRITE ${bin}/chroot "${text}")
file(CHMOD ${bin}/chroot PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)

macro(fresh_machine out_status)
  # (LISTAS_TARGET unset: a cross build's suite runs this too.)
  stubbed_run(
    ${out_status} ENV --unset=LISTAS_TARGET --unset=LISTAS_TOOLCHAIN
    --unset=FRESH_ROOT COMMAND ${WORK}/tree/.ci/fresh-machine ${WORK}/fresh)
endmacro()
passing_run(fresh_machine .ci/fresh-machine commands)
# The checks of the roots' environment see a planted slip: a step entered
# without a PID namespace of its own, and the roots not given
# CMAKE_BUILD_PARALLEL_LEVEL.
set(script ${WORK}/tree/.ci/fresh-machine)
refused_run(fresh_machine .ci/fresh-machine ${script} "--pid --fork -- bash"
            "-- bash" "a step entered without unshare --pid")
refused_run(
  fresh_machine .ci/fresh-machine ${script}
  " [$][{]4:[+]CMAKE_BUILD_PARALLEL_LEVEL=\"[$]4\"[}]" ""
  "run with CTEST_PARALLEL_LEVEL=3 CMAKE_BUILD_PARALLEL_LEVEL=, not")

# What each release's roots must prove, by the copy of the root (the Quick
# start and the plain flow on its packages alone, the source package's
# build in a root of its Build-Depends alone, the autopkgtest on a bare
# testbed), each a pattern of the line after [<codename>/<copy>]: not how
# or in which order the script runs them, which is its own.
set(releases bookworm trixie)
set(each_root
    "quick-start|cmake --workflow --preset run$"
    "quick-start|cmake --build build/plain$"
    "quick-start|ctest --test-dir build/plain$"
    "quick-start|python3 .ci/readme-walk$"
    "ci|bash .ci/install"
    "ci|ctest --preset lint"
    "ci|ctest --preset valgrind"
    "ci|cmake --workflow --preset clang-release --fresh"
    "ci|cmake --workflow --preset asan --fresh"
    "ci|cmake --workflow --preset package --fresh"
    "ci|python3 .ci/readme-walk --packages"
    "clean-build|apt-get build-dep -y "
    "clean-build|dpkg-buildpackage -us -uc -b"
    "testbed|autopkgtest ")
set(wanted "mmdebstrap .* bookworm " "mmdebstrap .* trixie ")
foreach(release IN LISTS releases)
  foreach(entry IN LISTS each_root)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 copy)
    list(GET entry 1 command)
    list(APPEND wanted "\\[${release}/${copy}\\] ${command}")
  endforeach()
endforeach()

# The other targets' steps, as the toolchain files tell: the packages of
# each Debian architecture that this machine's release lacks, in the root
# of a release that has it and in no other; the cross workflow of each
# Debian architecture in the root of each release that has it and that
# this machine is not, and in no root of a release that lacks it; the cross
# workflow of WebAssembly in each root, and of each other target that is
# not Debian's in Debian 12's.
file(STRINGS /etc/os-release host REGEX "^VERSION_CODENAME=")
string(REGEX REPLACE "^VERSION_CODENAME=\"?([a-z]*)\"?$" "\\1" host "${host}")
set(unwanted "")
file(GLOB toolchains ${SOURCE_DIR}/cmake/toolchains/*.cmake)
foreach(toolchain IN LISTS toolchains)
  get_filename_component(target ${toolchain} NAME_WE)
  file(READ ${toolchain} text)
  set(cross "LISTAS_TARGET=${target} cmake --workflow --preset cross --fresh")
  set(packages "bash .ci/cross-packages ${target}")
  set(without "")
  if(text MATCHES "\n# Releases without its packages: ([a-z ]*)")
    string(REPLACE " " ";" without "${CMAKE_MATCH_1}")
  endif()
  if(target STREQUAL "debian-cross")
    continue()
  elseif(text MATCHES "include\\([^)]*/Platform/Emscripten\\.cmake\\)")
    # WebAssembly, by each release's own emscripten.
    foreach(release IN LISTS releases)
      list(APPEND wanted "\\[${release}/ci\\] ${cross}")
      list(APPEND targets_${release} ${target})
    endforeach()
  elseif(NOT text MATCHES "include\\([^)]*debian-cross\\.cmake\\)")
    list(APPEND wanted "\\[bookworm/ci\\] ${cross}")
    list(APPEND targets_bookworm ${target})
  else()
    foreach(release IN LISTS releases)
      if(release IN_LIST without)
        list(APPEND unwanted "\\[${release}/ci\\] ${packages}"
             "\\[${release}/ci\\] ${cross}")
        continue()
      endif()
      if(NOT release STREQUAL host)
        list(APPEND wanted "\\[${release}/ci\\] ${cross}")
        list(APPEND targets_${release} ${target})
      endif()
      if(host IN_LIST without)
        list(APPEND wanted "\\[${release}/ci\\] ${packages}")
        list(APPEND targets_${release} ${target})
      endif()
    endforeach()
  endif()
endforeach()

set(missing "")
foreach(pattern IN LISTS wanted)
  set(found ${commands})
  list(FILTER found INCLUDE REGEX "^${pattern}")
  if(NOT found)
    string(APPEND missing "  ${pattern}\n")
  endif()
endforeach()
foreach(pattern IN LISTS unwanted)
  set(found ${commands})
  list(FILTER found INCLUDE REGEX "^${pattern}")
  if(found)
    string(APPEND missing "  not ${pattern}, where the release has none\n")
  endif()
endforeach()
# Each root's packages are those of the targets it builds, and no other's
# (.ci/install --for TARGET..., which with no target installs none).
foreach(release IN LISTS releases)
  set(found ${commands})
  list(FILTER found INCLUDE REGEX
       "^\\[${release}/ci\\] bash \\.ci/install( |$)")
  if(NOT found)
    continue() # named above
  endif()
  set(for OFF)
  set(given "")
  if(found MATCHES "^\\[${release}/ci\\] bash \\.ci/install --for( (.*))?$")
    set(for ON)
    separate_arguments(given UNIX_COMMAND "${CMAKE_MATCH_2}")
    list(SORT given)
  endif()
  set(builds ${targets_${release}})
  list(REMOVE_DUPLICATES builds)
  list(SORT builds)
  if(NOT for OR NOT "${given}" STREQUAL "${builds}")
    list(TRANSFORM builds PREPEND " ")
    string(REPLACE ";" "" builds "${builds}")
    string(APPEND missing
           "  \\[${release}/ci\\] bash .ci/install --for${builds}, "
           "for the targets that the root builds alone, not ${found}\n")
  endif()
endforeach()
string(REGEX REPLACE "\\\\([][])" "\\1" missing "${missing}")
left_out(.ci/fresh-machine "${missing}" ${commands})

list(REMOVE_DUPLICATES commands)
# The script reads id's answer alone, and leaves a failed umount be.
list(FILTER commands EXCLUDE REGEX "^(id|umount)( |$)")
# Both releases' roots run their steps by the same lines of the script, and
# the cross steps by one line for every target.
one_for_each_line(
  to_fail "bookworm|trixie|(LISTAS_TARGET=|cross-packages )[a-z0-9]+"
  ${commands})
fail_each_in_turn(fresh_machine .ci/fresh-machine ${to_fail})
