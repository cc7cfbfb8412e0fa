# Builds the example in examples/consumer against the project the way its
# users take it, then runs it and compares what it prints with the expected
# text.
#
#   cmake -DSTEP=<step> -DBUILD_DIR=<build tree> -DSOURCE_DIR=<source tree>
#         -DWORK=<scratch folder> -DCXX=<compiler> -DCXX_FLAGS=<flags>
#         -DLINK_FLAGS=<flags> -DBUILD_TYPE=<type> -DGENERATOR=<generator>
#         [-DPKG_CONFIG=<pkg-config>] [-DCOMPILERS=<list>] [-DNM=<nm>]
#         [-DREADELF=<readelf>] [-DDPKG_DEB=<dpkg-deb>] [-DLINTIAN=<lintian>]
#         -P consumer.cmake
#
# STEP is one of:
#   install         installs this build tree to WORK/prefix, for the steps
#                   that read an install;
#   find_package    the example through find_package(listas CONFIG);
#   pkg_config      the example through pkg-config;
#   compilers       the installed archive in programs built by each of
#                   COMPILERS, with LTO and without;
#   shared_object   the installed archive linked into a shared object;
#   subfolder       the project as a subfolder of a Release project, through
#                   add_subdirectory and through FetchContent, with LTO and
#                   without; the parent installs a target of its own linked
#                   to listas::listas;
#   shared          the project built as a shared library and installed: its
#                   files, its SONAME, its exported symbols (the functions of
#                   the public headers, nothing else), and the example
#                   through find_package and pkg-config against it;
#   deb             the Debian package made by CPack from this build tree:
#                   its contents, the example built against them, lintian.
#
# CXX_FLAGS and LINK_FLAGS are the build tree's own, so that an instrumented
# library links (the sanitizer builds).

set(prefix ${WORK}/prefix)
file(GLOB archive ${prefix}/lib*/liblistas.a ${prefix}/lib/*/liblistas.a)
set(example ${SOURCE_DIR}/examples/consumer)
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")

function(run)
  execute_process(COMMAND ${ARGV} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    string(REPLACE ";" " " command "${ARGV}")
    message(FATAL_ERROR "failed (${status}): ${command}")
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

# Configures, builds and runs a CMake project of the examples in a folder
# of WORK, with this build's compiler and flags and the given settings.
function(cmake_example name source)
  set(dir ${WORK}/${name})
  file(REMOVE_RECURSE ${dir})
  run(${CMAKE_COMMAND} -S ${source} -B ${dir} -G ${GENERATOR}
      -DCMAKE_CXX_COMPILER=${CXX} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}"
      "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}"
      "-DCMAKE_SHARED_LINKER_FLAGS=${LINK_FLAGS}" ${ARGN})
  run(${CMAKE_COMMAND} --build ${dir})
  check_output(${dir}/consumer)
endfunction()

# Builds the example through pkg-config, from the .pc files under root.
function(pkg_config_example name root)
  if(NOT PKG_CONFIG)
    message(FATAL_ERROR "pkg-config was not found: install the Debian "
                        "package pkg-config")
  endif()
  file(GLOB_RECURSE pc_files ${root}/listas.pc)
  list(TRANSFORM pc_files REPLACE "/listas.pc$" "")
  string(REPLACE ";" ":" pc_path "${pc_files}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_path} ${PKG_CONFIG}
            --cflags --libs listas
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config does not know listas (in ${pc_path})")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  set(dir ${WORK}/${name})
  file(MAKE_DIRECTORY ${dir})
  run(${CXX} -std=c++17 ${cxx_flags} ${example}/main.cpp ${flags}
      ${link_flags} ${ARGN} -o ${dir}/consumer)
  check_output(${dir}/consumer)
endfunction()

if(STEP STREQUAL "install")
  file(REMOVE_RECURSE ${WORK})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

elseif(STEP STREQUAL "find_package")
  cmake_example(find_package ${example} -DCMAKE_PREFIX_PATH=${prefix})

elseif(STEP STREQUAL "pkg_config")
  pkg_config_example(pkg_config ${prefix})

elseif(STEP STREQUAL "compilers")
  file(MAKE_DIRECTORY ${WORK}/compilers)
  foreach(compiler IN LISTS COMPILERS)
    get_filename_component(name ${compiler} NAME)
    foreach(lto IN ITEMS "" -flto)
      set(program ${WORK}/compilers/${name}${lto})
      run(${compiler} -std=c++17 -O2 ${lto} -I${prefix}/include
          ${example}/main.cpp ${archive} -o ${program})
      check_output(${program})
    endforeach()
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
  set(shared_prefix ${WORK}/shared-prefix)
  file(REMOVE_RECURSE ${build} ${shared_prefix})
  run(${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} -G ${GENERATOR}
      -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX}
      "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_SHARED_LINKER_FLAGS=${LINK_FLAGS}"
      -DBUILD_SHARED_LIBS=ON -DLISTAS_DEVELOPER_MODE=OFF -DLISTAS_INSTALL=ON)
  run(${CMAKE_COMMAND} --build ${build})
  run(${CMAKE_COMMAND} --install ${build} --prefix ${shared_prefix})

  file(GLOB library ${shared_prefix}/lib*/liblistas.so.1.1.0
       ${shared_prefix}/lib/*/liblistas.so.1.1.0)
  if(NOT library)
    message(FATAL_ERROR "no liblistas.so.1.1.0 under ${shared_prefix}")
  endif()
  get_filename_component(libdir ${library} DIRECTORY)
  foreach(link IN ITEMS liblistas.so.1 liblistas.so)
    if(NOT IS_SYMLINK ${libdir}/${link})
      message(FATAL_ERROR "${libdir}/${link} is not a symbolic link")
    endif()
  endforeach()
  if(EXISTS ${libdir}/liblistas.a)
    message(FATAL_ERROR "a shared build installed an archive too")
  endif()

  execute_process(COMMAND ${READELF} -d ${library} OUTPUT_VARIABLE dynamic
                  COMMAND_ERROR_IS_FATAL ANY)
  if(NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[liblistas\\.so\\.1\\]")
    message(FATAL_ERROR "SONAME is not liblistas.so.1:\n${dynamic}")
  endif()

  # The functions that the public headers declare ...
  set(declared)
  foreach(header IN ITEMS elemento.h lista.h listaenc.h)
    file(STRINGS ${SOURCE_DIR}/src/${header} lines REGEX "^[a-z_]+ \\**[a-z_]+\\(")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[a-z_]+ \\**([a-z_]+)\\(.*" "\\1" name "${line}")
      list(APPEND declared ${name})
    endforeach()
  endforeach()
  # ... are what the library exports, each at version node LISTAS_1.
  # The names are read mangled, as every nm prints them: _Z, the length of
  # the function's name, the name, its parameters.
  execute_process(COMMAND ${NM} -D --defined-only ${library}
                  OUTPUT_VARIABLE symbols COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" symbols "${symbols}")
  set(exported)
  foreach(symbol IN LISTS symbols)
    if(symbol MATCHES "^[0-9a-f]+ A LISTAS_1(@@LISTAS_1)?$" OR symbol STREQUAL "")
      continue()
    endif()
    if(NOT symbol MATCHES "^[0-9a-f]+ T _Z([0-9]+)([a-z_]+[^@]*)@@LISTAS_1$")
      message(FATAL_ERROR "exported, and not a function at LISTAS_1: "
                          "${symbol}")
    endif()
    string(SUBSTRING ${CMAKE_MATCH_2} 0 ${CMAKE_MATCH_1} name)
    list(APPEND exported ${name})
  endforeach()
  list(SORT declared)
  list(SORT exported)
  list(LENGTH declared count)
  if(NOT declared STREQUAL exported OR count LESS 16)
    message(FATAL_ERROR "the headers declare:\n${declared}\n"
                        "the library exports:\n${exported}")
  endif()

  cmake_example(shared_find_package ${example}
                -DCMAKE_PREFIX_PATH=${shared_prefix})
  pkg_config_example(shared_pkg_config ${shared_prefix} -Wl,-rpath,${libdir})

elseif(STEP STREQUAL "deb")
  if(NOT DPKG_DEB)
    message(FATAL_ERROR "dpkg-deb was not found: install the Debian package "
                        "dpkg")
  endif()
  if(NOT LINTIAN)
    message(FATAL_ERROR "lintian was not found: install the Debian package "
                        "lintian")
  endif()
  set(dir ${WORK}/deb)
  file(REMOVE_RECURSE ${dir})
  run(cpack --config ${BUILD_DIR}/CPackConfig.cmake -G DEB -B ${dir})
  file(GLOB deb ${dir}/*.deb)
  run(${DPKG_DEB} -x ${deb} ${dir}/root)
  set(root ${dir}/root/usr)
  foreach(
    file IN
    ITEMS include/listas/elemento.h include/listas/lista.h
          include/listas/listaenc.h share/doc/listas/copyright
          share/doc/listas/changelog.gz)
    if(NOT EXISTS ${root}/${file})
      message(FATAL_ERROR "${deb} holds no /usr/${file}")
    endif()
  endforeach()
  file(GLOB_RECURSE pieces ${root}/liblistas.a ${root}/listas-config.cmake
       ${root}/listas.pc)
  list(LENGTH pieces count)
  if(NOT count EQUAL 3)
    message(FATAL_ERROR "${deb} lacks the archive, the CMake package or "
                        "listas.pc: ${pieces}")
  endif()
  cmake_example(deb_find_package ${example} -DCMAKE_PREFIX_PATH=${root})
  pkg_config_example(deb_pkg_config ${root})
  # Errors fail; warnings and notes are shown.
  execute_process(COMMAND ${LINTIAN} --fail-on error --no-tag-display-limit
                          ${deb} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lintian found errors in ${deb}")
  endif()

else()
  message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()
