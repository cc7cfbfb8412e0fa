# .ci/cross-packages, with stubs in place of what it runs: git,
# dpkg-buildpackage and lintian on PATH, each writing its command line (and
# dpkg-buildpackage the DEB_BUILD_OPTIONS it is given) to a log and failing
# when told to.
# - Run with none failing, it ends with status 0, having built the packages
#   with their tests (no nocheck), as many jobs as CMAKE_BUILD_PARALLEL_LEVEL
#   says, for each Linux target of cmake/toolchains/
#   (those that include debian-cross.cmake) and run lintian, failing on
#   information, on what each made; or said, by name and with a reason,
#   that it skipped that target on this machine.
# - Run again with each of those commands failing in turn (one
#   architecture's for a line that runs for each), it ends with a status
#   other than 0: no failing step is passed over.
#
#   cmake -DSOURCE_DIR=<source> -DWORK=<scratch folder> -P check-cross-packages.cmake

cmake_policy(VERSION 3.25)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/tree/.ci ${WORK}/bin ${WORK}/tmp)
file(COPY ${SOURCE_DIR}/.ci/cross-packages DESTINATION ${WORK}/tree/.ci)
# What it reads the targets from: .ci/targets and cmake/toolchains/.
file(COPY ${SOURCE_DIR}/.ci/targets DESTINATION ${WORK}/tree/.ci)
file(COPY ${SOURCE_DIR}/cmake/toolchains DESTINATION ${WORK}/tree/cmake)
file(COPY ${SOURCE_DIR}/tests/release/lintian-options
     DESTINATION ${WORK}/tree/tests/release)

# A stub logs its name and arguments, dpkg-buildpackage also the
# DEB_BUILD_OPTIONS it is given; git lists one file, which the script
# copies.
include(${CMAKE_CURRENT_LIST_DIR}/stub-functions.cmake)
stub(${WORK}/bin/git git "NAME $*" "printf '.ci/cross-packages\\0'")
stub(${WORK}/bin/dpkg-buildpackage dpkg-buildpackage
     "NAME $* DEB_BUILD_OPTIONS=$DEB_BUILD_OPTIONS")
stub(${WORK}/bin/lintian lintian "NAME $*")

macro(cross_packages out_status)
  stubbed_run(${out_status} ENV TMPDIR=${WORK}/tmp COMMAND
              ${WORK}/tree/.ci/cross-packages)
endmacro()
passing_run(cross_packages .ci/cross-packages commands)

# Each Linux target: its packages built with their tests, then lintian.
find_program(APT_CACHE apt-cache)
if(NOT APT_CACHE)
  message(FATAL_ERROR "apt-cache was not found, which tells whether a "
          "skipped architecture has packages: install apt")
endif()
# lintian is given the package test's options, all of them, which that test
# proves on a package whose one tag is information.
file(STRINGS ${SOURCE_DIR}/tests/release/lintian-options lintian_options
     REGEX "^[^#]")
string(JOIN " " lintian_options ${lintian_options})
file(GLOB toolchains ${SOURCE_DIR}/cmake/toolchains/*.cmake)
string(REGEX MATCH "CMAKE_BUILD_PARALLEL_LEVEL=([0-9]+)" _ "${stub_jobs_line}")
set(build_jobs ${CMAKE_MATCH_1})
set(missing "")
foreach(toolchain IN LISTS toolchains)
  file(READ ${toolchain} text)
  if(NOT text MATCHES "include\\([^)]*debian-cross\\.cmake\\)")
    continue()
  endif()
  get_filename_component(arch ${toolchain} NAME_WE)
  set(build "^dpkg-buildpackage -a ${arch} -Pcross .* DEB_BUILD_OPTIONS=(.*)$")
  set(lint "^lintian ${lintian_options} [^ ]*_${arch}\\.changes$")
  set(built OFF)
  set(checked OFF)
  foreach(command IN LISTS commands)
    if(command MATCHES "${build}")
      set(options " ${CMAKE_MATCH_1} ")
      if(NOT options MATCHES " nocheck " AND options MATCHES
                                             " parallel=${build_jobs} ")
        set(built ON)
      endif()
    elseif(command MATCHES "${lint}")
      set(checked ON)
    endif()
  endforeach()
  if(out MATCHES "(^|\n)${arch}: skipped: [^\n]+")
    # A skip holds where this machine's apt sources have no C library of
    # the architecture to depend on.
    string(STRIP "${CMAKE_MATCH_0}" skipped)
    execute_process(COMMAND ${APT_CACHE} show libc6:${arch}
                    RESULT_VARIABLE absent OUTPUT_QUIET ERROR_QUIET)
    if(absent)
      message(STATUS "${skipped}")
      continue()
    endif()
    string(APPEND missing "  ${arch}, though apt has its libc6: ${skipped}\n")
    continue()
  endif()
  if(NOT built)
    string(APPEND missing "  ${arch}: the packages built with their tests, "
           "as many jobs as CMAKE_BUILD_PARALLEL_LEVEL says "
           "(DEB_BUILD_OPTIONS=parallel=${build_jobs}, without nocheck)\n")
  endif()
  if(NOT checked)
    string(APPEND missing
           "  ${arch}: lintian with tests/release/lintian-options\n")
  endif()
endforeach()
left_out(.ci/cross-packages "${missing}" ${commands})

# Every architecture is built and checked by the same lines of the script.
set(archs "")
foreach(toolchain IN LISTS toolchains)
  get_filename_component(arch ${toolchain} NAME_WE)
  list(APPEND archs ${arch})
endforeach()
list(JOIN archs "|" archs)
one_for_each_line(to_fail "${archs}" ${commands})
fail_each_in_turn(cross_packages .ci/cross-packages ${to_fail})
