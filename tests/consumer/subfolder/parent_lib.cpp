// A function of the parent project's own library, built on listas.
#include <listas/lista.h>

int parent_count(const lista_t *l, int id) { return lst_buscar(l, id) + 1; }
