/// @file
/// @brief The linked list: element pointers in a chain of nodes.
///
/// @defgroup listaenc the singly linked list, without a capacity limit
/// @ingroup listas
///
/// @details
/// The list owns its record and its nodes, never the elements: neither
/// removal nor lstenc_destruir() releases an element. It keeps no count and
/// no pointer to its last node, so whatever reaches the back walks the
/// chain. Identifiers are compared with elem_get_id(); searches find the
/// element nearest the front.
///
/// Allocation failure: lstenc_criar(), lstenc_inserir() and
/// lstenc_inserir_em_ordem() allocate with new and let std::bad_alloc
/// propagate; when they do, nothing has been allocated and the list is as
/// it was. No other operation allocates. From C, where it cannot be caught,
/// the process ends through std::terminate (SIGABRT), as elemento.h says.
///
/// No operation checks its arguments: a null or destroyed list, or a null
/// element, is the caller's error.
/// @{
#ifndef LISTAS_LISTAENC_H
#define LISTAS_LISTAENC_H

#include "elemento.h"

/// The linked list: an opaque record that points to the first node.
typedef struct lista_enc lista_enc_t;

#ifdef __cplusplus
extern "C" {
#endif

/// Creates an empty list and returns it. The caller owns it and releases
/// it with lstenc_destruir(). O(1).
lista_enc_t *lstenc_criar(void);

/// Puts info at the front, whatever its identifier; the list holds the
/// pointer, the caller still owns the element. O(1).
void lstenc_inserir(lista_enc_t *l, elem_t *info);

/// Puts info at the back, unless an element with the same identifier is
/// already in the list: then changes nothing and writes nothing, and info
/// is not stored. A list filled only this way holds each identifier once,
/// in insertion order. O(n).
void lstenc_inserir_em_ordem(lista_enc_t *l, elem_t *info);

/// Removes the first element whose identifier is id and returns it; on a
/// miss (an empty list included) returns null and changes nothing. The
/// element is not released: the list no longer holds it. O(n).
elem_t *lstenc_remover(lista_enc_t *l, int id);

/// Removes the front element and returns it, or returns null when the list
/// is empty. The element is not released. O(1).
elem_t *lstenc_remover_primeiro(lista_enc_t *l);

/// Releases every node and the list. The elements it held stay alive and
/// are still their owners' to release. O(n).
void lstenc_destruir(lista_enc_t *l);

/// Writes the identifiers front first as one line to standard output, in
/// the form of lst_imprimir(): `l:[3 2 1 ]`, or `l:[]` for an empty list.
/// O(n).
void lstenc_imprimir(const lista_enc_t *l);

#ifdef __cplusplus
}
#endif

#endif
/// @}
