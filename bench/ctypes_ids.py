#!/usr/bin/env python3
"""Reads the identifiers of a linked list of N elements into a Python list
through ctypes, the two ways a Python program can: in one call of
lstenc_copiar_ids into a ctypes int array, then ids[:]; and through
lstenc_copiar into an array of pointers, then one call of elem_get_id per
element. The two run in alternating rounds on one core; it prints each
way's median and minimum, and the ratio of the medians, and fails when the
one call is not at least GOAL times as fast.

usage: ctypes_ids.py LIBRARY [N]    (the path of liblistas.so.2; N 100000)
"""

import ctypes
import os
import statistics
import sys
import time

GOAL = 10
ROUNDS = 15


def load(path):
    lib = ctypes.CDLL(path)
    handle, integer = ctypes.c_void_p, ctypes.c_int
    for name, result, parameters in [
        ("elem_criar", handle, [integer]),
        ("elem_get_id", integer, [handle]),
        ("elem_destruir", None, [handle]),
        ("lstenc_criar", handle, []),
        ("lstenc_inserir", None, [handle, handle]),
        ("lstenc_destruir", None, [handle]),
        ("lstenc_copiar", integer, [handle, ctypes.POINTER(handle), integer]),
        ("lstenc_copiar_ids", integer,
         [handle, ctypes.POINTER(integer), integer]),
    ]:
        function = getattr(lib, name)
        function.restype, function.argtypes = result, parameters
    return lib


def by_ids(lib, lista):
    n = lib.lstenc_copiar_ids(lista, None, 0)
    ids = (ctypes.c_int * n)()
    lib.lstenc_copiar_ids(lista, ids, n)
    return ids[:]


def by_pointers(lib, lista):
    n = lib.lstenc_copiar(lista, None, 0)
    elems = (ctypes.c_void_p * n)()
    lib.lstenc_copiar(lista, elems, n)
    return [lib.elem_get_id(e) for e in elems]


def main(argv):
    if len(argv) not in (2, 3):
        print(__doc__, file=sys.stderr)
        return 2
    n = int(argv[2]) if len(argv) == 3 else 100000
    # One core, the first this process may use.
    os.sched_setaffinity(0, {min(os.sched_getaffinity(0))})
    lib = load(argv[1])
    lista = lib.lstenc_criar()
    made = [lib.elem_criar(i) for i in range(n)]
    for e in made:
        lib.lstenc_inserir(lista, e)
    expected = list(reversed(range(n)))
    times = {by_ids: [], by_pointers: []}
    for _ in range(ROUNDS):
        for way, seconds in times.items():
            start = time.perf_counter()
            ids = way(lib, lista)
            seconds.append(time.perf_counter() - start)
            if ids != expected:
                print(f"{way.__name__} read other identifiers",
                      file=sys.stderr)
                return 1
    lib.lstenc_destruir(lista)
    for e in made:
        lib.elem_destruir(e)
    print(f"{n} identifiers of a linked list, {ROUNDS} alternating rounds:")
    for way, label in ((by_ids, "lstenc_copiar_ids, ids[:]"),
                       (by_pointers, "lstenc_copiar, elem_get_id of each")):
        print(f"  {label:36} median {statistics.median(times[way]) * 1e3:7.2f}"
              f" ms, min {min(times[way]) * 1e3:7.2f} ms")
    ratio = statistics.median(times[by_pointers]) / statistics.median(
        times[by_ids])
    print(f"  the one call is {ratio:.1f} times as fast (the goal: {GOAL})")
    return 0 if ratio >= GOAL else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
