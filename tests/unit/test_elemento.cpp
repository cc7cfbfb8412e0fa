/*
 * Checks that a record gives back the identifier it was created with, extremes included, and that
 * the destroy functions accept null.
 */
#include <listas/elemento.h>
#include <listas/lista.h>
#include <listas/listaenc.h>

#include <climits>

#include <gtest/gtest.h>

TEST(Elemento, KeepsItsIdentifier) {
  for (int id : {0, 5, -7, INT_MIN, INT_MAX}) {
    elem_t *e = elem_criar(id);
    EXPECT_EQ(elem_get_id(e), id);
    elem_destruir(e);
  }
}

TEST(Elemento, SameIdentifierMakesDistinctRecords) {
  elem_t *a = elem_criar(3);
  elem_t *b = elem_criar(3);
  // Both records are still held here; an address already released could be handed out again.
  EXPECT_NE(a, b);
  elem_destruir(a);
  EXPECT_EQ(elem_get_id(b), 3);
  elem_destruir(b);
}

// Clean-up code releases whatever it holds, null or not, as with free().
TEST(Destruir, ANullRecordDoesNothing) {
  elem_destruir(nullptr);
  lst_destruir(nullptr);
  lstenc_destruir(nullptr);
}
