# Run at install time, before any file is installed: appends to RECORD each
# folder of FOLDERS (relative to the install prefix, or absolute), and each
# of their parents, that does not exist yet, deepest first, and keeps them in
# listas_created_folders for the end of the install (install.cmake gives
# them their permissions). The uninstall target removes these again once
# they are empty, and no other folder.
#
# Set by install(CODE) before it: FOLDERS, RECORD.

set(prefix "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(created)
foreach(folder IN LISTS FOLDERS)
  if(NOT IS_ABSOLUTE "${folder}")
    set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
  endif()
  set(folder "$ENV{DESTDIR}${folder}")
  cmake_path(NORMAL_PATH folder)
  while(NOT IS_DIRECTORY "${folder}" AND NOT folder STREQUAL prefix)
    list(APPEND created "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES created)
# Deepest first: a folder comes before its parent.
list(SORT created ORDER DESCENDING)
foreach(folder IN LISTS created)
  file(APPEND "${RECORD}" "${folder}\n")
endforeach()
set(listas_created_folders ${created})
