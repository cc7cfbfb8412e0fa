# Whatever tools a machine has, the suite registers the same tests: a test
# whose tool is missing is registered and skipped by name (failed where
# LISTAS_REQUIRE_TOOLS is set), never left out. The sources are configured
# again with every find_program() finding nothing (CMAKE_IGNORE_PATH names
# each folder of PATH), and the tests registered there (ctest -N) are
# compared with this build's. Each client of tests/consumer/clients (each
# *build-and-run.sh of its folders, named <folder>[.<prefix>], the folder's
# first _ a dot) is registered against both installs, in both builds, and
# skipped in the one without tools. The same comparison must first refuse a
# decoy project that registers a test only where its tool is found and has
# a client that no test runs.
#
#   cmake -DSOURCE_DIR=<source> -DBUILD_DIR=<this build> -DWORK=<scratch>
#         -DCTEST=<ctest> -DGENERATOR=<generator> -DMAKE_PROGRAM=<its tool>
#         -P check-tests-without-tools.cmake

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/script-functions.cmake)
file(REMOVE_RECURSE ${WORK})
set(generator -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM})

# registered(<variable> <build>): the tests that ctest lists there, but
# GoogleTest's, which appear once their program is built.
function(registered variable build)
  listed_tests(lines ${build} ${CTEST} --test-dir ${build})
  list(FILTER lines INCLUDE REGEX "^[a-z]")
  list(FILTER lines EXCLUDE REGEX "_NOT_BUILT$")
  set(${variable} "${lines}" PARENT_SCOPE)
endfunction()

# vanishing(<variable> <source> <build> <scratch> <cmake option>...): what
# the build at <build> registers and the same sources configured in
# <scratch> without any tool do not, and each client of
# <source>/tests/consumer/clients that either leaves out, one a line.
function(vanishing variable source build scratch)
  set(ignored /usr/local/sbin /usr/local/bin /usr/sbin /usr/bin /sbin /bin)
  string(REPLACE ":" ";" path "$ENV{PATH}")
  list(APPEND ignored ${path})
  execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${source} -B ${scratch} --fresh ${generator}
            ${ARGN} "-DCMAKE_IGNORE_PATH=${ignored}" -DLISTAS_BUILD_TESTS=ON
    OUTPUT_VARIABLE log ERROR_VARIABLE log RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "the sources configured without any tool failed "
            "(${status}):\n${log}")
  endif()
  registered(with ${build})
  registered(without ${scratch})
  set(found "")
  set(clients "")
  # (The presets' own check is registered in their build folder alone,
  # build/default, whatever the tools.)
  list(REMOVE_ITEM with presets.ci_alone_runs_the_ci_tests)
  foreach(test IN LISTS with)
    if(NOT test IN_LIST without)
      string(APPEND found "  ${test} is not registered in the build "
             "without its tools\n")
    endif()
  endforeach()
  file(GLOB_RECURSE scripts RELATIVE ${source}/tests/consumer/clients
       ${source}/tests/consumer/clients/*build-and-run.sh)
  foreach(script IN LISTS scripts)
    if(NOT script MATCHES "^([^/]+)/(([a-z]+)-)?build-and-run\\.sh$")
      continue()
    endif()
    set(folder ${CMAKE_MATCH_1})
    set(prefix "${CMAKE_MATCH_3}")
    set(name ${folder})
    string(FIND "${folder}" "_" at)
    if(at GREATER -1)
      string(SUBSTRING "${folder}" 0 ${at} first)
      math(EXPR at "${at} + 1")
      string(SUBSTRING "${folder}" ${at} -1 rest)
      set(name ${first}.${rest})
    endif()
    if(prefix)
      string(APPEND name ".${prefix}")
    endif()
    foreach(kind IN ITEMS static shared)
      set(test consumer.${kind}.${name})
      list(APPEND clients ${test})
      foreach(where IN ITEMS with without)
        if(NOT test IN_LIST ${where})
          string(APPEND found "  ${test} (the client "
                 "tests/consumer/clients/${script}) is not registered in the "
                 "build ${where} its tools\n")
        endif()
      endforeach()
    endforeach()
  endforeach()
  set(${variable} "${found}" PARENT_SCOPE)
  set(clients "${clients}" PARENT_SCOPE)
endfunction()

# The decoy: a test of a tool's own, and a client that no test runs.
set(decoy ${WORK}/decoy)
file(WRITE ${decoy}/source/CMakeLists.txt
     "cmake_minimum_required(VERSION 3.25)\nproject(decoy NONE)\n"
     "enable_testing()\nfind_program(DECOY_SH sh)\n"
     "add_test(NAME decoy.always COMMAND \${CMAKE_COMMAND} -E true)\n"
     "if(DECOY_SH)\n  add_test(NAME decoy.with_its_tool COMMAND sh -c true)\n"
     "endif()\n")
file(WRITE ${decoy}/source/tests/consumer/clients/someclient/build-and-run.sh
     "true\n")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${decoy}/source -B ${decoy}/build
                        ${generator} OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
vanishing(found ${decoy}/source ${decoy}/build ${decoy}/without)
foreach(wanted IN ITEMS decoy.with_its_tool consumer.static.someclient
                        consumer.shared.someclient)
  string(FIND "${found}" "  ${wanted} " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the comparison did not find ${wanted} missing from "
            "a decoy project that leaves it out; it found:\n${found}")
  endif()
endforeach()

# This build, configured again with its cache's options: the compilers,
# the build type, the folders, the initial settings, and each option.
file(STRINGS ${BUILD_DIR}/CMakeCache.txt cache REGEX "^[A-Z_]+:[A-Z]+=")
set(options "")
foreach(entry IN LISTS cache)
  foreach(
    pattern IN
    ITEMS "(LISTAS_[A-Z_]+|BUILD_SHARED_LIBS):BOOL"
          "CMAKE_(C|CXX)_COMPILER:[A-Z]+"
          "CMAKE_(BUILD_TYPE|INSTALL_LIBDIR|PROJECT_TOP_LEVEL_INCLUDES):[A-Z]+")
    if(entry MATCHES "^${pattern}=")
      list(APPEND options "-D${entry}")
    endif()
  endforeach()
endforeach()
vanishing(found ${SOURCE_DIR} ${BUILD_DIR} ${WORK}/without ${options})
if(found)
  message(FATAL_ERROR "Tests that vanish where a tool is missing, where "
          "they should be registered and skipped by name "
          "(listas_missing_tool):\n${found}")
endif()
# Each client's tests, without their tools, are skipped (naming the package
# to install, as cmake/missing-tool.cmake words it).
list(TRANSFORM clients REPLACE "\\." "\\\\.")
list(JOIN clients "|" pattern)
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env --unset=LISTAS_REQUIRE_TOOLS ${CTEST}
          --test-dir ${WORK}/without -R "^(${pattern})$" OUTPUT_VARIABLE report
  ERROR_VARIABLE report RESULT_VARIABLE status)
string(REGEX MATCHALL "Test +#[0-9]+: [^\n]+" lines "${report}")
list(FILTER lines EXCLUDE REGEX "Skipped")
list(LENGTH clients wanted)
string(REGEX MATCHALL "[*]Skipped" skipped "${report}")
list(LENGTH skipped skipped)
if(NOT status EQUAL 0 OR lines OR NOT skipped EQUAL wanted)
  message(FATAL_ERROR "without their tools, the clients' ${wanted} tests "
          "are not all skipped (${status}):\n${report}")
endif()
