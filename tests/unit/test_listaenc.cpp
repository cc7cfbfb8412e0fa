#include <listas/listaenc.h>

#include <algorithm>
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
  ~ListaEnc() override { lstenc_destruir(l); }

  // Inserts new elements with these identifiers, in order, through insert,
  // and returns them.
  std::vector<elem_t *> fill(void (*insert)(lista_enc_t *, elem_t *),
                             const std::vector<int> &ids) {
    return elems.fill(l, insert, ids);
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
    int id = i % 3 == 0 ? INT_MIN + i : i * 1000;
    ids.push_back(id);
    expected += std::to_string(id) + " ";
  }
  fill(lstenc_inserir_em_ordem, ids);
  EXPECT_EQ(print(), expected + "]\n");
}

// The contents line is put together in a buffer of 128 bytes, written out
// whenever the next identifier, or the closing "]\n", might not fit. Nine of
// the longest identifiers fill 111 bytes; a shorter one and a last one then
// end the line at and around the buffer's end, from 122 to 133 bytes before
// "]\n". A flush skipped before "]\n", or a bound off by one, would lose or
// garble the end of one of these lines.
TEST(ListaEncLine, EndsWholeAtAndAroundTheBufferEnd) {
  std::vector<int> lengths;
  for (int middle : {1, 12, 123, 1234, 12345}) {
    for (int last : {INT_MIN, -999999999, 999999999}) {
      std::vector<int> ids(9, INT_MIN);
      ids.push_back(middle);
      ids.push_back(last);
      std::string expected = "l:[";
      for (int id : ids) {
        expected += std::to_string(id) + " ";
      }
      SCOPED_TRACE(expected.size());
      lengths.push_back(static_cast<int>(expected.size()));

      Elements elems;
      lista_enc_t *l = lstenc_criar();
      // Front insertions, so the last given is the front one.
      elems.fill(l, lstenc_inserir, std::vector<int>(ids.rbegin(), ids.rend()));
      EXPECT_EQ(capture_stdout([l] { lstenc_imprimir(l); }), expected + "]\n");
      lstenc_destruir(l);
    }
  }
  // The lengths that matter most are among them.
  for (int length : {126, 127, 128}) {
    EXPECT_NE(std::find(lengths.begin(), lengths.end(), length), lengths.end());
  }
}

TEST_F(ListaEnc, InsertionInOrderGoesToTheBack) {
  fill(lstenc_inserir_em_ordem, {1, 2, 3, 4, 5});
  EXPECT_EQ(print(), "l:[1 2 3 4 5 ]\n");
  fill(lstenc_inserir, {-7});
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
    std::vector<elem_t *> e =
        elems.fill(l, lstenc_inserir_em_ordem, {1, 2, 3, 4, 5});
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
  fill(lstenc_inserir_em_ordem, {8});
  EXPECT_EQ(print(), "l:[8 ]\n");
}

// A front removal that forgot to release its node passes here in a plain
// build; the asan and valgrind presets catch it.
TEST_F(ListaEnc, RemovalFromTheFrontReturnsFrontFirstThenNull) {
  EXPECT_EQ(lstenc_remover_primeiro(l), nullptr);
  EXPECT_EQ(print(), "l:[]\n");

  std::vector<elem_t *> e = fill(lstenc_inserir, {1, 2, 3, 4, 5});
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
  EXPECT_EQ(elem_get_id(kept), 4);

  lstenc_destruir(lstenc_criar()); // an empty list releases only its record
}

} // namespace
