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
constexpr int capacidade = LST_CAPACIDADE;
}

struct lista {
  int nmax;     // number of slots in nos; always capacidade
  int n;        // elements held, in slots 0 .. n-1
  elem_t **nos; // the slots; those from n upward are never read
};

lista_t *lst_criar() {
  // The slot array is held by a unique_ptr until the record owns it: the
  // record is allocated before its initializers are evaluated, so a failed
  // allocation of the record leaks nothing.
  std::unique_ptr<elem_t *[]> nos(new elem_t *[capacidade]());
  return new lista{capacidade, 0, nos.release()};
}

// lst_inserir and lst_remover read the record's fields into locals once, and
// lst_inserir writes the count back once on both paths: a caller's loop of
// them, inlined, then has nothing to reload after a call the compiler cannot
// see into. The results are those of plain code; bench/README.md ("What the
// figures say") tells what plain code cost under clang 14 with LTO.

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
  // The count and the slots are read once: were elem_get_id a call the
  // compiler cannot see through (the modules built apart, without LTO), it
  // would read them again after each. Four comparisons a round, as
  // std::find_if makes them.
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
  // At most nine slots move. The second bound never ends the loop sooner
  // (n <= capacidade), but it keeps g++ from calling memmove, which costs
  // more for so few; one & keeps a single exit test, to which g++ applies
  // its pragma. clang is asked for the plain loop, one slot a round: its
  // vectorised shift made the function too large to be inlined into a
  // caller's loop of removals with LTO. bench/README.md tells the shapes
  // measured.
#if defined(__clang__)
#pragma clang loop vectorize(disable) interleave(disable) unroll(disable)
#else
#pragma GCC unroll 4
#endif
  for (int i = pos; (i < n - 1) & (i < capacidade - 1); i++) {
    nos[i] = nos[i + 1];
  }
  l->n = n - 1;
  return info;
}

void lst_destruir(lista_t *l) {
  if (l == nullptr) {
    return;
  }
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

int lst_contar(const lista_t *l) { return l->n; }

elem_t *lst_obter(const lista_t *l, int pos) {
  return pos >= 0 && pos < l->n ? l->nos[pos] : nullptr;
}

int lst_copiar(const lista_t *l, elem_t **destino, int max) {
  const int n = l->n;
  const int copiar = n < max ? n : max;
  for (int i = 0; i < copiar; i++) {
    destino[i] = l->nos[i];
  }
  return n;
}

int lst_copiar_ids(const lista_t *l, int *ids, int max) {
  const int n = l->n;
  const int copiar = n < max ? n : max;
  for (int i = 0; i < copiar; i++) {
    ids[i] = elem_get_id(l->nos[i]);
  }
  return n;
}

elem_t *lst_percorrer(const lista_t *l, int (*visitar)(elem_t *e, void *dados),
                      void *dados) {
  // The count and the slots are read once: visitar must not change the list.
  elem_t *const *nos = l->nos;
  const int n = l->n;
  for (int i = 0; i < n; i++) {
    elem_t *info = nos[i];
    if (visitar(info, dados) != 0) {
      return info;
    }
  }
  return nullptr;
}
