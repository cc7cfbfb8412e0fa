# Removes what the last install from this build folder put in place, as
# listed in its install_manifest.txt, and the folders that installs from it
# created, as listed in install_folders.txt, once they are empty: the
# uninstall target. A file it cannot remove fails it, named; a removed
# shared library is followed by a refresh of the loader's cache (as root)
# or by a word on how to refresh it.
#
#   cmake -DMANIFEST=<install_manifest.txt> -DFOLDERS=<install_folders.txt>
#         -P uninstall.cmake

cmake_policy(VERSION 3.25)

# EXISTS is false for a file that this user may not read; its folder's
# list of files still names it.
if(NOT EXISTS ${MANIFEST})
  get_filename_component(folder ${MANIFEST} DIRECTORY)
  get_filename_component(name ${MANIFEST} NAME)
  file(GLOB listed LIST_DIRECTORIES false RELATIVE ${folder} ${folder}/*)
  if(name IN_LIST listed)
    message(FATAL_ERROR "cannot read ${MANIFEST}, the list of what to "
            "uninstall: run the uninstall as the user that installed (as "
            "root, if the install was)")
  endif()
  message(FATAL_ERROR "nothing to uninstall: no ${MANIFEST} "
          "(cmake --install writes it)")
endif()
file(STRINGS ${MANIFEST} files)
set(failed)
set(shared)
foreach(file IN LISTS files)
  if(EXISTS ${file} OR IS_SYMLINK ${file})
    message(STATUS "Removing: ${file}")
    file(REMOVE ${file})
    if(EXISTS ${file} OR IS_SYMLINK ${file})
      list(APPEND failed ${file})
    elseif(file MATCHES "/liblistas\\.so\\.")
      set(shared ${file})
    endif()
  endif()
endforeach()
if(failed)
  list(JOIN failed "\n  " failed)
  message(FATAL_ERROR "could not remove (as root, if the install was):\n"
          "  ${failed}")
endif()

if(EXISTS ${FOLDERS})
  file(STRINGS ${FOLDERS} folders)
  list(REMOVE_DUPLICATES folders)
  list(SORT folders ORDER DESCENDING)
  foreach(folder IN LISTS folders)
    file(GLOB left ${folder}/* ${folder}/.*)
    if(IS_DIRECTORY ${folder} AND NOT left)
      message(STATUS "Removing: ${folder}")
      file(REMOVE_RECURSE ${folder})
    endif()
  endforeach()
  file(REMOVE ${FOLDERS})
endif()

if(shared)
  get_filename_component(libdir ${shared} DIRECTORY)
  execute_process(COMMAND id -u OUTPUT_VARIABLE uid
                  OUTPUT_STRIP_TRAILING_WHITESPACE)
  find_program(LDCONFIG ldconfig PATHS /sbin /usr/sbin)
  if(uid STREQUAL "0" AND LDCONFIG)
    message(STATUS "Refreshing the loader's cache: ldconfig")
    execute_process(COMMAND ${LDCONFIG} COMMAND_ERROR_IS_FATAL ANY)
  else()
    message(STATUS "A shared library was removed from ${libdir}: if that "
            "folder is in the loader's path, refresh its cache as "
            "root (ldconfig)")
  endif()
endif()
