# Removes what the last install from this build folder put in place, as
# listed in its install_manifest.txt: the uninstall target.
#
#   cmake -DMANIFEST=<install_manifest.txt> -P uninstall.cmake

if(NOT EXISTS ${MANIFEST})
  message(FATAL_ERROR "nothing to uninstall: no ${MANIFEST} "
                      "(cmake --install writes it)")
endif()
file(STRINGS ${MANIFEST} files)
set(folders)
foreach(file IN LISTS files)
  if(EXISTS ${file} OR IS_SYMLINK ${file})
    message(STATUS "Removing: ${file}")
    file(REMOVE ${file})
  endif()
  get_filename_component(folder ${file} DIRECTORY)
  list(APPEND folders ${folder})
endforeach()
# The folders of listas's own (include/listas, lib/cmake/listas,
# share/doc/listas) go too once empty; the prefix's others stay.
list(REMOVE_DUPLICATES folders)
foreach(folder IN LISTS folders)
  get_filename_component(name ${folder} NAME)
  file(GLOB left ${folder}/*)
  if(name STREQUAL "listas" AND IS_DIRECTORY ${folder} AND NOT left)
    message(STATUS "Removing: ${folder}")
    file(REMOVE_RECURSE ${folder})
  endif()
endforeach()
