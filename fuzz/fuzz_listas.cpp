// Differential fuzzing of both lists.
//
// Reads the input as a sequence of operations on one sequential list and one
// linked list, and applies each also to a model made of standard containers:
// a std::vector that refuses an eleventh element, and a std::deque. Every
// returned position and element, and every byte the lists write, must match
// the model. Each input ends by destroying both lists and every element, so
// that LeakSanitizer sees every block.

#include <listas/elemento.h>
#include <listas/lista.h>
#include <listas/listaenc.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

namespace {

constexpr std::size_t capacity = 10;
constexpr std::size_t max_elements = 64;
const char full_message[] = "Nao ha mais espaco para insercao\n";

void check(bool ok, const char *what) {
  if (!ok) {
    std::fprintf(stderr, "mismatch with the model: %s\n", what);
    std::abort();
  }
}

// Standard output goes to a temporary file for the whole run (see
// LLVMFuzzerInitialize); returns what f writes there.
template <typename F> std::string capture_stdout(F &&f) {
  std::fflush(stdout);
  check(ftruncate(STDOUT_FILENO, 0) == 0, "ftruncate");
  lseek(STDOUT_FILENO, 0, SEEK_SET);
  f();
  std::fflush(stdout);
  std::string out(static_cast<std::size_t>(lseek(STDOUT_FILENO, 0, SEEK_CUR)),
                  '\0');
  check(pread(STDOUT_FILENO, out.data(), out.size(), 0) ==
            static_cast<ssize_t>(out.size()),
        "pread");
  return out;
}

template <typename Container> std::string contents_line(const Container &c) {
  std::string line = "l:[";
  for (const elem_t *e : c) {
    line += std::to_string(elem_get_id(e)) + " ";
  }
  return line + "]\n";
}

template <typename Container>
typename Container::iterator find_id(Container &c, int id) {
  return std::find_if(c.begin(), c.end(),
                      [id](const elem_t *e) { return elem_get_id(e) == id; });
}

// Takes the first element with identifier id out of c and returns it, or
// returns null when there is none.
template <typename Container> elem_t *remove_id(Container &c, int id) {
  auto it = find_id(c, id);
  if (it == c.end()) {
    return nullptr;
  }
  elem_t *e = *it;
  c.erase(it);
  return e;
}

enum class Op : std::uint8_t {
  elem_criar,
  elem_destruir,
  lst_inserir,
  lst_buscar,
  lst_buscar_elem,
  lst_remover,
  lst_imprimir,
  lst_destruir,
  lstenc_inserir,
  lstenc_inserir_em_ordem,
  lstenc_remover,
  lstenc_remover_primeiro,
  lstenc_imprimir,
  lstenc_destruir,
  kMaxValue = lstenc_destruir // read by ConsumeEnum
};

struct Element {
  elem_t *e;
  int id;
};

struct State {
  std::vector<Element> elements; // every live element
  lista_t *l = lst_criar();
  lista_enc_t *lenc = lstenc_criar();
  std::vector<elem_t *> seq; // the model of l
  std::deque<elem_t *> enc;  // the model of lenc

  bool in_a_list(const elem_t *e) const {
    return std::count(seq.begin(), seq.end(), e) +
               std::count(enc.begin(), enc.end(), e) >
           0;
  }
};

// Identifiers from a small range, so that duplicates and misses are common,
// and the two extremes, which print longest.
int consume_id(FuzzedDataProvider &in) {
  int id = in.ConsumeIntegralInRange(-2, 7);
  if (id == 6) {
    return INT_MIN;
  }
  if (id == 7) {
    return INT_MAX;
  }
  return id;
}

void check_lst_imprimir(const State &s) {
  check(capture_stdout([&] { lst_imprimir(s.l); }) == contents_line(s.seq),
        "lst_imprimir");
}

void check_lstenc_imprimir(const State &s) {
  check(capture_stdout([&] { lstenc_imprimir(s.lenc); }) ==
            contents_line(s.enc),
        "lstenc_imprimir");
}

void apply(State &s, Op op, FuzzedDataProvider &in) {
  int id = consume_id(in);
  elem_t *e = nullptr;
  std::size_t pick = 0;
  if (!s.elements.empty()) {
    pick = in.ConsumeIntegralInRange<std::size_t>(0, s.elements.size() - 1);
    e = s.elements[pick].e;
    check(elem_get_id(e) == s.elements[pick].id, "elem_get_id");
  }

  switch (op) {
  case Op::elem_criar:
    if (s.elements.size() < max_elements) {
      s.elements.push_back({elem_criar(id), id});
    }
    break;
  case Op::elem_destruir:
    // Only an element that no list holds may go.
    if (e != nullptr && !s.in_a_list(e)) {
      elem_destruir(e);
      s.elements.erase(s.elements.begin() + static_cast<long>(pick));
    }
    break;
  case Op::lst_inserir:
    if (e != nullptr) {
      std::string out = capture_stdout([&] { lst_inserir(s.l, e); });
      if (s.seq.size() < capacity) {
        s.seq.push_back(e);
        check(out.empty(), "lst_inserir wrote on a list with room");
      } else {
        check(out == full_message, "lst_inserir on a full list");
      }
    }
    break;
  case Op::lst_buscar: {
    auto it = find_id(s.seq, id);
    int expected =
        it == s.seq.end() ? -1 : static_cast<int>(it - s.seq.begin());
    check(lst_buscar(s.l, id) == expected, "lst_buscar");
    break;
  }
  case Op::lst_buscar_elem: {
    auto it = find_id(s.seq, id);
    check(lst_buscar_elem(s.l, id) == (it == s.seq.end() ? nullptr : *it),
          "lst_buscar_elem");
    break;
  }
  case Op::lst_remover: {
    elem_t *expected = remove_id(s.seq, id);
    check(lst_remover(s.l, id) == expected, "lst_remover");
    break;
  }
  case Op::lst_imprimir:
    check_lst_imprimir(s);
    break;
  case Op::lst_destruir:
    lst_destruir(s.l);
    s.seq.clear();
    s.l = lst_criar();
    break;
  case Op::lstenc_inserir:
    if (e != nullptr) {
      lstenc_inserir(s.lenc, e);
      s.enc.push_front(e);
    }
    break;
  case Op::lstenc_inserir_em_ordem:
    if (e != nullptr) {
      std::string out =
          capture_stdout([&] { lstenc_inserir_em_ordem(s.lenc, e); });
      check(out.empty(), "lstenc_inserir_em_ordem wrote");
      if (find_id(s.enc, elem_get_id(e)) == s.enc.end()) {
        s.enc.push_back(e);
      }
    }
    break;
  case Op::lstenc_remover: {
    elem_t *expected = remove_id(s.enc, id);
    check(lstenc_remover(s.lenc, id) == expected, "lstenc_remover");
    break;
  }
  case Op::lstenc_remover_primeiro: {
    elem_t *expected = nullptr;
    if (!s.enc.empty()) {
      expected = s.enc.front();
      s.enc.pop_front();
    }
    check(lstenc_remover_primeiro(s.lenc) == expected,
          "lstenc_remover_primeiro");
    break;
  }
  case Op::lstenc_imprimir:
    check_lstenc_imprimir(s);
    break;
  case Op::lstenc_destruir:
    lstenc_destruir(s.lenc);
    s.enc.clear();
    s.lenc = lstenc_criar();
    break;
  }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
  std::FILE *tmp = std::tmpfile();
  if (tmp == nullptr || dup2(fileno(tmp), STDOUT_FILENO) < 0) {
    std::perror("fuzz: cannot capture standard output");
    std::abort();
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data,
                                      std::size_t size) {
  FuzzedDataProvider in(data, size);
  State s;
  while (in.remaining_bytes() > 0) {
    apply(s, in.ConsumeEnum<Op>(), in);
  }
  // Both lists print their final contents, then everything is released.
  check_lst_imprimir(s);
  check_lstenc_imprimir(s);
  lst_destruir(s.l);
  lstenc_destruir(s.lenc);
  for (const Element &x : s.elements) {
    elem_destruir(x.e);
  }
  return 0;
}
