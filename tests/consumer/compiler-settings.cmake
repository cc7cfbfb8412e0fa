# What the consumer tests know of the tools and of the target, included by
# tests/consumer/CMakeLists.txt: the tools that some ways in need, and the
# package of each; the compilers that build the programs, and what each is
# told of the target (clang its triplet, through a toolchain file of its
# own); and the consumer tests that this build skips, with the reason.

# The tools that some ways in need, each with the Debian package that has it.
macro(tool variable program package)
  find_program(${variable} ${program})
  set(about_${variable} ${program} ${package})
endmacro()
tool(PKG_CONFIG pkg-config pkgconf)
# The tests run pkg-config through a guard, pkg-config-guard.sh.in, that
# refuses to run it where it could read the system's folders, in which an
# installed listas would answer for a broken one: PKG_CONFIG_LIBDIR must
# name the tests' own empty folder, no_pc_libdir, and nothing else. (Not
# empty, which CMake cannot set, where emscripten's platform would set its
# root's folders.)
set(no_pc_libdir ${work}/no-pc-libdir)
file(MAKE_DIRECTORY ${no_pc_libdir})
if(PKG_CONFIG)
  configure_file(
    ${CMAKE_CURRENT_LIST_DIR}/pkg-config-guard.sh.in ${work}/pkg-config @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(PKG_CONFIG ${work}/pkg-config)
endif()
tool(LISTAS_GCC gcc gcc)
tool(LISTAS_CLANG clang clang)
tool(LISTAS_GXX g++ g++)
tool(LISTAS_CLANGXX clang++ clang)
tool(LISTAS_PYTHON python3 python3)
if(CMAKE_CROSSCOMPILING)
  # The target's own compilers: the cross gcc, and clang told the target.
  set(LISTAS_GCC ${CMAKE_C_COMPILER})
  set(LISTAS_GXX ${CMAKE_CXX_COMPILER})
endif()
# What each compiler is told of the target, by its name: clang the
# target's triplet, the cross gcc nothing. A toolchain file that names no
# compiler target has it from the C compiler itself (-dumpmachine). The
# projects that clang builds take a toolchain file of their own, which reads
# the build's and then sets clang and its target: a toolchain file may set
# its compilers whatever the command line says.
set(cxx_compilers LISTAS_GXX LISTAS_CLANGXX)
set(header_compilers LISTAS_GCC LISTAS_CLANG)
if(sanitized)
  # One compiler's sanitizer runtime does not mix with the other's.
  set(LISTAS_BUILD_CC ${CMAKE_C_COMPILER})
  set(about_LISTAS_BUILD_CC cc gcc)
  set(c_compilers LISTAS_BUILD_CC)
else()
  set(c_compilers LISTAS_GCC LISTAS_CLANG)
endif()
set(target_clang "")
set(toolchain_clang++ "")
set(no_clang "")
set(no_clang++ "")
if(CMAKE_CROSSCOMPILING)
  set(triplet ${CMAKE_C_COMPILER_TARGET})
  if(NOT triplet)
    execute_process(
      COMMAND ${CMAKE_C_COMPILER} -dumpmachine OUTPUT_VARIABLE triplet
      OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
  if(triplet MATCHES "^[^ ]+-[^ ]+$")
    set(target_clang --target=${triplet})
    set(clang_toolchain ${work}/clang-toolchain.cmake)
    file(WRITE ${clang_toolchain}
         "include(\"${CMAKE_TOOLCHAIN_FILE}\")\n"
         "set(CMAKE_C_COMPILER \"${LISTAS_CLANG}\")\n"
         "set(CMAKE_CXX_COMPILER \"${LISTAS_CLANGXX}\")\n"
         "set(CMAKE_C_COMPILER_TARGET ${triplet})\n"
         "set(CMAKE_CXX_COMPILER_TARGET ${triplet})\n")
    set(toolchain_clang++ -DCMAKE_TOOLCHAIN_FILE=${clang_toolchain})
  else()
    set(no_clang "${CMAKE_C_COMPILER} -dumpmachine names no target to tell "
                 "clang, which would build for this machine")
    set(no_clang++ ${no_clang})
  endif()
endif()
set(target_clang++ ${target_clang})
# clang before 15 gives the code it makes at link time with LTO the soft
# float ABI on riscv64, which the linker refuses beside Debian's lp64d.
set(riscv64_lto_broken "")
if(target_clang MATCHES "riscv64" AND LISTAS_CLANGXX)
  execute_process(
    COMMAND ${LISTAS_CLANGXX} -dumpversion OUTPUT_VARIABLE clang_version
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(clang_version VERSION_LESS 15)
    set(riscv64_lto_broken
        "clang ${clang_version}'s LTO makes riscv64 code of the soft float "
        "ABI, which does not link with Debian's (lp64d)")
  endif()
endif()
if(WIN32)
  # Debian's clang, told a mingw-w64 target, finds mingw-w64's C headers
  # but neither its C++ headers nor its libraries: the programs take gcc.
  set(no_clang++ "Debian's clang does not find mingw-w64's C++ headers and "
                 "libraries")
elseif(EMSCRIPTEN)
  # emcc and em++ are clang already, with emscripten's headers and
  # libraries, which Debian's own clang does not find.
  set(no_clang "emcc is emscripten's clang, and Debian's own does not find "
               "emscripten's headers and libraries")
  set(no_clang++ ${no_clang})
endif()
if(no_clang)
  set(header_compilers LISTAS_GCC)
  foreach(test IN ITEMS headers.clang.c99 headers.clang.c11)
    listas_skip(consumer.${test} ${no_clang})
  endforeach()
endif()
if(no_clang++)
  set(cxx_compilers LISTAS_GXX)
  set(c_compilers LISTAS_GCC)
  foreach(test IN
          ITEMS headers.clang++.c++17 headers.clang++.c++20
                compilers.clang++.lto-OFF compilers.clang++.lto-ON
                inlined.clang++ static.pkg_config.clang shared.pkg_config.clang)
    listas_skip(consumer.${test} ${no_clang++})
  endforeach()
endif()
