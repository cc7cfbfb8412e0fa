// The version of the library, as the build wrote it into its header.
#include "listas/versao.h"

const char *listas_versao() { return LISTAS_VERSAO; }
