# Static analysis of the library and the demo, and the format of the
# project's own code: tests labelled lint, which the lint preset runs. The
# target format applies the format, format-check checks it.

set(listas_lint_sources elemento.cpp lista.cpp listaenc.cpp main.cpp)
list(TRANSFORM listas_lint_sources PREPEND ${PROJECT_SOURCE_DIR}/src/)

find_program(CLANG_TIDY NAMES clang-tidy clang-tidy-14)
if(CLANG_TIDY)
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
# whatever name, holds sources that are not ours.
file(
  GLOB_RECURSE listas_formatted CONFIGURE_DEPENDS
  LIST_DIRECTORIES false
  ${PROJECT_SOURCE_DIR}/src/*.cpp ${PROJECT_SOURCE_DIR}/src/*.h
  ${PROJECT_SOURCE_DIR}/tests/*.cpp ${PROJECT_SOURCE_DIR}/tests/*.h
  ${PROJECT_SOURCE_DIR}/bench/*.cpp ${PROJECT_SOURCE_DIR}/bench/*.h
  ${PROJECT_SOURCE_DIR}/fuzz/*.cpp ${PROJECT_SOURCE_DIR}/fuzz/*.h
  ${PROJECT_SOURCE_DIR}/examples/*.cpp ${PROJECT_SOURCE_DIR}/examples/*.h)
find_program(CLANG_FORMAT NAMES clang-format clang-format-14)
if(CLANG_FORMAT)
  add_test(NAME lint.clang-format COMMAND ${CLANG_FORMAT} --dry-run --Werror
                                          ${listas_formatted})
  add_custom_target(
    format
    COMMAND ${CLANG_FORMAT} -i ${listas_formatted}
    COMMENT "Formatting the sources")
  add_custom_target(
    format-check
    COMMAND ${CLANG_FORMAT} --dry-run --Werror ${listas_formatted}
    COMMENT "Checking the format of the sources")
else()
  listas_missing_tool(lint.clang-format clang-format clang-format)
endif()

# The shell scripts: CI's and the autopkgtest's.
set(listas_shell_scripts
    .ci/cross-packages .ci/fresh-machine .ci/install .ci/run
    debian/tests/build-and-run)
list(TRANSFORM listas_shell_scripts PREPEND ${PROJECT_SOURCE_DIR}/)
find_program(SHELLCHECK shellcheck)
if(SHELLCHECK)
  add_test(NAME lint.shellcheck COMMAND ${SHELLCHECK} ${listas_shell_scripts})
else()
  listas_missing_tool(lint.shellcheck shellcheck shellcheck)
endif()

set_tests_properties(lint.clang-tidy lint.cppcheck lint.clang-format
                     lint.shellcheck PROPERTIES LABELS lint)
