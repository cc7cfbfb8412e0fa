/* The example program of examples/consumer, in C: both lists, their
   searches, their removals, and the release of everything at the end. It
   prints what that program prints. */

#include <listas/elemento.h>
#include <listas/lista.h>
#include <listas/listaenc.h>

#include <stdio.h>

int main(void) {
  /* The caller creates and owns the elements; the lists only hold them. */
  elem_t *e[4];
  for (int i = 0; i < 4; i++) {
    e[i] = elem_criar(10 * (i + 1));
  }

  lista_t *seq = lst_criar();
  for (int i = 0; i < 4; i++) {
    lst_inserir(seq, e[i]);
  }
  lst_imprimir(seq);
  printf("30 at %d, 99 at %d\n", lst_buscar(seq, 30), lst_buscar(seq, 99));
  elem_t *removed = lst_remover(seq, 20);
  printf("removed %d\n", elem_get_id(removed));
  lst_imprimir(seq);

  lista_enc_t *enc = lstenc_criar();
  for (int i = 0; i < 4; i++) {
    lstenc_inserir_em_ordem(enc, e[i]);
  }
  lstenc_inserir_em_ordem(enc, e[0]); /* present already: refused */
  lstenc_inserir(enc, removed);       /* at the front, duplicates allowed */
  lstenc_imprimir(enc);
  printf("front %d\n", elem_get_id(lstenc_remover_primeiro(enc)));
  lstenc_remover(enc, 40);
  lstenc_imprimir(enc);

  /* Destroying a list leaves its elements alive; the caller releases them. */
  lst_destruir(seq);
  lstenc_destruir(enc);
  for (int i = 0; i < 4; i++) {
    elem_destruir(e[i]);
  }
  return 0;
}
