# Debian's s390x: g++-s390x-linux-gnu, run under qemu-s390x-static.
set(listas_triplet s390x-linux-gnu)
set(listas_processor s390x)
set(listas_qemu s390x)
set(listas_multiarch s390x-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
