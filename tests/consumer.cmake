# Builds the example programs (examples/consumer in C++, examples/c in C)
# against the project the way its users take it, then runs them and compares
# what they print with the expected text.
#
#   cmake -DSTEP=<step> -DFACTS=<build facts> -P consumer.cmake
#
# FACTS is the file that tests/CMakeLists.txt writes: the build tree, the
# compilers and their flags, the generator and the tools. STEP is one of:
#   install         installs this build tree to WORK/prefix, for the steps
#                   that read an install;
#   find_package    the C++ example through find_package(listas CONFIG);
#   pkg_config      the C++ example through pkg-config;
#   headers         the public headers as strict C99 and C11 (gcc, clang)
#                   and as C++17 and C++20 (g++, clang++), warnings as
#                   errors;
#   c               the C example linked to the installed archive, through
#                   pkg-config --static by each C compiler, and by a C-only
#                   CMake project;
#   compilers       the installed archive in C++ programs built by each
#                   compiler, with LTO and without;
#   inlined         the library built for an install by each compiler, shared
#                   and static: no call of its own functions through the PLT,
#                   and no call of elem_get_id from the lists;
#   shared_object   the installed archive linked into a shared object;
#   subfolder       the project as a subfolder of a Release project, through
#                   add_subdirectory and through FetchContent, with LTO and
#                   without; the parent installs a target of its own linked
#                   to listas::listas;
#   shared          the project built as a shared library and installed to
#                   WORK/shared-prefix: its files, its SONAME, its exported
#                   symbols (those of src/listas.map, nothing else), and the
#                   C++ example through find_package and pkg-config;
#   c_shared        the C example against that shared library, through
#                   pkg-config by each C compiler and a C-only CMake project;
#   ctypes          the demo's script run from Python through that shared
#                   library: the demo's transcript, byte for byte;
#   versions        find_package(listas X) takes the install for 2.0 up to its
#                   own version, not for 1.0 or 3.0; pkg-config's
#                   --modversion and version checks agree;
#   uninstall       an install to a prefix of its own, then the uninstall
#                   target, which leaves the prefix as it was; without the
#                   rights to remove a file, it fails and names the file;
#   run_preset      the run preset's configuration without GoogleTest: the
#                   demo builds and runs;
#   sanitized_shared the library built shared by clang with ASan and UBSan,
#                   and the example linked to it;
#   abi             every release of the SONAME in CHANGELOG.md has its ABI
#                   baseline in tests/abi/, each differing from the one
#                   before only by additions; the shared library built with
#                   debug information against every one; and the check
#                   itself: a changed parameter type fails it, a function
#                   added at a node of no release passes it;
#   abi_baseline    writes this release's baseline, which must not exist yet
#                   (the abi-baseline target).

cmake_policy(VERSION 3.25)
include(${FACTS})
include(${SOURCE_DIR}/cmake/edit-file.cmake)
set(prefix ${WORK}/prefix)
set(shared_prefix ${WORK}/shared-prefix)
file(GLOB archive ${prefix}/lib*/liblistas.a ${prefix}/lib/*/liblistas.a)
set(example ${SOURCE_DIR}/examples/consumer)
set(c_example ${SOURCE_DIR}/examples/c)
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(c_flags UNIX_COMMAND "${C_FLAGS}")
separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")
set(strict_c -Wall -Wextra -Wpedantic -Wstrict-prototypes -Werror)

include(${SOURCE_DIR}/tests/run.cmake)

# Fails, naming the Debian packages to install, when the tools that a fact
# names (one or a list) are not all there.
function(need fact packages)
  if("${${fact}}" STREQUAL "" OR "${${fact}}" MATCHES "NOTFOUND")
    message(FATAL_ERROR "${fact} was not found (${${fact}}), so this check "
                        "cannot run: install the Debian package ${packages}")
  endif()
endfunction()

function(check_output program)
  execute_process(COMMAND ${program} OUTPUT_VARIABLE out RESULT_VARIABLE status)
  file(READ ${example}/expected.txt expected)
  if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "${program} exited with ${status} and wrote:\n${out}"
                        "expected:\n${expected}")
  endif()
endfunction()

# Runs the command given and compares what it prints with the demo's
# transcript; what names it in the message.
function(check_transcript what)
  execute_process(COMMAND ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE status)
  file(READ ${SOURCE_DIR}/tests/demo_transcript.txt expected)
  if(NOT status EQUAL 0 OR NOT out STREQUAL expected)
    message(FATAL_ERROR "${what} exited with ${status} and wrote:\n${out}"
                        "expected:\n${expected}")
  endif()
endfunction()

# Configures, builds and runs a CMake project of the examples in a folder
# of WORK, with this build's compilers and flags and the given settings.
function(cmake_example name source)
  set(dir ${WORK}/${name})
  file(REMOVE_RECURSE ${dir})
  run(${CMAKE_COMMAND} -S ${source} -B ${dir} -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
      "-DCMAKE_C_FLAGS=${C_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}"
      "-DCMAKE_SHARED_LINKER_FLAGS=${LINK_FLAGS}" ${ARGN})
  run(${CMAKE_COMMAND} --build ${dir})
  check_output(${dir}/consumer)
endfunction()

# The flags that pkg-config gives for listas from the .pc files under root,
# with the options given (--static, say), in the variable flags.
function(pkg_config_flags root)
  need(PKG_CONFIG pkg-config)
  file(GLOB_RECURSE pc_files ${root}/listas.pc)
  list(TRANSFORM pc_files REPLACE "/listas.pc$" "")
  string(REPLACE ";" ":" pc_path "${pc_files}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_path} ${PKG_CONFIG}
            --cflags --libs ${ARGN} listas
    OUTPUT_VARIABLE out OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config does not know listas (in ${pc_path})")
  endif()
  separate_arguments(out UNIX_COMMAND "${out}")
  set(flags ${out} PARENT_SCOPE)
  # Where the library is, for a run path: an install may hold the shared
  # library beside the archive, which the linker then prefers.
  list(GET pc_files 0 pc_dir)
  get_filename_component(libdir ${pc_dir} DIRECTORY)
  set(libdir ${libdir} PARENT_SCOPE)
endfunction()

# Builds the C++ example through pkg-config, from the .pc files under root.
function(pkg_config_example name root)
  pkg_config_flags(${root})
  set(dir ${WORK}/${name})
  file(MAKE_DIRECTORY ${dir})
  run(${CXX} -std=c++17 ${cxx_flags} ${example}/main.cpp ${flags}
      -Wl,-rpath,${libdir} ${link_flags} -o ${dir}/consumer)
  check_output(${dir}/consumer)
endfunction()

# Builds the C example through pkg-config with each C compiler, with the
# pkg-config options given after OPTIONS, and runs it.
function(c_pkg_config_examples name root)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "OPTIONS")
  need(C_COMPILERS "gcc clang")
  pkg_config_flags(${root} ${arg_OPTIONS})
  set(dir ${WORK}/${name})
  file(MAKE_DIRECTORY ${dir})
  foreach(cc IN LISTS C_COMPILERS)
    get_filename_component(cc_name ${cc} NAME)
    run(${cc} -std=c99 ${strict_c} ${c_flags} ${c_example}/main.c ${flags}
        -Wl,-rpath,${libdir} ${link_flags} -o ${dir}/consumer-${cc_name})
    check_output(${dir}/consumer-${cc_name})
  endforeach()
endfunction()

# The names that src/listas.map exports, each as name@@NODE, in out.
function(map_symbols out)
  file(STRINGS ${SOURCE_DIR}/src/listas.map lines)
  set(node "")
  set(symbols)
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Z0-9_.]+) {")
      set(node ${CMAKE_MATCH_1})
    elseif(line MATCHES "^    ([a-z_]+);$")
      list(APPEND symbols "${CMAKE_MATCH_1}@@${node}")
    endif()
  endforeach()
  list(SORT symbols)
  set(${out} ${symbols} PARENT_SCOPE)
endfunction()

# Builds the library shared with debug information from source into dir.
# g++ is told not to fold functions of the same code into one: a folded
# function has no description of its own, which abidw would then miss.
function(build_for_abi source dir)
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${CXX} --version OUTPUT_VARIABLE version)
  set(flags "")
  if(version MATCHES "Free Software Foundation")
    set(flags -fno-ipa-icf)
  endif()
  run(${CMAKE_COMMAND} -S ${source} -B ${dir} -G ${GENERATOR}
      -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=${CXX}
      "-DCMAKE_CXX_FLAGS=${flags}" -DBUILD_SHARED_LIBS=ON
      -DLISTAS_DEVELOPER_MODE=OFF -DLISTAS_INSTALL=OFF)
  run(${CMAKE_COMMAND} --build ${dir})
endfunction()

# The releases of the library's SONAME, from CHANGELOG.md's dated headings,
# oldest first, in releases; the baselines in tests/abi/, one a release,
# in baselines.
function(abi_releases)
  string(REGEX MATCH "^[0-9]+" major "${VERSION}")
  file(STRINGS ${SOURCE_DIR}/CHANGELOG.md headings
       REGEX "^## ${major}\\.[0-9]+\\.[0-9]+ - [0-9]+-")
  set(releases)
  foreach(heading IN LISTS headings)
    string(REGEX MATCH "[0-9]+\\.[0-9]+\\.[0-9]+" release "${heading}")
    list(PREPEND releases ${release})
  endforeach()
  file(GLOB baselines RELATIVE ${SOURCE_DIR}/tests/abi ${SOURCE_DIR}/tests/abi/*.abi)
  list(TRANSFORM baselines REPLACE "\\.abi$" "")
  set(releases ${releases} PARENT_SCOPE)
  set(baselines ${baselines} PARENT_SCOPE)
endfunction()

# Builds the library from source into dir and compares it with every
# baseline: the reports and abidiff's statuses in report and status (0 when
# all pass). Added functions are not changes that break a caller; the
# records, opaque in the headers, are private.
function(abi_check source dir)
  build_for_abi(${source} ${dir})
  abi_releases()
  set(all "")
  set(worst 0)
  foreach(release IN LISTS releases)
    execute_process(
      COMMAND ${ABIDIFF} --no-added-syms --drop-private-types --headers-dir2
              ${source}/src ${SOURCE_DIR}/tests/abi/${release}.abi
              ${dir}/liblistas.so.${VERSION}
      OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE s)
    if(NOT s EQUAL 0)
      set(worst ${s})
      string(APPEND all "against ${release} (abidiff status ${s}):\n${out}")
    endif()
  endforeach()
  set(report "${all}" PARENT_SCOPE)
  set(status "${worst}" PARENT_SCOPE)
endfunction()

# A fresh copy of the library's sources in dir, for the ABI check to check
# itself on.
function(copy_library_sources dir)
  file(REMOVE_RECURSE ${dir})
  file(COPY ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/src ${SOURCE_DIR}/cmake
       DESTINATION ${dir})
endfunction()

if(STEP STREQUAL "install")
  file(REMOVE_RECURSE ${WORK})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

elseif(STEP STREQUAL "find_package")
  cmake_example(find_package ${example} -DCMAKE_PREFIX_PATH=${prefix})

elseif(STEP STREQUAL "versions")
  # The versions users ask for: any 2.x up to this one, and no other major.
  # (abi_releases reads the releases from CHANGELOG.md.)
  string(REGEX MATCH "^[0-9]+" major "${VERSION}")
  math(EXPR next_major "${major} + 1")
  math(EXPR previous_major "${major} - 1")
  string(REGEX REPLACE "\\.[0-9]+$" "" major_minor "${VERSION}")
  abi_releases() # every release of this major version, 2.0.1 among them
  foreach(asked IN ITEMS ${major}.0 ${major_minor} ${VERSION} ${releases}
                         ${previous_major}.0 ${next_major}.0)
    set(dir ${WORK}/find_version-${asked})
    file(REMOVE_RECURSE ${dir})
    execute_process(
      COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/find_version -B ${dir}
              -G ${GENERATOR} -DASKED=${asked} -DCMAKE_PREFIX_PATH=${prefix}
      OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE status)
    if(asked VERSION_LESS ${major} OR asked VERSION_GREATER_EQUAL ${next_major})
      set(expected "not found")
    else()
      set(expected found)
    endif()
    if(status EQUAL 0)
      set(got found)
    else()
      set(got "not found")
    endif()
    if(NOT got STREQUAL expected)
      message(FATAL_ERROR "find_package(listas ${asked}) against ${VERSION}: "
                          "${got}, expected ${expected}")
    endif()
  endforeach()
  need(PKG_CONFIG pkg-config)
  file(GLOB_RECURSE pc_file ${prefix}/listas.pc)
  get_filename_component(pc_dir "${pc_file}" DIRECTORY)
  set(ENV{PKG_CONFIG_PATH} ${pc_dir})
  execute_process(COMMAND ${PKG_CONFIG} --modversion listas
                  OUTPUT_VARIABLE modversion OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT modversion STREQUAL VERSION)
    message(FATAL_ERROR "pkg-config --modversion listas gives '${modversion}'"
                        ", the project is ${VERSION}")
  endif()
  string(REGEX MATCH "[0-9]+$" patch "${VERSION}")
  math(EXPR patch "${patch} + 1")
  foreach(check IN ITEMS "--atleast-version=${major}.0.0|0"
                         "--atleast-version=${VERSION}|0"
                         "--atleast-version=${major_minor}.${patch}|1"
                         "--exact-version=${VERSION}|0"
                         "--max-version=${next_major}.0.0|0")
    string(REPLACE "|" ";" check "${check}")
    list(GET check 0 option)
    list(GET check 1 expected)
    execute_process(COMMAND ${PKG_CONFIG} ${option} listas
                    RESULT_VARIABLE status)
    if(NOT status EQUAL expected)
      message(FATAL_ERROR "pkg-config ${option} listas ended with ${status}, "
                          "expected ${expected}, for version ${VERSION}")
    endif()
  endforeach()

elseif(STEP STREQUAL "pkg_config")
  pkg_config_example(pkg_config ${prefix})

elseif(STEP STREQUAL "headers")
  need(C_COMPILERS "gcc clang")
  need(CXX_COMPILERS "g++ clang")
  set(dir ${WORK}/headers)
  file(MAKE_DIRECTORY ${dir})
  foreach(cc IN LISTS C_COMPILERS)
    foreach(std IN ITEMS c99 c11)
      run(${cc} -std=${std} ${strict_c} -I${prefix}/include -c
          ${c_example}/main.c -o ${dir}/c.o)
    endforeach()
  endforeach()
  foreach(cxx IN LISTS CXX_COMPILERS)
    foreach(std IN ITEMS c++17 c++20)
      run(${cxx} -std=${std} -Wall -Wextra -Wpedantic -Werror
          -I${prefix}/include -c ${example}/main.cpp -o ${dir}/cxx.o)
    endforeach()
  endforeach()

elseif(STEP STREQUAL "c")
  # The C++ runtime that the archive needs comes from listas.pc, and from
  # the CMake package for a project that enables C alone.
  c_pkg_config_examples(c_pkg_config ${prefix} OPTIONS --static)
  cmake_example(c_find_package ${c_example} -DCMAKE_PREFIX_PATH=${prefix})

elseif(STEP STREQUAL "compilers")
  need(CXX_COMPILERS "g++ clang")
  file(MAKE_DIRECTORY ${WORK}/compilers)
  foreach(compiler IN LISTS CXX_COMPILERS)
    get_filename_component(name ${compiler} NAME)
    foreach(lto IN ITEMS "" -flto)
      set(program ${WORK}/compilers/${name}${lto})
      run(${compiler} -std=c++17 ${cxx_flags} -O2 ${lto} -I${prefix}/include
          ${example}/main.cpp ${archive} ${link_flags} -o ${program})
      check_output(${program})
    endforeach()
  endforeach()

elseif(STEP STREQUAL "inlined")
  # The library as a user builds it for an install, by each compiler:
  # inside the shared library no call of its own functions goes through the
  # PLT, and in neither library do the lists call elem_get_id.
  need(CXX_COMPILERS "g++ clang")
  need(OBJDUMP binutils)
  foreach(compiler IN LISTS CXX_COMPILERS)
    get_filename_component(name ${compiler} NAME)
    set(dir ${WORK}/inlined-${name})
    file(REMOVE_RECURSE ${dir})
    run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${dir} -G ${GENERATOR}
        -DCMAKE_CXX_COMPILER=${compiler} -DCMAKE_BUILD_TYPE=Release
        -DLISTAS_DEVELOPER_MODE=OFF -DBUILD_SHARED_LIBS=ON
        -DLISTAS_STATIC_TOO=ON)
    run(${CMAKE_COMMAND} --build ${dir})
    execute_process(COMMAND ${OBJDUMP} -d ${dir}/liblistas.so.${VERSION}
                    OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]*(call|jmp)[^\n]*<(elem|lst|lstenc)_[a-z_]*@plt>"
                 plt "${code}")
    string(REGEX MATCHALL "[^\n]*call[^\n]*<elem_get_id[>+@][^\n]*" getter
                 "${code}")
    execute_process(COMMAND ${OBJDUMP} -dr ${dir}/liblistas.a
                    OUTPUT_VARIABLE code COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "[^\n]*R_X86_64_[A-Z0-9_]+[ \t]+elem_get_id[^\n]*"
                 archive "${code}")
    if(plt OR getter OR archive)
      string(REPLACE ";" "\n" found "${plt};${getter};${archive}")
      message(FATAL_ERROR "built by ${name}, the library calls its own "
                          "functions through the PLT or calls elem_get_id:\n"
                          "${found}")
    endif()
  endforeach()

elseif(STEP STREQUAL "shared_object")
  # main lives in the shared object; the program only links it.
  set(dir ${WORK}/shared_object)
  file(MAKE_DIRECTORY ${dir})
  file(WRITE ${dir}/empty.cpp "")
  run(${CXX} -std=c++17 ${cxx_flags} -fPIC -shared -I${prefix}/include
      ${example}/main.cpp ${archive} ${link_flags} -o ${dir}/libconsumer.so)
  run(${CXX} ${cxx_flags} ${dir}/empty.cpp -L${dir} -lconsumer
      -Wl,-rpath,${dir} ${link_flags} -o ${dir}/consumer)
  check_output(${dir}/consumer)

elseif(STEP STREQUAL "subfolder")
  foreach(how IN ITEMS add_subdirectory FetchContent)
    foreach(lto IN ITEMS OFF ON)
      cmake_example(
        subfolder-${how}-lto-${lto} ${SOURCE_DIR}/tests/subfolder
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INTERPROCEDURAL_OPTIMIZATION=${lto}
        -DLISTAS_SOURCE_DIR=${SOURCE_DIR} -DHOW=${how})
      # The parent installs its own target, which links listas::listas.
      run(${CMAKE_COMMAND} --install ${WORK}/subfolder-${how}-lto-${lto}
          --prefix ${WORK}/subfolder-${how}-lto-${lto}/prefix)
    endforeach()
  endforeach()

elseif(STEP STREQUAL "shared")
  set(build ${WORK}/shared-build)
  file(REMOVE_RECURSE ${build} ${shared_prefix})
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
      -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX}
      "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_SHARED_LINKER_FLAGS=${LINK_FLAGS}"
      -DBUILD_SHARED_LIBS=ON -DLISTAS_DEVELOPER_MODE=OFF -DLISTAS_INSTALL=ON)
  run(${CMAKE_COMMAND} --build ${build})
  run(${CMAKE_COMMAND} --install ${build} --prefix ${shared_prefix})

  file(GLOB library ${shared_prefix}/lib*/liblistas.so.${VERSION}
       ${shared_prefix}/lib/*/liblistas.so.${VERSION})
  if(NOT library)
    message(FATAL_ERROR "no liblistas.so.${VERSION} under ${shared_prefix}")
  endif()
  get_filename_component(libdir ${library} DIRECTORY)
  foreach(link IN ITEMS liblistas.so.2 liblistas.so)
    if(NOT IS_SYMLINK ${libdir}/${link})
      message(FATAL_ERROR "${libdir}/${link} is not a symbolic link")
    endif()
  endforeach()
  if(EXISTS ${libdir}/liblistas.a)
    message(FATAL_ERROR "a shared build installed an archive too")
  endif()

  execute_process(COMMAND ${READELF} -d ${library} OUTPUT_VARIABLE dynamic
                  COMMAND_ERROR_IS_FATAL ANY)
  if(NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[liblistas\\.so\\.2\\]")
    message(FATAL_ERROR "SONAME is not liblistas.so.2:\n${dynamic}")
  endif()

  # The library exports what the symbol map lists, at its nodes, and
  # nothing else; the map lists what the headers declare.
  map_symbols(listed)
  execute_process(COMMAND ${NM} -D --defined-only ${library}
                  OUTPUT_VARIABLE lines COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" lines "${lines}")
  set(exported)
  foreach(line IN LISTS lines)
    # Skip the version nodes themselves ("A LISTAS_2").
    if(line MATCHES "^[0-9a-f]+ (.) (.*)$" AND NOT CMAKE_MATCH_1 STREQUAL "A")
      list(APPEND exported "${CMAKE_MATCH_2}")
    endif()
  endforeach()
  list(SORT exported)
  if(NOT exported STREQUAL listed)
    message(FATAL_ERROR "src/listas.map lists:\n${listed}\n"
                        "the library exports:\n${exported}")
  endif()
  set(declared)
  foreach(header IN ITEMS elemento.h lista.h listaenc.h)
    file(STRINGS ${SOURCE_DIR}/src/${header} lines
         REGEX "^[a-z_ ]+ \\**[a-z_]+\\(")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[a-z_ ]+ \\**([a-z_]+)\\(.*" "\\1" name "${line}")
      list(APPEND declared ${name})
    endforeach()
  endforeach()
  list(TRANSFORM listed REPLACE "@@.*" "")
  list(SORT declared)
  if(NOT declared STREQUAL listed)
    message(FATAL_ERROR "the headers declare:\n${declared}\n"
                        "src/listas.map lists:\n${listed}")
  endif()

  cmake_example(shared_find_package ${example}
                -DCMAKE_PREFIX_PATH=${shared_prefix})
  pkg_config_example(shared_pkg_config ${shared_prefix})

elseif(STEP STREQUAL "c_shared")
  c_pkg_config_examples(c_shared_pkg_config ${shared_prefix})
  cmake_example(c_shared_find_package ${c_example}
                -DCMAKE_PREFIX_PATH=${shared_prefix})

elseif(STEP STREQUAL "ctypes")
  need(PYTHON python3)
  file(GLOB library ${shared_prefix}/lib*/liblistas.so.2
       ${shared_prefix}/lib/*/liblistas.so.2)
  check_transcript("the script through ctypes" ${PYTHON}
                   ${SOURCE_DIR}/tests/demo_ctypes.py ${library})

elseif(STEP STREQUAL "uninstall")
  # An install to a prefix that has one folder already, then the uninstall
  # target: the prefix is left as it was, that folder and nothing else.
  set(uninstall_prefix ${WORK}/uninstall-prefix)
  file(REMOVE_RECURSE ${uninstall_prefix})
  file(MAKE_DIRECTORY ${uninstall_prefix}/share)
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${uninstall_prefix})
  run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target uninstall)
  file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${uninstall_prefix}
       ${uninstall_prefix}/*)
  if(NOT left STREQUAL "share")
    message(FATAL_ERROR "the uninstall target left '${left}' where there "
                        "was only 'share'")
  endif()

  # Without the rights to remove a file, it fails and names the file. As
  # root, the uninstall runs as nobody, in a scratch folder that nobody can
  # reach wherever the build is.
  execute_process(COMMAND mktemp -d OUTPUT_VARIABLE scratch
                  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  file(CHMOD ${scratch} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
       OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${scratch}/prefix)
  file(COPY ${BUILD_DIR}/install_manifest.txt ${BUILD_DIR}/install_folders.txt
            ${SOURCE_DIR}/cmake/uninstall.cmake DESTINATION ${scratch})
  set(header ${scratch}/prefix/include/listas/lista.h)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(as_user)
  if(uid STREQUAL "0")
    set(as_user setpriv --reuid=nobody --regid=nogroup --clear-groups)
  endif()
  set(read_only OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
                WORLD_EXECUTE)
  file(CHMOD ${scratch}/prefix/include/listas PERMISSIONS ${read_only})
  execute_process(
    COMMAND ${as_user} ${CMAKE_COMMAND}
            -DMANIFEST=${scratch}/install_manifest.txt
            -DFOLDERS=${scratch}/install_folders.txt -P
            ${scratch}/uninstall.cmake
    RESULT_VARIABLE status ERROR_VARIABLE error OUTPUT_QUIET)
  file(CHMOD ${scratch}/prefix/include/listas PERMISSIONS ${read_only}
       OWNER_WRITE)
  run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target uninstall)
  file(REMOVE_RECURSE ${scratch})
  string(FIND "${error}" "${header}" named)
  if(status EQUAL 0 OR named EQUAL -1)
    message(FATAL_ERROR "an uninstall that could not remove ${header} "
                        "ended with status ${status}:\n${error}")
  endif()

elseif(STEP STREQUAL "run_preset")
  # The run workflow's configuration, from CMakePresets.json, on a machine
  # without GoogleTest: it builds the demo and runs it.
  file(READ ${SOURCE_DIR}/CMakePresets.json presets)
  string(JSON count LENGTH "${presets}" configurePresets)
  math(EXPR last "${count} - 1")
  set(settings)
  foreach(i RANGE ${last})
    string(JSON name GET "${presets}" configurePresets ${i} name)
    if(name STREQUAL "release")
      string(JSON cache GET "${presets}" configurePresets ${i} cacheVariables)
      string(JSON variables LENGTH "${cache}")
      math(EXPR variables "${variables} - 1")
      foreach(j RANGE ${variables})
        string(JSON variable MEMBER "${cache}" ${j})
        string(JSON value GET "${cache}" ${variable})
        list(APPEND settings -D${variable}=${value})
      endforeach()
    endif()
  endforeach()
  if(NOT settings)
    message(FATAL_ERROR "no release preset in CMakePresets.json")
  endif()
  set(dir ${WORK}/run-preset)
  file(REMOVE_RECURSE ${dir})
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${dir} -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${CXX} ${settings}
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON)
  run(${CMAKE_COMMAND} --build ${dir} --target listas_demo)
  check_transcript("the demo of the run preset" ${dir}/listas)

elseif(STEP STREQUAL "sanitized_shared")
  # The library built shared by clang under its sanitizers, and the C++
  # example linked to it, as a user's instrumented build does.
  need(CXX_COMPILERS "g++ clang")
  list(GET CXX_COMPILERS 1 clangxx)
  set(sanitize_flags "-fsanitize=address,undefined -fno-sanitize-recover=all")
  separate_arguments(sanitize UNIX_COMMAND "${sanitize_flags}")
  set(build ${WORK}/sanitized-shared)
  file(REMOVE_RECURSE ${build})
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
      -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=${clangxx}
      "-DCMAKE_CXX_FLAGS=${sanitize_flags}" -DBUILD_SHARED_LIBS=ON
      -DLISTAS_DEVELOPER_MODE=OFF -DLISTAS_INSTALL=OFF)
  run(${CMAKE_COMMAND} --build ${build})
  # clang's sanitizer runtimes are Debian's libclang-rt-14-dev.
  run(${clangxx} -std=c++17 ${sanitize} -I${build}/include ${example}/main.cpp
      -L${build} -llistas -Wl,-rpath,${build} -o ${build}/consumer)
  check_output(${build}/consumer)

elseif(STEP STREQUAL "abi")
  need(ABIDIFF abigail-tools)
  # Every release has its baseline, and no baseline is of a version that
  # was never released.
  abi_releases()
  foreach(release IN LISTS releases)
    if(NOT release IN_LIST baselines)
      message(FATAL_ERROR "release ${release} has no ABI baseline: make "
                          "tests/abi/${release}.abi at that release with the "
                          "abi-baseline target")
    endif()
  endforeach()
  foreach(baseline IN LISTS baselines)
    if(NOT baseline IN_LIST releases)
      message(FATAL_ERROR "tests/abi/${baseline}.abi is the baseline of no "
                          "release in CHANGELOG.md")
    endif()
  endforeach()
  # Each baseline differs from the one before only by additions.
  set(before "")
  foreach(release IN LISTS releases)
    if(before)
      execute_process(
        COMMAND ${ABIDIFF} --no-added-syms --drop-private-types
                ${SOURCE_DIR}/tests/abi/${before}.abi
                ${SOURCE_DIR}/tests/abi/${release}.abi
        OUTPUT_VARIABLE out ERROR_VARIABLE out RESULT_VARIABLE status)
      if(NOT status EQUAL 0)
        message(FATAL_ERROR "the baseline of ${release} breaks that of "
                            "${before} (abidiff status ${status}):\n${out}")
      endif()
    endif()
    set(before ${release})
  endforeach()

  # The build against every baseline.
  abi_check(${SOURCE_DIR} ${WORK}/abi)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the ABI breaks a release's:\n${report}")
  endif()

  # The check itself, on copies of the sources: elem_criar(long) links as
  # elem_criar(int) did, and must fail it; a function added in a node that
  # no release has must pass it.
  set(mutant ${WORK}/abi-mutant)
  copy_library_sources(${mutant})
  listas_edit(${mutant}/src/elemento.h "elem_criar(int id)"
              "elem_criar(long id)")
  listas_edit(${mutant}/src/elemento.cpp
              "elem_criar(int id) { return new elem{id}; }"
              "elem_criar(long id) { return new elem{static_cast<int>(id)}; }")
  abi_check(${mutant} ${mutant}/build)
  if(status EQUAL 0 OR NOT report MATCHES "elem_criar")
    message(FATAL_ERROR "elem_criar(long) passed the ABI check:\n${report}")
  endif()

  copy_library_sources(${mutant})
  listas_edit(
    ${mutant}/src/elemento.h "int elem_get_id(const elem_t *e);"
    "int elem_get_id(const elem_t *e);\nint elem_teste_abi(const elem_t *e);")
  file(APPEND ${mutant}/src/elemento.cpp
       "int elem_teste_abi(const elem_t *e) { return e->id + 1; }\n")
  file(APPEND ${mutant}/src/listas.map
       "LISTAS_ABI_SELF_CHECK { global: elem_teste_abi; };\n")
  abi_check(${mutant} ${mutant}/build)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "a function added at a node of no release failed the "
                        "ABI check:\n${report}")
  endif()

elseif(STEP STREQUAL "abi_baseline")
  # The baseline of this release, written once: a release's baseline is
  # never rewritten.
  need(ABIDW abigail-tools)
  set(baseline ${SOURCE_DIR}/tests/abi/${VERSION}.abi)
  if(EXISTS ${baseline})
    message(FATAL_ERROR "${baseline} exists: a release's baseline is never "
                        "rewritten")
  endif()
  build_for_abi(${SOURCE_DIR} ${WORK}/abi)
  run(${ABIDW} --no-corpus-path --no-comp-dir-path --no-show-locs
      --short-locs --headers-dir ${SOURCE_DIR}/src --drop-private-types
      --exported-interfaces-only --out-file ${baseline}
      ${WORK}/abi/liblistas.so.${VERSION})
  message(STATUS "wrote ${baseline}")

else()
  message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()
