#!/bin/sh
# The build installed to a prefix of its own under umask 027, as root often
# has it; then every folder of the install that is not rwxr-xr-x and every
# file that is neither rw-r--r-- nor rwxr-xr-x is listed: the test expects
# no line.
#
#   install-under-umask.sh CMAKE BUILD PREFIX
set -eu
cmake=$1 build=$2 prefix=$3
rm -rf "$prefix"
umask 027
"$cmake" --install "$build" --prefix "$prefix" >&2
find "$prefix" -mindepth 1 \( -type d ! -perm 755 \) -o \( -type f ! -perm 644 ! -perm 755 \)
