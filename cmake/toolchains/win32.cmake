# 32-bit Windows: mingw-w64's g++ (g++-mingw-w64-i686-posix, whose C++
# runtime has std::mutex, which GoogleTest needs), its programs run under
# wine (wine32), which is told to keep its own diagnostics to itself.

set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR X86)
if(NOT CMAKE_C_COMPILER)
  set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
endif()
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
endif()
set(CMAKE_C_COMPILER_TARGET i686-w64-mingw32)
set(CMAKE_CXX_COMPILER_TARGET i686-w64-mingw32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
# Programs carry libstdc++, as a Windows machine has none of mingw's DLLs;
# but they take libgcc as a DLL, libgcc_s_dw2-1.dll, as mingw-w64 links
# programs by default: 32-bit code unwinds by DWARF-2 tables, which each
# copy of libgcc keeps for itself, so an exception crosses liblistas.dll
# only where the program and the DLL share one (the DLL's install puts it,
# and winpthread's DLL, beside liblistas.dll).
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static-libstdc++ -shared-libgcc")
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEDEBUG=-all wine)
