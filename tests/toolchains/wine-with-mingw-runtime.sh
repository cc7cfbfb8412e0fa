#!/bin/sh
# wine, as a user wraps it to run programs that a build without -static
# links to mingw-w64's runtime DLLs (libstdc++, libgcc, winpthread): the
# compiler's folders of them in WINEPATH, after those it already names.
compiler=${LISTAS_MINGW_CXX:-x86_64-w64-mingw32-g++-posix}
folders=
for dll in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
  file=$("$compiler" -print-file-name="$dll")
  case $file in /*) folders="${folders:+$folders;}${file%/*}" ;; esac
done
WINEPATH="${WINEPATH:+$WINEPATH;}$folders" exec wine "$@"
