// The demonstration: fills a sequential list and a linked list, empties
// them, and prints each list after every step.
//
// The records stay allocated until the process ends. Should the heap run
// out, the demo stops with the lines it has printed, a message on standard
// error and status 1; so does a transcript that could not be written.

#include <cstdio>
#include <cstdlib>
#include <new>

#include "elemento.h"
#include "lista.h"
#include "listaenc.h"

namespace {

// Called by operator new when the heap cannot serve it, in place of throwing
// std::bad_alloc: the exception might find no memory either. exit writes
// out the whole lines printed so far.
[[noreturn]] void sem_memoria() {
  std::fputs("listas: memoria insuficiente\n", stderr);
  std::exit(1);
}

} // namespace

int main() {
  std::set_new_handler(sem_memoria);

  lista_t *l = lst_criar();
  for (int i = 0; i < 5; i++) {
    lst_inserir(l, elem_criar(i));
  }
  std::printf("Lista inicial\n");
  lst_imprimir(l);
  const int removidos[] = {3, 1, 2, 0};
  for (int id : removidos) {
    std::printf("Remover o elemento %d\n", id);
    lst_remover(l, id);
    lst_imprimir(l);
  }

  lista_enc_t *lenc = lstenc_criar();
  for (int id = 1; id <= 5; id++) {
    lstenc_inserir(lenc, elem_criar(id));
  }
  lstenc_imprimir(lenc);
  const elem_t *e = nullptr;
  while ((e = lstenc_remover_primeiro(lenc)) != nullptr) {
    std::printf("Elemento %d removido\n", elem_get_id(e));
    lstenc_imprimir(lenc);
  }

  // A transcript that could not be written in full is a failure.
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fputs("listas: erro ao escrever a saida padrao\n", stderr);
    return 1;
  }
  return 0;
}
