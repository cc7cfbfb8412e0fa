# Install rules: the headers, the library (archive or shared), a CMake
# package (find_package(listas CONFIG)), a pkg-config file, the licence and
# the history. Also the packages that CPack makes from them.

include(CMakePackageConfigHelpers)

set(listas_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/listas)

install(
  TARGETS listas
  EXPORT listas-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${listas_headers} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/listas)
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/CHANGELOG.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

install(
  EXPORT listas-targets
  NAMESPACE listas::
  DESTINATION ${listas_cmake_dir})
configure_package_config_file(
  ${CMAKE_CURRENT_LIST_DIR}/listas-config.cmake.in
  ${PROJECT_BINARY_DIR}/listas-config.cmake
  INSTALL_DESTINATION ${listas_cmake_dir})
write_basic_package_version_file(
  ${PROJECT_BINARY_DIR}/listas-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/listas-config.cmake
              ${PROJECT_BINARY_DIR}/listas-config-version.cmake
        DESTINATION ${listas_cmake_dir})

# The .pc file finds the prefix from its own place, so that the install
# prefix can still be chosen at install time (cmake --install --prefix).
file(RELATIVE_PATH listas_pc_to_prefix ${CMAKE_INSTALL_FULL_LIBDIR}/pkgconfig
     ${CMAKE_INSTALL_PREFIX})
string(REGEX REPLACE "/$" "" listas_pc_to_prefix "${listas_pc_to_prefix}")
list(TRANSFORM listas_runtime PREPEND -l OUTPUT_VARIABLE listas_pc_private)
string(REPLACE ";" " " listas_pc_private "${listas_pc_private}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/listas.pc.in
               ${PROJECT_BINARY_DIR}/listas.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/listas.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)

if(PROJECT_IS_TOP_LEVEL)
  include(${CMAKE_CURRENT_LIST_DIR}/package.cmake)
endif()
