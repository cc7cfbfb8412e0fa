"""Compiles _listas_cffi, the module of cffi's API mode, against the
installed headers and library, with the flags pkg-config gives."""
from cffi import FFI

import roteiro

ffi = FFI()
ffi.cdef(roteiro.DECLARACOES + """
#define LISTAS_VERSAO_MAIOR ...
#define LISTAS_VERSAO_MENOR ...
#define LISTAS_VERSAO_REVISAO ...
int fflush(FILE *stream);
extern "Python" int visitar(elem_t *e, void *dados);
""")
ffi.set_source_pkgconfig("_listas_cffi", ["listas"], """
#include <listas/lista.h>
#include <listas/listaenc.h>
#include <stdio.h>
""")
ffi.compile()
