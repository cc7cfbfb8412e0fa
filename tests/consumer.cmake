# Builds the example in examples/consumer against the project as installed,
# then runs it and compares what it prints with the expected text.
#
#   cmake -DSTEP=<install|find_package|pkg_config> -DBUILD_DIR=<build tree>
#         -DSOURCE_DIR=<source tree> -DWORK=<scratch folder>
#         -DCXX=<compiler> -DCXX_FLAGS=<flags> -DLINK_FLAGS=<flags>
#         [-DGENERATOR=<generator>] [-DPKG_CONFIG=<pkg-config>]
#         -P consumer.cmake
#
# CXX_FLAGS and LINK_FLAGS are the build tree's own, so that an instrumented
# library links (the sanitizer builds).

set(prefix ${WORK}/prefix)
set(example ${SOURCE_DIR}/examples/consumer)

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

separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
separate_arguments(link_flags UNIX_COMMAND "${LINK_FLAGS}")

if(STEP STREQUAL "install")
  file(REMOVE_RECURSE ${WORK})
  run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
elseif(STEP STREQUAL "find_package")
  run(${CMAKE_COMMAND} -S ${example} -B ${WORK}/find_package -G ${GENERATOR}
      -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX}
      "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
  run(${CMAKE_COMMAND} --build ${WORK}/find_package)
  check_output(${WORK}/find_package/consumer)
elseif(STEP STREQUAL "pkg_config")
  file(GLOB pc_dirs ${prefix}/lib*/pkgconfig ${prefix}/lib/*/pkgconfig)
  string(REPLACE ";" ":" pc_path "${pc_dirs}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env PKG_CONFIG_PATH=${pc_path} ${PKG_CONFIG}
            --cflags --libs listas
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "pkg-config does not know listas (in ${pc_path})")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  file(MAKE_DIRECTORY ${WORK}/pkg_config)
  run(${CXX} -std=c++17 ${cxx_flags} ${example}/main.cpp ${flags}
      ${link_flags} -o ${WORK}/pkg_config/consumer)
  check_output(${WORK}/pkg_config/consumer)
else()
  message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()
