# .ci/packages names what each target of cmake/toolchains/ needs, so that a
# new CI machine, which has nothing else, can build and test it: for a
# Debian architecture, its cross compiler (g++-<triplet>), the C library
# and C++ runtime of the architecture (libc6:<arch>, libstdc++6:<arch>),
# which dpkg-shlibdeps reads for the cross-built packages, and qemu-user;
# for Windows, mingw-w64's compiler and wine (wine32, of i386, for 32-bit
# Windows); for WebAssembly, emscripten, node and the browser of the page's
# test. Each is installed for that target: it names none (every
# machine's), the target, or debian for a Debian architecture, which
# .ci/install --for TARGET... reads; a target that a line names is one of
# cmake/toolchains/. And a toolchain file's line of the releases that lack
# its packages is in the words that the scripts read.
#
#   cmake -DSOURCE_DIR=<source> -P check-ci-packages.cmake

cmake_policy(VERSION 3.25)
file(GLOB toolchains ${SOURCE_DIR}/cmake/toolchains/*.cmake)
set(targets debian)
foreach(toolchain IN LISTS toolchains)
  get_filename_component(target ${toolchain} NAME_WE)
  list(APPEND targets ${target})
endforeach()
list(REMOVE_ITEM targets debian-cross)

# listed: the packages; for_<package>: the targets it is installed for.
file(STRINGS ${SOURCE_DIR}/.ci/packages lines REGEX "^[^# ]")
set(listed "")
set(missing "")
foreach(line IN LISTS lines)
  string(REGEX REPLACE "#.*$" "" line "${line}")
  string(REGEX REPLACE "[ \t]+" ";" line "${line}")
  list(REMOVE_ITEM line "")
  list(POP_FRONT line package)
  list(APPEND listed ${package})
  set(for_${package} ${line})
  foreach(target IN LISTS line)
    if(NOT target IN_LIST targets)
      string(APPEND missing "  ${package}: for ${target}, which is not a "
             "target of cmake/toolchains/ nor debian\n")
    endif()
  endforeach()
endforeach()

foreach(toolchain IN LISTS toolchains)
  get_filename_component(target ${toolchain} NAME_WE)
  file(READ ${toolchain} text)
  # The line that names the releases without its packages, which
  # .ci/targets, .ci/install and the CI scripts read by its exact words: a
  # line like it in other words would be read by none of them.
  file(STRINGS ${toolchain} releases_lines REGEX "^#.*[Ww]ithout.*[Pp]ackage")
  foreach(line IN LISTS releases_lines)
    if(NOT
       line
       MATCHES
       "^# Releases without its packages: (bookworm|trixie)( (bookworm|trixie))* \\(.+\\)$"
    )
      string(APPEND missing "  ${target}: '${line}' is not '# Releases "
             "without its packages: <bookworm|trixie>... (why)'\n")
    endif()
  endforeach()
  if(target STREQUAL "debian-cross")
    continue()
  elseif(text MATCHES "include\\([^)]*debian-cross\\.cmake\\)")
    if(NOT text MATCHES "set\\(listas_triplet ([a-z0-9_-]+)\\)")
      string(APPEND missing "  ${target}: no listas_triplet to read\n")
      continue()
    endif()
    set(needs g++-${CMAKE_MATCH_1} libc6:${target} libstdc++6:${target}
              qemu-user-static)
    set(groups debian)
  elseif(text MATCHES "CMAKE_SYSTEM_NAME Windows")
    if(NOT text MATCHES
       "set\\(CMAKE_CXX_COMPILER ([a-z0-9_-]+)-g\\+\\+-posix\\)")
      string(APPEND missing "  ${target}: no mingw-w64 compiler to read\n")
      continue()
    endif()
    set(groups "")
    string(REPLACE "_" "-" triplet ${CMAKE_MATCH_1})
    string(REPLACE "-w64-mingw32" "" cpu ${triplet})
    # wine runs 64-bit programs by wine64, 32-bit ones by wine32, which
    # is i386's.
    if(cpu STREQUAL "x86-64")
      set(needs g++-mingw-w64-${cpu}-posix wine wine64)
    else()
      set(needs g++-mingw-w64-${cpu}-posix wine wine32:i386)
    endif()
  elseif(text MATCHES "include\\([^)]*/Platform/Emscripten\\.cmake\\)")
    # WebAssembly: emscripten's compilers, node to run the programs, and the
    # browser that the page's test drives.
    set(groups "")
    set(needs emscripten nodejs chromium chromium-driver python3-selenium)
  else()
    string(APPEND missing "  ${target}: neither a Debian architecture nor "
           "Windows nor WebAssembly, whose packages this check knows\n")
    continue()
  endif()
  foreach(package IN LISTS needs)
    if(NOT package IN_LIST listed)
      string(APPEND missing "  ${target}: ${package}\n")
      continue()
    endif()
    set(for ${for_${package}})
    list(REMOVE_ITEM for ${target} ${groups})
    if(for AND for STREQUAL for_${package})
      list(JOIN for " " for)
      string(APPEND missing "  ${target}: ${package} is installed for "
             "${for} alone\n")
    endif()
  endforeach()
endforeach()
if(missing)
  message(FATAL_ERROR ".ci/packages, or a toolchain file, lacks what these "
          "targets need:\n" "${missing}")
endif()
