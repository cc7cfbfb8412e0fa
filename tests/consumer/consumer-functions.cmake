# The helpers that register the consumer tests, included by
# tests/consumer/CMakeLists.txt after compiler-settings.cmake:
# consumer_test, consumer_project and consumer_by_hand.

# A cross build's programs run under its emulator (${emulator}, and in a
# shell command ${run}), and its consumer projects get its toolchain file.
string(JOIN " " run ${emulator})
set(exe ${CMAKE_EXECUTABLE_SUFFIX})
set(wine_path "")
if(WIN32)
  set(wine_path "WINEPATH=${shared_prefix}/${CMAKE_INSTALL_BINDIR};")
endif()
set(toolchain "")
if(CMAKE_TOOLCHAIN_FILE)
  set(toolchain -DCMAKE_TOOLCHAIN_FILE=${CMAKE_TOOLCHAIN_FILE})
endif()
set(strict_c -Wall -Wextra -Wpedantic -Wstrict-prototypes -Werror)

# What a WebAssembly target lacks, by the tests that need it: each a pattern
# of the name after consumer. (without a |), then the reason.
set(lacking "")
if(EMSCRIPTEN)
  set(lacking
      "^install\\.shared$|WebAssembly has no shared library"
      "^shared[._]|WebAssembly has no shared library"
      "\\.lto-ON$|Debian's emscripten has no system libraries built for LTO"
      "^inlined\\.|objdump reads no WebAssembly code")
endif()

# consumer_test(<name> [NEEDS <tool variable>...] [REQUIRES <fixture>...]
#               [ENVIRONMENT <variable=value>...] COMMAND <command>...)
# adds the test consumer.<name>, run after the fixtures it requires. When a
# tool it needs was not found, the test is skipped, naming the package to
# install (cmake/missing-tool.cmake); where the target lacks what it needs,
# skipped with the reason.
function(consumer_test name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" ""
                        "NEEDS;REQUIRES;ENVIRONMENT;COMMAND")
  foreach(entry IN LISTS lacking)
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 pattern)
    list(GET entry 1 reason)
    if(name MATCHES "${pattern}")
      listas_skip(consumer.${name} "${reason}")
      return()
    endif()
  endforeach()
  foreach(variable IN LISTS arg_NEEDS)
    if(NOT ${variable})
      listas_missing_tool(consumer.${name} ${about_${variable}})
      return()
    endif()
  endforeach()
  add_test(NAME consumer.${name} COMMAND ${arg_COMMAND}
           WORKING_DIRECTORY ${work})
  # pkg-config reads the prefix under test alone, never the system's
  # folders, where an installed listas would answer for a broken one. Under
  # wine, a program finds the shared install's DLL in WINEPATH.
  set_tests_properties(
    consumer.${name}
    PROPERTIES
      FIXTURES_REQUIRED "${arg_REQUIRES}" ENVIRONMENT
      "PKG_CONFIG_LIBDIR=${no_pc_libdir};${wine_path}${arg_ENVIRONMENT}")
endfunction()

# consumer_project(<name> <source> [OPTIONS <cmake option>...]
#                  [TEST <command>...] [ON_HOST] [NEEDS ...] [REQUIRES ...]
#                  [ENVIRONMENT ...])
# adds consumer.<name>: ctest --build-and-test configures the project at
# source afresh, with this build's compilers and flags and the options
# given, builds it, then runs the TEST command in its build folder; by
# default, its program ./consumer with the example's output expected. A
# TEST runs a program built for the target, and is skipped where none can
# run, unless ON_HOST says it runs this machine's programs alone.
function(consumer_project name source)
  cmake_parse_arguments(PARSE_ARGV 2 arg "ON_HOST" ""
                        "OPTIONS;TEST;NEEDS;REQUIRES;ENVIRONMENT")
  if(NOT DEFINED arg_TEST)
    set(arg_TEST ${expect_example} ${emulator} ./consumer${exe})
  endif()
  if(arg_TEST AND NOT arg_ON_HOST AND no_emulator)
    listas_skip(consumer.${name} ${no_emulator})
    return()
  endif()
  if(arg_TEST)
    set(arg_TEST --test-command ${arg_TEST})
  endif()
  consumer_test(
    ${name}
    NEEDS ${arg_NEEDS}
    REQUIRES ${arg_REQUIRES}
    ENVIRONMENT ${arg_ENVIRONMENT}
    COMMAND
      ${CMAKE_CTEST_COMMAND} --build-and-test ${source} ${work}/${name}
      --build-generator ${CMAKE_GENERATOR} --build-makeprogram
      ${CMAKE_MAKE_PROGRAM} --build-options --fresh ${toolchain}
      -DCMAKE_CXX_COMPILER=${CMAKE_CXX_COMPILER}
      -DCMAKE_C_COMPILER=${CMAKE_C_COMPILER}
      "-DCMAKE_CXX_FLAGS=${CMAKE_CXX_FLAGS}" "-DCMAKE_C_FLAGS=${CMAKE_C_FLAGS}"
      "-DCMAKE_EXE_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
      "-DCMAKE_SHARED_LINKER_FLAGS=${CMAKE_EXE_LINKER_FLAGS}"
      # find_package looks in the prefixes given alone: no fallback to the
      # system's listas, and no registry.
      -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF
      -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF
      -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF
      -DCMAKE_FIND_USE_SYSTEM_PACKAGE_REGISTRY=OFF
      # and searches them as they stand, whatever root path a toolchain file
      # sets, and its modes.
      -DCMAKE_PROJECT_INCLUDE=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/find-roots-settings.cmake
      -DLISTAS_NO_PC_LIBDIR=${no_pc_libdir}
      -DPKG_CONFIG_EXECUTABLE=${PKG_CONFIG} ${arg_OPTIONS} ${arg_TEST})
endfunction()

# consumer_by_hand(<name> <prefix> <compile line> [NEEDS ...]
#                  [REQUIRES ...]): build-by-hand.sh runs the compile line
# in the shell, with pkg-config reading the prefix's listas.pc, checks that
# what the program read, linked and loads came from the prefix, and runs
# it; its output is compared. The loader lists what the program loads, as
# ldd does, by LD_TRACE_LOADED_OBJECTS, under the emulator too; Windows and
# WebAssembly have no such list.
if(WIN32 OR EMSCRIPTEN)
  set(list_loaded no)
else()
  set(list_loaded yes)
endif()
function(consumer_by_hand name root line)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "" "NEEDS;REQUIRES")
  if(no_emulator)
    listas_skip(consumer.${name} ${no_emulator})
    return()
  endif()
  consumer_test(
    ${name} NEEDS PKG_CONFIG ${arg_NEEDS} REQUIRES ${arg_REQUIRES}
    ENVIRONMENT PKG_CONFIG_PATH=${root}/${CMAKE_INSTALL_LIBDIR}/pkgconfig
    COMMAND ${expect_example} sh
            ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/build-by-hand.sh ${name}${exe}
            ${root} "${line}" ${CMAKE_COMMAND}
            ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/check-from-prefix.cmake
            ${list_loaded} ${emulator})
endfunction()
