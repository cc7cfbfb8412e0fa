#include <listas/lista.h>
#include <listas/listaenc.h>
