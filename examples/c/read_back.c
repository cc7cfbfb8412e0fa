/* Reading both lists back without printing them: the count, then a copy
   into an array of that size, of the element pointers or of the
   identifiers alone; a walk that stops at the first element that meets a
   condition; the element at each position; and the linked list's
   searches. */

#include <listas/elemento.h>
#include <listas/lista.h>
#include <listas/listaenc.h>

#include <stdio.h>
#include <stdlib.h>

/* Stops the walk at the first identifier over the int at limit. */
static int is_over(elem_t *e, void *limit) {
  return elem_get_id(e) > *(const int *)limit;
}

int main(void) {
  elem_t *e[5];
  lista_t *seq = lst_criar();
  lista_enc_t *enc = lstenc_criar();
  for (int i = 0; i < 5; i++) {
    e[i] = elem_criar(10 * (i + 1));
    lst_inserir(seq, e[i]);    /* at the back: 10 20 30 40 50 */
    lstenc_inserir(enc, e[i]); /* at the front: 50 40 30 20 10 */
  }

  /* Count, then copy: a null array with a max of 0 counts the list. */
  int n = lstenc_copiar(enc, NULL, 0);
  elem_t **elems = malloc((size_t)n * sizeof *elems);
  if (elems == NULL) {
    return 1;
  }
  n = lstenc_copiar(enc, elems, n);
  printf("%d elements:", n);
  for (int i = 0; i < n; i++) {
    printf(" %d", elem_get_id(elems[i]));
  }
  printf("\n");
  free(elems);

  /* The identifiers alone, into an array of int, counted first the same
     way; a copy cut short by max still returns the whole count. */
  int *all = malloc((size_t)lstenc_contar(enc) * sizeof *all);
  if (all == NULL) {
    return 1;
  }
  n = lstenc_copiar_ids(enc, all, lstenc_contar(enc));
  printf("identifiers: %d ... %d\n", all[0], all[n - 1]);
  free(all);
  int ids[3];
  elem_t *first[2];
  printf("the first 3 of %d: ", lst_copiar_ids(seq, ids, 3));
  printf("%d %d %d; ", ids[0], ids[1], ids[2]);
  printf("the first 2 of %d: ", lst_copiar(seq, first, 2));
  printf("%d %d\n", elem_get_id(first[0]), elem_get_id(first[1]));

  /* A walk that stops early returns the element it stopped at, or null. */
  int limit = 25;
  elem_t *over = lst_percorrer(seq, is_over, &limit);
  printf("first over 25: %d\n", elem_get_id(over));
  limit = 99;
  over = lstenc_percorrer(enc, is_over, &limit);
  printf("over 99: %s\n", over == NULL ? "none" : "found");

  /* Position by position. */
  printf("at each position:");
  for (int pos = 0; pos < lst_contar(seq); pos++) {
    printf(" %d", elem_get_id(lst_obter(seq, pos)));
  }
  printf("; at 4 in the linked list: %d\n", elem_get_id(lstenc_obter(enc, 4)));

  /* The linked list's searches, by identifier. */
  printf("30 at %d, the same element: %s\n", lstenc_buscar_pos(enc, 30),
         lstenc_buscar_elem(enc, 30) == e[2] ? "yes" : "no");

  lst_destruir(seq);
  lstenc_destruir(enc);
  for (int i = 0; i < 5; i++) {
    elem_destruir(e[i]);
  }
  return 0;
}
