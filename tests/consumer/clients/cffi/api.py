"""The clients' common script through cffi's API mode: the module that
construir.py compiled, whose constants come from the headers."""
import sys

from _listas_cffi import ffi, lib

import roteiro


@ffi.def_extern()
def visitar(e, dados):
    return roteiro.visitar(lib, e)


headers = (f"{lib.LISTAS_VERSAO_MAIOR}.{lib.LISTAS_VERSAO_MENOR}."
           f"{lib.LISTAS_VERSAO_REVISAO}")
sys.exit(0 if roteiro.correr(ffi, lib, lib.visitar, lib.fflush, headers) else 1)
