# Debian's armhf: g++-arm-linux-gnueabihf, run under qemu-arm-static.
set(listas_triplet arm-linux-gnueabihf)
set(listas_processor armv7l)
set(listas_qemu arm)
set(listas_multiarch arm-linux-gnueabihf)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
