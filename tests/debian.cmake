# The Debian packages as a packager builds them, with dpkg-buildpackage from
# debian/, and the tarball as CPack makes it; then what each must be:
#
# - built twice, from copies of the source in two folders on two file
#   systems, under umask 022 and 002, in two time zones, the second a day
#   and two hours later by its clock (faketime): the
#   .debs and the tarball byte for byte the same (diffoscope's report when
#   they are not);
# - each package holds its own files and no other: the shared library in
#   liblistas2; the headers, the links, the archive, the CMake package,
#   listas.pc and the section-3 manuals in liblistas-dev; the demo and
#   listas(1) in listas; with their sections, Multi-Arch and Depends, and
#   liblistas2's symbols, shlibs and ldconfig trigger, without maintainer
#   scripts;
# - a program linked to the library depends, by dpkg-shlibdeps, on
#   liblistas2 (>= the release that brought the newest symbol it uses):
#   2.0.0 for the first release's functions, 2.2.0 for the C example;
# - every packaged binary hardened (read-only relocations bound at start,
#   the stack protector, fortified calls in the demo, a position-independent
#   demo) and without a run path;
# - the autopkgtest passes against the unpacked packages, and fails when
#   what it expects differs;
# - lintian --pedantic finds nothing, information included, in the .debs,
#   the .changes and the source package;
# - programs build against the packages' files (find_package, the archive
#   through listas::listas_static and through pkg-config --static, the
#   shared library through pkg-config), and the demo prints its transcript;
#   and the same against the unpacked tarball.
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
listas_need(READELF readelf binutils)
listas_need(PKG_CONFIG pkg-config pkg-config)
listas_need(CC cc gcc)
listas_need(CXX c++ g++)
listas_need(FAKETIME faketime faketime)

set(transcript ${SOURCE_DIR}/tests/demo_transcript.txt)
set(example_output ${SOURCE_DIR}/examples/consumer/expected.txt)

# Against the files under test alone: find_package looks in the prefix
# given and nowhere else, pkg-config reads the prefix's folder alone, and a
# program compiled by hand is traced (the headers the compiler read, the
# libraries the linker took, the shared library the loader finds), none
# from the system's own listas, which a machine that installed the packages
# has.
# With the system's folders out of find_*'s way, CMake is given the
# compilers and the build program.
if(GENERATOR MATCHES "Ninja")
  listas_need(MAKE_PROGRAM ninja ninja-build)
else()
  listas_need(MAKE_PROGRAM make make)
endif()
set(isolated
    -DCMAKE_C_COMPILER=${CC} -DCMAKE_CXX_COMPILER=${CXX}
    -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}
    -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
    -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF
    -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
    -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF)
# pkg_config_flags(<out> <libdir> <environment> [<pkg-config argument>...])
function(pkg_config_flags out libdir environment)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_LIBDIR=${libdir}/pkgconfig
            PKG_CONFIG_PATH= ${environment} ${PKG_CONFIG} --cflags --libs
            ${ARGN} listas
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(${out} ${flags} PARENT_SCOPE)
endfunction()
# compile_traced(<program> <root> <libdir> <compiler and arguments>...): the
# loader is asked with the library's folder on its path, as the programs run.
function(compile_traced program root libdir)
  execute_process(COMMAND ${ARGN} -H -Wl,--trace -o ${program}
                  OUTPUT_FILE ${program}.trace ERROR_FILE ${program}.trace
                  RESULT_VARIABLE status)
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

# ---- Two builds ------------------------------------------------------------
#
# The second folder is on another file system where there is one (a tmpfs
# in /dev/shm), under another name and depth.

file(REMOVE_RECURSE ${WORK})
set(other /dev/shm)
if(NOT IS_DIRECTORY ${other})
  set(other ${WORK})
endif()
string(RANDOM LENGTH 8 tag)
set(builds ${WORK}/a ${other}/listas-reproducible-${tag}/b/deeper)
set(umasks 022 002)
set(zones UTC JST-9)
execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} ls-files -co --exclude-standard
                OUTPUT_VARIABLE files COMMAND_ERROR_IS_FATAL ANY)
string(REPLACE "\n" ";" files "${files}")
foreach(i RANGE 1)
  list(GET builds ${i} dir)
  list(GET umasks ${i} umask)
  list(GET zones ${i} zone)
  # The second build also runs 26 hours later than the clock says.
  set(clock "")
  if(i EQUAL 1)
    set(clock ${FAKETIME} -f +26h)
  endif()
  set(source ${dir}/listas-${VERSION})
  foreach(file IN LISTS files)
    if(EXISTS ${SOURCE_DIR}/${file} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${file})
      get_filename_component(folder ${source}/${file} DIRECTORY)
      file(COPY ${SOURCE_DIR}/${file} DESTINATION ${folder})
    endif()
  endforeach()
  # Dated now, as a fresh clone's files are: dpkg clamps the times of the
  # packages' files to the changelog's, which a file older than that would
  # keep.
  run(find ${source} -exec touch {} +)
  # The first build runs the suite, as a packager's build does (and so fails
  # when it registers no test); the second leaves it out.
  if(i EQUAL 0)
    cmake_host_system_information(RESULT cores QUERY NUMBER_OF_LOGICAL_CORES)
    set(options parallel=${cores})
  else()
    set(options nocheck)
  endif()
  set(in_shell sh -c "umask ${umask} && exec \"$@\"" sh ${clock}
               ${CMAKE_COMMAND} -E env --unset=LISTAS_PACKAGE_PRESET TZ=${zone}
               DEB_BUILD_OPTIONS=${options})
  # The packages, the source package with them in the first build.
  set(what -b)
  if(i EQUAL 0)
    set(what "")
  endif()
  execute_process(COMMAND ${in_shell} ${DPKG_BUILDPACKAGE} -us -uc ${what}
                  WORKING_DIRECTORY ${source} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "dpkg-buildpackage failed (${status}) in ${source}")
  endif()
  # The tarball, in a plain layout, dated as the packages are.
  execute_process(COMMAND dpkg-parsechangelog -l ${source}/debian/changelog
                          -S Timestamp OUTPUT_VARIABLE epoch
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  run(${in_shell} SOURCE_DATE_EPOCH=${epoch} ${CMAKE_COMMAND} -S ${source}
      -B ${dir}/tarball -G ${GENERATOR} -DCMAKE_BUILD_TYPE=Release
      -DBUILD_SHARED_LIBS=ON -DLISTAS_STATIC_TOO=ON -DLISTAS_DOCS=ON
      -DLISTAS_STATIC_RUNTIME=OFF -DLISTAS_BUILD_TESTS=OFF -DLISTAS_LINT=OFF
      -DCMAKE_INSTALL_LIBDIR=lib -DCMAKE_BUILD_RPATH_USE_ORIGIN=ON)
  run(${in_shell} SOURCE_DATE_EPOCH=${epoch} ${CMAKE_COMMAND} --build
      ${dir}/tarball)
  execute_process(COMMAND ${in_shell} SOURCE_DATE_EPOCH=${epoch} cpack -G TGZ
                          -B ${dir}/tarball/out
                  WORKING_DIRECTORY ${dir}/tarball OUTPUT_QUIET
                  COMMAND_ERROR_IS_FATAL ANY)
endforeach()

list(GET builds 0 first)
list(GET builds 1 second)
file(GLOB debs RELATIVE ${first} ${first}/*.deb ${first}/*.ddeb)
file(GLOB tarballs RELATIVE ${first} ${first}/tarball/out/*.tar.gz)
set(different)
foreach(file IN LISTS debs tarballs)
  file(SHA256 ${first}/${file} one)
  if(EXISTS ${second}/${file})
    file(SHA256 ${second}/${file} two)
  else()
    set(two "(missing)")
  endif()
  if(NOT one STREQUAL two)
    list(APPEND different ${file})
  endif()
endforeach()
if(different)
  find_program(DIFFOSCOPE diffoscope)
  foreach(file IN LISTS different)
    if(DIFFOSCOPE)
      execute_process(COMMAND ${DIFFOSCOPE} ${first}/${file} ${second}/${file})
    endif()
  endforeach()
  if(NOT DIFFOSCOPE)
    set(hint " (install diffoscope-minimal for a report of how)")
  endif()
  message(FATAL_ERROR "two builds differ in ${different}${hint}")
endif()
get_filename_component(top ${second} DIRECTORY)
get_filename_component(top ${top} DIRECTORY)
file(REMOVE_RECURSE ${top})

# ---- What each package holds ---------------------------------------------------

execute_process(COMMAND dpkg-architecture -q DEB_HOST_MULTIARCH
                OUTPUT_VARIABLE triplet OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(lib usr/lib/${triplet})
# The runtime package is named after the SONAME, and its symbols came with
# the first release of that SONAME.
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
set(runtime liblistas${major})
set(first_release ${major}.0.0)
# Per package: section, Multi-Arch, a pattern of Depends, control files,
# and the patterns of the files it holds, each of which must match at least
# one file (the manuals of section 3 are many).
set(${runtime}_fields "libs|same|libc6 .*libstdc\\+\\+6|md5sums,shlibs,symbols,triggers")
set(${runtime}_files
    "${lib}/liblistas\\.so\\.${major}" "${lib}/liblistas\\.so\\.${VERSION}"
    "usr/share/doc/${runtime}/changelog\\.gz"
    "usr/share/doc/${runtime}/copyright")
set(liblistas-dev_fields
    "libdevel|same|^${runtime} \\(= ${VERSION}\\)$|md5sums")
set(liblistas-dev_files
    "usr/include/listas/elemento\\.h" "usr/include/listas/lista\\.h"
    "usr/include/listas/listaenc\\.h" "${lib}/liblistas\\.so"
    "${lib}/liblistas\\.a" "${lib}/pkgconfig/listas\\.pc"
    "${lib}/cmake/listas/listas-config\\.cmake"
    "${lib}/cmake/listas/listas-config-version\\.cmake"
    "${lib}/cmake/listas/listas-targets(-none)?\\.cmake"
    "usr/share/man/man3/[a-zA-Z_]+\\.3\\.gz"
    "usr/share/doc/liblistas-dev/examples/(c|consumer)/[a-zA-Z_.]+"
    "usr/share/doc/liblistas-dev/changelog\\.gz"
    "usr/share/doc/liblistas-dev/copyright")
set(listas_fields "misc|foreign|${runtime} \\(>= ${first_release}\\).*libstdc\\+\\+6|md5sums")
set(listas_files
    "usr/bin/listas" "usr/share/man/man1/listas\\.1\\.gz"
    "usr/share/doc/listas/changelog\\.gz" "usr/share/doc/listas/copyright")
set(root ${WORK}/root)
# The packages' listas.pc names /usr, so their unpacked files are read
# through pkg-config's sysroot, with the system's folders kept in the flags.
set(deb_pkg_config PKG_CONFIG_SYSROOT_DIR=${root} PKG_CONFIG_ALLOW_SYSTEM_CFLAGS=1
                   PKG_CONFIG_ALLOW_SYSTEM_LIBS=1)
foreach(name IN ITEMS ${runtime} liblistas-dev listas)
  file(GLOB deb ${first}/${name}_${VERSION}_*.deb)
  if(NOT deb)
    message(FATAL_ERROR "dpkg-buildpackage made no ${name}_${VERSION} package")
  endif()
  string(REPLACE "|" ";" fields "${${name}_fields}")
  list(GET fields 0 section)
  list(GET fields 1 multiarch)
  list(GET fields 2 depends)
  list(GET fields 3 control)
  string(REPLACE "," ";" control "${control}")
  foreach(field IN ITEMS Section Multi-Arch Depends)
    execute_process(COMMAND ${DPKG_DEB} -f ${deb} ${field} OUTPUT_VARIABLE value
                    OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
    set(${field} "${value}")
  endforeach()
  if(NOT Section STREQUAL section OR NOT Multi-Arch STREQUAL multiarch
     OR NOT Depends MATCHES "${depends}")
    message(FATAL_ERROR "${name}: expected section ${section}, Multi-Arch "
                        "${multiarch} and Depends matching '${depends}'; got "
                        "${Section}, ${Multi-Arch}, '${Depends}'")
  endif()
  execute_process(COMMAND ${DPKG_DEB} --ctrl-tarfile ${deb} COMMAND tar -t
                  OUTPUT_VARIABLE members COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX REPLACE "\\./|\n$" "" members "${members}")
  string(REPLACE "\n" ";" members "${members}")
  list(REMOVE_ITEM members "" control)
  list(SORT members)
  if(NOT members STREQUAL control)
    message(FATAL_ERROR "${name}'s control files are '${members}', "
                        "expected '${control}' (no maintainer script)")
  endif()
  # Its files, symbolic links included, but not its folders.
  execute_process(COMMAND ${DPKG_DEB} --fsys-tarfile ${deb} COMMAND tar -tv
                  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" entries "${listing}")
  set(held)
  foreach(entry IN LISTS entries)
    if(NOT entry MATCHES "^d" AND entry MATCHES " \\./([^ ]+)( -> .*)?$")
      list(APPEND held ${CMAKE_MATCH_1})
    endif()
  endforeach()
  # Each file matches a pattern, and each pattern a file.
  set(matched)
  foreach(file IN LISTS held)
    set(allowed OFF)
    foreach(pattern IN LISTS ${name}_files)
      if(file MATCHES "^${pattern}$")
        set(allowed ON)
        list(APPEND matched "${pattern}")
      endif()
    endforeach()
    if(NOT allowed)
      message(FATAL_ERROR "${name} holds ${file}, which is not its to hold")
    endif()
  endforeach()
  foreach(pattern IN LISTS ${name}_files)
    if(NOT pattern IN_LIST matched)
      message(FATAL_ERROR "${name} holds no file like ${pattern}")
    endif()
  endforeach()
  run(${DPKG_DEB} -x ${deb} ${root})
  set(${name}_deb ${deb})
endforeach()

execute_process(COMMAND ${DPKG_DEB} --info ${${runtime}_deb} shlibs
                OUTPUT_VARIABLE shlibs COMMAND_ERROR_IS_FATAL ANY)
if(NOT shlibs STREQUAL "liblistas ${major} ${runtime} (>= ${first_release})\n")
  message(FATAL_ERROR "${runtime}'s shlibs are:\n${shlibs}")
endif()
# listas.pc names /usr, the system's prefix, which pkg-config then leaves out
# of the flags, as it does for every library of the system.
file(STRINGS ${root}/${lib}/pkgconfig/listas.pc pc_prefix REGEX "^prefix=")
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
execute_process(COMMAND ${DPKG_DEB} --info ${${runtime}_deb} triggers
                OUTPUT_VARIABLE triggers COMMAND_ERROR_IS_FATAL ANY)
string(REGEX REPLACE "#[^\n]*\n" "" triggers "${triggers}")
if(NOT triggers STREQUAL "activate-noawait ldconfig\n")
  message(FATAL_ERROR "${runtime}'s triggers are:\n${triggers}")
endif()

# ---- What a program linked to the library depends on --------------------------

# A program that uses the functions of the first release depends on that
# release; the C example, which uses the newest release's functions too, on
# the newest release that the symbols file names.
file(STRINGS ${SOURCE_DIR}/debian/${runtime}.symbols releases
     REGEX "^ [^ ]+@[^ ]+ [0-9.]+$")
list(TRANSFORM releases REPLACE "^.* " "")
list(SORT releases COMPARE NATURAL ORDER DESCENDING)
list(GET releases 0 newest_symbols)
set(dir ${WORK}/shlibdeps)
file(MAKE_DIRECTORY ${dir}/debian)
file(WRITE ${dir}/debian/control "Source: x\n\nPackage: x\nArchitecture: any\n")
file(WRITE ${dir}/first.c "#include <listas/elemento.h>\n"
                          "int main(void) { elem_destruir(elem_criar(1)); }\n")
run(${DPKG_DEB} -R ${${runtime}_deb} ${dir}/${runtime})
set(programs first example)
set(programs_releases ${first_release} ${newest_symbols})
foreach(program release IN ZIP_LISTS programs programs_releases)
  if(program STREQUAL "first")
    set(source ${dir}/first.c)
  else()
    set(source ${SOURCE_DIR}/examples/c/main.c)
  endif()
  compile_traced(${dir}/${program} ${root} ${root}/${lib} ${CC} -std=c99
                 -I${root}/usr/include ${source} -L${root}/${lib} -llistas)
  execute_process(
    COMMAND ${DPKG_SHLIBDEPS} -O -l${root}/${lib} -S${dir}/${runtime} ${program}
    WORKING_DIRECTORY ${dir} OUTPUT_VARIABLE depends RESULT_VARIABLE status)
  string(REPLACE "." "\\." pattern "${release}")
  if(NOT status EQUAL 0
     OR NOT depends MATCHES "${runtime} \\(>= ${pattern}\\)"
     OR depends MATCHES "${runtime} \\([^>]")
    message(FATAL_ERROR "${source}, linked to liblistas.so.${major}, would "
                        "depend on: ${depends}expected ${runtime} "
                        "(>= ${release})")
  endif()
endforeach()

# ---- Hardened, without a run path ---------------------------------------------

foreach(binary IN ITEMS usr/bin/listas ${lib}/liblistas.so.${VERSION})
  execute_process(COMMAND ${READELF} -hlWd --dyn-syms ${root}/${binary}
                  OUTPUT_VARIABLE elf COMMAND_ERROR_IS_FATAL ANY)
  set(lacks)
  if(NOT elf MATCHES "GNU_RELRO")
    list(APPEND lacks "read-only relocations (GNU_RELRO)")
  endif()
  if(NOT elf MATCHES "\\(FLAGS\\)[^\n]*BIND_NOW|\\(FLAGS_1\\)[^\n]*NOW")
    list(APPEND lacks "binding at start (BIND_NOW)")
  endif()
  if(NOT elf MATCHES "__stack_chk_fail")
    list(APPEND lacks "the stack protector (__stack_chk_fail)")
  endif()
  if(binary MATCHES "bin/" AND NOT elf MATCHES "__printf_chk")
    list(APPEND lacks "fortified calls (__printf_chk)")
  endif()
  if(binary MATCHES "bin/" AND NOT elf MATCHES "Type: +DYN")
    list(APPEND lacks "position independence (PIE)")
  endif()
  if(elf MATCHES "\\((RPATH|RUNPATH)\\)")
    list(APPEND lacks "the absence of a run path")
  endif()
  if(lacks)
    list(JOIN lacks ", " lacks)
    message(FATAL_ERROR "${binary} lacks ${lacks}:\n${elf}")
  endif()
endforeach()

# ---- The autopkgtest, against the packages ------------------------------------
#
# debian/tests/build-and-run, from a copy of the files it reads, against the
# unpacked packages: it passes as they are, and fails when the C example's
# or the demo's output is not what it expects (the first and the last of
# its compares), so that it can fail at all.
set(autopkgtest_env
    PATH=${root}/usr/bin:$ENV{PATH} PKG_CONFIG_LIBDIR=${root}/${lib}/pkgconfig
    PKG_CONFIG_PATH= ${deb_pkg_config} CMAKE_PREFIX_PATH=${root}/usr
    LD_LIBRARY_PATH=${root}/${lib})
foreach(case IN ITEMS as-built example-changed transcript-changed)
  set(dir ${WORK}/autopkgtest/${case})
  file(REMOVE_RECURSE ${dir})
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
    WORKING_DIRECTORY ${dir}
    OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
  if((case STREQUAL "as-built") AND NOT status EQUAL 0)
    message(FATAL_ERROR "the autopkgtest failed (${status}):\n${out}")
  elseif(NOT case STREQUAL "as-built" AND status EQUAL 0)
    message(FATAL_ERROR "the autopkgtest passed with the ${case}:\n${out}")
  endif()
endforeach()

# ---- lintian, at every level ------------------------------------------------------

file(GLOB changes ${first}/listas_${VERSION}_*.changes)
execute_process(
  COMMAND ${LINTIAN} --pedantic --fail-on error,warning,info
          --display-info --tag-display-limit 0 ${changes}
  RESULT_VARIABLE status)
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
  expect_output("${name}: examples/consumer"
                "${example_output}" ${CMAKE_COMMAND} -E env
                LD_LIBRARY_PATH=${libdir} ${dir}/cmake/consumer)
  pkg_config_flags(flags ${libdir} "${environment}")
  compile_traced(${dir}/c_shared ${prefix} ${libdir} ${CC} -std=c99
                 ${SOURCE_DIR}/examples/c/main.c ${flags} -Wl,-rpath,${libdir})
  expect_output("${name}: examples/c through pkg-config" "${example_output}"
                ${dir}/c_shared)
  execute_process(COMMAND ${READELF} -d ${dir}/c_shared OUTPUT_VARIABLE elf
                  COMMAND_ERROR_IS_FATAL ANY)
  if(NOT elf MATCHES "liblistas\\.so\\.${major}")
    message(FATAL_ERROR "${name}: pkg-config's flags did not link "
                        "liblistas.so.${major}")
  endif()
endfunction()

build_against(deb ${root}/usr ${root}/${lib} "${deb_pkg_config}")
expect_output("the packaged demo" "${transcript}" ${CMAKE_COMMAND} -E env
              LD_LIBRARY_PATH=${root}/${lib} ${root}/usr/bin/listas)

# The archive, as users ask for it: a static link through pkg-config
# --static, and listas::listas_static from the CMake package. Neither needs
# the shared library.
pkg_config_flags(flags ${root}/${lib} "${deb_pkg_config}" --static)
compile_traced(${WORK}/deb/c_static ${root} ${root}/${lib} ${CC} -static
               -std=c99
               ${SOURCE_DIR}/examples/c/main.c ${flags})
set(dir ${WORK}/deb/cmake_static)
file(MAKE_DIRECTORY ${dir})
file(WRITE ${dir}/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.25)\nproject(c_static LANGUAGES C)\n"
     "find_package(listas ${major}.0 CONFIG REQUIRED)\n"
     "add_executable(c_static ${SOURCE_DIR}/examples/c/main.c)\n"
     "target_link_libraries(c_static PRIVATE listas::listas_static)\n")
run(${CMAKE_COMMAND} -S ${dir} -B ${dir}/build -G ${GENERATOR}
    -DCMAKE_PREFIX_PATH=${root}/usr ${isolated})
run(${CMAKE_COMMAND} --build ${dir}/build)
foreach(program IN ITEMS ${WORK}/deb/c_static ${dir}/build/c_static)
  expect_output("${program}, linked to the archive" "${example_output}"
                ${program})
  execute_process(COMMAND ${READELF} -d ${program} OUTPUT_VARIABLE elf
                  COMMAND_ERROR_IS_FATAL ANY)
  if(elf MATCHES "liblistas\\.so")
    message(FATAL_ERROR "${program} was to link the archive, and needs:\n"
                        "${elf}")
  endif()
endforeach()

# The tarball: a plain layout, unpacked anywhere.
set(plain ${WORK}/plain)
file(MAKE_DIRECTORY ${plain})
list(GET tarballs 0 tarball)
run(tar -xzf ${first}/${tarball} -C ${plain} --strip-components=1)
foreach(file IN ITEMS lib/liblistas.so.${major} lib/liblistas.a bin/listas
                      lib/pkgconfig/listas.pc lib/cmake/listas
                      share/man/man3/lst_remover.3 share/man/man1/listas.1)
  if(NOT EXISTS ${plain}/${file})
    message(FATAL_ERROR "${tarball} holds no ${file}")
  endif()
endforeach()
build_against(tgz ${plain} ${plain}/lib "")
expect_output("the tarball's demo" "${transcript}" ${plain}/bin/listas)
