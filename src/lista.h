/// @file
/// @brief The sequential list: element pointers in one array of ten slots.
///
/// @code
/// #include <listas/lista.h>
/// @endcode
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
/// The list reads back without printing: lst_contar() counts it,
/// lst_obter() reads one position, lst_copiar() copies its element
/// pointers into the caller's array and lst_copiar_ids() their
/// identifiers, and lst_percorrer() hands each element to a function of
/// the caller's. None of them allocates or
/// writes anything.
///
/// Allocation failure: lst_criar() allocates with new and lets
/// std::bad_alloc propagate; when it does, nothing has been allocated. No
/// other operation allocates. From C, where it cannot be caught, the
/// process ends through std::terminate (SIGABRT), as elemento.h says.
///
/// No operation checks its arguments: a null or destroyed list, or a null
/// element, is the caller's error, but for lst_destruir(NULL), which does
/// nothing.
/// @{
#ifndef LISTAS_LISTA_H
#define LISTAS_LISTA_H

#include "elemento.h"

/// @brief The number of slots of every sequential list.
///
/// lst_inserir() refuses an element when lst_contar() has reached it.
/// Since 2.2.0.
#define LST_CAPACIDADE 10

/// The sequential list: an opaque record that holds its count and its
/// slots.
typedef struct lista lista_t;

#ifdef __cplusplus
extern "C" {
#endif

/// @brief Creates an empty sequential list.
///
/// Creates an empty list with room for LST_CAPACIDADE (ten) elements. The
/// caller owns it and releases it with lst_destruir(). O(1).
///
/// @return The new list.
lista_t *lst_criar(void);

/// @brief Appends an element to a sequential list.
///
/// Appends info at the back; the list holds the pointer, the caller still
/// owns the element. On a full list (ten elements) writes the line
/// `Nao ha mais espaco para insercao` to standard output and changes
/// nothing, without telling the caller otherwise: the element stays the
/// caller's. To know beforehand, test `lst_contar(l) < LST_CAPACIDADE`.
/// O(1).
void lst_inserir(lista_t *l, elem_t *info);

/// @brief Finds the position of an element by its identifier.
///
/// Looks for the first element, front first, whose identifier is id.
/// Changes nothing. O(n).
///
/// @return Its position, from 0 at the front, or -1 on a miss (an empty
/// list included).
int lst_buscar(const lista_t *l, int id);

/// @brief Finds an element by its identifier.
///
/// Looks for the first element, front first, whose identifier is id; it
/// stays in the list. Changes nothing. O(n).
///
/// @return That element, or null on a miss (an empty list included).
elem_t *lst_buscar_elem(const lista_t *l, int id);

/// @brief Removes an element by its identifier.
///
/// Removes the first element whose identifier is id; the elements after it
/// move one position forward, keeping their order. On a miss (an empty
/// list included) changes nothing. The element is not released: the list
/// no longer holds it. O(n).
///
/// @return The element removed, or null on a miss.
elem_t *lst_remover(lista_t *l, int id);

/// @brief Releases a sequential list.
///
/// Releases the list and its slot array, without reading the elements: they
/// stay alive, still their owners' to release, before or after. A null l
/// does nothing, as free(NULL) does. O(1).
void lst_destruir(lista_t *l);

/// @brief Prints a sequential list's identifiers.
///
/// Writes the identifiers front first as one line to standard output.
/// The line is `l:[`, then each identifier in decimal followed by one
/// space, then `]` and a newline: `l:[0 1 2 ]`, or `l:[]` for an empty
/// list. O(n).
void lst_imprimir(const lista_t *l);

/// @brief Counts a sequential list's elements.
///
/// Changes nothing. O(1). Since 2.2.0.
///
/// @return The number of elements in the list, from 0 to LST_CAPACIDADE.
int lst_contar(const lista_t *l);

/// @brief Reads the element at a position of a sequential list.
///
/// The element stays in the list. Changes nothing. O(1). Since 2.2.0.
///
/// @return The element at position pos, or null when pos is outside the
/// positions 0 to lst_contar(l) - 1 (a negative pos included).
elem_t *lst_obter(const lista_t *l, int pos);

/// @brief Copies a sequential list's element pointers into an array.
///
/// Copies the list's element pointers, front first, into destino[0],
/// destino[1], ..., at most max of them. Writes nothing when max is 0 or
/// negative, so destino may then be null: `lst_copiar(l, NULL, 0)` counts.
/// Copies pointers only; the elements stay in the list. O(n).
/// Since 2.2.0.
///
/// @return The number of elements in the list, which may exceed max, as
/// snprintf() returns the whole length: the copy is whole when the result
/// is at most max.
int lst_copiar(const lista_t *l, elem_t **destino, int max);

/// @brief Walks a sequential list with a function of the caller's.
///
/// Calls visitar(e, dados) on each element e, front first, until a call
/// returns non-zero. So it walks the whole list, or finds the first element
/// that meets any condition. visitar may release the element it is given
/// (then the pointer returned for it must not be read), so that releasing
/// every element is one walk before lst_destruir(), once the caller knows
/// no element is stored twice (the walk would hand it over twice); it must
/// not change the list it walks. A visitor written in C++ may throw: the
/// exception leaves lst_percorrer() for its caller, and the list is as it
/// was. O(n). Since 2.2.0.
///
/// @return The element for which visitar returned non-zero, or null when
/// no call did (an empty list included).
elem_t *lst_percorrer(const lista_t *l, int (*visitar)(elem_t *e, void *dados),
                      void *dados);

/// @brief Copies a sequential list's identifiers into an array.
///
/// Copies the identifiers of the list's elements, front first, into
/// ids[0], ids[1], ..., at most max of them. Writes nothing when max is 0
/// or negative, so ids may then be null. Each identifier is elem_get_id()
/// of its element: the contents of the list in one call, as a program in
/// another language reads them. O(n). Since 2.3.0.
///
/// @return The number of elements in the list, which may exceed max, as
/// lst_copiar() returns it: the copy is whole when the result is at most
/// max.
int lst_copiar_ids(const lista_t *l, int *ids, int max);

#ifdef __cplusplus
}
#endif

#endif
/// @}
