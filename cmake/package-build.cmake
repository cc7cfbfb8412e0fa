# The configuration that the packages are built in: the shared library and
# the archive beside it, the manuals, the demo linked to the shared library
# with its C++ runtime shared too, no lint, and the build tree's run paths
# relative. An initial cache (cmake -C) for debian/rules and the package
# test's tarball; the package preset takes it as CMAKE_PROJECT_TOP_LEVEL_INCLUDES.
set(BUILD_SHARED_LIBS ON CACHE BOOL "")
set(LISTAS_STATIC_TOO ON CACHE BOOL "")
set(LISTAS_DOCS ON CACHE BOOL "")
set(LISTAS_STATIC_RUNTIME OFF CACHE BOOL "")
set(LISTAS_LINT OFF CACHE BOOL "")
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON CACHE BOOL "")
