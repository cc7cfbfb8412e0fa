/// @file
/// @brief The sequential list: element pointers in one array of ten slots.
///
/// @defgroup lista the sequential list, of ten slots in insertion order
/// @ingroup listas
///
/// @details
/// The list owns its record and its slot array, never the elements: it
/// stores the caller's pointers, and neither lst_remover() nor
/// lst_destruir() releases an element. Positions count from 0 at the front.
/// Identifiers are compared with elem_get_id(); the same identifier, or the
/// same element, may be stored more than once, and searches find the one
/// nearest the front.
///
/// Allocation failure: lst_criar() allocates with new and lets
/// std::bad_alloc propagate; when it does, nothing has been allocated. No
/// other operation allocates. From C, where it cannot be caught, the
/// process ends through std::terminate (SIGABRT), as elemento.h says.
///
/// No operation checks its arguments: a null or destroyed list, or a null
/// element, is the caller's error.
/// @{
#ifndef LISTAS_LISTA_H
#define LISTAS_LISTA_H

#include "elemento.h"

/// The sequential list: an opaque record that holds its count and its
/// slots.
typedef struct lista lista_t;

#ifdef __cplusplus
extern "C" {
#endif

/// Creates an empty list with room for ten elements and returns it. The
/// caller owns it and releases it with lst_destruir(). O(1).
lista_t *lst_criar(void);

/// Appends info at the back; the list holds the pointer, the caller still
/// owns the element. On a full list (ten elements) writes the line
/// `Nao ha mais espaco para insercao` to standard output and changes
/// nothing, without telling the caller otherwise. O(1).
void lst_inserir(lista_t *l, elem_t *info);

/// Returns the position of the first element whose identifier is id, or
/// -1 on a miss (an empty list included). Changes nothing. O(n).
int lst_buscar(const lista_t *l, int id);

/// Returns the first element whose identifier is id, which stays in the
/// list, or null on a miss (an empty list included). O(n).
elem_t *lst_buscar_elem(const lista_t *l, int id);

/// Removes the first element whose identifier is id and returns it; the
/// elements after it move one position forward, keeping their order. On a
/// miss (an empty list included) returns null and changes nothing. The
/// element is not released: the list no longer holds it. O(n).
elem_t *lst_remover(lista_t *l, int id);

/// Releases the list and its slot array. The elements it held stay alive
/// and are still their owners' to release. O(1).
void lst_destruir(lista_t *l);

/// Writes the identifiers front first as one line to standard output.
/// The line is `l:[`, then each identifier in decimal followed by one
/// space, then `]` and a newline: `l:[0 1 2 ]`, or `l:[]` for an empty
/// list. O(n).
void lst_imprimir(const lista_t *l);

#ifdef __cplusplus
}
#endif

#endif
/// @}
