# Removes what the last install from this build folder put in place, as
# listed in its install_manifest.txt: the uninstall target.
#
#   cmake -DMANIFEST=<install_manifest.txt> -P uninstall.cmake

if(NOT EXISTS ${MANIFEST})
  message(FATAL_ERROR "nothing to uninstall: no ${MANIFEST} "
                      "(cmake --install writes it)")
endif()
file(STRINGS ${MANIFEST} files)
foreach(file IN LISTS files)
  if(EXISTS ${file} OR IS_SYMLINK ${file})
    message(STATUS "Removing: ${file}")
    file(REMOVE ${file})
  endif()
endforeach()
