/// @file
/// @brief The linked list: element pointers in a chain of nodes.
///
/// @code
/// #include <listas/listaenc.h>
/// @endcode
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
/// The list reads back without printing: lstenc_contar() counts it,
/// lstenc_obter() reads one position, lstenc_buscar_pos() and
/// lstenc_buscar_elem() search it, lstenc_copiar() copies its element
/// pointers into the caller's array and lstenc_copiar_ids() their
/// identifiers, and lstenc_percorrer() hands each element to a function of
/// the caller's. None of them allocates or writes
/// anything. Counts and positions are int: a list of more than INT_MAX
/// elements counts as INT_MAX, and its elements past position INT_MAX have
/// no position, though the walk and lstenc_buscar_elem() reach them.
///
/// Allocation failure: lstenc_criar(), lstenc_inserir() and
/// lstenc_inserir_em_ordem() allocate with new and let std::bad_alloc
/// propagate; when they do, nothing has been allocated and the list is as
/// it was. No other operation allocates. From C, where it cannot be caught,
/// the process ends through std::terminate (SIGABRT), as elemento.h says.
///
/// No operation checks its arguments: a null or destroyed list, or a null
/// element, is the caller's error, but for lstenc_destruir(NULL), which
/// does nothing.
/// @{
#ifndef LISTAS_LISTAENC_H
#define LISTAS_LISTAENC_H

#include "elemento.h"

/// The linked list: an opaque record that points to the first node.
typedef struct lista_enc lista_enc_t;

#ifdef __cplusplus
extern "C" {
#endif

/// @brief Creates an empty linked list.
///
/// The caller owns it and releases it with lstenc_destruir(). O(1).
///
/// @return The new list.
lista_enc_t *lstenc_criar(void);

/// @brief Puts an element at the front of a linked list.
///
/// Puts info at the front, whatever its identifier; the list holds the
/// pointer, the caller still owns the element. O(1).
void lstenc_inserir(lista_enc_t *l, elem_t *info);

/// @brief Appends an element unless its identifier is there.
///
/// Puts info at the back, in insertion order (the list is not sorted),
/// unless an element with the same identifier is already in the list: then
/// changes nothing and writes nothing, and info is not stored and stays the
/// caller's. To know beforehand, test that
/// `lstenc_buscar_elem(l, elem_get_id(info))` is null. A list filled only
/// this way holds each identifier once, in insertion order. O(n).
void lstenc_inserir_em_ordem(lista_enc_t *l, elem_t *info);

/// @brief Removes an element by its identifier.
///
/// Removes the first element whose identifier is id; on a miss (an empty
/// list included) changes nothing. The element is not released: the list
/// no longer holds it. O(n).
///
/// @return The element removed, or null on a miss.
elem_t *lstenc_remover(lista_enc_t *l, int id);

/// @brief Removes a linked list's front element.
///
/// On an empty list changes nothing. The element is not released: the list
/// no longer holds it. O(1).
///
/// @return The element removed, or null when the list is empty.
elem_t *lstenc_remover_primeiro(lista_enc_t *l);

/// @brief Releases a linked list.
///
/// Releases every node and the list, without reading the elements: they
/// stay alive, still their owners' to release, before or after. A null l
/// does nothing, as free(NULL) does. O(n).
void lstenc_destruir(lista_enc_t *l);

/// @brief Prints a linked list's identifiers.
///
/// Writes the identifiers front first as one line to standard output, in
/// the form of lst_imprimir(): `l:[3 2 1 ]`, or `l:[]` for an empty list.
/// O(n).
void lstenc_imprimir(const lista_enc_t *l);

/// @brief Counts a linked list's elements.
///
/// Changes nothing. O(n). Since 2.2.0.
///
/// @return The number of elements in the list, or INT_MAX for a longer
/// one.
int lstenc_contar(const lista_enc_t *l);

/// @brief Reads the element at a position of a linked list.
///
/// Position 0 is the front; the element stays in the list. Changes
/// nothing. O(pos). Since 2.2.0.
///
/// @return The element at position pos, or null when pos is negative or
/// the list is no longer than pos.
elem_t *lstenc_obter(const lista_enc_t *l, int pos);

/// @brief Finds the position of an element by its identifier.
///
/// Looks for the first element, front first, whose identifier is id.
/// Changes nothing. O(n). Since 2.2.0.
///
/// @return Its position, from 0 at the front, or -1 on a miss (an empty
/// list included, and a match only past position INT_MAX).
int lstenc_buscar_pos(const lista_enc_t *l, int id);

/// @brief Finds an element by its identifier.
///
/// Looks for the first element, front first, whose identifier is id; it
/// stays in the list. Changes nothing. O(n). Since 2.2.0.
///
/// @return That element, or null on a miss (an empty list included).
elem_t *lstenc_buscar_elem(const lista_enc_t *l, int id);

/// @brief Copies a linked list's element pointers into an array.
///
/// Copies the list's element pointers, front first, into destino[0],
/// destino[1], ..., at most max of them. Writes nothing when max is 0 or
/// negative, so destino may then be null: `lstenc_copiar(l, NULL, 0)`
/// counts. Copies pointers only; the elements stay in the list. O(n).
/// Since 2.2.0.
///
/// @return What lstenc_contar() returns, the number of elements in the
/// list, which may exceed max, as snprintf() returns the whole length: the
/// copy is whole when the result is at most max.
int lstenc_copiar(const lista_enc_t *l, elem_t **destino, int max);

/// @brief Walks a linked list with a function of the caller's.
///
/// Calls visitar(e, dados) on each element e, front first, until a call
/// returns non-zero. So it walks the whole list, or finds the first element
/// that meets any condition. visitar may release the element it is given
/// (then the pointer returned for it must not be read), so that releasing
/// every element is one walk before lstenc_destruir(), once the caller
/// knows no element is stored twice (the walk would hand it over twice); it
/// must not change the list it walks. A visitor written in C++ may throw:
/// the exception leaves lstenc_percorrer() for its caller, and the list is
/// as it was. O(n). Since 2.2.0.
///
/// @return The element for which visitar returned non-zero, or null when
/// no call did (an empty list included).
elem_t *lstenc_percorrer(const lista_enc_t *l,
                         int (*visitar)(elem_t *e, void *dados), void *dados);

/// @brief Copies a linked list's identifiers into an array.
///
/// Copies the identifiers of the list's elements, front first, into
/// ids[0], ids[1], ..., at most max of them. Writes nothing when max is 0
/// or negative, so ids may then be null. Each identifier is elem_get_id()
/// of its element: the contents of the list in one call, as a program in
/// another language reads them. O(n). Since 2.3.0.
///
/// @return What lstenc_contar() returns, the number of elements in the
/// list, which may exceed max, as lstenc_copiar() returns it: the copy is
/// whole when the result is at most max.
int lstenc_copiar_ids(const lista_enc_t *l, int *ids, int max);

#ifdef __cplusplus
}
#endif

#endif
/// @}
