// Differential fuzzing of both lists.
//
// Reads the input as a sequence of operations on one sequential list and one
// linked list, and applies each also to a model made of standard containers:
// a std::vector that refuses an eleventh element, and a std::deque. Every
// returned position, count and element, every element a walk visits or a
// copy writes, and every byte the lists write, must match the model. Each input
// ends by destroying both lists and every element, so that LeakSanitizer sees
// every block.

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

template <typename Container> auto find_id(Container &c, int id) {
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
  lst_contar,
  lst_obter,
  lst_copiar,
  lst_percorrer,
  lstenc_contar,
  lstenc_obter,
  lstenc_buscar_pos,
  lstenc_buscar_elem,
  lstenc_copiar,
  lstenc_percorrer,
  lst_copiar_ids,
  lstenc_copiar_ids,
  kMaxValue = lstenc_copiar_ids // the last
};

// An operation is one byte modulo kOpCodes; a code past the last operation
// is none, and reads no argument. So an operation added at the end takes a
// code that meant nothing before: a seed that holds no such code keeps its
// meaning.
constexpr unsigned kOpCodes = 32;
static_assert(static_cast<unsigned>(Op::kMaxValue) < kOpCodes,
              "more operations than codes: the seeds would change meaning");

struct Element {
  elem_t *e;
  int id;
};

struct State {
  std::vector<Element> elements; // every live element
  lista_t *l = lst_criar();
  lista_enc_t *lenc = lstenc_criar();
  std::vector<elem_t *> seq;     // the model of l
  std::deque<elem_t *> enc;      // the model of lenc
  elem_t *guard = elem_criar(0); // in no list: marks the slots not written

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

// A position or a max around the list's bounds: -1 .. n + 1, and the
// extremes.
int consume_pos(FuzzedDataProvider &in, std::size_t n) {
  int pos = in.ConsumeIntegralInRange(-2, static_cast<int>(n) + 1);
  return pos == -2 ? (in.ConsumeBool() ? INT_MIN : INT_MAX) : pos;
}

template <typename Container> elem_t *model_obter(const Container &c, int pos) {
  return pos >= 0 && static_cast<std::size_t>(pos) < c.size() ? c[pos]
                                                              : nullptr;
}

template <typename Container> int model_buscar(const Container &c, int id) {
  auto it = find_id(c, id);
  return it == c.end() ? -1 : static_cast<int>(it - c.begin());
}

// Copies into an array of max slots (none when max is not positive, where
// destino is null) with a guard slot after it, and checks that the count is
// returned and no slot but the first min(max, n) is written, slot i with
// slot(c[i]): the pointer itself, or its identifier.
template <typename Container, typename T, typename Slot, typename Copy>
void check_copiar(const Container &c, int max, T guard, Slot slot, Copy copy,
                  const char *what) {
  const std::size_t room =
      max > 0
          ? std::min<std::size_t>(static_cast<std::size_t>(max), c.size() + 1)
          : 0;
  // A max past the list's length is given as such, with room for the list.
  std::vector<T> destino(room + 1, guard);
  T *target = max > 0 ? destino.data() : nullptr;
  check(copy(target, max) == static_cast<int>(c.size()), what);
  for (std::size_t i = 0; i < destino.size(); i++) {
    T expected = i < room && i < c.size() ? slot(c[i]) : guard;
    check(destino[i] == expected, what);
  }
}

elem_t *pointer(elem_t *e) { return e; }
int identifier(elem_t *e) { return elem_get_id(e); }

// An identifier that no element of c has: the guard of a copy of
// identifiers.
template <typename Container> int unused_id(const Container &c) {
  int id = INT_MIN;
  while (find_id(c, id) != c.end()) {
    id++;
  }
  return id;
}

// Walks with a visitor that stops at the element with identifier id, and
// checks the elements visited and the one returned.
template <typename Container, typename Walk>
void check_percorrer(const Container &c, int id, Walk walk, const char *what) {
  struct Visit {
    int id;
    std::vector<elem_t *> seen;
  } v{id, {}};
  elem_t *found = walk(
      [](elem_t *e, void *dados) {
        auto *x = static_cast<Visit *>(dados);
        x->seen.push_back(e);
        return elem_get_id(e) == x->id ? 1 : 0;
      },
      &v);
  auto it = find_id(c, id);
  check(found == (it == c.end() ? nullptr : *it), what);
  const std::size_t visited =
      it == c.end() ? c.size() : static_cast<std::size_t>(it - c.begin()) + 1;
  check(v.seen.size() == visited &&
            std::equal(v.seen.begin(), v.seen.end(), c.begin()),
        what);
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
  case Op::lst_buscar:
    check(lst_buscar(s.l, id) == model_buscar(s.seq, id), "lst_buscar");
    break;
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
  case Op::lst_contar:
    check(lst_contar(s.l) == static_cast<int>(s.seq.size()), "lst_contar");
    break;
  case Op::lst_obter: {
    int pos = consume_pos(in, s.seq.size());
    check(lst_obter(s.l, pos) == model_obter(s.seq, pos), "lst_obter");
    break;
  }
  case Op::lst_copiar:
    check_copiar(
        s.seq, consume_pos(in, s.seq.size()), s.guard, pointer,
        [&](elem_t **d, int max) { return lst_copiar(s.l, d, max); },
        "lst_copiar");
    break;
  case Op::lst_percorrer:
    check_percorrer(
        s.seq, id,
        [&](int (*v)(elem_t *, void *), void *d) {
          return lst_percorrer(s.l, v, d);
        },
        "lst_percorrer");
    break;
  case Op::lstenc_contar:
    check(lstenc_contar(s.lenc) == static_cast<int>(s.enc.size()),
          "lstenc_contar");
    break;
  case Op::lstenc_obter: {
    int pos = consume_pos(in, s.enc.size());
    check(lstenc_obter(s.lenc, pos) == model_obter(s.enc, pos), "lstenc_obter");
    break;
  }
  case Op::lstenc_buscar_pos:
    check(lstenc_buscar_pos(s.lenc, id) == model_buscar(s.enc, id),
          "lstenc_buscar_pos");
    break;
  case Op::lstenc_buscar_elem: {
    auto it = find_id(s.enc, id);
    check(lstenc_buscar_elem(s.lenc, id) == (it == s.enc.end() ? nullptr : *it),
          "lstenc_buscar_elem");
    break;
  }
  case Op::lstenc_copiar:
    check_copiar(
        s.enc, consume_pos(in, s.enc.size()), s.guard, pointer,
        [&](elem_t **d, int max) { return lstenc_copiar(s.lenc, d, max); },
        "lstenc_copiar");
    break;
  case Op::lstenc_percorrer:
    check_percorrer(
        s.enc, id,
        [&](int (*v)(elem_t *, void *), void *d) {
          return lstenc_percorrer(s.lenc, v, d);
        },
        "lstenc_percorrer");
    break;
  case Op::lst_copiar_ids:
    check_copiar(
        s.seq, consume_pos(in, s.seq.size()), unused_id(s.seq), identifier,
        [&](int *ids, int max) { return lst_copiar_ids(s.l, ids, max); },
        "lst_copiar_ids");
    break;
  case Op::lstenc_copiar_ids:
    check_copiar(
        s.enc, consume_pos(in, s.enc.size()), unused_id(s.enc), identifier,
        [&](int *ids, int max) { return lstenc_copiar_ids(s.lenc, ids, max); },
        "lstenc_copiar_ids");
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
    const unsigned code = in.ConsumeIntegral<std::uint8_t>() % kOpCodes;
    if (code <= static_cast<unsigned>(Op::kMaxValue)) {
      apply(s, static_cast<Op>(code), in);
    }
  }
  // Both lists print their final contents, then everything is released.
  check_lst_imprimir(s);
  check_lstenc_imprimir(s);
  lst_destruir(s.l);
  lstenc_destruir(s.lenc);
  for (const Element &x : s.elements) {
    elem_destruir(x.e);
  }
  elem_destruir(s.guard);
  return 0;
}
