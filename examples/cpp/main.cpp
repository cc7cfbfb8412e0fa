// The library from C++, in a program that lets owners release what it
// makes: every list and element is held by a std::unique_ptr whose deleter
// is the library's destroy function. It shows an element that only a list
// held, taken over by a new owner when it is removed; a visitor lambda that
// throws, and the list as it was after it; the identifiers read into a
// std::vector<int> in two calls; and std::bad_alloc, which any function
// that creates something may throw, caught once for the whole program.

#include <listas/elemento.h>
#include <listas/lista.h>
#include <listas/listaenc.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <vector>

namespace {

// One owner type a handle: the destroy function is the deleter.
struct ElementDeleter {
  void operator()(elem_t *e) const { elem_destruir(e); }
};
struct ListDeleter {
  void operator()(lista_t *l) const { lst_destruir(l); }
};
struct LinkedListDeleter {
  void operator()(lista_enc_t *l) const { lstenc_destruir(l); }
};
using Element = std::unique_ptr<elem_t, ElementDeleter>;
using List = std::unique_ptr<lista_t, ListDeleter>;
using LinkedList = std::unique_ptr<lista_enc_t, LinkedListDeleter>;

// The identifiers in two calls: the first, given no room, counts them; the
// second copies them into a vector of that size.
std::vector<int> ids(const lista_t *l) {
  std::vector<int> out(static_cast<std::size_t>(lst_copiar_ids(l, nullptr, 0)));
  lst_copiar_ids(l, out.data(), static_cast<int>(out.size()));
  return out;
}

void print(const char *what, const std::vector<int> &v) {
  std::printf("%s:", what);
  for (int id : v) {
    std::printf(" %d", id);
  }
  std::printf("\n");
}

void run() {
  // The program owns the elements, in a vector; the lists hold their
  // pointers only, and release none of them. Owners made first are
  // released last, so the lists go before the elements they hold.
  std::vector<Element> owned;
  List seq(lst_criar());
  LinkedList enc(lstenc_criar());
  for (int id : {10, 20, 30}) {
    owned.emplace_back(elem_criar(id));
    lst_inserir(seq.get(), owned.back().get());
  }
  print("seq", ids(seq.get()));

  // An element that only the list holds: release() hands it over, and
  // nothing owns it while it is in the list.
  Element extra(elem_criar(40));
  lst_inserir(seq.get(), extra.release());
  // Removed, it is taken over by a new owner, which releases it. An element
  // that a vector still owns (20, here) is only handed on: a second owner
  // would release it twice.
  Element taken(lst_remover(seq.get(), 40));
  std::printf("taken over: %d\n", elem_get_id(taken.get()));
  lstenc_inserir(enc.get(), lst_remover(seq.get(), 20));
  print("seq", ids(seq.get()));
  std::printf("enc holds %d, front %d\n", lstenc_contar(enc.get()),
              elem_get_id(lstenc_obter(enc.get(), 0)));

  // A visitor may throw: the exception leaves lst_percorrer() for this
  // caller, and the list is as it was.
  try {
    lst_percorrer(
        seq.get(),
        [](elem_t *e, void *) -> int {
          if (elem_get_id(e) == 30) {
            throw std::runtime_error("30 is not welcome");
          }
          return 0;
        },
        nullptr);
  } catch (const std::runtime_error &error) {
    std::printf("the visitor threw: %s\n", error.what());
  }
  print("seq", ids(seq.get()));
}

} // namespace

int main() {
  // lst_criar(), lstenc_criar(), elem_criar() and the vectors throw
  // std::bad_alloc when the heap runs out; what was made before is released
  // by its owners as the exception leaves run().
  try {
    run();
  } catch (const std::bad_alloc &) {
    std::fputs("out of memory\n", stderr);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
