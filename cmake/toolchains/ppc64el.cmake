# Debian's ppc64el: g++-powerpc64le-linux-gnu, run under qemu-ppc64le-static.
set(listas_triplet powerpc64le-linux-gnu)
set(listas_processor ppc64le)
set(listas_qemu ppc64le)
set(listas_multiarch powerpc64le-linux-gnu)
include(${CMAKE_CURRENT_LIST_DIR}/debian-cross.cmake)
