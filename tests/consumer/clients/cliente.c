/* The clients' common script, in C: both lists, the eleventh element
   refused, the identifiers read back in one call, a walk, and the version
   of the headers against the library's. Every client prints these lines,
   in this order. */
#include <listas/lista.h>
#include <listas/listaenc.h>

#include <stdio.h>
#include <string.h>

static int visitar(elem_t *e, void *dados) {
  (void)dados;
  printf("visitado %d\n", elem_get_id(e));
  return elem_get_id(e) == 2;
}

static void imprimir_ids(const char *nome, const int *ids, int n) {
  printf("%s:", nome);
  for (int i = 0; i < n; i++) {
    printf(" %d", ids[i]);
  }
  printf("\n");
}

int main(void) {
  elem_t *feitos[LST_CAPACIDADE + 1];
  int ids[LST_CAPACIDADE + 1];
  lista_t *seq = lst_criar();
  lista_enc_t *enc = lstenc_criar();
  for (int i = 0; i <= LST_CAPACIDADE; i++) { /* the eleventh is refused */
    feitos[i] = elem_criar(i);
    lst_inserir(seq, feitos[i]);
  }
  imprimir_ids("lst_copiar_ids", ids,
               lst_copiar_ids(seq, ids, LST_CAPACIDADE + 1));
  for (int i = 1; i <= 3; i++) {
    lstenc_inserir(enc, feitos[i]);
  }
  lstenc_imprimir(enc);
  printf("achado %d\n", elem_get_id(lstenc_percorrer(enc, visitar, NULL)));
  imprimir_ids("lstenc_copiar_ids", ids,
               lstenc_copiar_ids(enc, ids, LST_CAPACIDADE + 1));
  printf("headers %s, library %s\n", LISTAS_VERSAO, listas_versao());
  int iguais = strcmp(LISTAS_VERSAO, listas_versao()) == 0;
  lstenc_destruir(enc);
  lst_destruir(seq);
  for (int i = 0; i <= LST_CAPACIDADE; i++) {
    elem_destruir(feitos[i]);
  }
  return iguais ? 0 : 1;
}
