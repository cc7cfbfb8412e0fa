# Debian's armel (ARM EABI, soft float): g++-arm-linux-gnueabi, run under
# qemu-arm-static.
set(listas_triplet arm-linux-gnueabi)
set(listas_processor armv5tel)
set(listas_qemu arm)
set(listas_multiarch arm-linux-gnueabi)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
