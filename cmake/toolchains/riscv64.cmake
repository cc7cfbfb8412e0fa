# Debian's riscv64: g++-riscv64-linux-gnu, run under qemu-riscv64-static.
# Releases without its packages: bookworm (Debian 12 has no riscv64)
set(listas_triplet riscv64-linux-gnu)
set(listas_processor riscv64)
set(listas_qemu riscv64)
set(listas_multiarch riscv64-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
