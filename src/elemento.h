/// @file
/// @brief The element, a heap record identified by one integer.
///
/// @code
/// #include <listas/elemento.h>
/// @endcode
///
/// @defgroup elemento the element, a heap record identified by one integer
/// @ingroup listas
///
/// @details
/// Clients hold elem_t pointers only: the record's field is private to
/// elemento.cpp, so an element is made by elem_criar() alone and read by
/// elem_get_id() alone. Any identifier is valid, 0 and negatives included,
/// and nothing keeps identifiers unique.
///
/// Allocation failure: elem_criar() allocates with new and lets
/// std::bad_alloc propagate; when it does, nothing has been allocated. A C
/// caller cannot catch it: the exception finds no handler, so the process
/// ends through std::terminate, which aborts it (SIGABRT, status 134 in a
/// shell) before any frame is unwound and without flushing stdio, so that
/// output still buffered is lost. With GNU libstdc++, standard error then
/// reads ``terminate called after throwing an instance of 'std::bad_alloc'``
/// and `what():  std::bad_alloc`; with ``'St9bad_alloc'``, the type's mangled
/// name, in the first line when the heap cannot hold even the demangled
/// one; or `terminate called without an active exception` alone when it
/// cannot hold the exception either, as when every allocation has failed
/// since the program started. On Windows, with mingw-w64's libstdc++ (as
/// measured under wine), the report is the same, its lines ending in CRLF,
/// and the status is 3, abort()'s there; output still buffered was
/// written.
///
/// No operation checks its argument: a null or released element is the
/// caller's error, but for elem_destruir(NULL), which does nothing.
/// @{
#ifndef LISTAS_ELEMENTO_H
#define LISTAS_ELEMENTO_H

// The version, in every header that includes this one (the build writes
// versao.h into the include folder, beside the others).
#include <listas/versao.h>

/// The element: an opaque record that holds one identifier.
typedef struct elem elem_t;

#ifdef __cplusplus
extern "C" {
#endif

/// @brief Creates an element.
///
/// Creates an element with identifier id. The caller owns it and releases
/// it with elem_destruir(); lists that store it never do. O(1).
///
/// @return The new element.
elem_t *elem_criar(int id);

/// @brief Releases an element.
///
/// Releases e. No list may still hold it: a list that did would be left
/// with a dangling pointer. A null e does nothing, as free(NULL) does.
/// O(1).
void elem_destruir(elem_t *e);

/// @brief Reads an element's identifier.
///
/// Changes nothing. O(1).
///
/// @return The identifier e was created with.
int elem_get_id(const elem_t *e);

#ifdef __cplusplus
}
#endif

#endif
/// @}
