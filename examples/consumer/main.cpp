// A program that uses the installed library: both lists, their searches,
// their removals, reading them back, and the release of everything at the
// end.

#include <listas/elemento.h>
#include <listas/lista.h>
#include <listas/listaenc.h>

#include <cstdio>
#include <vector>

int main() {
  // The caller creates and owns the elements; the lists only hold them.
  elem_t *e[4];
  for (int i = 0; i < 4; i++) {
    e[i] = elem_criar(10 * (i + 1));
  }

  lista_t *seq = lst_criar();
  for (elem_t *x : e) {
    lst_inserir(seq, x);
  }
  lst_imprimir(seq);
  std::printf("30 at %d, 99 at %d\n", lst_buscar(seq, 30), lst_buscar(seq, 99));
  elem_t *removed = lst_remover(seq, 20);
  std::printf("removed %d\n", elem_get_id(removed));
  lst_imprimir(seq);

  lista_enc_t *enc = lstenc_criar();
  for (elem_t *x : e) {
    lstenc_inserir_em_ordem(enc, x);
  }
  lstenc_inserir_em_ordem(enc, e[0]); // present already: refused
  lstenc_inserir(enc, removed);       // at the front, duplicates allowed
  lstenc_imprimir(enc);
  std::printf("front %d\n", elem_get_id(lstenc_remover_primeiro(enc)));
  lstenc_remover(enc, 40);
  lstenc_imprimir(enc);

  // Reading the lists back, without printing them. A lambda that captures
  // nothing is a visitor; what it needs comes through the void pointer.
  std::printf("%d of %d slots, the last %d\n", lst_contar(seq), LST_CAPACIDADE,
              elem_get_id(lst_obter(seq, lst_contar(seq) - 1)));
  int total = 0;
  lstenc_percorrer(
      enc,
      [](elem_t *x, void *sum) {
        *static_cast<int *>(sum) += elem_get_id(x);
        return 0; // go on
      },
      &total);
  int limit = 15;
  elem_t *over = lstenc_percorrer(
      enc,
      [](elem_t *x, void *l) {
        return elem_get_id(x) > *static_cast<const int *>(l) ? 1 : 0;
      },
      &limit);
  std::printf("sum %d, first over 15: %d at %d\n", total, elem_get_id(over),
              lstenc_buscar_pos(enc, elem_get_id(over)));
  std::vector<elem_t *> copy(static_cast<std::size_t>(lstenc_contar(enc)));
  int n = lstenc_copiar(enc, copy.data(), static_cast<int>(copy.size()));
  std::printf("copied %d:", n);
  for (elem_t *x : copy) {
    std::printf(" %d", elem_get_id(x));
  }
  std::printf("\n");

  // The lists never release an element. Once seq holds each of the four
  // again, one walk releases them all; destroying a list reads none.
  lst_inserir(seq, removed);
  lst_percorrer(
      seq,
      [](elem_t *x, void *) {
        elem_destruir(x);
        return 0;
      },
      nullptr);
  lst_destruir(seq);
  lstenc_destruir(enc);
  return 0;
}
