# Static analysis of the library and the demo, and the format of the
# project's own code: tests labelled lint, which the lint preset runs. The
# target format applies the format, format-check checks it.

set(listas_lint_sources elemento.cpp lista.cpp listaenc.cpp versao.cpp main.cpp)
list(TRANSFORM listas_lint_sources PREPEND ${PROJECT_SOURCE_DIR}/src/)

find_program(CLANG_TIDY clang-tidy)
if(WIN32)
  listas_skip(lint.clang-tidy "clang-tidy finds none of mingw-w64's headers")
elseif(CLANG_TIDY)
  add_test(NAME lint.clang-tidy
           COMMAND ${CLANG_TIDY} -p ${PROJECT_BINARY_DIR} --quiet
                   --warnings-as-errors=* ${listas_lint_sources})
else()
  listas_missing_tool(lint.clang-tidy clang-tidy clang-tidy)
endif()

find_program(CPPCHECK cppcheck)
if(CPPCHECK)
  add_test(NAME lint.cppcheck
           COMMAND ${CPPCHECK} --quiet --error-exitcode=1 --std=c++17
                   --enable=warning,style,performance,portability
                   --inline-suppr ${PROJECT_SOURCE_DIR}/src)
else()
  listas_missing_tool(lint.cppcheck cppcheck cppcheck)
endif()

# The project's own folders only: a build folder anywhere in the tree, of
# whatever name, holds sources that are not ours. The C and C++ code by
# clang-format, the CMake code by cmake-format (.cmake-format.py), each
# checked by a lint test; the target format applies both, format-check
# checks both.
set(listas_formatted_folders src tests bench fuzz examples)
set(listas_formatted "")
set(listas_formatted_cmake ${PROJECT_SOURCE_DIR}/CMakeLists.txt)
foreach(folder IN LISTS listas_formatted_folders ITEMS cmake)
  set(at ${PROJECT_SOURCE_DIR}/${folder})
  file(GLOB_RECURSE cxx CONFIGURE_DEPENDS LIST_DIRECTORIES false
       ${at}/*.cpp ${at}/*.h ${at}/*.c)
  file(GLOB_RECURSE cmake CONFIGURE_DEPENDS LIST_DIRECTORIES false
       ${at}/*.cmake ${at}/CMakeLists.txt)
  list(APPEND listas_formatted ${cxx})
  list(APPEND listas_formatted_cmake ${cmake})
endforeach()
set(listas_cmake_format_config -c ${PROJECT_SOURCE_DIR}/.cmake-format.py)

# The layout is clang-format 14's: later ones lay out some of the same code
# otherwise (clang-format 19 breaks a call's assignment where 14 breaks its
# lambda), so the check and the target format take the reference alone.
# Where only another version is found (Debian 13 has none of 14), the check
# is skipped with that reason; where none is, it fails.
find_program(CLANG_FORMAT NAMES clang-format-14 clang-format)
find_program(CMAKE_FORMAT cmake-format)
set(listas_format "")
set(listas_format_check "")
set(listas_clang_format_version "")
if(CLANG_FORMAT)
  execute_process(COMMAND ${CLANG_FORMAT} --version
                  OUTPUT_VARIABLE listas_clang_format_version)
  string(REGEX MATCH "version ([0-9]+)" _ "${listas_clang_format_version}")
  set(listas_clang_format_version "${CMAKE_MATCH_1}")
endif()
# Each format check is also given a file it must reject, through the same
# command line: one that passes everything fails there. The check must end
# with a failure that names the cause (mark), not any failure.
set(listas_misformatted ${PROJECT_BINARY_DIR}/lint/misformatted)
file(WRITE ${listas_misformatted}.c "int  main( ){return 0;}\n")
file(WRITE ${listas_misformatted}.cmake "if( TRUE )\nset(a   b)\nendif()\n")
function(listas_lint_rejects test mark)
  add_test(
    NAME ${test}
    COMMAND
      sh -c
      "mark=$1; shift; if out=$(\"$@\" 2>&1); then echo \"accepted: $out\"; exit 1; fi
case $out in *\"$mark\"*) exit 0 ;; esac; echo \"failed otherwise: $out\"; exit 1"
      sh "${mark}" ${ARGN})
  set_tests_properties(${test} PROPERTIES LABELS lint)
endfunction()
set(listas_clang_format_check ${CLANG_FORMAT} --dry-run --Werror)
if(listas_clang_format_version STREQUAL "14")
  add_test(NAME lint.clang-format COMMAND ${listas_clang_format_check}
                                          ${listas_formatted})
  listas_lint_rejects(lint.clang-format.rejects clang-format-violations
                      ${listas_clang_format_check} ${listas_misformatted}.c)
  list(APPEND listas_format COMMAND ${CLANG_FORMAT} -i ${listas_formatted})
  list(APPEND listas_format_check COMMAND ${listas_clang_format_check}
       ${listas_formatted})
elseif(CLANG_FORMAT)
  foreach(test IN ITEMS lint.clang-format lint.clang-format.rejects)
    listas_skip(
      ${test} "the layout is clang-format 14's and ${CLANG_FORMAT} is "
      "clang-format ${listas_clang_format_version}, which lays out some code "
      "otherwise: install clang-format-14 where the release has it")
  endforeach()
else()
  listas_missing_tool(lint.clang-format clang-format clang-format)
  listas_missing_tool(lint.clang-format.rejects clang-format clang-format)
endif()
# cmake-format takes every argument after -c for a settings file: the
# files come first. The check, its must-reject test and format-check share
# one command line, in which @FILES@ stands for the files it is given.
if(CMAKE_FORMAT)
  set(listas_cmake_format_check ${CMAKE_FORMAT} --check @FILES@
                                ${listas_cmake_format_config})
  string(REPLACE "@FILES@" "${listas_formatted_cmake}" listas_cmake_format_all
                 "${listas_cmake_format_check}")
  string(REPLACE "@FILES@" "${listas_misformatted}.cmake"
                 listas_cmake_format_bad "${listas_cmake_format_check}")
  add_test(NAME lint.cmake-format COMMAND ${listas_cmake_format_all})
  listas_lint_rejects(lint.cmake-format.rejects "Check failed"
                      ${listas_cmake_format_bad})
  list(APPEND listas_format COMMAND ${CMAKE_FORMAT} -i
       ${listas_formatted_cmake} ${listas_cmake_format_config})
  list(APPEND listas_format_check COMMAND ${listas_cmake_format_all})
else()
  listas_missing_tool(lint.cmake-format cmake-format cmake-format)
  listas_missing_tool(lint.cmake-format.rejects cmake-format cmake-format)
endif()
if(listas_format)
  add_custom_target(format ${listas_format} COMMENT "Formatting the sources")
  add_custom_target(format-check ${listas_format_check}
                    COMMENT "Checking the format of the sources")
endif()

# The shell scripts: CI's, the autopkgtest's and the tests' own (*.sh, and
# the templates of scripts, *.sh.in).
set(listas_shell_scripts .ci/cross-packages .ci/fresh-machine .ci/install
                         .ci/run .ci/targets)
list(TRANSFORM listas_shell_scripts PREPEND ${PROJECT_SOURCE_DIR}/)
# The autopkgtests: every file of debian/tests but its control file.
file(GLOB listas_autopkgtests CONFIGURE_DEPENDS LIST_DIRECTORIES false
     ${PROJECT_SOURCE_DIR}/debian/tests/*)
list(REMOVE_ITEM listas_autopkgtests ${PROJECT_SOURCE_DIR}/debian/tests/control)
list(APPEND listas_shell_scripts ${listas_autopkgtests})
file(GLOB_RECURSE listas_test_scripts CONFIGURE_DEPENDS LIST_DIRECTORIES false
     ${PROJECT_SOURCE_DIR}/tests/*.sh ${PROJECT_SOURCE_DIR}/tests/*.sh.in)
# The clients' build lines are the README's, which a user pastes into sh:
# they have no #! line to name their shell.
set(listas_shell_lines ${listas_test_scripts})
list(FILTER listas_shell_lines INCLUDE REGEX "/clients/.*build-and-run\\.sh$")
list(REMOVE_ITEM listas_test_scripts ${listas_shell_lines})
list(APPEND listas_shell_scripts ${listas_test_scripts})
find_program(SHELLCHECK shellcheck)
if(SHELLCHECK)
  add_test(NAME lint.shellcheck COMMAND ${SHELLCHECK} ${listas_shell_scripts})
  add_test(NAME lint.shellcheck.build_lines COMMAND ${SHELLCHECK} --shell=sh
                                                    ${listas_shell_lines})
else()
  listas_missing_tool(lint.shellcheck shellcheck shellcheck)
  listas_missing_tool(lint.shellcheck.build_lines shellcheck shellcheck)
endif()

# No two CMake files share a name, and in tests/ and fuzz/ a name tells a
# script that cmake -P runs from a module that others include.
add_test(NAME lint.file-names
         COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${PROJECT_SOURCE_DIR} -P
                 ${PROJECT_SOURCE_DIR}/tests/support/check-file-names.cmake)

# No tracked file is one that .gitignore ignores: a generated file
# committed by mistake (bytecode, a build folder's output).
find_program(GIT git)
if(GIT)
  add_test(
    NAME lint.ignored-files
    COMMAND
      sh -c
      "files=$('${GIT}' ls-files -ci --exclude-standard) || exit 1
[ -z \"$files\" ] || { echo \"tracked though .gitignore ignores them: $files\"; exit 1; }"
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
else()
  listas_missing_tool(lint.ignored-files git git)
endif()

set_tests_properties(
  lint.clang-tidy lint.cppcheck lint.clang-format lint.cmake-format
  lint.shellcheck lint.shellcheck.build_lines lint.file-names lint.ignored-files
  lint.clang-format.rejects lint.cmake-format.rejects PROPERTIES LABELS lint)
