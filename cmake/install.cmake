# Install rules: the headers, the library (archive or shared, or both), a
# CMake package (find_package(listas CONFIG)), a pkg-config file, the
# manuals, the licence and the history. Also the tarball that CPack makes
# from them.
#
# Each file belongs to a component: runtime (the shared library), dev (what
# building against it needs), demo (the program and its manual) and doc
# (the HTML reference).

include(CMakePackageConfigHelpers)

set(listas_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/listas)

# Before any file: the folders this install creates, for the uninstall
# target. Unnamed, the component is not one the packages take.
set(listas_folders_record ${PROJECT_BINARY_DIR}/install_folders.txt)
set(listas_folders ${CMAKE_INSTALL_INCLUDEDIR}/listas ${listas_cmake_dir}
                   ${CMAKE_INSTALL_LIBDIR}/pkgconfig ${CMAKE_INSTALL_DOCDIR})
if(LISTAS_DEVELOPER_MODE OR (WIN32 AND BUILD_SHARED_LIBS))
  list(APPEND listas_folders ${CMAKE_INSTALL_BINDIR})
endif()
if(LISTAS_DOCS)
  list(APPEND listas_folders ${CMAKE_INSTALL_MANDIR}/man1
       ${CMAKE_INSTALL_MANDIR}/man3 ${CMAKE_INSTALL_DOCDIR}/html)
endif()
install(CODE "set(FOLDERS [==[${listas_folders}]==])
set(RECORD [==[${listas_folders_record}]==])")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/install-folders.cmake)

# A Windows DLL is the RUNTIME, beside the programs that load it; its
# import library is the ARCHIVE.
install(TARGETS listas EXPORT listas-targets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
        LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime
                NAMELINK_COMPONENT dev
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT runtime)
# The runtime DLLs that a 32-bit Windows DLL shares with its programs.
if(BUILD_SHARED_LIBS AND listas_runtime_dlls)
  install(FILES ${listas_runtime_dlls} DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT runtime)
endif()
# Beside the shared library, the archive is listas::listas_static.
if(TARGET listas_static)
  install(TARGETS listas_static EXPORT listas-targets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
endif()
install(FILES ${listas_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/listas
        COMPONENT dev)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT dev)

install(EXPORT listas-targets NAMESPACE listas:: DESTINATION ${listas_cmake_dir}
        COMPONENT dev)
configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/listas-config.cmake.in
  ${PROJECT_BINARY_DIR}/listas-config.cmake
  INSTALL_DESTINATION ${listas_cmake_dir})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/listas-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/listas-config.cmake
              ${PROJECT_BINARY_DIR}/listas-config-version.cmake
        DESTINATION ${listas_cmake_dir} COMPONENT dev)

# The .pc file finds the prefix from its own place, so that the install
# prefix can still be chosen at install time (cmake --install --prefix);
# with LISTAS_PC_RELOCATABLE off, as a distribution builds it, it names the
# prefix itself, so that pkg-config sees /usr/include and /usr/lib/... as
# the system's folders and leaves them out of the flags.
option(LISTAS_PC_RELOCATABLE
       "listas.pc finds its prefix from its own place (off: names it)" ON)
if(LISTAS_PC_RELOCATABLE)
  file(RELATIVE_PATH listas_pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
       ${CMAKE_INSTALL_PREFIX})
  string(REGEX REPLACE "/$" "" listas_pc_to_prefix "${listas_pc_to_prefix}")
  set(listas_pc_prefix "\${pcfiledir}/${listas_pc_to_prefix}")
else()
  # The prefix of the install itself, cmake --install --prefix's included:
  # the file is made when the install runs.
  set(listas_pc_prefix "@LISTAS_PC_PREFIX@")
endif()
# The C++ runtime that the archive needs: in Libs where the install has
# the archive alone, for most tools ask pkg-config --libs without --static;
# in Libs.private beside the shared library, which records it itself.
list(TRANSFORM listas_runtime PREPEND -l OUTPUT_VARIABLE listas_pc_runtime)
string(REPLACE ";" " " listas_pc_runtime "${listas_pc_runtime}")
if(BUILD_SHARED_LIBS)
  set(listas_pc_libs "")
  set(listas_pc_private "${listas_pc_runtime}")
else()
  set(listas_pc_libs " ${listas_pc_runtime}")
  set(listas_pc_private "")
endif()
# A WebAssembly program that links the archive takes its exceptions.
if(EMSCRIPTEN)
  string(STRIP "${listas_pc_libs} -fexceptions" listas_pc_libs)
  set(listas_pc_libs " ${listas_pc_libs}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/listas.pc.in
               ${PROJECT_BINARY_DIR}/listas.pc @ONLY)
if(NOT LISTAS_PC_RELOCATABLE)
  file(RENAME ${PROJECT_BINARY_DIR}/listas.pc
       ${PROJECT_BINARY_DIR}/listas.pc.in)
  install(CODE "set(LISTAS_PC_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
configure_file([==[${PROJECT_BINARY_DIR}/listas.pc.in]==]
               [==[${PROJECT_BINARY_DIR}/listas.pc]==] @ONLY)" COMPONENT dev)
endif()
install(FILES ${PROJECT_BINARY_DIR}/listas.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)

# The library's manuals, when the build makes them, with the files for
# building against it; the demo's goes with the demo.
# The HTML reference, in the documentation folder (share/doc/listas/html).
if(LISTAS_DOCS)
  install(DIRECTORY ${listas_docs_dir}/man/man3
          DESTINATION ${CMAKE_INSTALL_MANDIR} COMPONENT dev)
  install(DIRECTORY ${listas_docs_dir}/html DESTINATION ${CMAKE_INSTALL_DOCDIR}
          COMPONENT doc)
endif()

# Last, the folders this install created are rwxr-xr-x: they were made with
# the installing user's umask (under umask 027, drwxr-x---), where the
# files are given their modes. Folders that were there already are left as
# they are. Deferred to the end of the directory, after the demo's install
# rule.
function(listas_install_folder_permissions)
  install(CODE [==[
foreach(folder IN LISTS listas_created_folders)
  if(IS_DIRECTORY "${folder}")
    file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
         GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()]==])
endfunction()
cmake_language(DEFER CALL listas_install_folder_permissions)

if(PROJECT_IS_TOP_LEVEL)
  add_custom_target(
    uninstall
    COMMAND ${CMAKE_COMMAND}
            -DMANIFEST=${PROJECT_BINARY_DIR}/install_manifest.txt
            -DFOLDERS=${listas_folders_record} -P
            ${CMAKE_CURRENT_LIST_DIR}/uninstall.cmake
    COMMENT "Removing what the last install put in place")
  include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
endif()
