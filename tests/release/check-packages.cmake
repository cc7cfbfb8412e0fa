# The Debian packages, built from debian/ by dpkg-buildpackage, and the
# tarball that CPack makes, then checked, by Debian's own
# tools where there is one: reprotest builds each again, varied; each
# package holds the files of tests/release/packages/<package>.files and no other;
# dpkg-shlibdeps gives a program the dependency that the symbols and shlibs
# files promise; hardening-check passes the binaries, which have no run
# path; the autopkgtest passes against the unpacked packages and tarball,
# reading their files alone, and fails when what it expects differs;
# lintian --pedantic finds nothing, information included. Each tool, on the
# same command line, must also refuse an input made to fail it: reprotest a
# build that writes its own path, hardening-check a program without any one
# protection, lintian a package whose one tag is information.
#
#   cmake -DSOURCE_DIR=<source> -DWORK=<scratch> -DVERSION=<version>
#         -P check-packages.cmake

cmake_policy(VERSION 3.25)

include(${SOURCE_DIR}/tests/support/script-functions.cmake)
include(${SOURCE_DIR}/cmake/missing-tool.cmake)
listas_need(GIT git git)
listas_need(DPKG_BUILDPACKAGE dpkg-buildpackage dpkg-dev)
listas_need(DPKG_DEB dpkg-deb dpkg)
listas_need(DPKG_SHLIBDEPS dpkg-shlibdeps dpkg-dev)
listas_need(DH dh debhelper)
listas_need(LINTIAN lintian lintian)
listas_need(REPROTEST reprotest reprotest)
listas_need(HARDENING_CHECK hardening-check devscripts)
listas_need(READELF readelf binutils)
listas_need(PKG_CONFIG pkg-config pkgconf)
listas_need(CC cc gcc)
listas_need(NINJA ninja ninja-build)

# ---- The builds ---------------------------------------------------------------
#
# From a copy of the clone's files, dated now as a fresh clone's are (dpkg
# clamps the packages' times to the changelog's, which an older file would
# keep). The packages' build makes the source package too; the tarball, in
# a plain layout, is dated as the packages are. Both leave the suite out
# (nocheck, which must not change what they hold): the package preset runs
# it on a Release build of the same files before this test, and CI's fresh
# roots build the source package with it, from its Build-Depends alone.

file(REMOVE_RECURSE ${WORK})
set(source ${WORK}/source/listas-${VERSION})
file(MAKE_DIRECTORY ${source})
set(copy
    "set -o pipefail && '${GIT}' -C '${SOURCE_DIR}' ls-files -co --exclude-standard | tar -C '${SOURCE_DIR}' -cf - --ignore-failed-read -T - | tar -C '${source}' -xmf -"
)
run(bash -c "${copy}")
file(COPY ${source} DESTINATION ${WORK}/build)
set(tree ${WORK}/build/listas-${VERSION})

# As many jobs as CMAKE_BUILD_PARALLEL_LEVEL says, or one a core.
if("$ENV{CMAKE_BUILD_PARALLEL_LEVEL}" MATCHES "^[1-9][0-9]*$")
  set(cores $ENV{CMAKE_BUILD_PARALLEL_LEVEL})
else()
  cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
endif()
set(unset_preset ${CMAKE_COMMAND} -E env --unset=LISTAS_PACKAGE_PRESET)
# The tarball's build, a script of the tree's own, run from the copy's root.
set(tarball_build "sh tests/release/build-tarball.sh '${CMAKE_COMMAND}'")
run(${unset_preset} "DEB_BUILD_OPTIONS=nocheck parallel=${cores}" sh -c
    "cd ${tree} && ${DPKG_BUILDPACKAGE} -us -uc && ${tarball_build}")
file(GLOB tarball ${tree}/tarball/out/*.tar.gz)

# reprotest builds each again, with the build path, time, time zone,
# locale, umask, environment, kernel, CPUs and file order varied; the file
# order needs disorderfs and /dev/fuse, and it says when it goes without;
# the users and the host name need a virtual machine. Its build leaves the
# suite out, and is compared with the build above (--control-build: its
# files laid out as reprotest lays out its own, by their path from the
# source folder, source-root/).
set(vary -domain_host,-user_group)
find_program(DISORDERFS disorderfs)
if(NOT DISORDERFS OR NOT EXISTS /dev/fuse)
  string(APPEND vary ",-fileordering")
  message(STATUS "reprotest does not vary the file order: it needs "
          "disorderfs and /dev/fuse (Debian package disorderfs)")
endif()
file(GLOB debs ${WORK}/build/*.deb)
foreach(what IN ITEMS packages tarball)
  set(build "DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage --no-sign -b")
  set(artifacts "../*.deb")
  set(control ${WORK}/control-${what})
  file(MAKE_DIRECTORY ${control}/source-root)
  if(what STREQUAL "tarball")
    set(build "${tarball_build}")
    set(artifacts "tarball/out/*.tar.gz")
    file(COPY ${tarball} DESTINATION ${control}/source-root/tarball/out)
  else()
    file(COPY ${debs} DESTINATION ${control})
  endif()
  run(${unset_preset} ${REPROTEST} --vary=${vary} --min-cpus=${cores}
      --control-build=${control} --store-dir=${WORK}/reprotest-${what} -c
      "${build}" ${source} "${artifacts}" -- null)
endforeach()
# The same reprotest must refuse a build that writes its own build path.
set(decoy ${WORK}/reprotest-decoy)
file(WRITE ${decoy}/source/README "Its build writes the folder it runs in.\n")
execute_process(
  COMMAND ${REPROTEST} --vary=${vary} --min-cpus=${cores}
          --store-dir=${decoy}/store -c "pwd >path.txt" ${decoy}/source path.txt
          -- null RESULT_VARIABLE status OUTPUT_VARIABLE report
  ERROR_VARIABLE report)
if(status EQUAL 0)
  message(FATAL_ERROR "reprotest --vary=${vary} passed a build that writes "
          "its own build path: it would not see one in the packages")
endif()

# ---- What each package holds ---------------------------------------------------
#
# Each package's files and links, and its control files as DEBIAN/..., each
# matching one pattern of its list, and each pattern at least one file.
# The symbols file is debian/'s, symbol for symbol and release for release:
# dpkg-gensymbols, at the strict level debian/rules asks for, fails a build
# whose library exports more or less than it lists; at a laxer one it would
# add or drop symbols here unseen.

execute_process(
  COMMAND dpkg-architecture -q DEB_HOST_MULTIARCH OUTPUT_VARIABLE triplet
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(LIB usr/lib/${triplet})
string(REGEX MATCH "^[0-9]+" MAJOR "${VERSION}")
set(runtime liblistas${MAJOR})
set(root ${WORK}/root)
file(MAKE_DIRECTORY ${WORK}/raw)
foreach(name IN ITEMS ${runtime} liblistas-dev liblistas-doc listas)
  file(GLOB deb ${WORK}/build/${name}_${VERSION}_*.deb)
  set(raw ${WORK}/raw/${name})
  run(${DPKG_DEB} -R ${deb} ${raw})
  run(${DPKG_DEB} -x ${deb} ${root})
  file(GLOB_RECURSE held RELATIVE ${raw} LIST_DIRECTORIES false ${raw}/*)
  list(REMOVE_ITEM held DEBIAN/control)
  file(STRINGS ${SOURCE_DIR}/tests/release/packages/${name}.files patterns
       REGEX "^[^#]")
  string(CONFIGURE "${patterns}" patterns @ONLY)
  set(unmatched ${held})
  foreach(pattern IN LISTS patterns)
    set(matched ${held})
    list(FILTER matched INCLUDE REGEX "^${pattern}$")
    list(FILTER unmatched EXCLUDE REGEX "^${pattern}$")
    if(NOT matched)
      message(FATAL_ERROR "${name} holds no file like ${pattern}")
    endif()
  endforeach()
  if(unmatched)
    message(FATAL_ERROR "${name} holds ${unmatched}, not its to hold")
  endif()
endforeach()
# liblistas-dev ships every example, as the README says: each file of each
# folder of examples/, whatever the patterns above let through.
file(GLOB_RECURSE examples RELATIVE ${source}/examples LIST_DIRECTORIES false
     ${source}/examples/*/*)
if(NOT examples)
  message(FATAL_ERROR "${source}/examples holds no example")
endif()
set(unshipped "")
set(shipped_examples
    ${WORK}/raw/liblistas-dev/usr/share/doc/liblistas-dev/examples)
foreach(example IN LISTS examples)
  if(NOT EXISTS ${shipped_examples}/${example}
     AND NOT EXISTS ${shipped_examples}/${example}.gz)
    list(APPEND unshipped examples/${example})
  endif()
endforeach()
if(unshipped)
  message(FATAL_ERROR "liblistas-dev does not ship ${unshipped}, which the "
          "README says it installs with the other examples")
endif()

# A symbol of a release still to come (its version later than the
# source's) ships at the source's version, as dpkg-gensymbols writes it
# until the release: a function may land before its release.
file(STRINGS ${WORK}/raw/${runtime}/DEBIAN/symbols shipped REGEX "^ ")
file(STRINGS ${SOURCE_DIR}/debian/${runtime}.symbols listed REGEX "^ ")
set(template "")
foreach(entry IN LISTS listed)
  if(entry MATCHES "^(.* )([0-9]+\\.[0-9]+\\.[0-9]+)$"
     AND CMAKE_MATCH_2 VERSION_GREATER VERSION)
    set(entry "${CMAKE_MATCH_1}${VERSION}")
  endif()
  list(APPEND template "${entry}")
endforeach()
set(only_shipped ${shipped})
list(REMOVE_ITEM only_shipped ${template})
set(only_listed ${template})
list(REMOVE_ITEM only_listed ${shipped})
if(only_shipped OR only_listed)
  string(REPLACE ";" "\n  " only_shipped "${only_shipped}")
  string(REPLACE ";" "\n  " only_listed "${only_listed}")
  message(FATAL_ERROR "${runtime}'s symbols and debian/${runtime}.symbols "
          "differ (a symbol of a release later than ${VERSION} ships at "
          "${VERSION}):\nshipped, not listed:\n  ${only_shipped}\n"
          "listed, not shipped:\n  ${only_listed}")
endif()
# liblistas-dev, installed, needs the library of its own build: its
# liblistas.so and CMake package name that file.
file(STRINGS ${WORK}/raw/liblistas-dev/DEBIAN/control depends
     REGEX "^Depends: ")
if(NOT depends MATCHES "[ ,]${runtime} \\(= ${VERSION}\\)(,|$)")
  message(FATAL_ERROR "liblistas-dev does not depend on ${runtime} "
          "(= ${VERSION}): ${depends}")
endif()

# ---- What a program linked to the library depends on --------------------------
#
# A program that calls the newest release's functions, made from the
# symbols file (read above), on the newest release that it names; through
# the shlibs file alone, which a packager's tools take where there is no
# symbols file, on the SONAME's first release, never on an exact version.

set(releases ${template})
list(FILTER releases INCLUDE REGEX "^ [^ ]+@[^ ]+ [0-9.]+$")
list(TRANSFORM releases REPLACE "^.* " "")
list(SORT releases COMPARE NATURAL ORDER DESCENDING)
list(GET releases 0 symbols_release)
set(shlibs_release ${MAJOR}.0.0)
set(dir ${WORK}/shlibdeps)
set(symbols_dir ${WORK}/raw/${runtime})
set(shlibs_dir ${dir}/${runtime})
file(WRITE ${dir}/debian/control "Source: x\n\nPackage: x\nArchitecture: any\n")
file(COPY ${symbols_dir} DESTINATION ${dir})
file(REMOVE ${shlibs_dir}/DEBIAN/symbols)
set(newest ${template})
list(FILTER newest INCLUDE REGEX "^ [a-z_]+@[^ ]+ ${symbols_release}$")
list(TRANSFORM newest REPLACE "^ ([a-z_]+)@.*$" "(any)\\1")
list(JOIN newest ", " newest)
file(WRITE ${dir}/example.c
     "#include <listas/lista.h>\n#include <listas/listaenc.h>\n"
     "typedef void (*any)(void);\nstatic const any newest[] = {${newest}};\n"
     "int main(void) { return newest[0] == 0; }\n")
run(${CC} -std=c99 -I${root}/usr/include ${dir}/example.c -L${root}/${LIB}
    -llistas -o ${dir}/example)
foreach(by IN ITEMS symbols shlibs)
  execute_process(
    COMMAND ${DPKG_SHLIBDEPS} -O -l${root}/${LIB} -S${${by}_dir} example
    WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE depends RESULT_VARIABLE status)
  set(expected "${runtime} (>= ${${by}_release})")
  string(FIND "${depends}" "${expected}" at)
  if(NOT status EQUAL 0 OR at EQUAL -1)
    message(FATAL_ERROR
            "a program of the newest release's functions, linked to "
            "liblistas.so.${MAJOR}, "
            "would depend through the ${by} file on: ${depends}"
            "expected ${expected}")
  endif()
endforeach()

# ---- Hardened, without a run path ---------------------------------------------
#
# hardening-check's every check but the control-flow protection, which
# Debian's compilers do not turn on, and the branch protection (the arm64
# BTI and PAC notes, which Debian 13's hardening-check asks of every
# architecture) but on arm64; lintian leaves $ORIGIN run paths alone.

set(binaries ${root}/usr/bin/listas ${root}/${LIB}/liblistas.so.${VERSION})
set(hardening --nocfprotection)
execute_process(COMMAND ${HARDENING_CHECK} --help OUTPUT_VARIABLE help
                ERROR_QUIET)
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch
                OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
if(help MATCHES "--nobranchprotection" AND NOT arch STREQUAL "arm64")
  list(APPEND hardening --nobranchprotection)
endif()
run(${HARDENING_CHECK} ${hardening} ${binaries})
# The same check must refuse a program that lacks any one protection: a
# small C program built with dpkg's hardened flags passes, and fails with
# each protection taken away in turn.
set(probe ${WORK}/hardening)
file(MAKE_DIRECTORY ${probe})
file(WRITE ${probe}/probe.c
     "#include <stdio.h>\n#include <string.h>\n"
     "int main(int argc, char **argv) {\n  char name[64];\n"
     "  strcpy(name, argv[0]);\n  printf(\"%s %d\\n\", name, argc);\n"
     "  return 0;\n}\n")
set(flags "")
foreach(kind IN ITEMS CPPFLAGS CFLAGS LDFLAGS)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            dpkg-buildflags --get ${kind} OUTPUT_VARIABLE got
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(got UNIX_COMMAND "${got}")
  list(APPEND flags ${got})
endforeach()
foreach(taken IN
        ITEMS "|none" "-fno-stack-protector|the stack protector"
              "-U_FORTIFY_SOURCE|the fortified functions"
              "-Wl,-z,norelro|read-only relocations"
              "-Wl,-z,lazy|immediate binding"
              "-fno-PIE -no-pie|position independence")
  string(REPLACE "|" ";" taken "${taken}")
  list(GET taken 0 off)
  list(GET taken 1 what)
  separate_arguments(off UNIX_COMMAND "${off}")
  run(${CC} ${flags} ${off} ${probe}/probe.c -o ${probe}/probe)
  execute_process(
    COMMAND ${HARDENING_CHECK} ${hardening} ${probe}/probe
    RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
  if(what STREQUAL "none" AND NOT status EQUAL 0)
    message(FATAL_ERROR "hardening-check ${hardening} fails a program built "
            "with dpkg's hardened flags (${flags}):\n${report}")
  elseif(NOT what STREQUAL "none" AND status EQUAL 0)
    message(FATAL_ERROR "hardening-check ${hardening} passes a program "
            "without ${what}: it would pass the packages' binaries so")
  endif()
endforeach()
execute_process(COMMAND ${READELF} -d ${binaries}
                OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
if(elf MATCHES "\\((RPATH|RUNPATH)\\)[^\n]*")
  message(FATAL_ERROR "a packaged binary has a run path: ${CMAKE_MATCH_0}")
endif()

# ---- The autopkgtest, against the packages and the tarball ----------------------
#
# debian/tests/build-and-run, from a copy of the files it reads, with the
# unpacked files first in each search path. As they are it passes; with
# the C example's or the demo's expected output changed (its first and last
# compares) it fails, so that it can fail at all. Where it passes, what it
# compiled read the unpacked files alone, not a listas of the system's:
# pkg-config's flags name them and nothing else, and find_package found
# them. The packages' listas.pc names /usr, so their files are read through
# pkg-config's sysroot, with the system's folders kept in the flags.

set(plain ${WORK}/plain)
file(MAKE_DIRECTORY ${plain})
run(tar -xzf ${tarball} -C ${plain} --strip-components=1)
foreach(manual IN ITEMS man/man1/listas.1 man/man3/lst_remover.3
                        doc/listas/html/index.html)
  if(NOT EXISTS ${plain}/share/${manual})
    message(FATAL_ERROR "${tarball} holds no share/${manual}")
  endif()
endforeach()
# The HTML reference whole, as the packages' build made it: every page and
# what the pages load (style sheets, scripts, pictures), in liblistas-doc
# and in the tarball alike.
file(GLOB built ${tree}/obj-*/docs/html)
if(NOT built)
  message(FATAL_ERROR "the packages' build made no docs/html in ${tree}")
endif()
foreach(where IN ITEMS built root plain)
  if(where STREQUAL "built")
    set(html ${built})
  elseif(where STREQUAL "root")
    set(html ${root}/usr/share/doc/liblistas-doc/html)
  else()
    set(html ${plain}/share/doc/listas/html)
  endif()
  file(GLOB_RECURSE files_${where} RELATIVE ${html} LIST_DIRECTORIES false
       ${html}/*)
  list(SORT files_${where})
endforeach()
set(name_root liblistas-doc)
set(name_plain ${tarball})
foreach(where IN ITEMS root plain)
  if(NOT files_${where} STREQUAL files_built)
    set(lacking ${files_built})
    list(REMOVE_ITEM lacking ${files_${where}})
    set(more ${files_${where}})
    list(REMOVE_ITEM more ${files_built})
    message(FATAL_ERROR "the HTML reference in ${name_${where}} is not the "
            "one the build made (${built}): it lacks '${lacking}' and holds "
            "'${more}' besides")
  endif()
endforeach()
set(packages_flags "-I${root}/usr/include -L${root}/${LIB} -llistas")
set(packages_cmake ${root}/${LIB}/cmake/listas)
set(packages_env
    PKG_CONFIG_SYSROOT_DIR=${root} PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1
    PKG_CONFIG_ALLOW_SYSTEM_LIBS=1 PKG_CONFIG_LIBDIR=${root}/${LIB}/pkgconfig
    CMAKE_PREFIX_PATH=${root}/usr PATH=${root}/usr/bin:$ENV{PATH}
    LD_LIBRARY_PATH=${root}/${LIB})
set(tarball_flags "-I${plain}/include -L${plain}/lib -llistas")
set(tarball_cmake ${plain}/lib/cmake/listas)
set(tarball_env
    PKG_CONFIG_LIBDIR=${plain}/lib/pkgconfig CMAKE_PREFIX_PATH=${plain}
    PATH=${plain}/bin:$ENV{PATH} LD_LIBRARY_PATH=${plain}/lib)
foreach(case IN ITEMS packages packages-example-changed
                      packages-transcript-changed tarball)
  set(dir ${WORK}/autopkgtest/${case})
  file(MAKE_DIRECTORY ${dir}/tests/demo ${dir}/tmp)
  file(COPY ${SOURCE_DIR}/examples ${SOURCE_DIR}/debian DESTINATION ${dir})
  file(COPY ${SOURCE_DIR}/tests/demo/transcript.txt
       DESTINATION ${dir}/tests/demo)
  if(case MATCHES "example-changed")
    file(APPEND ${dir}/examples/consumer/expected.txt "one line more\n")
  elseif(case MATCHES "transcript-changed")
    file(APPEND ${dir}/tests/demo/transcript.txt "one line more\n")
  endif()
  string(REGEX MATCH "^[a-z]+" kind "${case}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${${kind}_env} PKG_CONFIG_PATH=
            AUTOPKGTEST_TMP=${dir}/tmp sh debian/tests/build-and-run
    WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE out ERROR_VARIABLE out
    RESULT_VARIABLE status)
  if(case MATCHES "changed")
    if(status EQUAL 0)
      message(FATAL_ERROR "the autopkgtest passed with the ${case}:\n${out}")
    endif()
    continue()
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "the autopkgtest failed on the ${case} (${status}):\n"
            "${out}")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${${kind}_env} PKG_CONFIG_PATH=
            ${PKG_CONFIG} --cflags --libs listas OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "/lib/pkgconfig/../.." "" flags "${flags}")
  file(STRINGS ${dir}/tmp/cxx/CMakeCache.txt found REGEX "^listas_DIR:")
  if(NOT flags STREQUAL "${${kind}_flags}"
     OR NOT found STREQUAL "listas_DIR:PATH=${${kind}_cmake}")
    message(FATAL_ERROR "the autopkgtest on the ${case} took pkg-config's "
            "'${flags}' and ${found}")
  endif()
endforeach()

# debian/tests/other-languages, the clients in other languages, against the
# packages the same way; with the clients' expected lines changed it fails.
# Their tools are Debian's, before a version manager's in PATH.
foreach(case IN ITEMS packages packages-clients-changed)
  set(dir ${WORK}/autopkgtest/other-languages-${case})
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir}/tests/consumer ${dir}/tmp)
  file(COPY ${SOURCE_DIR}/debian DESTINATION ${dir})
  file(COPY ${SOURCE_DIR}/tests/consumer/clients
       DESTINATION ${dir}/tests/consumer)
  if(case MATCHES "changed")
    file(APPEND ${dir}/tests/consumer/clients/expected.txt "one line more\n")
  endif()
  set(env ${packages_env})
  list(FILTER env EXCLUDE REGEX "^PATH=")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${env}
            PATH=${root}/usr/bin:/usr/bin:$ENV{PATH} PKG_CONFIG_PATH=
            AUTOPKGTEST_TMP=${dir}/tmp sh debian/tests/other-languages
    WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE out ERROR_VARIABLE out
    RESULT_VARIABLE status)
  if(case STREQUAL "packages")
    set(clients_out "${out}")
  endif()
  if(case MATCHES "changed" AND status EQUAL 0)
    message(FATAL_ERROR "the clients' autopkgtest passed with the ${case}:\n"
            "${out}")
  elseif(NOT case MATCHES "changed" AND NOT status EQUAL 0)
    message(FATAL_ERROR "the clients' autopkgtest failed on the packages "
            "(${status}):\n${out}")
  endif()
endforeach()
# And it ran every client: each build script of the clients' folders.
file(GLOB_RECURSE scripts RELATIVE ${SOURCE_DIR}/tests/consumer/clients
     ${SOURCE_DIR}/tests/consumer/clients/*build-and-run.sh)
list(LENGTH scripts count)
if(NOT clients_out MATCHES
   "(^|\n)all ${count} clients printed what they should\n")
  list(JOIN scripts ", " scripts)
  string(REGEX MATCH "(^|\n)all [0-9]+ clients[^\n]*" said "${clients_out}")
  string(STRIP "${said}" said)
  message(FATAL_ERROR "the clients' autopkgtest did not run the ${count} "
          "clients of tests/consumer/clients (${scripts}): it says "
          "'${said}'")
endif()

# ---- lintian, at every level ------------------------------------------------------
#
# Its checks include the ldconfig trigger, the sections and Multi-Arch of
# debian/control, and the hardening that it can see. Its options are
# lintian-options', which .ci/cross-packages reads too.

file(GLOB changes ${WORK}/build/listas_${VERSION}_*.changes)
file(STRINGS ${SOURCE_DIR}/tests/release/lintian-options options REGEX "^[^#]")
set(lintian ${LINTIAN} ${options})
run(${lintian} ${changes})
# The same lintian must refuse a package whose one tag is information: the
# demo's package again, its long description cut to one line
# (extended-description-is-probably-too-short).
set(decoy ${WORK}/lintian-decoy)
file(MAKE_DIRECTORY ${decoy})
file(GLOB deb ${WORK}/build/listas_${VERSION}_*.deb)
run(${DPKG_DEB} -R ${deb} ${decoy}/tree)
file(READ ${decoy}/tree/DEBIAN/control control)
string(REGEX REPLACE "\nDescription:.*$" "" control "${control}")
file(WRITE ${decoy}/tree/DEBIAN/control
     "${control}\nDescription: demonstration of the lists\n Too short.\n")
get_filename_component(name ${deb} NAME)
run(${DPKG_DEB} -b ${decoy}/tree ${decoy}/${name})
execute_process(COMMAND ${lintian} ${decoy}/${name} RESULT_VARIABLE status
                OUTPUT_VARIABLE report ERROR_VARIABLE report)
if(NOT report MATCHES "I: listas: extended-description-is-probably-too-short")
  message(FATAL_ERROR "lintian did not tag the decoy package as expected, "
          "so it proves nothing of the options:\n${report}")
elseif(status EQUAL 0)
  message(FATAL_ERROR "lintian passed a package tagged at information "
          "level: its options do not fail on information, as the packages' "
          "check says they do:\n${report}")
endif()
