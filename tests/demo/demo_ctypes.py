#!/usr/bin/env python3
"""Runs the demo's script through the shared library from Python, with
ctypes alone: no header, no compiler. What it prints is the demo's
transcript. After each step it also reads both lists back into Python
lists, through the copies of identifiers and of pointers, the walk and
the count, without touching standard output, and ends with status 1 when they hold other ids than the script's,
or when listas_versao() is not the version the library's file is named
after.

usage: demo_ctypes.py LIBRARY    (the path of liblistas.so.2)

The demo's own lines are written with the C library's printf, so that they
go through the same stdio stream as the lists' contents lines, in order.
"""

import ctypes
import os
import sys


# The walks' visitor: int visitar(elem_t *e, void *dados).
VISITOR = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)


def load(path):
    lib = ctypes.CDLL(path)
    handle, integer = ctypes.c_void_p, ctypes.c_int
    handles, integers = ctypes.POINTER(handle), ctypes.POINTER(integer)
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
        "lst_contar": (integer, [handle]),
        "lst_copiar": (integer, [handle, handles, integer]),
        "lst_copiar_ids": (integer, [handle, integers, integer]),
        "lst_percorrer": (handle, [handle, VISITOR, handle]),
        "lstenc_contar": (integer, [handle]),
        "lstenc_copiar": (integer, [handle, handles, integer]),
        "lstenc_copiar_ids": (integer, [handle, integers, integer]),
        "lstenc_percorrer": (handle, [handle, VISITOR, handle]),
        "listas_versao": (ctypes.c_char_p, []),
    }.items():
        function = getattr(lib, name)
        function.restype, function.argtypes = result, parameters
    return lib


def read_back(lib, prefix, lista):
    """The ids of a list, front first, as its copy of identifiers (one call
    of the library for the whole list), its copy of pointers, its walk and
    its count give them: a list of ids when the four agree, else None."""
    count = getattr(lib, prefix + "_contar")(lista)
    copy_ids = getattr(lib, prefix + "_copiar_ids")
    n = copy_ids(lista, None, 0)
    ids = (ctypes.c_int * n)()
    ids = ids[: copy_ids(lista, ids, n)]
    copy = getattr(lib, prefix + "_copiar")
    array = (ctypes.c_void_p * n)()
    copied = [lib.elem_get_id(e) for e in array[: copy(lista, array, n)]]
    walked = []
    visit = VISITOR(lambda e, _: walked.append(lib.elem_get_id(e)) or 0)
    getattr(lib, prefix + "_percorrer")(lista, visit, None)
    agree = ids == copied == walked and count == len(ids)
    return ids if agree else None


def main(argv):
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    lib = load(argv[1])
    # The library's version is the one its file is named after
    # (liblistas.so.2 leads to liblistas.so.X.Y.Z).
    named = os.path.realpath(argv[1]).rsplit(".so.", 1)[-1]
    version = lib.listas_versao().decode()
    if version != named:
        print(f"listas_versao() gives {version!r}, the library's file is "
              f"{named!r}", file=sys.stderr)
        return 1
    libc = ctypes.CDLL(None)
    printf, fflush = libc.printf, libc.fflush
    fflush.argtypes = [ctypes.c_void_p]

    wrong = []

    def expect(prefix, lista, ids):
        got = read_back(lib, prefix, lista)
        if got != ids:
            wrong.append(f"{prefix}: read back {got}, expected {ids}")

    lista = lib.lst_criar()
    for i in range(5):
        lib.lst_inserir(lista, lib.elem_criar(i))
    printf(b"Lista inicial\n")
    lib.lst_imprimir(lista)
    ids = [0, 1, 2, 3, 4]
    expect("lst", lista, ids)
    for id in (3, 1, 2, 0):
        printf(b"Remover o elemento %d\n", ctypes.c_int(id))
        lib.lst_remover(lista, id)
        lib.lst_imprimir(lista)
        ids.remove(id)
        expect("lst", lista, ids)

    lenc = lib.lstenc_criar()
    for id in range(1, 6):
        lib.lstenc_inserir(lenc, lib.elem_criar(id))
    lib.lstenc_imprimir(lenc)
    ids = [5, 4, 3, 2, 1]
    expect("lstenc", lenc, ids)
    while (e := lib.lstenc_remover_primeiro(lenc)) is not None:
        printf(b"Elemento %d removido\n", ctypes.c_int(lib.elem_get_id(e)))
        lib.lstenc_imprimir(lenc)
        ids.pop(0)
        expect("lstenc", lenc, ids)
    # Python's exit does not flush the C library's streams.
    flushed = fflush(None) == 0
    for line in wrong:
        print(line, file=sys.stderr)
    return 0 if flushed and not wrong else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
