# The Debian packages as a packager builds them, with dpkg-buildpackage from
# debian/, and the tarball as CPack makes it; then what each must be:
#
# - reproducible: reprotest builds each twice, the second with its build
#   path, time, time zone, locale, umask, environment, kernel, CPUs and
#   (disorderfs, where /dev/fuse is) file order varied, and finds the same
#   bytes;
# - each package holds the files of tests/debian/<package>.files and no
#   other, control files included;
# - a program linked to the library depends, by dpkg-shlibdeps, on
#   liblistas2 (>= the release that brought the newest symbol it uses),
#   through the symbols file and through the shlibs file alike; the symbols
#   file shipped is debian/'s; listas.pc names /usr;
# - the packaged binaries pass hardening-check, and have no run path;
# - the autopkgtest passes against the unpacked packages, and fails when
#   what it expects differs;
# - lintian --pedantic finds nothing, information included;
# - programs build against the packages' files and the unpacked tarball,
#   and the demo prints its transcript.
#
#   cmake -DSOURCE_DIR=<source> -DWORK=<scratch> -DVERSION=<version>
#         -DGENERATOR=<generator> -P debian.cmake

cmake_policy(VERSION 3.25)

include(${SOURCE_DIR}/tests/run.cmake)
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
listas_need(PKG_CONFIG pkg-config pkg-config)
listas_need(CC cc gcc)
listas_need(CXX c++ g++)
if(GENERATOR MATCHES "Ninja")
  listas_need(MAKE_PROGRAM ninja ninja-build)
else()
  listas_need(MAKE_PROGRAM make make)
endif()

set(transcript ${SOURCE_DIR}/tests/demo_transcript.txt)
set(example_output ${SOURCE_DIR}/examples/consumer/expected.txt)

# Against the files under test alone: find_package looks in the prefix
# given and nowhere else, pkg-config reads the prefix's folder alone, and a
# program compiled by hand is traced (the headers the compiler read, the
# libraries the linker took, the shared library the loader finds), none
# from the system's own listas, which a machine that installed the packages
# has. With the system's folders out of find_*'s way, CMake is given the
# compilers and the build program.
set(isolated
    -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
    -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
# pkg_config_flags(<out> <libdir> <environment> [<pkg-config argument>...])
function(pkg_config_flags out libdir environment)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_LIBDIR=${libdir}/pkgconfig
            PKG_CONFIG_PATH= ${environment} ${PKG_CONFIG} --cflags --libs
            ${ARGN} listas OUTPUT_VARIABLE flags
    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()
# compile_traced(<program> <root> <libdir> <compiler and arguments>...): the
# loader is asked with the library's folder on its path, as the programs run.
function(compile_traced program root libdir)
  execute_process(
    COMMAND ${ARGN} -H -Wl,--trace -o ${program} OUTPUT_FILE ${program}.trace
    ERROR_FILE ${program}.trace RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    file(READ ${program}.trace trace)
    message(FATAL_ERROR "building ${program} failed (${status}):\n${trace}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ldd
                          ${program} OUTPUT_VARIABLE loaded)
  file(APPEND ${program}.trace "${loaded}")
  run(${CMAKE_COMMAND} -DTRACE=${program}.trace -DROOT=${root} -P
      ${SOURCE_DIR}/tests/consumer/from_prefix.cmake)
endfunction()

# ---- The build, and its reproduction ------------------------------------------
#
# Each from a copy of the clone's files, dated now as a fresh clone's are
# (dpkg clamps the packages' times to the changelog's, which an older file
# would keep). The build runs the suite, as a packager's does, and makes the
# source package too; reprotest's builds leave the suite out.

file(REMOVE_RECURSE ${WORK})
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} ls-files -co --exclude-standard
                OUTPUT_VARIABLE files COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" files "${files}")
function(copy_source dir)
  foreach(file IN LISTS files)
    if(EXISTS ${SOURCE_DIR}/${file} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${file})
      get_filename_component(folder ${dir}/${file} DIRECTORY)
      file(COPY ${SOURCE_DIR}/${file} DESTINATION ${folder})
    endif()
  endforeach()
  run(find ${dir} -exec touch {} +)
endfunction()

set(first ${WORK}/build)
set(source ${first}/listas-${VERSION})
copy_source(${source})
cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
set(unset_preset ${CMAKE_COMMAND} -E env --unset=LISTAS_PACKAGE_PRESET)
execute_process(
  COMMAND ${unset_preset} DEB_BUILD_OPTIONS=parallel=${cores}
          ${DPKG_BUILDPACKAGE} -us -uc WORKING_DIRECTORY ${source}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "dpkg-buildpackage failed (${status}) in ${source}")
endif()
# The tarball, in a plain layout, dated as the packages are, from the
# configuration the packages are built with.
execute_process(
  COMMAND dpkg-parsechangelog -l ${source}/debian/changelog -S Timestamp
  OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL
                        ANY)
set(tarball_build
    "export SOURCE_DATE_EPOCH=${epoch} && ${CMAKE_COMMAND} -S . -B tarball -G '${GENERATOR}' -C cmake/package-build.cmake -DCMAKE_BUILD_TYPE=Release -DLISTAS_BUILD_TESTS=OFF -DCMAKE_INSTALL_LIBDIR=lib >/dev/null && ${CMAKE_COMMAND} --build tarball >/dev/null && cd tarball && cpack -G TGZ -B out >/dev/null"
)
execute_process(COMMAND ${unset_preset} sh -c "${tarball_build}"
                WORKING_DIRECTORY ${source} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "the tarball's build failed (${status})")
endif()
file(GLOB tarball ${source}/tarball/out/*.tar.gz)

# reprotest varies what it can here: the file order needs disorderfs and
# /dev/fuse, and it says when it goes without; the users and the host
# name need a virtual machine.
set(vary -domain_host,-user_group)
find_program(DISORDERFS disorderfs)
if(NOT DISORDERFS OR NOT EXISTS /dev/fuse)
  string(APPEND vary ",-fileordering")
  message(STATUS "reprotest does not vary the file order: it needs "
          "disorderfs and /dev/fuse (Debian package disorderfs)")
endif()
foreach(what IN ITEMS packages tarball)
  set(dir ${WORK}/reprotest-${what}/listas-${VERSION})
  copy_source(${dir})
  if(what STREQUAL "packages")
    set(build "DEB_BUILD_OPTIONS=nocheck dpkg-buildpackage --no-sign -b")
    set(artifacts "../*.deb")
  else()
    set(build "${tarball_build}")
    set(artifacts "tarball/out/*.tar.gz")
  endif()
  execute_process(
    COMMAND ${unset_preset} ${REPROTEST} --vary=${vary} --min-cpus=${cores}
            --store-dir=${WORK}/reprotest-${what}/out -c "${build}" .
            "${artifacts}" -- null WORKING_DIRECTORY ${dir}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "reprotest: the ${what} are not reproducible "
            "(${status}); its report is above")
  endif()
endforeach()

# ---- What each package holds ---------------------------------------------------

execute_process(
  COMMAND dpkg-architecture -q DEB_HOST_MULTIARCH OUTPUT_VARIABLE triplet
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
set(LIB usr/lib/${triplet})
# The runtime package is named after the SONAME, and its symbols came with
# the first release of that SONAME.
string(REGEX MATCH "^[0-9]+" MAJOR "${VERSION}")
set(runtime liblistas${MAJOR})
set(first_release ${MAJOR}.0.0)
set(root ${WORK}/root)
foreach(name IN ITEMS ${runtime} liblistas-dev listas)
  file(GLOB deb ${first}/${name}_${VERSION}_*.deb)
  if(NOT deb)
    message(FATAL_ERROR "dpkg-buildpackage made no ${name}_${VERSION} package")
  endif()
  set(${name}_deb ${deb})
  file(STRINGS ${SOURCE_DIR}/tests/debian/${name}.files patterns REGEX "^[^#]")
  list(TRANSFORM patterns REPLACE "@LIB@" "${LIB}")
  list(TRANSFORM patterns REPLACE "@MAJOR@" "${MAJOR}")
  list(TRANSFORM patterns REPLACE "@VERSION@" "${VERSION}")
  # Its files and links, not its folders, and its control files.
  execute_process(COMMAND ${DPKG_DEB} --fsys-tarfile ${deb} COMMAND tar -tv
                  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${DPKG_DEB} --ctrl-tarfile ${deb} COMMAND tar -t
                  OUTPUT_VARIABLE control COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" entries "${listing}")
  set(held)
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^d" AND entry MATCHES " \\./([^ ]+)( -> .*)?$")
      list(APPEND held ${CMAKE_MATCH_1})
    endif()
  endforeach()
  string(REGEX MATCHALL "\\./[^\n]+" control "${control}")
  list(TRANSFORM control REPLACE "^\\./" "DEBIAN/")
  list(REMOVE_ITEM control DEBIAN/control)
  set(matched)
  foreach(file IN LISTS held control)
    set(allowed OFF)
    foreach(pattern IN LISTS patterns)
      if(file MATCHES "^${pattern}$")
        set(allowed ON)
        list(APPEND matched "${pattern}")
      endif()
    endforeach()
    if(NOT allowed)
      message(FATAL_ERROR "${name} holds ${file}, which is not its to hold")
    endif()
  endforeach()
  foreach(pattern IN LISTS patterns)
    if(NOT pattern IN_LIST matched)
      message(FATAL_ERROR "${name} holds no file like ${pattern}")
    endif()
  endforeach()
  run(${DPKG_DEB} -x ${deb} ${root})
endforeach()

# listas.pc names /usr, the system's prefix, which pkg-config then leaves out
# of the flags, as it does for every library of the system.
file(STRINGS ${root}/${LIB}/pkgconfig/listas.pc pc_prefix REGEX "^prefix=")
if(NOT pc_prefix STREQUAL "prefix=/usr")
  message(FATAL_ERROR "liblistas-dev's listas.pc has '${pc_prefix}', not "
          "prefix=/usr")
endif()

# The symbols file the package ships is debian/'s, symbol for symbol and
# release for release: dpkg-gensymbols, at the strict level debian/rules
# asks for, fails a build whose library exports more or less than that file
# lists; at a laxer one it would add or drop symbols here unseen.
execute_process(COMMAND ${DPKG_DEB} --info ${${runtime}_deb} symbols
                OUTPUT_VARIABLE shipped COMMAND_ERROR_IS_FATAL ANY)
file(READ ${SOURCE_DIR}/debian/${runtime}.symbols template)
foreach(text IN ITEMS shipped template)
  string(REGEX MATCHALL "\n [^\n]+" ${text}_symbols "\n${${text}}")
  list(SORT ${text}_symbols)
endforeach()
if(NOT shipped_symbols STREQUAL template_symbols)
  message(FATAL_ERROR "${runtime} ships the symbols file:\n${shipped}which "
          "is not debian/${runtime}.symbols:\n${template}")
endif()

# ---- What a program linked to the library depends on --------------------------
#
# A program that uses the functions of the first release depends on that
# release; the C example, which uses the newest release's functions too, on
# the newest release that the symbols file names. Through the symbols file,
# and through the shlibs file alone, which a packager's tools take where
# there is no symbols file: there it is the first release, never an exact
# version.
file(STRINGS ${SOURCE_DIR}/debian/${runtime}.symbols releases
     REGEX "^ [^ ]+@[^ ]+ [0-9.]+$")
list(TRANSFORM releases REPLACE "^.* " "")
list(SORT releases COMPARE NATURAL ORDER DESCENDING)
list(GET releases 0 newest_symbols)
set(dir ${WORK}/shlibdeps)
file(MAKE_DIRECTORY ${dir}/debian ${dir}/symbols ${dir}/shlibs)
file(WRITE ${dir}/debian/control "Source: x\n\nPackage: x\nArchitecture: any\n")
file(WRITE ${dir}/first.c "#include <listas/elemento.h>\n"
                          "int main(void) { elem_destruir(elem_criar(1)); }\n")
run(${DPKG_DEB} -R ${${runtime}_deb} ${dir}/symbols/${runtime})
run(${DPKG_DEB} -R ${${runtime}_deb} ${dir}/shlibs/${runtime})
file(REMOVE ${dir}/shlibs/${runtime}/DEBIAN/symbols)
foreach(program IN ITEMS first example)
  if(program STREQUAL "first")
    set(source ${dir}/first.c)
  else()
    set(source ${SOURCE_DIR}/examples/c/main.c)
  endif()
  compile_traced(${dir}/${program} ${root} ${root}/${LIB} ${CC} -std=c99
                 -I${root}/usr/include ${source} -L${root}/${LIB} -llistas)
  foreach(by IN ITEMS symbols shlibs)
    set(release ${first_release})
    if(by STREQUAL "symbols" AND program STREQUAL "example")
      set(release ${newest_symbols})
    endif()
    execute_process(
      COMMAND ${DPKG_SHLIBDEPS} -O -l${root}/${LIB} -S${dir}/${by}/${runtime}
              ${program} WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE depends
      RESULT_VARIABLE status)
    string(REPLACE "." "\\." pattern "${release}")
    if(NOT status EQUAL 0 OR NOT depends MATCHES
                             "${runtime} \\(>= ${pattern}\\)"
       OR depends MATCHES "${runtime} \\([^>]")
      message(FATAL_ERROR "${source}, linked to liblistas.so.${MAJOR}, would "
              "depend through the ${by} file on: ${depends}"
              "expected ${runtime} (>= ${release})")
    endif()
  endforeach()
endforeach()

# ---- Hardened, without a run path ---------------------------------------------
#
# hardening-check's every check but the control-flow protection, which
# Debian's compilers do not turn on; lintian leaves $ORIGIN run paths alone.
set(binaries ${root}/usr/bin/listas ${root}/${LIB}/liblistas.so.${VERSION})
execute_process(COMMAND ${HARDENING_CHECK} --nocfprotection ${binaries}
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "hardening-check failed the packaged binaries")
endif()
foreach(binary IN LISTS binaries)
  execute_process(COMMAND ${READELF} -d ${binary}
                  OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
  if(elf MATCHES "\\((RPATH|RUNPATH)\\)[^\n]*")
    message(FATAL_ERROR "${binary} has a run path: ${CMAKE_MATCH_0}")
  endif()
endforeach()

# ---- The autopkgtest, against the packages ------------------------------------
#
# debian/tests/build-and-run, from a copy of the files it reads, against the
# unpacked packages: it passes as they are, and fails when the C example's
# or the demo's output is not what it expects (the first and the last of
# its compares), so that it can fail at all.
# The packages' listas.pc names /usr, so their unpacked files are read
# through pkg-config's sysroot, with the system's folders kept in the flags.
set(deb_pkg_config
    PKG_CONFIG_SYSROOT_DIR=${root} PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1
    PKG_CONFIG_ALLOW_SYSTEM_LIBS=1)
set(autopkgtest_env
    PATH=${root}/usr/bin:$ENV{PATH} PKG_CONFIG_LIBDIR=${root}/${LIB}/pkgconfig
    PKG_CONFIG_PATH= ${deb_pkg_config} CMAKE_PREFIX_PATH=${root}/usr
    LD_LIBRARY_PATH=${root}/${LIB})
foreach(case IN ITEMS as-built example-changed transcript-changed)
  set(dir ${WORK}/autopkgtest/${case})
  file(MAKE_DIRECTORY ${dir}/tests ${dir}/tmp)
  file(COPY ${SOURCE_DIR}/examples ${SOURCE_DIR}/debian DESTINATION ${dir})
  file(COPY ${transcript} DESTINATION ${dir}/tests)
  if(case STREQUAL "example-changed")
    file(APPEND ${dir}/examples/consumer/expected.txt "one line more\n")
  elseif(case STREQUAL "transcript-changed")
    file(APPEND ${dir}/tests/demo_transcript.txt "one line more\n")
  endif()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ${autopkgtest_env}
            AUTOPKGTEST_TMP=${dir}/tmp sh debian/tests/build-and-run
    WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE out ERROR_VARIABLE out
    RESULT_VARIABLE status)
  if((case STREQUAL "as-built") AND NOT status EQUAL 0)
    message(FATAL_ERROR "the autopkgtest failed (${status}):\n${out}")
  elseif(NOT case STREQUAL "as-built" AND status EQUAL 0)
    message(FATAL_ERROR "the autopkgtest passed with the ${case}:\n${out}")
  endif()
endforeach()

# ---- lintian, at every level ------------------------------------------------------
#
# Its checks include the ldconfig trigger, the sections and Multi-Arch of
# debian/control, and hardening lintian can see.
file(GLOB changes ${first}/listas_${VERSION}_*.changes)
execute_process(
  COMMAND ${LINTIAN} --pedantic --fail-on error,warning,info --display-info
          --tag-display-limit 0 ${changes} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lintian --pedantic found errors, warnings or "
          "information in ${changes}")
endif()

# ---- Programs built against the packages and the tarball ------------------------

# A program of examples/ against the files under prefix: its CMake project,
# its C example through pkg-config, and what each prints.
function(build_against name prefix libdir environment)
  set(dir ${WORK}/${name})
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples/consumer -B ${dir}/cmake -G
      ${GENERATOR} -DCMAKE_PREFIX_PATH=${prefix} ${isolated})
  run(${CMAKE_COMMAND} --build ${dir}/cmake)
  expect_output(
    "${name}: examples/consumer" "${example_output}" ${CMAKE_COMMAND} -E env
    LD_LIBRARY_PATH=${libdir} ${dir}/cmake/consumer)
  pkg_config_flags(flags ${libdir} "${environment}")
  compile_traced(${dir}/c_shared ${prefix} ${libdir} ${CC} -std=c99
                 ${SOURCE_DIR}/examples/c/main.c ${flags} -Wl,-rpath,${libdir})
  expect_output("${name}: examples/c through pkg-config" "${example_output}"
                ${dir}/c_shared)
  execute_process(COMMAND ${READELF} -d ${dir}/c_shared
                  OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
  if(NOT elf MATCHES "liblistas\\.so\\.${MAJOR}")
    message(FATAL_ERROR "${name}: pkg-config's flags did not link "
            "liblistas.so.${MAJOR}")
  endif()
endfunction()

build_against(deb ${root}/usr ${root}/${LIB} "${deb_pkg_config}")
expect_output("the packaged demo" "${transcript}" ${CMAKE_COMMAND} -E env
              LD_LIBRARY_PATH=${root}/${LIB} ${root}/usr/bin/listas)

# The archive, as users ask for it: a static link through pkg-config
# --static, and listas::listas_static from the CMake package. Neither needs
# the shared library.
pkg_config_flags(flags ${root}/${LIB} "${deb_pkg_config}" --static)
compile_traced(${WORK}/deb/c_static ${root} ${root}/${LIB} ${CC} -static
               -std=c99 ${SOURCE_DIR}/examples/c/main.c ${flags})
set(dir ${WORK}/deb/cmake_static)
file(MAKE_DIRECTORY ${dir})
file(WRITE ${dir}/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.25)\nproject(c_static LANGUAGES C)\n"
     "find_package(listas ${MAJOR}.0 CONFIG REQUIRED)\n"
     "add_executable(c_static ${SOURCE_DIR}/examples/c/main.c)\n"
     "target_link_libraries(c_static PRIVATE listas::listas_static)\n")
run(${CMAKE_COMMAND} -S ${dir} -B ${dir}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${root}/usr ${isolated})
run(${CMAKE_COMMAND} --build ${dir}/build)
foreach(program IN ITEMS ${WORK}/deb/c_static ${dir}/build/c_static)
  expect_output("${program}, linked to the archive" "${example_output}"
                ${program})
  execute_process(COMMAND ${READELF} -d ${program}
                  OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
  if(elf MATCHES "liblistas\\.so")
    message(FATAL_ERROR "${program} was to link the archive, and needs:\n"
            "${elf}")
  endif()
endforeach()

# The tarball: a plain layout, unpacked anywhere.
set(plain ${WORK}/plain)
file(MAKE_DIRECTORY ${plain})
run(tar -xzf ${tarball} -C ${plain} --strip-components=1)
foreach(file IN
        ITEMS lib/liblistas.so.${MAJOR} lib/liblistas.a bin/listas
              lib/pkgconfig/listas.pc lib/cmake/listas
              share/man/man3/lst_remover.3 share/man/man1/listas.1)
  if(NOT EXISTS ${plain}/${file})
    message(FATAL_ERROR "${tarball} holds no ${file}")
  endif()
endforeach()
build_against(tgz ${plain} ${plain}/lib "")
expect_output("the tarball's demo" "${transcript}" ${plain}/bin/listas)
