// The linked list: a record that points to the first node; each node holds
// an element and the next node. There is no count and no pointer to the
// last node.
//
//   lista_enc_t       no_t              no_t              no_t
//   +----------+     +----------+      +----------+      +----------+
//   | prim  *--+---->| info  *--+->[3] | info  *--+->[2] | info  *--+->[1]
//   +----------+     | prox  *--+----->| prox  *--+----->| prox  0  |
//                    +----------+      +----------+      +----------+
//
// lstenc_inserir and lstenc_remover_primeiro work at prim; the searches,
// the removal by identifier, the insertion at the back and every reading of
// the list walk from prim along prox.

#include "listaenc.h"

#include <climits>

#include "linha.h"

typedef struct no no_t;

struct no {
  elem_t *info; // the element held
  no_t *prox;   // the next node; null at the last
};

struct lista_enc {
  no_t *prim; // the first node; null when the list is empty
};

// The chain is walked through its links: l->prim, then the prox of each
// node. A link is where a node is unlinked from, and where a new one goes,
// so the first node needs no case of its own.

namespace {

// Returns the link that points at the first node whose element has
// identifier id. On a miss (an empty list included) returns the final null
// link, the one that a node appended at the back goes into. O(n).
no_t **buscar_elo(lista_enc_t *l, int id) {
  no_t **elo = &l->prim;
  while (*elo != nullptr && elem_get_id((*elo)->info) != id) {
    elo = &(*elo)->prox;
  }
  return elo;
}

// Takes the node that *elo points at out of the chain, releases it and
// returns its element. The link must not be null. O(1).
elem_t *desligar(no_t **elo) {
  no_t *alvo = *elo;
  elem_t *info = alvo->info;
  *elo = alvo->prox;
  delete alvo;
  return info;
}

// Returns n plus the number of nodes from no to the end of the chain, or
// INT_MAX when that is more. O(n).
int contar_desde(const no_t *no, int n) {
  for (; no != nullptr && n < INT_MAX; no = no->prox) {
    n++;
  }
  return n;
}

} // namespace

lista_enc_t *lstenc_criar() { return new lista_enc{nullptr}; }

void lstenc_inserir(lista_enc_t *l, elem_t *info) {
  l->prim = new no_t{info, l->prim};
}

void lstenc_inserir_em_ordem(lista_enc_t *l, elem_t *info) {
  no_t **elo = buscar_elo(l, elem_get_id(info));
  if (*elo == nullptr) {
    *elo = new no_t{info, nullptr};
  }
}

elem_t *lstenc_remover(lista_enc_t *l, int id) {
  no_t **elo = buscar_elo(l, id);
  return *elo == nullptr ? nullptr : desligar(elo);
}

elem_t *lstenc_remover_primeiro(lista_enc_t *l) {
  return l->prim == nullptr ? nullptr : desligar(&l->prim);
}

void lstenc_destruir(lista_enc_t *l) {
  if (l == nullptr) {
    return;
  }
  while (l->prim != nullptr) {
    desligar(&l->prim);
  }
  delete l;
}

void lstenc_imprimir(const lista_enc_t *l) {
  linha_t linha;
  linha_abrir(&linha);
  for (const no_t *atual = l->prim; atual != nullptr; atual = atual->prox) {
    linha_id(&linha, elem_get_id(atual->info));
  }
  linha_fechar(&linha);
}

int lstenc_contar(const lista_enc_t *l) { return contar_desde(l->prim, 0); }

elem_t *lstenc_obter(const lista_enc_t *l, int pos) {
  if (pos < 0) {
    return nullptr;
  }
  const no_t *atual = l->prim;
  for (int i = 0; atual != nullptr && i < pos; i++) {
    atual = atual->prox;
  }
  return atual == nullptr ? nullptr : atual->info;
}

int lstenc_buscar_pos(const lista_enc_t *l, int id) {
  int pos = 0;
  for (const no_t *atual = l->prim; atual != nullptr; atual = atual->prox) {
    if (elem_get_id(atual->info) == id) {
      return pos;
    }
    if (pos == INT_MAX) {
      break; // the positions that follow are no int
    }
    pos++;
  }
  return -1;
}

elem_t *lstenc_buscar_elem(const lista_enc_t *l, int id) {
  const no_t *atual = l->prim;
  while (atual != nullptr && elem_get_id(atual->info) != id) {
    atual = atual->prox;
  }
  return atual == nullptr ? nullptr : atual->info;
}

int lstenc_copiar(const lista_enc_t *l, elem_t **destino, int max) {
  int n = 0;
  const no_t *atual = l->prim;
  for (; atual != nullptr && n < max; atual = atual->prox) {
    destino[n] = atual->info;
    n++;
  }
  return contar_desde(atual, n);
}

int lstenc_copiar_ids(const lista_enc_t *l, int *ids, int max) {
  int n = 0;
  const no_t *atual = l->prim;
  for (; atual != nullptr && n < max; atual = atual->prox) {
    ids[n] = elem_get_id(atual->info);
    n++;
  }
  return contar_desde(atual, n);
}

elem_t *lstenc_percorrer(const lista_enc_t *l,
                         int (*visitar)(elem_t *e, void *dados), void *dados) {
  // The link is read after the call: visitar may release the element, never
  // the node.
  for (const no_t *atual = l->prim; atual != nullptr; atual = atual->prox) {
    elem_t *info = atual->info;
    if (visitar(info, dados) != 0) {
      return info;
    }
  }
  return nullptr;
}
