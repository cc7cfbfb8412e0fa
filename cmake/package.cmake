# The tarball that CPack makes from the install: every component in one
# tree, in the layout of the build's install folders (the package preset
# configures a plain lib/), made reproducible by cmake/tarball.cmake. The
# Debian packages are made by debian/, not here.

set(CPACK_PACKAGE_NAME listas)
set(CPACK_PACKAGE_VENDOR "listas developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_GENERATOR TGZ)
set(CPACK_STRIP_FILES ON)
set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
set(CPACK_POST_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/tarball.cmake)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack-generators.cmake)
include(CPack)
