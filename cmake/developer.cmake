# The project's own developer build: the demo, the tests, the benchmarks, the
# fuzzer and the lint checks. Included by the top-level CMakeLists.txt when
# LISTAS_DEVELOPER_MODE is on (the default when the project is built on its
# own).

option(LISTAS_BUILD_TESTS "Build the tests" ON)
option(LISTAS_BUILD_BENCH "Build the benchmarks (needs Google Benchmark)" OFF)
option(LISTAS_FUZZ "Build the fuzzer (needs clang and libFuzzer)" OFF)
option(LISTAS_LINT "Add the lint checks (clang-tidy, cppcheck, clang-format)"
       ON)
option(LISTAS_STATIC_RUNTIME
       "Link the demo with the C++ runtime statically, for a faster start" ON)

set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)

set(listas_warnings -Wall -Wextra -Wpedantic)
target_compile_options(listas PRIVATE ${listas_warnings})
add_compile_options(${listas_warnings})

# The demonstration program, and a target that runs it.
add_executable(listas_demo src/main.cpp)
set_target_properties(listas_demo PROPERTIES OUTPUT_NAME listas)
target_link_libraries(listas_demo PRIVATE listas::listas)
if(LISTAS_STATIC_RUNTIME AND MINGW AND listas_runtime_dlls
   AND BUILD_SHARED_LIBS)
  # libgcc shared with the library's DLL, for exceptions to cross it
  # (32-bit Windows): its DLL is installed beside the library's. Linked to
  # the archive, the demo holds its runtime whole, as below: an install of
  # the archive has no DLL beside it.
  target_link_options(listas_demo PRIVATE -static-libstdc++ -shared-libgcc)
elseif(LISTAS_STATIC_RUNTIME AND MINGW)
  # With winpthread, which mingw-w64's libstdc++ needs, and Windows lacks.
  target_link_options(listas_demo PRIVATE -static)
elseif(LISTAS_STATIC_RUNTIME AND NOT EMSCRIPTEN)
  # Where the linker takes them: a WebAssembly program has its runtime in
  # itself already.
  include(CheckLinkerFlag)
  set(listas_static_runtime -static-libstdc++ -static-libgcc LINKER:--as-needed)
  check_linker_flag(CXX "${listas_static_runtime}" listas_takes_static_runtime)
  if(listas_takes_static_runtime)
    target_link_options(listas_demo PRIVATE ${listas_static_runtime})
  endif()
endif()
if(EMSCRIPTEN)
  # Under node, the demo writes through the process's own file descriptors
  # (NODERAWFS), so that it sees a failed write as a native program does,
  # and ends with its own status (EXIT_RUNTIME). One file, its WebAssembly
  # within (SINGLE_FILE), which node loads as it is, whatever its fetch.
  target_link_options(listas_demo PRIVATE -sNODERAWFS=1 -sFORCE_FILESYSTEM=1
                      -sEXIT_RUNTIME=1 -sSINGLE_FILE=1)
endif()
add_custom_target(run COMMAND listas_demo USES_TERMINAL
                  COMMENT "Running the demo")

# For the browser, the page page/listas.html: the demonstration step by step,
# both lists drawn, run by the library itself. One file, its WebAssembly
# and script within, which a browser opens from the disk.
if(EMSCRIPTEN)
  set(page ${PROJECT_SOURCE_DIR}/src/page)
  add_executable(listas_page ${page}/page.c)
  target_link_libraries(listas_page PRIVATE listas::listas)
  # The script may call any function the library exports (src/listas.map),
  # and the C library's that it needs.
  include(${PROJECT_SOURCE_DIR}/tests/support/release-functions.cmake)
  listas_version_nodes(${PROJECT_SOURCE_DIR} exported)
  list(TRANSFORM exported REPLACE "@.*$" "")
  list(APPEND exported fflush malloc free main)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
                                         ${PROJECT_SOURCE_DIR}/src/listas.map)
  # Each taken from the archive though main calls none of them.
  list(TRANSFORM exported PREPEND "LINKER:--undefined=" OUTPUT_VARIABLE kept)
  list(TRANSFORM exported PREPEND _)
  string(JOIN "," exported ${exported})
  target_link_options(
    listas_page PRIVATE "SHELL:--shell-file ${page}/listas.html"
    "SHELL:--pre-js ${page}/page.js" -sSINGLE_FILE=1 -sEXIT_RUNTIME=0
    -sMINIFY_HTML=0 -sEXPORTED_FUNCTIONS=${exported}
    -sEXPORTED_RUNTIME_METHODS=cwrap,getValue ${kept})
  # In a folder of its own: emcc makes listas.wasm on the way to either
  # listas.js or listas.html, and the two links may run at once.
  set_target_properties(
    listas_page
    PROPERTIES OUTPUT_NAME listas SUFFIX .html RUNTIME_OUTPUT_DIRECTORY
                                               ${PROJECT_BINARY_DIR}/page
               LINK_DEPENDS "${page}/listas.html;${page}/page.js")
endif()
if(LISTAS_INSTALL)
  if(BUILD_SHARED_LIBS AND NOT CMAKE_INSTALL_FULL_LIBDIR IN_LIST
                           CMAKE_CXX_IMPLICIT_LINK_DIRECTORIES)
    # Installed beside the library, outside the loader's own folders, it
    # finds a shared liblistas there.
    set_target_properties(
      listas_demo PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}")
  endif()
  install(TARGETS listas_demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
                                      COMPONENT demo)
  if(LISTAS_DOCS)
    install(FILES ${listas_docs_dir}/man/man1/listas.1
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT demo)
  endif()
endif()

enable_testing()

# Stands for a check whose tool is missing: a test that names the Debian
# package to install, skipped on a contributor's machine and failed where
# LISTAS_REQUIRE_TOOLS is set (cmake/missing-tool.cmake), so that a check
# asked for never passes unrun.
function(listas_missing_tool test tool package)
  add_test(NAME ${test}
           COMMAND ${CMAKE_COMMAND} -DTOOL=${tool} -DPACKAGE=${package} -P
                   ${PROJECT_SOURCE_DIR}/cmake/missing-tool.cmake)
  set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION
                                          "skipped: [^\n]* was not found")
endfunction()

# Stands for a check that does not apply to this target, such as one that
# needs valgrind under an emulator: a test that CTest reports as skipped,
# with the reason (the words given, joined).
# Each skip is kept, with its reason, for skips.as_documented.
function(listas_skip test)
  string(JOIN "" reason ${ARGN})
  add_test(NAME ${test} COMMAND ${CMAKE_COMMAND} -E echo "skipped: ${reason}")
  set_tests_properties(${test} PROPERTIES SKIP_REGULAR_EXPRESSION "skipped: ")
  string(REPLACE ";" "," reason "${reason}")
  set_property(GLOBAL APPEND PROPERTY LISTAS_SKIPPED "${test}|${reason}")
endfunction()

# The checks' tools are Debian's, as a fresh machine has them, before any
# that PATH names first (a version manager's shims, a pip install in
# ~/.local/bin); a cache variable (-DLISTAS_PYTHON=...) still names another.
list(PREPEND CMAKE_PROGRAM_PATH /usr/bin)

if(LISTAS_BUILD_TESTS)
  add_subdirectory(tests)
endif()
if(LISTAS_LINT)
  include(cmake/lint.cmake)
endif()
if(LISTAS_BUILD_BENCH)
  add_subdirectory(bench)
endif()
if(LISTAS_FUZZ)
  add_subdirectory(fuzz)
endif()

# What this build skipped, against the table of what a build of its kind
# may skip and why.
if(LISTAS_BUILD_TESTS)
  if(NOT CMAKE_CROSSCOMPILING)
    set(kind native)
  elseif(NOT CMAKE_CROSSCOMPILING_EMULATOR AND WIN32)
    # Windows without an emulator: what Windows lacks, and what needs one.
    set(kind no-emulator,wine)
  elseif(NOT CMAKE_CROSSCOMPILING_EMULATOR)
    set(kind no-emulator)
  elseif(WIN32)
    set(kind wine)
  elseif(EMSCRIPTEN)
    set(kind node)
  else()
    set(kind qemu)
  endif()
  get_property(skipped GLOBAL PROPERTY LISTAS_SKIPPED)
  string(REPLACE ";" "\n" skipped "${skipped}")
  file(WRITE ${PROJECT_BINARY_DIR}/skipped.txt "${skipped}\n")
  add_test(NAME skips.as_documented
           COMMAND ${CMAKE_COMMAND} -DKIND=${kind}
                   -DPROCESSOR=${CMAKE_SYSTEM_PROCESSOR}
                   -DSKIPPED=${PROJECT_BINARY_DIR}/skipped.txt
                   -DTABLE=${PROJECT_SOURCE_DIR}/tests/support/skipped.txt -P
                   ${PROJECT_SOURCE_DIR}/tests/support/check-skips.cmake)
endif()
