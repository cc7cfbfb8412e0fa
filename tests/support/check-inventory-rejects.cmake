# The inventory of tests/CMakeLists.txt (inventory-functions.cmake) must
# refuse a tree that holds a test source of no target and a script that
# nothing runs, though the script names itself in its own comment; and
# pass the source and the script that are registered beside them.
#
#   cmake -DSOURCE_DIR=<source> -DWORK=<scratch> -P check-inventory-rejects.cmake

cmake_policy(VERSION 3.25)
include(${SOURCE_DIR}/tests/support/inventory-functions.cmake)
set(tree ${WORK}/tree)
file(REMOVE_RECURSE ${WORK})
file(WRITE ${tree}/tests/unit/CMakeLists.txt
     "add_executable(registered registered.cpp)\n# orphan.cpp\n")
file(WRITE ${tree}/tests/unit/registered.cpp "int main() { return 0; }\n")
file(WRITE ${tree}/tests/unit/orphan.cpp "int main() { return 0; }\n")
file(WRITE ${tree}/tests/demo/CMakeLists.txt "")
file(WRITE ${tree}/tests/CMakeLists.txt
     "add_test(NAME a COMMAND cmake -P kind/check-named.cmake)\n")
file(WRITE ${tree}/tests/kind/check-named.cmake
     "# cmake -P check-named.cmake\n")
file(WRITE ${tree}/tests/kind/check-orphan.cmake
     "# cmake -P check-orphan.cmake\n")
listas_unregistered(found ${tree})
set(wanted "tests/kind/check-orphan.cmake (a script nothing runs)"
           "tests/unit/orphan.cpp (a source of no target)")
list(SORT found)
if(NOT "${found}" STREQUAL "${wanted}")
  string(REPLACE ";" "\n  " found "${found}")
  string(REPLACE ";" "\n  " wanted "${wanted}")
  message(FATAL_ERROR "the inventory of a tree with an orphan source and "
          "script found:\n  ${found}\nwhere it should find:\n  ${wanted}")
endif()
