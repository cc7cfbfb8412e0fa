# Run by CPack on each Debian package it made. CPack gives a package with a
# shared library maintainer scripts that call ldconfig, where Debian wants
# the trigger that liblistas2 declares and no script; it writes no
# Multi-Arch field and no symbols file. Each package is unpacked, mended and
# packed again.

if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

find_program(DPKG_DEB dpkg-deb REQUIRED)

# The symbols file of the shared library, from src/listas.map: each symbol
# with the version that brought its node (LISTAS_2.1 is 2.1.0).
set(symbols "liblistas.so.${CPACK_PACKAGE_VERSION_MAJOR} ")
string(APPEND symbols "${CPACK_DEBIAN_RUNTIME_PACKAGE_NAME} #MINVER#\n")
string(APPEND symbols "* Build-Depends-Package: ${CPACK_DEBIAN_DEV_PACKAGE_NAME}\n")
file(STRINGS ${CPACK_LISTAS_SOURCE_DIR}/src/listas.map lines)
foreach(line IN LISTS lines)
  if(line MATCHES "^(LISTAS_([0-9.]+)) {")
    set(node ${CMAKE_MATCH_1})
    set(since ${CMAKE_MATCH_2}.0)
    if(since MATCHES "^[0-9]+\\.0$")
      set(since ${since}.0)
    endif()
    string(APPEND symbols " ${node}@${node} ${since}\n")
  elseif(line MATCHES "^    ([a-z_]+);$")
    string(APPEND symbols " ${CMAKE_MATCH_1}@${node} ${since}\n")
  endif()
endforeach()
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  get_filename_component(file ${deb} NAME)
  set(multiarch "")
  foreach(package IN LISTS CPACK_LISTAS_PACKAGES)
    string(REGEX MATCH "^[a-z]+=([^:]+):(.*)$" _ "${package}")
    set(name ${CMAKE_MATCH_1})
    set(field ${CMAKE_MATCH_2})
    if(file MATCHES "^${name}_")
      set(multiarch ${field})
    endif()
  endforeach()
  if(multiarch STREQUAL "")
    message(FATAL_ERROR "${file} is none of the packages ${CPACK_LISTAS_PACKAGES}")
  endif()

  set(dir ${deb}.tree)
  file(REMOVE_RECURSE ${dir})
  execute_process(COMMAND ${DPKG_DEB} -R ${deb} ${dir} COMMAND_ERROR_IS_FATAL ANY)
  file(READ ${dir}/DEBIAN/control control)
  string(REGEX REPLACE "(Architecture: [^\n]*\n)" "\\1Multi-Arch: ${multiarch}\n"
                       control "${control}")
  file(WRITE ${dir}/DEBIAN/control "${control}")
  if(EXISTS ${dir}/DEBIAN/triggers)
    file(REMOVE ${dir}/DEBIAN/postinst ${dir}/DEBIAN/postrm)
    file(WRITE ${dir}/DEBIAN/symbols "${symbols}")
  endif()
  execute_process(COMMAND ${DPKG_DEB} --root-owner-group -Zxz -b ${dir} ${deb}
                  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
  file(REMOVE_RECURSE ${dir})
endforeach()
