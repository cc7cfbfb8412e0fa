/*
 * Checks the linked list's insertions, removals, printing and release through its public
 * functions, reading the result from the printed line and the pointers returned. The fixture holds
 * one new list for each test and the elements put into it. Elements are compared by address, since
 * two of them may share an identifier. Tests that release a list themselves, or need a new one for
 * each case, build their own.
 */
#include <listas/listaenc.h>

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "fixture.h"

namespace {

class ListaEnc : public ::testing::Test {
protected:
  ListaEnc() = default;
  ListaEnc(const ListaEnc &) = delete;
  ListaEnc &operator=(const ListaEnc &) = delete;
  // Runs before the members are destroyed, so the nodes go first and elems then releases the
  // elements, whether or not they are still in the list.
  ~ListaEnc() override { lstenc_destruir(l); }

  // Inserts new elements with these identifiers, in order, through insert,
  // and returns them.
  std::vector<elem_t *> fill(void (*insert)(lista_enc_t *, elem_t *),
                             const std::vector<int> &ids) {
    std::vector<elem_t *> added;
    for (int id : ids) {
      // elems owns the element before insert sees it, so one that the list refuses is still
      // released, and still has its place in the returned vector.
      added.push_back(elems.make(id));
      insert(l, added.back());
    }
    return added;
  }

  std::string print() const {
    return capture_stdout([this] { lstenc_imprimir(l); });
  }

  Elements elems;
  lista_enc_t *l = lstenc_criar();
};

TEST_F(ListaEnc, InsertionGoesToTheFront) {
  EXPECT_EQ(print(), "l:[]\n");
  fill(lstenc_inserir, {1});
  EXPECT_EQ(print(), "l:[1 ]\n");
  fill(lstenc_inserir, {2, 3, 4, 5});
  EXPECT_EQ(print(), "l:[5 4 3 2 1 ]\n");
}

TEST_F(ListaEnc, PrintsALongLineWhole) {
  // Long enough to be written in several pieces.
  std::vector<int> ids;
  std::string expected = "l:[";
  for (int i = 0; i < 100; i++) {
    // The identifiers must differ, as insertion in order drops a repeated one: i = 0, 1, 2, 3 give
    // INT_MIN, 1000, 2000, INT_MIN + 3. Those near INT_MIN print at full width, 11 characters with
    // the sign.
    int id = i % 3 == 0 ? INT_MIN + i : i * 1000;
    ids.push_back(id);
    expected += std::to_string(id) + " ";
  }
  fill(lstenc_inserir_em_ordem, ids);
  EXPECT_EQ(print(), expected + "]\n");
}

TEST_F(ListaEnc, InsertionInOrderGoesToTheBack) {
  fill(lstenc_inserir_em_ordem, {1, 2, 3, 4, 5});
  EXPECT_EQ(print(), "l:[1 2 3 4 5 ]\n");
  fill(lstenc_inserir, {-7});
  // 0 lands after 5, not between -7 and 1: the back is the end of the chain, not a sorted place.
  fill(lstenc_inserir_em_ordem, {0});
  EXPECT_EQ(print(), "l:[-7 1 2 3 4 5 0 ]\n");
}

TEST_F(ListaEnc, InsertionInOrderRefusesAPresentIdentifier) {
  std::vector<elem_t *> e = fill(lstenc_inserir_em_ordem, {1, 2, 3, 4, 5});
  std::string out = capture_stdout([this] {
    fill(lstenc_inserir_em_ordem, {3, 1, 5});
  });
  EXPECT_EQ(out, "");
  EXPECT_EQ(print(), "l:[1 2 3 4 5 ]\n");
  EXPECT_EQ(lstenc_remover(l, 3), e[2]); // the first one, not the refused one
  EXPECT_EQ(lstenc_remover(l, 3), nullptr);
}

TEST_F(ListaEnc, PlainInsertionAcceptsDuplicatesAndRemovalTakesTheFrontOne) {
  // Each insertion goes to the front, so the list reads e[2], e[1], e[0], and the 7 inserted last
  // is found first.
  std::vector<elem_t *> e = fill(lstenc_inserir, {7, 1, 7});
  EXPECT_EQ(lstenc_remover(l, 7), e[2]);
  EXPECT_EQ(print(), "l:[1 7 ]\n");
  EXPECT_EQ(lstenc_remover(l, 7), e[0]);
  EXPECT_EQ(lstenc_remover(l, 7), nullptr);
  EXPECT_EQ(print(), "l:[1 ]\n");
}

TEST(ListaEncRemoval, UnlinksTheNodeAndKeepsTheChainWhole) {
  struct Case {
    int id;
    int position; // of the removed element, or -1 for a miss
    const char *after;
    const char *after_appending_6; // walks the whole chain to its end
  };
  const Case cases[] = {
      // front: prim moves on
      {1, 0, "l:[2 3 4 5 ]\n", "l:[2 3 4 5 6 ]\n"},
      // middle: the neighbours are joined
      {3, 2, "l:[1 2 4 5 ]\n", "l:[1 2 4 5 6 ]\n"},
      // back: the new last node ends the chain
      {5, 4, "l:[1 2 3 4 ]\n", "l:[1 2 3 4 6 ]\n"},
      // miss
      {9, -1, "l:[1 2 3 4 5 ]\n", "l:[1 2 3 4 5 6 ]\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    Elements elems;
    lista_enc_t *l = lstenc_criar();
    std::vector<elem_t *> e;
    for (int id = 1; id <= 5; id++) {
      e.push_back(elems.make(id));
      lstenc_inserir_em_ordem(l, e.back());
    }
    // Appending keeps list order equal to the order of e, so a position in the list also indexes
    // e: identifier 3 is at position 2, e[2].
    elem_t *expected = c.position == -1 ? nullptr : e[c.position];
    EXPECT_EQ(lstenc_remover(l, c.id), expected);
    EXPECT_EQ(capture_stdout([l] { lstenc_imprimir(l); }), c.after);
    lstenc_inserir_em_ordem(l, elems.make(6));
    EXPECT_EQ(capture_stdout([l] { lstenc_imprimir(l); }), c.after_appending_6);
    lstenc_destruir(l);
  }
}

TEST_F(ListaEnc, RemovingEverythingLeavesAUsableEmptyList) {
  fill(lstenc_inserir_em_ordem, {1, 2});
  lstenc_remover(l, 2);
  lstenc_remover(l, 1);
  EXPECT_EQ(print(), "l:[]\n");
  EXPECT_EQ(lstenc_remover(l, 1), nullptr);
  EXPECT_EQ(lstenc_remover_primeiro(l), nullptr);
  // Appending to an emptied list has no last node to link from, so the new node must become the
  // front.
  fill(lstenc_inserir_em_ordem, {8});
  EXPECT_EQ(print(), "l:[8 ]\n");
}

TEST_F(ListaEnc, RemovalFromTheFrontReturnsFrontFirstThenNull) {
  EXPECT_EQ(lstenc_remover_primeiro(l), nullptr);
  EXPECT_EQ(print(), "l:[]\n");

  std::vector<elem_t *> e = fill(lstenc_inserir, {1, 2, 3, 4, 5});
  // Counts down because the last element inserted, e[4], is at the front.
  for (int i = 4; i >= 0; i--) {
    EXPECT_EQ(lstenc_remover_primeiro(l), e[i]);
  }
  EXPECT_EQ(lstenc_remover_primeiro(l), nullptr);
  EXPECT_EQ(print(), "l:[]\n");
}

TEST(ListaEncDestroy, ReleasesNodesButNotElements) {
  Elements elems;
  elem_t *kept = elems.make(4);
  lista_enc_t *l = lstenc_criar();
  lstenc_inserir(l, kept);
  lstenc_inserir(l, kept); // the same element twice
  lstenc_inserir_em_ordem(l, elems.make(5));
  lstenc_destruir(l);
  // Reads the element after its list is gone: two nodes held it, and neither may have released it.
  EXPECT_EQ(elem_get_id(kept), 4);

  lstenc_destruir(lstenc_criar()); // an empty list releases only its record
}

} // namespace
