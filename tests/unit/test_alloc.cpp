// Fails each allocation of each creating operation in turn, and checks that
// the operation throws std::bad_alloc and leaves everything as it was.
//
// This executable replaces the global operator new and operator delete with
// versions that count live blocks and can be told to fail one allocation.
// Assertions allocate, so every check runs with the failure disarmed.

#include <listas/elemento.h>
#include <listas/lista.h>
#include <listas/listaenc.h>

#include <cstdlib>
#include <new>
#include <string>

#ifdef _WIN32
#include <malloc.h>
#endif

#include <gtest/gtest.h>

#include "capture.h"

namespace {

long allocations_before_failure = -1; // -1: none fails
long live_blocks = 0;

void *allocate(std::size_t size, std::size_t align) {
  if (allocations_before_failure == 0) {
    allocations_before_failure = -1;
    return nullptr;
  }
  if (allocations_before_failure > 0) {
    allocations_before_failure--;
  }
  if (size == 0) {
    size = 1;
  }
  void *p = nullptr;
  if (align <= alignof(std::max_align_t)) {
    p = std::malloc(size);
  } else {
#ifdef _WIN32
    p = _aligned_malloc(size, align);
#else
    if (posix_memalign(&p, align, size) != 0) {
      p = nullptr;
    }
#endif
  }
  if (p != nullptr) {
    live_blocks++;
  }
  return p;
}

void *allocate_or_throw(std::size_t size, std::size_t align) {
  void *p = allocate(size, align);
  if (p == nullptr) {
    throw std::bad_alloc();
  }
  return p;
}

void release(void *p) {
  if (p != nullptr) {
    live_blocks--;
    std::free(p);
  }
}

// An over-aligned block: posix_memalign's are released by free, Windows's
// _aligned_malloc's by _aligned_free alone.
void release_aligned(void *p) {
#ifdef _WIN32
  if (p != nullptr) {
    live_blocks--;
    _aligned_free(p);
  }
#else
  release(p);
#endif
}

} // namespace

// Every replaceable form, so that a block is released by the counterpart
// of what allocated it, whichever form the standard library, GoogleTest or
// valgrind's own replacements reach for: the plain, nothrow and aligned
// news, scalar and array, and every delete, the sized ones included (a
// program that replaces an unsized delete must, GCC's -Wsized-deallocation
// says). A nothrow new that fails returns null, as the standard's does.
// NOLINTBEGIN(misc-new-delete-overloads)
void *operator new(std::size_t n) { return allocate_or_throw(n, 0); }
void *operator new[](std::size_t n) { return allocate_or_throw(n, 0); }
void *operator new(std::size_t n, std::align_val_t a) {
  return allocate_or_throw(n, static_cast<std::size_t>(a));
}
void *operator new[](std::size_t n, std::align_val_t a) {
  return allocate_or_throw(n, static_cast<std::size_t>(a));
}
void *operator new(std::size_t n, const std::nothrow_t &) noexcept {
  return allocate(n, 0);
}
void *operator new[](std::size_t n, const std::nothrow_t &) noexcept {
  return allocate(n, 0);
}
void *operator new(std::size_t n, std::align_val_t a,
                   const std::nothrow_t &) noexcept {
  return allocate(n, static_cast<std::size_t>(a));
}
void *operator new[](std::size_t n, std::align_val_t a,
                     const std::nothrow_t &) noexcept {
  return allocate(n, static_cast<std::size_t>(a));
}
void operator delete(void *p) noexcept { release(p); }
void operator delete[](void *p) noexcept { release(p); }
void operator delete(void *p, std::size_t) noexcept { release(p); }
void operator delete[](void *p, std::size_t) noexcept { release(p); }
void operator delete(void *p, const std::nothrow_t &) noexcept { release(p); }
void operator delete[](void *p, const std::nothrow_t &) noexcept { release(p); }
void operator delete(void *p, std::align_val_t) noexcept { release_aligned(p); }
void operator delete[](void *p, std::align_val_t) noexcept {
  release_aligned(p);
}
void operator delete(void *p, std::size_t, std::align_val_t) noexcept {
  release_aligned(p);
}
void operator delete[](void *p, std::size_t, std::align_val_t) noexcept {
  release_aligned(p);
}
void operator delete(void *p, std::align_val_t,
                     const std::nothrow_t &) noexcept {
  release_aligned(p);
}
void operator delete[](void *p, std::align_val_t,
                       const std::nothrow_t &) noexcept {
  release_aligned(p);
}
// NOLINTEND(misc-new-delete-overloads)

namespace {

struct Run {
  bool threw;  // std::bad_alloc left the operation
  long blocks; // blocks the operation left allocated
};

// Runs op with its k-th allocation (from 0) failing.
template <typename Op> Run run_failing(long k, Op op) {
  long before = live_blocks;
  bool threw = false;
  allocations_before_failure = k;
  try {
    op();
  } catch (const std::bad_alloc &) {
    threw = true;
  }
  allocations_before_failure = -1;
  return {threw, live_blocks - before};
}

// Runs op with its first, then its second, ... allocation failing, until a
// run succeeds. After every failed run, expects nothing left allocated and
// reads_as_before() to hold; returns how many runs failed, that is, how many
// allocations the operation makes.
template <typename Op, typename Check> int sweep(Op op, Check reads_as_before) {
  for (long k = 0;; k++) {
    Run r = run_failing(k, op);
    if (!r.threw) {
      return static_cast<int>(k);
    }
    EXPECT_EQ(r.blocks, 0) << "allocation " << k << " failed";
    EXPECT_TRUE(reads_as_before()) << "allocation " << k << " failed";
    if (k > 10) {
      ADD_FAILURE() << "the operation never succeeds";
      return -1;
    }
  }
}

bool always() { return true; }

// Each creation, with each of its allocations failing in turn, leaves
// nothing allocated; lst_criar's second failure, of the record, must release
// the slot array it allocated first.
TEST(AllocationFailure, CreationsReleaseWhatTheyAllocatedFirst) {
  struct Case {
    const char *name;
    int allocations;
    void *(*create)();
    std::string (*read)(void *);
    void (*release)(void *);
    const char *reads;
  };
  const Case cases[] = {
      {"elem_criar", 1, []() -> void * { return elem_criar(7); },
       [](void *p) {
         return std::to_string(elem_get_id(static_cast<elem_t *>(p)));
       },
       [](void *p) { elem_destruir(static_cast<elem_t *>(p)); }, "7"},
      {"lst_criar", 2, []() -> void * { return lst_criar(); },
       [](void *p) {
         return capture_stdout(
             [p] { lst_imprimir(static_cast<lista_t *>(p)); });
       },
       [](void *p) { lst_destruir(static_cast<lista_t *>(p)); }, "l:[]\n"},
      {"lstenc_criar", 1, []() -> void * { return lstenc_criar(); },
       [](void *p) {
         return capture_stdout(
             [p] { lstenc_imprimir(static_cast<lista_enc_t *>(p)); });
       },
       [](void *p) { lstenc_destruir(static_cast<lista_enc_t *>(p)); },
       "l:[]\n"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    void *made = nullptr;
    EXPECT_EQ(sweep([&] { made = c.create(); }, always), c.allocations);
    EXPECT_EQ(c.read(made), c.reads);
    c.release(made);
  }
}

TEST(AllocationFailure, LstInserirDoesNotAllocate) {
  elem_t *e = elem_criar(1);
  lista_t *l = lst_criar();
  EXPECT_EQ(sweep([&] { lst_inserir(l, e); }, always), 0);
  lst_destruir(l);
  elem_destruir(e);
}

TEST(AllocationFailure, LstencInsertionsLeaveTheListAsItWas) {
  using Insert = void (*)(lista_enc_t *, elem_t *);
  struct Case {
    const char *name;
    Insert insert;
    int start; // elements in the list before the insertion: 3, 2, 1, ...
    int id;
    int allocations;
  };
  const Case cases[] = {
      {"front of empty", lstenc_inserir, 0, 9, 1},
      {"front", lstenc_inserir, 3, 9, 1},
      {"back of empty", lstenc_inserir_em_ordem, 0, 9, 1},
      {"back", lstenc_inserir_em_ordem, 3, 9, 1},
      {"duplicate", lstenc_inserir_em_ordem, 3, 2, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    elem_t *elems[4] = {};
    lista_enc_t *l = lstenc_criar();
    for (int i = 0; i < c.start; i++) {
      elems[i] = elem_criar(i + 1);
      lstenc_inserir(l, elems[i]);
    }
    elem_t *e = elem_criar(c.id);
    std::string before = capture_stdout([l] { lstenc_imprimir(l); });
    auto reads_as_before = [&] {
      return capture_stdout([l] { lstenc_imprimir(l); }) == before;
    };
    EXPECT_EQ(sweep([&] { c.insert(l, e); }, reads_as_before), c.allocations);
    lstenc_destruir(l);
    elem_destruir(e);
    for (elem_t *x : elems) {
      elem_destruir(x);
    }
  }
}

// Reading a list back allocates nothing and writes nothing, on an empty list
// and on a full one alike.
TEST(AllocationFailure, ReadingBackNeitherAllocatesNorWrites) {
  elem_t *e[LST_CAPACIDADE] = {};
  lista_t *l = lst_criar();
  lista_enc_t *lenc = lstenc_criar();
  auto read_back = [&] {
    elem_t *copy[LST_CAPACIDADE + 1];
    int ids[LST_CAPACIDADE + 1];
    auto visit = [](elem_t *x, void *) { return elem_get_id(x) == 9 ? 1 : 0; };
    lst_contar(l);
    lst_obter(l, 0);
    lst_obter(l, 9);
    lst_copiar(l, copy, LST_CAPACIDADE + 1);
    lst_copiar_ids(l, ids, LST_CAPACIDADE + 1);
    lst_percorrer(l, visit, nullptr);
    lstenc_contar(lenc);
    lstenc_obter(lenc, 0);
    lstenc_obter(lenc, 9);
    lstenc_buscar_pos(lenc, 9);
    lstenc_buscar_elem(lenc, 9);
    lstenc_copiar(lenc, copy, LST_CAPACIDADE + 1);
    lstenc_copiar_ids(lenc, ids, LST_CAPACIDADE + 1);
    lstenc_percorrer(lenc, visit, nullptr);
  };
  for (int round = 0; round < 2; round++) {
    SCOPED_TRACE(round == 0 ? "empty" : "full");
    EXPECT_EQ(sweep(read_back, always), 0);
    EXPECT_EQ(capture_stdout(read_back), "");
    for (int i = 0; i < LST_CAPACIDADE && round == 0; i++) {
      e[i] = elem_criar(i);
      lst_inserir(l, e[i]);
      lstenc_inserir(lenc, e[i]);
    }
  }
  lst_destruir(l);
  lstenc_destruir(lenc);
  for (elem_t *x : e) {
    elem_destruir(x);
  }
}

TEST(AllocationFailure, NothingIsLeftAllocated) {
  long before = live_blocks;
  elem_t *e = elem_criar(1);
  lista_t *l = lst_criar();
  lista_enc_t *lenc = lstenc_criar();
  lst_inserir(l, e);
  lstenc_inserir(lenc, e);
  lstenc_inserir_em_ordem(lenc, elem_criar(2));
  elem_destruir(lstenc_remover(lenc, 2));
  lst_destruir(l);
  lstenc_destruir(lenc);
  elem_destruir(e);
  EXPECT_EQ(live_blocks, before);
}

} // namespace
