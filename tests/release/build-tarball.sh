#!/bin/sh
# The tarball as the package preset makes it, built from the source folder
# it runs in, into tarball/out/: a Release build of the package preset's
# configuration, packed by CPack, dated as the Debian packages are (the
# newest entry of debian/changelog), so that reprotest can build it twice
# and compare.
#
#   build-tarball.sh CMAKE    (from a source folder)
set -eu
cmake=$1
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -S Timestamp)
export SOURCE_DATE_EPOCH
"$cmake" -S . -B tarball -G Ninja -C cmake/package-build.cmake \
  -DCMAKE_BUILD_TYPE=Release -DLISTAS_BUILD_TESTS=OFF \
  -DCMAKE_INSTALL_LIBDIR=lib >/dev/null
"$cmake" --build tarball >/dev/null
cd tarball
cpack -G TGZ -B out >/dev/null
