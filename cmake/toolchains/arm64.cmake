# Debian's arm64: g++-aarch64-linux-gnu, run under qemu-aarch64-static.
set(listas_triplet aarch64-linux-gnu)
set(listas_processor aarch64)
set(listas_qemu aarch64)
set(listas_multiarch aarch64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
