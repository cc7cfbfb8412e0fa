# Debian's i386: g++-i686-linux-gnu, run under qemu-i386-static.
set(listas_triplet i686-linux-gnu)
set(listas_processor i686)
set(listas_qemu i386)
set(listas_multiarch i386-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
