"""The clients' common script through cffi's ABI mode: no compiler, no
headers; the shared library is loaded by its name, as the loader finds it."""
import sys

from cffi import FFI

import roteiro

ffi = FFI()
ffi.cdef(roteiro.DECLARACOES + "int fflush(void *stream);")
lib, libc = ffi.dlopen("liblistas.so.2"), ffi.dlopen(None)
visitor = ffi.callback("int(elem_t *, void *)",
                       lambda e, dados: roteiro.visitar(lib, e))
sys.exit(0 if roteiro.correr(ffi, lib, visitor, libc.fflush, None) else 1)
