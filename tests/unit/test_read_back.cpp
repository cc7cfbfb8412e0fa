// Reading both lists back without printing: the count, the element at a
// position, the copies of pointers and of identifiers into the caller's
// array and the walk, each run against
// the same table of lists on both kinds of list; and the linked list's
// searches.

#include <listas/lista.h>
#include <listas/listaenc.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "capture.h"
#include "fixture.h"

namespace {

using Visit = int (*)(elem_t *, void *);

// One kind of list, seen through its read-back functions.
struct Kind {
  const char *name;
  int longest; // the most elements it holds
  void *(*create)();
  void (*append)(void *, elem_t *); // at the back
  void (*destroy)(void *);
  elem_t *(*remove)(void *, int);
  int (*count)(const void *);
  elem_t *(*get)(const void *, int);
  int (*copy)(const void *, elem_t **, int);
  int (*copy_ids)(const void *, int *, int);
  elem_t *(*walk)(const void *, Visit, void *);
};

const lista_t *seq(const void *l) { return static_cast<const lista_t *>(l); }
lista_t *seq(void *l) { return static_cast<lista_t *>(l); }
const lista_enc_t *enc(const void *l) {
  return static_cast<const lista_enc_t *>(l);
}
lista_enc_t *enc(void *l) { return static_cast<lista_enc_t *>(l); }

const Kind kinds[] = {
    {"lista", LST_CAPACIDADE, []() -> void * { return lst_criar(); },
     [](void *l, elem_t *e) { lst_inserir(seq(l), e); },
     [](void *l) { lst_destruir(seq(l)); },
     [](void *l, int id) { return lst_remover(seq(l), id); },
     [](const void *l) { return lst_contar(seq(l)); },
     [](const void *l, int pos) { return lst_obter(seq(l), pos); },
     [](const void *l, elem_t **d, int max) {
       return lst_copiar(seq(l), d, max);
     },
     [](const void *l, int *ids, int max) {
       return lst_copiar_ids(seq(l), ids, max);
     },
     [](const void *l, Visit v, void *dados) {
       return lst_percorrer(seq(l), v, dados);
     }},
    // Appended in order, so that position i holds the i-th element given.
    {"listaenc", 1000, []() -> void * { return lstenc_criar(); },
     [](void *l, elem_t *e) { lstenc_inserir_em_ordem(enc(l), e); },
     [](void *l) { lstenc_destruir(enc(l)); },
     [](void *l, int id) { return lstenc_remover(enc(l), id); },
     [](const void *l) { return lstenc_contar(enc(l)); },
     [](const void *l, int pos) { return lstenc_obter(enc(l), pos); },
     [](const void *l, elem_t **d, int max) {
       return lstenc_copiar(enc(l), d, max);
     },
     [](const void *l, int *ids, int max) {
       return lstenc_copiar_ids(enc(l), ids, max);
     },
     [](const void *l, Visit v, void *dados) {
       return lstenc_percorrer(enc(l), v, dados);
     }},
};

// A list of one kind holding n elements with identifiers 100, 101, ...,
// released with its elements at the end.
class Filled {
public:
  Filled(const Kind &kind, int n) : kind_(kind), l_(kind.create()) {
    for (int i = 0; i < n; i++) {
      added.push_back(elems_.make(100 + i));
      kind.append(l_, added.back());
    }
  }
  Filled(const Filled &) = delete;
  Filled &operator=(const Filled &) = delete;
  ~Filled() { kind_.destroy(l_); }

  const void *list() const { return l_; }

  // Removes the back element, which the sequential list leaves in the slot
  // after its last: what follows must not read it.
  void remove_back() {
    kind_.remove(l_, elem_get_id(added.back()));
    added.pop_back();
  }

  std::vector<elem_t *> added;

private:
  const Kind &kind_;
  Elements elems_;
  void *l_;
};

// The lengths that matter for each kind: empty, one, two, and its longest;
// and a list of two that held three, whose back element was removed.
constexpr int shortened = -1;
std::vector<int> lengths(const Kind &kind) {
  return {0, 1, 2, kind.longest, shortened};
}

// The list of one of those lengths, and its length.
struct Case {
  Case(const Kind &kind, int length)
      : f(kind, length == shortened ? 3 : length),
        n(length == shortened ? 2 : length) {
    if (length == shortened) {
      f.remove_back();
    }
  }
  Filled f;
  int n;
};

TEST(ReadBack, CountAndElementAtEachPosition) {
  for (const Kind &kind : kinds) {
    for (int length : lengths(kind)) {
      SCOPED_TRACE(std::string(kind.name) + " of " + std::to_string(length));
      Case c(kind, length);
      const Filled &f = c.f;
      const int n = c.n;
      EXPECT_EQ(kind.count(f.list()), n);
      for (int pos = 0; pos < n; pos++) {
        ASSERT_EQ(kind.get(f.list(), pos), f.added[pos]) << pos;
      }
      for (int outside : {INT_MIN, -1, n, n + 1, INT_MAX}) {
        EXPECT_EQ(kind.get(f.list(), outside), nullptr) << outside;
      }
      EXPECT_EQ(kind.count(f.list()), n); // reading changed nothing
    }
  }
}

// Copies a list of n elements, each slot of which should read slot(f.added[i]),
// with each max below, at and above the length, and the extremes, into an
// array with room for n + 1 and a guard slot after it; then with nowhere to
// write, which counts.
template <typename T, typename Copy, typename Slot>
void expect_copy(const Filled &f, int n, T guard, Copy copy, Slot slot) {
  for (int max : {INT_MIN, -1, 0, n - 1, n, n + 1, INT_MAX}) {
    SCOPED_TRACE("max " + std::to_string(max));
    std::vector<T> out(static_cast<std::size_t>(n) + 2, guard);
    EXPECT_EQ(copy(out.data(), max), n);
    int copied = max < 0 ? 0 : (max < n ? max : n);
    for (int i = 0; i < n + 2; i++) {
      ASSERT_EQ(out[i], i < copied ? slot(f.added[i]) : guard) << i;
    }
  }
  EXPECT_EQ(copy(nullptr, 0), n);
  EXPECT_EQ(copy(nullptr, -1), n);
}

// Both copies, of the pointers and of the identifiers.
TEST(ReadBack, CopyWritesAtMostMaxAndCountsAll) {
  Elements elems;
  elem_t *const guard = elems.make(-1); // in no list; -1, no element's id
  for (const Kind &kind : kinds) {
    for (int length : lengths(kind)) {
      SCOPED_TRACE(std::string(kind.name) + " of " + std::to_string(length));
      Case c(kind, length);
      const void *l = c.f.list();
      expect_copy(
          c.f, c.n, guard,
          [&](elem_t **d, int max) { return kind.copy(l, d, max); },
          [](elem_t *e) { return e; });
      expect_copy(
          c.f, c.n, elem_get_id(guard),
          [&](int *ids, int max) { return kind.copy_ids(l, ids, max); },
          [](elem_t *e) { return elem_get_id(e); });
    }
  }
}

// Records the elements it is given and stops at the stop-th (from 0).
struct Visitor {
  int stop;
  std::vector<elem_t *> seen;

  static int visit(elem_t *e, void *dados) {
    auto *v = static_cast<Visitor *>(dados);
    v->seen.push_back(e);
    return static_cast<int>(v->seen.size()) - 1 == v->stop ? 1 : 0;
  }
};

TEST(ReadBack, WalkVisitsFrontFirstUntilTheVisitorStops) {
  for (const Kind &kind : kinds) {
    for (int length : lengths(kind)) {
      Case c(kind, length);
      const Filled &f = c.f;
      const int n = c.n;
      // The first, a middle and the last element, and never.
      for (int stop : {0, n / 2, n - 1, -1}) {
        if (stop >= n) {
          continue;
        }
        SCOPED_TRACE(std::string(kind.name) + " of " + std::to_string(length) +
                     ", stop at " + std::to_string(stop));
        Visitor v{stop, {}};
        elem_t *found = kind.walk(f.list(), Visitor::visit, &v);
        int visited = stop == -1 ? n : stop + 1;
        EXPECT_EQ(found, stop == -1 ? nullptr : f.added[stop]);
        EXPECT_EQ(v.seen, std::vector<elem_t *>(f.added.begin(),
                                                f.added.begin() + visited));
      }
    }
  }
}

// Any non-zero result stops the walk, not 1 alone.
TEST(ReadBack, WalkStopsOnAnyNonZeroResult) {
  for (const Kind &kind : kinds) {
    SCOPED_TRACE(kind.name);
    Filled f(kind, 2);
    for (int result : {-1, 2, INT_MIN}) {
      int calls = 0;
      struct Data {
        int result;
        int *calls;
      } d{result, &calls};
      auto visit = [](elem_t *, void *dados) {
        auto *x = static_cast<Data *>(dados);
        ++*x->calls;
        return x->result;
      };
      EXPECT_EQ(kind.walk(f.list(), visit, &d), f.added[0]);
      EXPECT_EQ(calls, 1);
    }
  }
}

// "Release every element, then destroy the list": one walk whose visitor
// releases each element it is given. A walk that read an element after its
// visit, or a destroy that read the elements, fails under asan and valgrind.
// A visitor in C++ throws at the second element of three: the exception
// reaches the walk's caller, and the list reads as before.
TEST(ReadBack, AVisitorMayThrow) {
  for (const Kind &kind : kinds) {
    SCOPED_TRACE(kind.name);
    Case c(kind, 3);
    const Filled &f = c.f;
    int visited = 0;
    auto throwing = [](elem_t *, void *dados) -> int {
      if (++*static_cast<int *>(dados) == 2) {
        throw std::runtime_error("stop");
      }
      return 0;
    };
    EXPECT_THROW(kind.walk(f.list(), throwing, &visited), std::runtime_error);
    EXPECT_EQ(visited, 2);
    std::vector<elem_t *> destino(3);
    EXPECT_EQ(kind.copy(f.list(), destino.data(), 3), 3);
    EXPECT_EQ(destino, f.added);
  }
}

TEST(ReadBack, AVisitorMayReleaseEachElement) {
  for (const Kind &kind : kinds) {
    SCOPED_TRACE(kind.name);
    void *l = kind.create();
    for (int i = 0; i < kind.longest; i++) {
      kind.append(l, elem_criar(i));
    }
    int released = 0;
    auto release = [](elem_t *e, void *dados) {
      elem_destruir(e);
      ++*static_cast<int *>(dados);
      return 0;
    };
    EXPECT_EQ(kind.walk(l, release, &released), nullptr);
    EXPECT_EQ(released, kind.longest);
    kind.destroy(l);
  }
}

TEST(ReadBack, LinkedListSearchesFindTheFrontMatch) {
  Elements elems;
  lista_enc_t *l = lstenc_criar();
  EXPECT_EQ(lstenc_buscar_pos(l, 0), -1);
  EXPECT_EQ(lstenc_buscar_elem(l, 0), nullptr);

  // Front first: 7 0 7 INT_MIN 3, by insertions at the front.
  std::vector<elem_t *> e =
      elems.fill(l, lstenc_inserir, {3, INT_MIN, 7, 0, 7});
  struct Case {
    int id;
    int pos; // -1 for a miss
    elem_t *elem;
  };
  const Case cases[] = {
      {7, 0, e[4]},       // the front one of two
      {0, 1, e[3]},       // second
      {INT_MIN, 3, e[1]}, // an extreme identifier
      {3, 4, e[0]},       // the last
      {9, -1, nullptr},   // a miss
      {INT_MAX, -1, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(lstenc_buscar_pos(l, c.id), c.pos);
    EXPECT_EQ(lstenc_buscar_elem(l, c.id), c.elem);
  }
  // The position found reads back the element found.
  EXPECT_EQ(lstenc_obter(l, lstenc_buscar_pos(l, 3)), lstenc_buscar_elem(l, 3));
  EXPECT_EQ(lstenc_contar(l), 5);
  EXPECT_EQ(capture_stdout([l] { lstenc_imprimir(l); }),
            "l:[7 0 7 -2147483648 3 ]\n");
  lstenc_destruir(l);
}

// A refused insertion is known beforehand, as the insertions' contracts
// say: a full list by its count against LST_CAPACIDADE, a present
// identifier by lstenc_buscar_elem.
TEST(ReadBack, RefusedInsertionsAreSeenBeforehand) {
  Elements elems;
  lista_t *l = lst_criar();
  for (int i = 0; i <= LST_CAPACIDADE; i++) {
    bool room = lst_contar(l) < LST_CAPACIDADE;
    EXPECT_EQ(room, i < LST_CAPACIDADE) << i;
    std::string out = capture_stdout([&] { lst_inserir(l, elems.make(i)); });
    EXPECT_EQ(out.empty(), room) << i;
    EXPECT_EQ(lst_contar(l), room ? i + 1 : LST_CAPACIDADE) << i;
  }
  lst_destruir(l);

  lista_enc_t *lenc = lstenc_criar();
  for (int id : {1, 2, 1, 3, 2}) {
    elem_t *e = elems.make(id);
    bool present = lstenc_buscar_elem(lenc, id) != nullptr;
    int before = lstenc_contar(lenc);
    lstenc_inserir_em_ordem(lenc, e);
    EXPECT_EQ(lstenc_contar(lenc), present ? before : before + 1) << id;
    EXPECT_EQ(lstenc_buscar_elem(lenc, id) == e, !present) << id;
  }
  lstenc_destruir(lenc);
}

} // namespace
