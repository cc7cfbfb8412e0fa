/*
 * Boxes an int in a heap record behind an opaque pointer.
 */
#include "elemento.h"

struct elem {
  int id;
};

elem_t *elem_criar(int id) { return new elem{id}; }

// delete itself ignores null, hence no test.
void elem_destruir(elem_t *e) { delete e; }

int elem_get_id(const elem_t *e) { return e->id; }
