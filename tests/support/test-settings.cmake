# What the tests of every folder share, included by tests/CMakeLists.txt
# before it brings the folders in: the emulator of a cross build, GoogleTest,
# whether the build is sanitized, and the texts the programs must print.

# A cross build's programs run under its toolchain file's emulator, through
# a script of the tests' own, on-target, which is one word: cmake -P takes
# some options of an emulator's command (qemu's -L) for its own, even after
# --. Under wine it also puts the folders of the compiler's runtime DLLs at
# the end of WINEPATH, as a user does to run a program that does not carry
# them. The tests' programs, and the scripts given it, run through it: CTest
# puts it before the programs it starts itself, and the scripts are given
# it as EMULATOR for theirs.
#
# A toolchain file that sets no emulator still builds the library, the demo
# and the tests; a test that must run a program built for the target is
# then skipped, by name, with the reason in no_emulator (listas_skip).
set(emulator "")
set(no_emulator "")
# A toolchain file named for a build without an emulator yields one, as
# the toolchain workflow takes it to.
if(CMAKE_TOOLCHAIN_FILE MATCHES "without-emulator[^/]*$"
   AND CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "${CMAKE_TOOLCHAIN_FILE} is named for a build without "
          "an emulator, and sets CMAKE_CROSSCOMPILING_EMULATOR "
          "(${CMAKE_CROSSCOMPILING_EMULATOR})")
endif()
if(CMAKE_CROSSCOMPILING AND CMAKE_CROSSCOMPILING_EMULATOR)
  include(${CMAKE_CURRENT_LIST_DIR}/on-target-functions.cmake)
  listas_on_target(${CMAKE_CURRENT_BINARY_DIR}/on-target emulator)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${emulator})
elseif(CMAKE_CROSSCOMPILING)
  set(no_emulator
      "the toolchain file sets no CMAKE_CROSSCOMPILING_EMULATOR to run "
      "programs built for ${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR}")
  message(STATUS "No emulator in the toolchain file: the tests that run a "
          "program built for ${CMAKE_SYSTEM_NAME} ${CMAKE_SYSTEM_PROCESSOR} "
          "are skipped (-DLISTAS_DEVELOPER_MODE=OFF builds the library alone)")
endif()

# A cross build has no GoogleTest of its target to find: it builds one from
# Debian's own sources (the googletest package), as the host's was built.
if(CMAKE_CROSSCOMPILING)
  set(LISTAS_GTEST_SOURCE_DIR /usr/src/googletest
      CACHE PATH "GoogleTest's sources, built for a cross target")
  if(NOT EXISTS ${LISTAS_GTEST_SOURCE_DIR}/CMakeLists.txt)
    message(FATAL_ERROR "GoogleTest's sources are not in "
            "${LISTAS_GTEST_SOURCE_DIR}: install the Debian "
            "package googletest (apt-get install googletest)")
  endif()
  set(BUILD_GMOCK OFF CACHE BOOL "")
  set(INSTALL_GTEST OFF CACHE BOOL "")
  set(gtest_disable_pthreads ${WIN32} CACHE BOOL "")
  add_subdirectory(${LISTAS_GTEST_SOURCE_DIR} googletest EXCLUDE_FROM_ALL
                   SYSTEM)
  set_property(TARGET gtest gtest_main PROPERTY COMPILE_WARNING_AS_ERROR OFF)
else()
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

# Some tests need the sanitizers' own allocator out of the way, or the
# compilers' runtimes not mixed; they are left out of the sanitizer builds.
if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
  set(sanitized ON)
else()
  set(sanitized OFF)
endif()

# What the demo, the consumer programs, the read-back example and the C++
# example print. On
# Windows, text written to standard output ends its lines in CRLF, as the C
# runtime writes them.
set(transcript ${PROJECT_SOURCE_DIR}/tests/demo/transcript.txt)
set(example_output ${PROJECT_SOURCE_DIR}/examples/consumer/expected.txt)
set(read_back_output ${PROJECT_SOURCE_DIR}/examples/c/read_back.txt)
set(cpp_example_output ${PROJECT_SOURCE_DIR}/examples/cpp/expected.txt)
# The version example prints this release's version, twice.
set(version_output ${CMAKE_CURRENT_BINARY_DIR}/version.txt)
file(WRITE ${version_output}
     "headers ${PROJECT_VERSION}, library ${PROJECT_VERSION}\n")
if(WIN32)
  foreach(file IN ITEMS transcript example_output read_back_output
                        cpp_example_output version_output)
    file(READ ${${file}} text)
    string(REPLACE "\n" "\r\n" text "${text}")
    set(${file} ${CMAKE_CURRENT_BINARY_DIR}/crlf-${file}.txt)
    file(WRITE ${${file}} "${text}")
  endforeach()
endif()

# The one compare step of a program's output: expect-output.cmake, given
# the expected file; the command follows.
set(expect_example ${CMAKE_COMMAND} -DEXPECTED=${example_output} -P
                   ${CMAKE_CURRENT_LIST_DIR}/expect-output.cmake --)
set(expect_transcript ${CMAKE_COMMAND} -DEXPECTED=${transcript} -P
                      ${CMAKE_CURRENT_LIST_DIR}/expect-output.cmake --)
set(expect_cpp_example ${CMAKE_COMMAND} -DEXPECTED=${cpp_example_output} -P
                       ${CMAKE_CURRENT_LIST_DIR}/expect-output.cmake --)
set(expect_version ${CMAKE_COMMAND} -DEXPECTED=${version_output} -P
                   ${CMAKE_CURRENT_LIST_DIR}/expect-output.cmake --)
