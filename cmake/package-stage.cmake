# Run by CPack on the staged files before it makes a package.
#
# The tarball takes a plain layout: what a build for /usr installs in the
# multiarch folder lib/<triplet>/ moves to lib/, and the CMake package and
# listas.pc, which find the prefix from their own place, are told so.
#
# Each Debian package gets /usr/share/doc/<package>/copyright, from LICENSE, and
# changelog.gz, CHANGELOG.md in Debian's changelog format; the generic
# share/doc/listas goes. The binaries lose what Debian's own package builds
# strip (the .comment and .note sections, the archive's debug information).
# The demo's tree gets the shlibs.local line by which dpkg-shlibdeps learns
# that liblistas.so.2 is in liblistas2. The tarball keeps LICENSE and
# CHANGELOG.md as they are.

include(${CMAKE_CURRENT_LIST_DIR}/edit-file.cmake)

if(CPACK_GENERATOR STREQUAL "TGZ")
  set(lib ${CPACK_TEMPORARY_DIRECTORY}/lib)
  file(GLOB pkgconfig ${lib}/*/pkgconfig)
  if(NOT pkgconfig)
    return() # plain already
  endif()
  get_filename_component(multiarch ${pkgconfig} DIRECTORY)
  get_filename_component(triplet ${multiarch} NAME)
  set(cmake ${multiarch}/cmake/listas)
  listas_edit(${pkgconfig}/listas.pc "\${pcfiledir}/../../.."
              "\${pcfiledir}/../..")
  listas_edit(${pkgconfig}/listas.pc "/lib/${triplet}" "/lib")
  listas_edit(${cmake}/listas-config.cmake "/../../../../\"" "/../../../\"")
  # One folder fewer to climb from the file to the prefix.
  set(climb "get_filename_component(_IMPORT_PREFIX \"\${_IMPORT_PREFIX}\" PATH)\n")
  listas_edit(${cmake}/listas-targets.cmake "${climb}${climb}${climb}${climb}"
              "${climb}${climb}${climb}")
  listas_edit(${cmake}/listas-targets.cmake "/lib/${triplet}/" "/lib/")
  file(GLOB configurations ${cmake}/listas-targets-*.cmake)
  foreach(file IN LISTS configurations)
    listas_edit(${file} "/lib/${triplet}/" "/lib/")
  endforeach()
  file(GLOB entries RELATIVE ${multiarch} ${multiarch}/*)
  foreach(entry IN LISTS entries)
    file(RENAME ${multiarch}/${entry} ${lib}/${entry})
  endforeach()
  file(REMOVE_RECURSE ${multiarch})
  return()
endif()
if(NOT CPACK_GENERATOR STREQUAL "DEB")
  return()
endif()

# "## 2.0.0 - 2026-12-23 14:45 UTC" and its "- " items become one Debian
# entry; the time of day, when given, orders releases of the same day.
file(STRINGS ${CPACK_LISTAS_SOURCE_DIR}/CHANGELOG.md lines)
set(debian "")
set(entry "")
foreach(line IN LISTS lines)
  if(line MATCHES
     "^## ([0-9.]+) - ([0-9]+-[0-9]+-[0-9]+)( ([0-9][0-9]:[0-9][0-9]) UTC)?$")
    set(version ${CMAKE_MATCH_1})
    set(time "${CMAKE_MATCH_4}")
    if(time STREQUAL "")
      set(time 00:00)
    endif()
    execute_process(
      COMMAND date -u -R -d "${CMAKE_MATCH_2} ${time} UTC"
      OUTPUT_VARIABLE when OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    string(APPEND debian "${entry}")
    string(APPEND debian "listas (${version}) unstable; urgency=medium\n\n")
    set(entry "\n -- ${CPACK_PACKAGE_CONTACT}  ${when}\n\n")
  elseif(line MATCHES "^- (.*)")
    string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
  elseif(line MATCHES "^  (.*)" AND NOT entry STREQUAL "")
    string(APPEND debian "    ${CMAKE_MATCH_1}\n")
  endif()
endforeach()
string(APPEND debian "${entry}")
string(REGEX REPLACE "\n\n$" "\n" debian "${debian}")

foreach(package IN LISTS CPACK_LISTAS_PACKAGES)
  string(REGEX MATCH "^([a-z]+)=([^:]+)" _ "${package}")
  set(component ${CMAKE_MATCH_1})
  set(name ${CMAKE_MATCH_2})
  set(root ${CPACK_TEMPORARY_DIRECTORY}/${component})
  if(NOT IS_DIRECTORY ${root})
    continue()
  endif()
  file(REMOVE_RECURSE ${root}/usr/share/doc/listas)
  set(doc ${root}/usr/share/doc/${name})
  file(MAKE_DIRECTORY ${doc})
  file(COPY_FILE ${CPACK_LISTAS_SOURCE_DIR}/LICENSE ${doc}/copyright)
  file(WRITE ${doc}/changelog "${debian}")
  execute_process(COMMAND gzip -9nf ${doc}/changelog COMMAND_ERROR_IS_FATAL ANY)
  file(GLOB_RECURSE binaries ${root}/usr/bin/* ${root}/usr/lib/*.so.*.*
       ${root}/usr/lib/*.a)
  foreach(binary IN LISTS binaries)
    if(NOT IS_SYMLINK ${binary})
      execute_process(
        COMMAND ${CPACK_LISTAS_STRIP} --remove-section=.comment
                --remove-section=.note --strip-debug ${binary}
        COMMAND_ERROR_IS_FATAL ANY)
    endif()
  endforeach()
  if(component STREQUAL "demo")
    file(WRITE ${root}/debian/shlibs.local
         "liblistas ${CPACK_PACKAGE_VERSION_MAJOR} ${CPACK_DEBIAN_RUNTIME_PACKAGE_NAME} (>= ${CPACK_PACKAGE_VERSION})\n")
  endif()
endforeach()
