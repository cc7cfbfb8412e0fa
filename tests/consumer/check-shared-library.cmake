# The installed shared library: liblistas.so.<version> with its two links
# and no archive beside it, SONAME liblistas.so.<major>, and exported at a
# version node each, the functions that the installed headers declare, and
# nothing else. What the headers declare is what gcc -aux-info reports of
# them; what the library exports is what nm -D reports.
#
# On Windows (BINDIR given): bin/liblistas.dll, its import library
# lib/liblistas.dll.a and no archive, exporting exactly what the headers
# declare (objdump -p's table of names), and importing from the system's
# own DLLs alone: the C++ runtime is inside it.
#
#   cmake -DLIBDIR=<installed lib folder> -DINCLUDEDIR=<installed include>
#         -DVERSION=<version> -DREADELF=<readelf> -DNM=<nm> -DGCC=<gcc>
#         [-DBINDIR=<installed bin folder> -DOBJDUMP=<objdump>]
#         -DWORK=<scratch folder> -P check-shared-library.cmake

cmake_policy(VERSION 3.25)
string(REGEX MATCH "^[0-9]+" major "${VERSION}")
if(EXISTS ${LIBDIR}/liblistas.a)
  message(FATAL_ERROR "a shared build installed an archive too")
endif()
if(BINDIR)
  set(library ${BINDIR}/liblistas.dll)
  foreach(file IN ITEMS ${library} ${LIBDIR}/liblistas.dll.a)
    if(NOT EXISTS ${file})
      message(FATAL_ERROR "no ${file}")
    endif()
  endforeach()
  # It, and each DLL installed beside it, imports from Windows's own DLLs
  # and from those beside it alone.
  file(GLOB beside ${BINDIR}/*.dll)
  set(foreign "")
  foreach(module IN LISTS beside)
    execute_process(COMMAND ${OBJDUMP} -p ${module}
                    OUTPUT_VARIABLE pe COMMAND_ERROR_IS_FATAL ANY)
    string(REGEX MATCHALL "DLL Name: [^\n]+" imports "${pe}")
    string(REGEX REPLACE "DLL Name: " "" imports "${imports}")
    foreach(dll IN LISTS imports)
      string(TOLOWER "${dll}" name)
      if(NOT EXISTS ${BINDIR}/${dll}
         AND NOT
             name
             MATCHES
             "^(kernel32|msvcrt|advapi32|user32|shell32|ucrtbase|api-ms-win-[a-z0-9-]+)\\.dll$"
      )
        get_filename_component(importer ${module} NAME)
        list(APPEND foreign "${dll} (of ${importer})")
      endif()
    endforeach()
  endforeach()
  if(foreign)
    message(FATAL_ERROR "${library} needs DLLs that Windows lacks and that "
            "are not installed beside it: ${foreign}")
  endif()
  execute_process(COMMAND ${OBJDUMP} -p ${library}
                  OUTPUT_VARIABLE pe COMMAND_ERROR_IS_FATAL ANY)
else()
  set(library ${LIBDIR}/liblistas.so.${VERSION})
  if(NOT EXISTS ${library})
    message(FATAL_ERROR "no ${library}")
  endif()
  foreach(link IN ITEMS liblistas.so.${major} liblistas.so)
    if(NOT IS_SYMLINK ${LIBDIR}/${link})
      message(FATAL_ERROR "${LIBDIR}/${link} is not a symbolic link")
    endif()
  endforeach()

  execute_process(COMMAND ${READELF} -d ${library}
                  OUTPUT_VARIABLE dynamic COMMAND_ERROR_IS_FATAL ANY)
  if(NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[liblistas\\.so\\.${major}\\]")
    message(FATAL_ERROR "SONAME is not liblistas.so.${major}:\n${dynamic}")
  endif()
endif()

# What the headers declare.
file(MAKE_DIRECTORY ${WORK})
file(GLOB headers RELATIVE ${INCLUDEDIR} ${INCLUDEDIR}/listas/*.h)
set(source "")
foreach(header IN LISTS headers)
  string(APPEND source "#include <${header}>\n")
endforeach()
file(WRITE ${WORK}/headers.c "${source}")
execute_process(
  COMMAND ${GCC} -std=c99 -I${INCLUDEDIR} -aux-info ${WORK}/declared.txt
          -fsyntax-only ${WORK}/headers.c COMMAND_ERROR_IS_FATAL ANY)
file(STRINGS ${WORK}/declared.txt lines)
set(declared)
foreach(line IN LISTS lines)
  # The name before the first parenthesis: a parameter may be a pointer to
  # a function, int (*) (elem_t *, void *).
  if(line MATCHES "^/\\* ([^:]+):[0-9]+:[A-Z]+ \\*/ [^(]* \\**([a-z_0-9]+) \\(")
    set(name ${CMAKE_MATCH_2})
    cmake_path(GET CMAKE_MATCH_1 PARENT_PATH folder)
    if(folder STREQUAL "${INCLUDEDIR}/listas")
      list(APPEND declared ${name})
    endif()
  endif()
endforeach()
list(SORT declared)

# What the library exports: names at a node of their own, for the nodes
# themselves are absolute symbols ("A LISTAS_2"); or a DLL's table of names
# (Windows has no versions of symbols).
set(exported)
set(unversioned)
if(BINDIR)
  # binutils 2.40 lists "[   n] name", 2.44 "[   n] +base[ n+1]  hint name"
  # under a line of headings: the name is each line's last word (brackets
  # are kept out of CMake lists).
  set(heading
      "\\[Ordinal/Name Pointer\\] Table[^\n]*\n([ \t]+Ordinal[^\n]*\n)?")
  string(REGEX MATCH "${heading}(([ \t]+\\[[^\n]*\n)*)" table "${pe}")
  string(REGEX REPLACE "[ \t]+\\[ *[0-9]+\\][^\n]* ([a-z_0-9]+)\n" "\\1;"
                       exported "${CMAKE_MATCH_2}")
else()
  execute_process(COMMAND ${NM} -D --defined-only ${library}
                  OUTPUT_VARIABLE lines COMMAND_ERROR_IS_FATAL ANY)
  string(REPLACE "\n" ";" lines "${lines}")
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-f]+ A ")
      continue()
    elseif(line MATCHES "^[0-9a-f]+ . ([^@]+)@@LISTAS_[0-9A-Z_.]+$")
      list(APPEND exported ${CMAKE_MATCH_1})
    elseif(line MATCHES "^[0-9a-f]+ . (.+)$")
      list(APPEND unversioned ${CMAKE_MATCH_1})
    endif()
  endforeach()
endif()
list(SORT exported)

set(not_exported ${declared})
list(REMOVE_ITEM not_exported ${exported})
set(not_declared ${exported})
list(REMOVE_ITEM not_declared ${declared})
if(NOT declared OR not_exported OR not_declared OR unversioned)
  string(REPLACE ";" " " declared "${declared}")
  message(
    FATAL_ERROR "the headers declare: ${declared}\n"
    "declared, not exported at a node of src/listas.map: ${not_exported}\n"
    "exported at a node, not declared: ${not_declared}\n"
    "exported at no node: ${unversioned}")
endif()
