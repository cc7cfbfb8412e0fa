# The package preset's own checks are in its build: run by that preset's
# test step (which sets LISTAS_PACKAGE_PRESET), fails unless the build
# registered the package test (LISTAS_PACKAGE_TESTS) and the docs test
# (LISTAS_DOCS), so that a configuration without them cannot pass unseen.
#
#   cmake -DPACKAGE_TESTS=<ON|OFF> -DDOCS=<ON|OFF> -P check-package-tests-registered.cmake

if(DEFINED ENV{LISTAS_PACKAGE_PRESET})
  if(NOT PACKAGE_TESTS OR NOT DOCS)
    message(FATAL_ERROR "the package preset's build lacks its checks: "
            "LISTAS_PACKAGE_TESTS is '${PACKAGE_TESTS}' and "
            "LISTAS_DOCS is '${DOCS}'; both must be ON")
  endif()
endif()
