# The packages that CPack makes from the install: a Debian package and a
# tarball. From a Release build: cpack in the build tree, or the package
# workflow preset.

set(LISTAS_PACKAGE_MAINTAINER
    "listas developers <listas@example.org>"
    CACHE STRING "The packages' maintainer, as: Name <address>")

set(CPACK_PACKAGE_NAME listas)
set(CPACK_PACKAGE_VENDOR "listas developers")
set(CPACK_PACKAGE_CONTACT "${LISTAS_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "sequential and singly linked lists of elements, in C++17")
# One line of the control file's extended description a line here.
string(
  CONCAT CPACK_PACKAGE_DESCRIPTION
         "A small C++17 library with two ways of keeping a list of elements:\n"
         "a sequential list of fixed capacity ten, in insertion order, and a\n"
         "singly linked list without a capacity limit. Both hold pointers to\n"
         "elements that they do not own, find elements by identifier and print\n"
         "their contents on one line.\n"
         "\n"
         "The package holds the headers, the static library, its CMake package\n"
         "and pkg-config file, and a program that demonstrates both lists.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)


set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-docs.cmake)
include(CPack)
