/*
 * Exercises the bounded sequential list, mostly by comparing the exact line it prints with the
 * expected one. Fixture tests start from an empty list, append through fill and use the returned
 * pointers to tell which element a search or removal gave back, which identifiers alone cannot do
 * when they repeat. The removal table builds a new list for each case instead, since every hit
 * changes the list.
 */
#include <listas/lista.h>

#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "fixture.h"

namespace {

const char full_message[] = "Nao ha mais espaco para insercao\n";

class Lista : public ::testing::Test {
protected:
  // A copy would hold the same raw list pointer, and both destructors would release it.
  Lista(const Lista &) = delete;
  Lista &operator=(const Lista &) = delete;
  Lista() = default;
  // A destructor's body runs before the members are destroyed, so the list goes first and elems
  // after it.
  ~Lista() override { lst_destruir(l); }

  // Appends new elements with these identifiers, in order, and returns them.
  std::vector<elem_t *> fill(const std::vector<int> &ids) {
    return elems.fill(l, lst_inserir, ids);
  }

  std::string print() const {
    return capture_stdout([this] { lst_imprimir(l); });
  }

  Elements elems;
  lista_t *l = lst_criar();
};

TEST_F(Lista, PrintsIdentifiersInInsertionOrder) {
  EXPECT_EQ(print(), "l:[]\n");
  fill({4});
  EXPECT_EQ(print(), "l:[4 ]\n");
  fill({-7, 0, 4, 2147483647, INT_MIN});
  EXPECT_EQ(print(), "l:[4 -7 0 4 2147483647 -2147483648 ]\n");
}

TEST_F(Lista, PrintsAFullListOfTheLongestIdentifiers) {
  std::vector<int> ids(10, INT_MIN);
  fill(ids);
  // Each identifier takes 11 characters and a space, so the whole line is 3 + 10 * 12 + 2 = 125
  // bytes.
  std::string expected = "l:[";
  for (int i = 0; i < 10; i++) {
    expected += "-2147483648 ";
  }
  EXPECT_EQ(print(), expected + "]\n");
}

TEST_F(Lista, SearchFindsTheFirstMatchFromTheFront) {
  EXPECT_EQ(lst_buscar(l, 0), -1);
  EXPECT_EQ(lst_buscar_elem(l, 0), nullptr);

  std::vector<elem_t *> e = fill({0, 1, 7, 3, 4, 7});
  EXPECT_EQ(lst_buscar(l, 0), 0);
  EXPECT_EQ(lst_buscar(l, 7), 2);
  EXPECT_EQ(lst_buscar(l, 7), 2); // a search changes nothing
  EXPECT_EQ(lst_buscar_elem(l, 7), e[2]);
  EXPECT_EQ(lst_buscar_elem(l, 7), e[2]);
  EXPECT_EQ(lst_buscar(l, 4), 4);
  EXPECT_EQ(lst_buscar(l, 9), -1);
  EXPECT_EQ(lst_buscar_elem(l, 9), nullptr);
  EXPECT_EQ(print(), "l:[0 1 7 3 4 7 ]\n");
}

TEST(ListaRemoval, ReturnsTheElementAndKeepsTheOrderOfTheRest) {
  struct Case {
    int id;
    int position; // of the removed element, or -1 for a miss
    const char *after;
  };
  const Case cases[] = {
      {0, 0, "l:[1 2 3 4 ]\n"},    // front
      {2, 2, "l:[0 1 3 4 ]\n"},    // middle
      {4, 4, "l:[0 1 2 3 ]\n"},    // back: nothing moves
      {9, -1, "l:[0 1 2 3 4 ]\n"}, // miss
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    Elements elems;
    lista_t *l = lst_criar();
    std::vector<elem_t *> e = elems.fill(l, lst_inserir, {0, 1, 2, 3, 4});
    // Identifiers 0 to 4 go in order, so a position also indexes e; -1 must not, and stands for a
    // null result.
    elem_t *expected = c.position == -1 ? nullptr : e[c.position];
    EXPECT_EQ(lst_remover(l, c.id), expected);
    EXPECT_EQ(capture_stdout([l] { lst_imprimir(l); }), c.after);
    EXPECT_EQ(lst_buscar(l, c.id), -1);
    lst_destruir(l);
  }
}

TEST_F(Lista, RemovalOfADuplicateTakesTheFrontOneFirst) {
  std::vector<elem_t *> e = fill({0, 1, 7, 3, 4, 7});
  EXPECT_EQ(lst_remover(l, 7), e[2]);
  // The second 7 was at position 5; closing the gap at 2 moves it to 4.
  EXPECT_EQ(lst_buscar(l, 7), 4);
  EXPECT_EQ(lst_remover(l, 7), e[5]);
  EXPECT_EQ(lst_remover(l, 7), nullptr);
  EXPECT_EQ(print(), "l:[0 1 3 4 ]\n");
}

TEST_F(Lista, RemovalFromAnEmptyListReturnsNull) {
  EXPECT_EQ(lst_remover(l, 0), nullptr);
  EXPECT_EQ(print(), "l:[]\n");
}

TEST_F(Lista, RemovedElementsStayAlive) {
  std::vector<elem_t *> e = fill({5, 6});
  elem_t *removed = lst_remover(l, 5);
  EXPECT_EQ(elem_get_id(removed), 5);
  lst_inserir(l, removed); // the caller may store it again
  EXPECT_EQ(print(), "l:[6 5 ]\n");
}

// A removal from this full list that read past the last slot passes here in
// a plain build; the asan and valgrind presets catch it.
TEST_F(Lista, HoldsTenAndRefusesTheEleventhWithOneMessage) {
  std::string out = capture_stdout([this] {
    fill({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  });
  EXPECT_EQ(out, "");

  elem_t *extra = elems.make(10);
  // The refused element is not stored, so the test can offer it again below once there is room.
  EXPECT_EQ(capture_stdout([&] { lst_inserir(l, extra); }), full_message);
  EXPECT_EQ(lst_buscar(l, 10), -1);
  EXPECT_EQ(print(), "l:[0 1 2 3 4 5 6 7 8 9 ]\n");

  // A removal makes room for one more, which goes to the back.
  lst_remover(l, 3);
  EXPECT_EQ(capture_stdout([&] { lst_inserir(l, extra); }), "");
  // Nine elements remain after the removal, at positions 0 to 8, so the new one lands at 9.
  EXPECT_EQ(lst_buscar(l, 10), 9);
  EXPECT_EQ(capture_stdout([&] { lst_inserir(l, extra); }), full_message);
  EXPECT_EQ(print(), "l:[0 1 2 4 5 6 7 8 9 10 ]\n");
}

} // namespace
