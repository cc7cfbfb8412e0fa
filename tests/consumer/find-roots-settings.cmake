# Read after each project() of a consumer project: the prefixes that the
# test names in CMAKE_PREFIX_PATH are roots of the search too. CMake does not
# re-root a folder already under a root, so find_package, find_library and
# pkg_check_modules search those prefixes as they stand, where a toolchain
# file's CMAKE_FIND_ROOT_PATH_MODE_* ONLY would have them looked for under
# its own root alone. Nothing else is added to the search.
if(CMAKE_CROSSCOMPILING)
  list(APPEND CMAKE_FIND_ROOT_PATH ${CMAKE_PREFIX_PATH})
endif()
# pkg-config reads the tests' own empty folder in place of the system's
# (the guard, pkg-config-guard.sh.in), whatever a platform set: emscripten's
# (Debian 13's) names its root's folders.
if(LISTAS_NO_PC_LIBDIR)
  set(ENV{PKG_CONFIG_LIBDIR} ${LISTAS_NO_PC_LIBDIR})
endif()
