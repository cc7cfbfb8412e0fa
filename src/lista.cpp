// The sequential list: a record and an array of ten slots, both allocated
// by lst_criar. Slots 0 .. n-1 hold the elements in list order; the slots
// from n upward mean nothing.
//
//   lista_t                  nos (10 slots)
//                             0     1     2     3           9
//   +-----------+          +-----+-----+-----+-----+- - -+-----+
//   | nmax = 10 |    +---->|  *  |  *  |  *  |     |     |     |
//   | n    = 3  |    |     +--|--+--|--+--|--+-----+- - -+-----+
//   | nos  = *--+----+        v     v     v
//   +-----------+            [0]   [1]   [2]   elements, owned by the caller
//
// A removal at position p moves the slots p+1 .. n-1 one to the left and
// lowers n; an insertion that finds n == nmax is refused.

#include "lista.h"

#include <cstdio>
#include <memory>

#include "linha.h"

namespace {
constexpr int capacidade = 10;
}

struct lista {
  int nmax;     // number of slots in nos; always capacidade
  int n;        // elements held, in slots 0 .. n-1
  elem_t **nos; // the slots; those from n upward are never read
};

lista_t *lst_criar() {
  // The slot array is held by a unique_ptr until the record owns it, so a
  // failed allocation of the record leaks nothing.
  std::unique_ptr<elem_t *[]> nos(new elem_t *[capacidade]());
  lista_t *l = new lista{capacidade, 0, nos.get()};
  nos.release();
  return l;
}

// lst_inserir and lst_remover are written for the optimiser. Each reads the
// record's fields into locals once, and lst_inserir writes the count back
// once on both paths, full or not, where plain code (l->nos[l->n] = info;
// l->n++) would read them afresh after each store. Plain code costs nothing
// while the compiler sees that nothing else touches the record. But once a
// caller's loop of these calls is inlined (with LTO, say), the list's
// pointer has many uses; past the number that clang 14 follows (20), it takes
// the record for one that printf, or any call it cannot see into, may have
// changed, and reloads l->n, l->nmax and l->nos after each such call, and
// l->nos for each slot a removal shifts. Written this way, the count is
// known after the insertion on both paths, and a removal reads each field
// once: nothing is left to reload. Neither change helps alone. The results
// are those of the plain code.

void lst_inserir(lista_t *l, elem_t *info) {
  int n = l->n;
  const int nmax = l->nmax;
  elem_t **nos = l->nos;
  if (n < nmax) {
    nos[n] = info;
    n++;
  } else {
    std::printf("Nao ha mais espaco para insercao\n");
  }
  l->n = n;
}

int lst_buscar(const lista_t *l, int id) {
  // The count and the slots are read once: without LTO, elem_get_id is a
  // call the compiler cannot see through, after which it would read them
  // again. Four comparisons a round, as std::find_if makes them.
  elem_t *const *nos = l->nos;
  const int n = l->n;
#pragma GCC unroll 4
  for (int i = 0; i < n; i++) {
    if (elem_get_id(nos[i]) == id) {
      return i;
    }
  }
  return -1;
}

elem_t *lst_buscar_elem(const lista_t *l, int id) {
  int pos = lst_buscar(l, id);
  return pos == -1 ? nullptr : l->nos[pos];
}

elem_t *lst_remover(lista_t *l, int id) {
  elem_t **nos = l->nos;
  const int n = l->n;
  const int pos = lst_buscar(l, id);
  if (pos == -1) {
    return nullptr;
  }
  elem_t *info = nos[pos];
  // At most nine slots move, and the loop is shaped for so few. Its second
  // bound follows from the first (n <= capacidade) and never ends it
  // sooner, but with two bounds g++ cannot count the moves beforehand, so
  // it keeps the loop rather than call memmove, which costs more for so
  // few. The two are tested with one &, a single exit test, to which g++
  // can apply the pragma. The pragma moves four slots a round: clang's own
  // choice, eight a round in vector registers after a setup, and a loop of
  // one slot a round both took longer for so few.
#pragma GCC unroll 4
  for (int i = pos; (i < n - 1) & (i < capacidade - 1); i++) {
    nos[i] = nos[i + 1];
  }
  l->n = n - 1;
  return info;
}

void lst_destruir(lista_t *l) {
  delete[] l->nos;
  delete l;
}

void lst_imprimir(const lista_t *l) {
  linha_t linha;
  linha_abrir(&linha);
  for (int i = 0; i < l->n; i++) {
    linha_id(&linha, elem_get_id(l->nos[i]));
  }
  linha_fechar(&linha);
}
