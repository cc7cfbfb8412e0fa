/* The example program of examples/consumer, in C: both lists, their
   searches, their removals, reading them back, and the release of
   everything at the end. It prints what that program prints. */

#include <listas/elemento.h>
#include <listas/lista.h>
#include <listas/listaenc.h>

#include <stdio.h>

/* A visitor for the walks: adds each identifier to the int at total. */
static int add_id(elem_t *e, void *total) {
  *(int *)total += elem_get_id(e);
  return 0; /* go on */
}

/* A visitor that stops at the first identifier over the int at limit. */
static int is_over(elem_t *e, void *limit) {
  return elem_get_id(e) > *(const int *)limit;
}

/* Releases each element it is given. */
static int release(elem_t *e, void *unused) {
  (void)unused;
  elem_destruir(e);
  return 0;
}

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

  /* Reading the lists back, without printing them. */
  printf("%d of %d slots, the last %d\n", lst_contar(seq), LST_CAPACIDADE,
         elem_get_id(lst_obter(seq, lst_contar(seq) - 1)));
  int total = 0;
  lstenc_percorrer(enc, add_id, &total);
  int limit = 15;
  elem_t *over = lstenc_percorrer(enc, is_over, &limit);
  printf("sum %d, first over 15: %d at %d\n", total, elem_get_id(over),
         lstenc_buscar_pos(enc, elem_get_id(over)));
  elem_t *copy[8];
  int n = lstenc_copiar(enc, copy, 8); /* whole when n <= 8 */
  printf("copied %d:", n);
  for (int i = 0; i < n && i < 8; i++) {
    printf(" %d", elem_get_id(copy[i]));
  }
  printf("\n");

  /* The lists never release an element. Once seq holds each of the four
     again, one walk releases them all; destroying a list reads none. */
  lst_inserir(seq, removed);
  lst_percorrer(seq, release, NULL);
  lst_destruir(seq);
  lstenc_destruir(enc);
  return 0;
}
