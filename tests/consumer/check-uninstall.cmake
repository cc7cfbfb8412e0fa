# The uninstall target: after an install to a prefix that has one folder
# already, it leaves the prefix as it was, that folder and nothing else; and
# without the rights to remove a file, it fails and names the file.
#
#   cmake -DBUILD_DIR=<build tree> -DSOURCE_DIR=<source> -DWORK=<scratch>
#         -P check-uninstall.cmake

cmake_policy(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../support/script-functions.cmake)

set(uninstall_prefix ${WORK}/uninstall-prefix)
file(REMOVE_RECURSE ${uninstall_prefix})
file(MAKE_DIRECTORY ${uninstall_prefix}/share)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${uninstall_prefix})
run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target uninstall)
file(GLOB_RECURSE left LIST_DIRECTORIES true RELATIVE ${uninstall_prefix}
     ${uninstall_prefix}/*)
if(NOT left STREQUAL "share")
  message(FATAL_ERROR "the uninstall target left '${left}' where there "
          "was only 'share'")
endif()

# Without the rights to remove a file, it fails and names the file. As
# root, the uninstall runs as nobody, in a scratch folder that nobody can
# reach wherever the build is: in /tmp, which every user may enter, not in
# TMPDIR, which may be a folder of root's alone (mktemp -d makes it 0700).
execute_process(
  COMMAND mktemp -d /tmp/listas-uninstall.XXXXXX OUTPUT_VARIABLE scratch
  OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
file(CHMOD ${scratch} DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE
     OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${scratch}/prefix)
# The copies are readable by all, whatever mode the build's files were
# given (an install under umask 027 writes its manifest 0640).
file(COPY ${BUILD_DIR}/install_manifest.txt ${BUILD_DIR}/install_folders.txt
          ${SOURCE_DIR}/cmake/uninstall.cmake DESTINATION ${scratch}
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
set(header ${scratch}/prefix/include/listas/lista.h)
execute_process(COMMAND id -u OUTPUT_VARIABLE uid
                OUTPUT_STRIP_TRAILING_WHITESPACE)
set(as_user)
if(uid STREQUAL "0")
  set(as_user setpriv --reuid=nobody --regid=nogroup --clear-groups)
endif()
set(read_only OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ
              WORLD_EXECUTE)
file(CHMOD ${scratch}/prefix/include/listas PERMISSIONS ${read_only})
execute_process(
  COMMAND ${as_user} ${CMAKE_COMMAND} -DMANIFEST=${scratch}/install_manifest.txt
          -DFOLDERS=${scratch}/install_folders.txt -P ${scratch}/uninstall.cmake
  RESULT_VARIABLE status ERROR_VARIABLE error OUTPUT_QUIET)
file(CHMOD ${scratch}/prefix/include/listas PERMISSIONS ${read_only}
     OWNER_WRITE)
run(${CMAKE_COMMAND} --build ${BUILD_DIR} --target uninstall)
string(FIND "${error}" "${header}" named)
if(status EQUAL 0 OR named EQUAL -1)
  message(FATAL_ERROR "an uninstall that could not remove ${header} "
          "ended with status ${status}:\n${error}")
endif()

# A manifest that it may not read is not a missing one: it says it cannot
# read it, and a missing manifest that there is nothing to uninstall.
file(WRITE ${scratch}/unreadable.txt "${scratch}/nothing\n")
file(CHMOD ${scratch}/unreadable.txt PERMISSIONS OWNER_WRITE)
foreach(case IN ITEMS "unreadable|cannot read"
                      "missing|nothing to uninstall: no")
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 manifest)
  list(GET case 1 expected)
  set(manifest ${scratch}/${manifest}.txt)
  execute_process(
    COMMAND ${as_user} ${CMAKE_COMMAND} -DMANIFEST=${manifest}
            -DFOLDERS=${scratch}/none.txt -P ${scratch}/uninstall.cmake
    RESULT_VARIABLE status ERROR_VARIABLE error OUTPUT_QUIET)
  string(REGEX REPLACE "[ \n]+" " " error "${error}")
  string(FIND "${error}" "${expected} ${manifest}" said)
  if(status EQUAL 0 OR said EQUAL -1)
    message(FATAL_ERROR "an uninstall given ${manifest} ended with status "
            "${status}, without '${expected} ${manifest}':\n${error}")
  endif()
endforeach()
file(REMOVE_RECURSE ${scratch})
