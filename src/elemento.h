// elemento: the element, a heap record identified by one integer.
//
// Clients hold elem_t pointers only; the record's field is private to
// elemento.cpp, so an element can be made by elem_criar alone and read by
// elem_get_id alone.
//
// Allocation failure: elem_criar allocates with new and lets std::bad_alloc
// propagate; when it does, nothing has been allocated.
#ifndef LISTAS_ELEMENTO_H
#define LISTAS_ELEMENTO_H

typedef struct elem elem_t;

// Creates an element with identifier id (any value, 0 and negatives
// included; nothing keeps identifiers unique). The caller owns the element
// and releases it with elem_destruir. O(1).
elem_t *elem_criar(int id);

// Releases e. A list that still holds e must not be read afterwards. O(1).
void elem_destruir(elem_t *e);

// Returns the identifier e was created with. O(1).
int elem_get_id(const elem_t *e);

#endif
