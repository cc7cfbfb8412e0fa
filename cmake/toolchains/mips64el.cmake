# Debian's mips64el: g++-mips64el-linux-gnuabi64, run under
# qemu-mips64el-static.
# Releases without its packages: trixie (Debian 13 dropped mips64el)
set(listas_triplet mips64el-linux-gnuabi64)
set(listas_processor mips64)
set(listas_qemu mips64el)
set(listas_multiarch mips64el-linux-gnuabi64)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
