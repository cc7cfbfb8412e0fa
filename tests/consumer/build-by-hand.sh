#!/bin/sh
# A program built by hand, as a user builds it from the README: the shell
# runs the compile line in by-hand/ of the working folder, expanding its
# $(pkg-config ...) as a user's shell does, with the compiler told to list
# the headers it reads (-H) and the linker the files it takes
# (-Wl,--trace); the loader's list of what the program loads is added (not
# on Windows, which has none). check-from-prefix.cmake then holds every
# listas among them to the prefix under test, and the program runs: its
# output is the test's. A failure says where and what ran, and shows what
# the compiler, the linker and the loader wrote.
#
#   build-by-hand.sh PROGRAM PREFIX LINE CMAKE CHECK LIST_LOADED [EMULATOR...]
#
# PROGRAM is the file to make, PREFIX the install under test, LINE the
# compile line without its -o, CMAKE the cmake that runs CHECK
# (check-from-prefix.cmake), LIST_LOADED yes or no; the emulator's words,
# if any, run the program.
set -u
program=$1 prefix=$2 line=$3 cmake=$4 check=$5 list_loaded=$6
shift 6
mkdir -p by-hand && cd by-hand || exit 1
trace=$program.trace
: >"$trace"

fail() {
  {
    printf 'built by hand in %s; failed: %s\n' "$PWD" "$1"
    printf 'the compile line, as given:\n  %s -H -Wl,--trace -o %s\n' "$line" "$program"
    printf 'and as the shell expanded it:\n  %s\n' "$(eval "printf '%s ' $line" 2>&1)"
    printf 'what the compiler, the linker and the loader wrote, but for the\n'
    printf 'lists of the files they read (%s has them whole):\n' "$PWD/$trace"
    grep -v -e '^\.\+ ' -e '^[^ :]*$' -e '^Multiple include guards' "$trace"
  } >&2
  exit 1
}

eval "$line -H -Wl,--trace -o \"\$program\"" >>"$trace" 2>&1 ||
  fail "the compile line ended with status $?"
if [ "$list_loaded" = yes ]; then
  LD_TRACE_LOADED_OBJECTS=1 "$@" "./$program" >>"$trace" 2>&1 ||
    fail "the loader's list of what ./$program loads ended with status $?"
fi
"$cmake" -DTRACE="$trace" -DROOT="$prefix" -P "$check" >&2 ||
  fail "$check found a listas from outside $prefix"
exec "$@" "./$program"
