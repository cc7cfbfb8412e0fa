#include "listaenc.h"

#include "linha.h"

typedef struct no no_t;

struct no {
  elem_t *info; // the element held
  no_t *prox;   // the next node; null at the last
};

struct lista_enc {
  no_t *prim; // the first node; null when the list is empty
};

namespace {

// Finds the first node whose element has identifier id. On a hit, *no is
// that node and *ant the one before it (null at the front). On a miss, *no
// is null and *ant the last node (null for an empty list). Both are always
// written. O(n).
void lstenc_buscar(const lista_enc_t *l, int id, no_t **ant, no_t **no) {
  *ant = nullptr;
  *no = l->prim;
  while (*no != nullptr && elem_get_id((*no)->info) != id) {
    *ant = *no;
    *no = (*no)->prox;
  }
}

} // namespace

lista_enc_t *lstenc_criar() { return new lista_enc{nullptr}; }

void lstenc_inserir(lista_enc_t *l, elem_t *info) {
  l->prim = new no_t{info, l->prim};
}

void lstenc_inserir_em_ordem(lista_enc_t *l, elem_t *info) {
  no_t *ant = nullptr;
  no_t *no = nullptr;
  lstenc_buscar(l, elem_get_id(info), &ant, &no);
  if (no != nullptr) {
    return;
  }
  // A miss leaves ant at the last node, so the new node goes to the back.
  if (ant != nullptr) {
    ant->prox = new no_t{info, ant->prox};
  } else {
    l->prim = new no_t{info, l->prim};
  }
}

elem_t *lstenc_remover(lista_enc_t *l, int id) {
  no_t *ant = nullptr;
  no_t *no = nullptr;
  lstenc_buscar(l, id, &ant, &no);
  if (no == nullptr) {
    return nullptr;
  }
  if (ant != nullptr) {
    ant->prox = no->prox;
  } else {
    l->prim = no->prox;
  }
  elem_t *info = no->info;
  delete no;
  return info;
}

elem_t *lstenc_remover_primeiro(lista_enc_t *l) {
  no_t *no = l->prim;
  if (no == nullptr) {
    return nullptr;
  }
  l->prim = no->prox;
  elem_t *info = no->info;
  delete no;
  return info;
}

void lstenc_destruir(lista_enc_t *l) {
  no_t *no = l->prim;
  while (no != nullptr) {
    no_t *prox = no->prox;
    delete no;
    no = prox;
  }
  delete l;
}

void lstenc_imprimir(const lista_enc_t *l) {
  linha_t linha;
  linha_abrir(&linha);
  for (const no_t *no = l->prim; no != nullptr; no = no->prox) {
    linha_id(&linha, elem_get_id(no->info));
  }
  linha_fechar(&linha);
}
