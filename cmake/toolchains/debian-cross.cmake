# A Linux target of Debian's cross compilers (g++-<triplet>), whose programs
# run under qemu-user (qemu-user-static) without binfmt_misc: CMake, CTest
# and the test scripts start each of them through the emulator. Included by
# the file of each Debian architecture, which sets listas_triplet (the
# compilers' prefix), listas_processor, listas_qemu and listas_multiarch
# (Debian's folder of the architecture's libraries, lib/<multiarch>) first.

set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${listas_processor})
# The cross gcc, unless a compiler is given (-DCMAKE_CXX_COMPILER=clang++):
# clang is told the target, and takes the cross gcc's libraries.
if(NOT CMAKE_C_COMPILER)
  set(CMAKE_C_COMPILER ${listas_triplet}-gcc)
endif()
if(NOT CMAKE_CXX_COMPILER)
  set(CMAKE_CXX_COMPILER ${listas_triplet}-g++)
endif()
set(CMAKE_C_COMPILER_TARGET ${listas_triplet})
set(CMAKE_CXX_COMPILER_TARGET ${listas_triplet})
# The target's C library and C++ runtime are those of the cross compiler,
# in /usr/<triplet>, which QEMU_LD_PREFIX makes the programs' root (not
# qemu's -L: cmake -P takes that argument for itself, even after --), and
# LD_LIBRARY_PATH the loader's first folder: a machine with the
# architecture's own libc6 (multiarch, lib/<multiarch>) would otherwise
# give that C library to the cross compiler's loader, which aborts.
set(CMAKE_FIND_ROOT_PATH /usr/${listas_triplet})
# A prefix's libraries, as Debian installs them, are in lib/<multiarch>,
# where find_package and pkg_check_modules then look.
set(CMAKE_LIBRARY_ARCHITECTURE ${listas_multiarch})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_CROSSCOMPILING_EMULATOR
    env QEMU_LD_PREFIX=/usr/${listas_triplet}
    LD_LIBRARY_PATH=/usr/${listas_triplet}/lib qemu-${listas_qemu}-static)
