# Read by cpack for each generator it runs: the Debian packages come from
# debian/, so CPack's own DEB generator is turned away rather than left to
# make packages that Debian's tools reject.
if(CPACK_GENERATOR STREQUAL "DEB")
  message(FATAL_ERROR "listas's Debian packages are built from debian/: run "
          "dpkg-buildpackage -us -uc -b in the source folder")
endif()
