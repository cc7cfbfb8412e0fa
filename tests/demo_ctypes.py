#!/usr/bin/env python3
"""Runs the demo's script through the shared library from Python, with
ctypes alone: no header, no compiler. What it prints is the demo's
transcript.

usage: demo_ctypes.py LIBRARY    (the path of liblistas.so.2)

The demo's own lines are written with the C library's printf, so that they
go through the same stdio stream as the lists' contents lines, in order.
"""

import ctypes
import sys


def load(path):
    lib = ctypes.CDLL(path)
    handle, integer = ctypes.c_void_p, ctypes.c_int
    # name: (result, parameters); a handle is an opaque pointer.
    for name, (result, parameters) in {
        "elem_criar": (handle, [integer]),
        "elem_get_id": (integer, [handle]),
        "lst_criar": (handle, []),
        "lst_inserir": (None, [handle, handle]),
        "lst_remover": (handle, [handle, integer]),
        "lst_imprimir": (None, [handle]),
        "lstenc_criar": (handle, []),
        "lstenc_inserir": (None, [handle, handle]),
        "lstenc_remover_primeiro": (handle, [handle]),
        "lstenc_imprimir": (None, [handle]),
    }.items():
        function = getattr(lib, name)
        function.restype, function.argtypes = result, parameters
    return lib


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    lib = load(argv[1])
    libc = ctypes.CDLL(None)
    printf, fflush = libc.printf, libc.fflush
    fflush.argtypes = [ctypes.c_void_p]

    lista = lib.lst_criar()
    for i in range(5):
        lib.lst_inserir(lista, lib.elem_criar(i))
    printf(b"Lista inicial\n")
    lib.lst_imprimir(lista)
    for id in (3, 1, 2, 0):
        printf(b"Remover o elemento %d\n", ctypes.c_int(id))
        lib.lst_remover(lista, id)
        lib.lst_imprimir(lista)

    lenc = lib.lstenc_criar()
    for id in range(1, 6):
        lib.lstenc_inserir(lenc, lib.elem_criar(id))
    lib.lstenc_imprimir(lenc)
    while (e := lib.lstenc_remover_primeiro(lenc)) is not None:
        printf(b"Elemento %d removido\n", ctypes.c_int(lib.elem_get_id(e)))
        lib.lstenc_imprimir(lenc)
    # Python's exit does not flush the C library's streams.
    return 0 if fflush(None) == 0 else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
