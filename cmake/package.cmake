# The packages that CPack makes from the install, from a build for /usr
# (the package workflow preset): three Debian packages, split as Debian
# splits a C library, and one tarball of everything.
#
#   liblistas2     the shared library (component runtime), section libs;
#   liblistas-dev  the headers, the liblistas.so link, the archive, the CMake
#                  package, listas.pc and the section-3 manuals (dev), section
#                  libdevel;
#   listas         the demo and listas(1) (demo), section misc.
#
# cmake/package-stage.cmake and cmake/debian-package.cmake finish the staged
# files and the packages: the tarball's plain layout; the copyright and
# changelog each Debian package needs, the ldconfig trigger in place of
# maintainer scripts, the Multi-Arch fields and the symbols file.

set(LISTAS_PACKAGE_MAINTAINER
    "listas developers <listas@example.org>"
    CACHE STRING "The packages' maintainer, as: Name <address>")

set(listas_runtime_package liblistas${PROJECT_VERSION_MAJOR})

set(CPACK_PACKAGE_NAME listas)
set(CPACK_PACKAGE_VENDOR "listas developers")
set(CPACK_PACKAGE_CONTACT "${LISTAS_PACKAGE_MAINTAINER}")
# Each package's synopsis is the first line of its description. The DEB
# generator puts CPACK_PACKAGE_DESCRIPTION_SUMMARY before it unless that is
# CPack's own default, so it is left at the default.
set(listas_summary "sequential and singly linked lists of elements")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_NAME} built using CMake")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR DEB TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL runtime dev)
if(LISTAS_DEVELOPER_MODE)
  list(APPEND CPACK_COMPONENTS_ALL demo)
endif()
# The tarball holds every component in one tree; the Debian generator makes
# a package of each.
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_DEB_COMPONENT_INSTALL ON)

# One line of the control file's extended description a line here; the
# first paragraph is the same in the three packages.
string(
  CONCAT listas_about
         "A small library, written in C++17 with a C interface, with two ways\n"
         "of keeping a list of elements: a sequential list of fixed capacity\n"
         "ten, in insertion order, and a singly linked list without a capacity\n"
         "limit. Both hold pointers to elements that they do not own, find\n"
         "elements by identifier and print their contents on one line.\n"
         "\n")

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
# dpkg-shlibdeps runs in each component's staged tree: the demo finds the
# shared library in the runtime component's, and its shlibs line in the
# shlibs.local that the pre-build script writes.
file(RELATIVE_PATH listas_runtime_libdir /
     ${CMAKE_INSTALL_FULL_LIBDIR})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS
    ../runtime/${listas_runtime_libdir})

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${listas_runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "${listas_summary} - shared library\n${listas_about}This package holds the shared library.")
set(listas_triggers ${PROJECT_BINARY_DIR}/debian/triggers)
file(WRITE ${listas_triggers} "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${listas_triggers})

set(CPACK_DEBIAN_DEV_PACKAGE_NAME liblistas-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
    "${listas_runtime_package} (= ${PROJECT_VERSION})")
set(CPACK_DEBIAN_DEV_DESCRIPTION
    "${listas_summary} - development files\n${listas_about}This package holds the headers, the static library, the CMake\npackage, the pkg-config file and the manuals of section 3.")

set(CPACK_DEBIAN_DEMO_PACKAGE_NAME listas)
set(CPACK_DEBIAN_DEMO_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DEMO_DESCRIPTION
    "${listas_summary} - demonstration\n${listas_about}This package holds listas, a program that demonstrates both lists.")

# What the staging and the packages still need, and what the scripts read.
set(CPACK_LISTAS_SOURCE_DIR ${PROJECT_SOURCE_DIR})
set(CPACK_LISTAS_STRIP ${CMAKE_STRIP})
set(CPACK_LISTAS_PACKAGES
    "runtime=${listas_runtime_package}:same;dev=liblistas-dev:same;demo=listas:foreign"
)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package-stage.cmake)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian-package.cmake)
include(CPack)
