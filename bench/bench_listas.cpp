// Each list operation beside its standard counterpart doing the same work.
// Both sides read identifiers through elem_get_id, so that what differs is
// the lists alone. Pairs are named <operation>/ours and <operation>/std.
//
// Written as users write code: the standard containers are plain locals,
// loop bounds are constants, and DoNotOptimize is applied to results only,
// the same on both sides.

#include <listas/elemento.h>
#include <listas/lista.h>
#include <listas/listaenc.h>

#include <algorithm>
#include <array>
#include <forward_list>
#include <iterator>
#include <vector>

#include <benchmark/benchmark.h>

namespace {

// Elements with identifiers 0 .. n-1, released at the end of the benchmark.
class Elements {
public:
  explicit Elements(int n) {
    for (int id = 0; id < n; id++) {
      all_.push_back(elem_criar(id));
    }
  }
  Elements(const Elements &) = delete;
  Elements &operator=(const Elements &) = delete;
  ~Elements() {
    for (elem_t *e : all_) {
      elem_destruir(e);
    }
  }
  const std::vector<elem_t *> &all() const { return all_; }

private:
  std::vector<elem_t *> all_;
};

bool has_id(const elem_t *e, int id) { return elem_get_id(e) == id; }

// The sequential list: a full list's worth of insertions, then removals by
// identifier in a scattered order.

const int scattered[] = {7, 2, 9, 0, 5, 3, 8, 1, 6, 4};

void lista_insert_remove(benchmark::State &state) {
  Elements elems(10);
  lista_t *l = lst_criar();
  for (auto _ : state) {
    for (elem_t *e : elems.all()) {
      lst_inserir(l, e);
    }
    for (int id : scattered) {
      benchmark::DoNotOptimize(lst_remover(l, id));
    }
  }
  lst_destruir(l);
}

void vector_insert_remove(benchmark::State &state) {
  Elements elems(10);
  std::vector<elem_t *> v;
  v.reserve(10);
  for (auto _ : state) {
    for (elem_t *e : elems.all()) {
      v.push_back(e);
    }
    for (int id : scattered) {
      auto it = std::find_if(v.begin(), v.end(),
                             [id](const elem_t *e) { return has_id(e, id); });
      elem_t *removed = nullptr;
      if (it != v.end()) {
        removed = *it;
        v.erase(it);
      }
      benchmark::DoNotOptimize(removed);
    }
  }
}

// The sequential list: a search for every identifier of a full list, and
// for one that is missing.

void lista_search(benchmark::State &state) {
  Elements elems(10);
  lista_t *l = lst_criar();
  for (elem_t *e : elems.all()) {
    lst_inserir(l, e);
  }
  for (auto _ : state) {
    for (int id = 0; id <= 10; id++) {
      benchmark::DoNotOptimize(lst_buscar(l, id));
    }
  }
  lst_destruir(l);
}

void vector_search(benchmark::State &state) {
  Elements elems(10);
  std::vector<elem_t *> v(elems.all());
  for (auto _ : state) {
    for (int id = 0; id <= 10; id++) {
      auto it = std::find_if(v.begin(), v.end(),
                             [id](const elem_t *e) { return has_id(e, id); });
      int pos = it == v.end() ? -1 : static_cast<int>(it - v.begin());
      benchmark::DoNotOptimize(pos);
    }
  }
}

// The linked list: N insertions at the front, then N removals from the
// front. The fit is of the whole batch, so O(N) means O(1) per operation.

void listaenc_front(benchmark::State &state) {
  Elements elems(static_cast<int>(state.range(0)));
  lista_enc_t *l = lstenc_criar();
  for (auto _ : state) {
    for (elem_t *e : elems.all()) {
      lstenc_inserir(l, e);
    }
    while (elem_t *e = lstenc_remover_primeiro(l)) {
      benchmark::DoNotOptimize(e);
    }
  }
  lstenc_destruir(l);
  state.SetComplexityN(state.range(0));
}

void forward_list_front(benchmark::State &state) {
  Elements elems(static_cast<int>(state.range(0)));
  std::forward_list<elem_t *> fl;
  for (auto _ : state) {
    for (elem_t *e : elems.all()) {
      fl.push_front(e);
    }
    while (!fl.empty()) {
      benchmark::DoNotOptimize(fl.front());
      fl.pop_front();
    }
  }
  state.SetComplexityN(state.range(0));
}

// The linked list of N elements: removal of the last identifier, and its
// insertion back at the end without duplicates. Both walk the whole chain.

void listaenc_back(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  Elements elems(n);
  lista_enc_t *l = lstenc_criar();
  for (elem_t *e : elems.all()) {
    lstenc_inserir_em_ordem(l, e);
  }
  for (auto _ : state) {
    elem_t *e = lstenc_remover(l, n - 1);
    lstenc_inserir_em_ordem(l, e);
  }
  lstenc_destruir(l);
  state.SetComplexityN(n);
}

void forward_list_back(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  Elements elems(n);
  std::forward_list<elem_t *> fl(elems.all().begin(), elems.all().end());
  for (auto _ : state) {
    // Remove the first element with identifier n-1.
    auto ant = fl.before_begin();
    auto it = fl.begin();
    while (it != fl.end() && !has_id(*it, n - 1)) {
      ant = it++;
    }
    elem_t *e = nullptr;
    if (it != fl.end()) {
      e = *it;
      fl.erase_after(ant);
    }
    // Insert it after the last element, unless its identifier is present.
    ant = fl.before_begin();
    it = fl.begin();
    while (it != fl.end() && !has_id(*it, elem_get_id(e))) {
      ant = it++;
    }
    if (it == fl.end()) {
      fl.insert_after(ant, e);
    }
  }
  state.SetComplexityN(n);
}

// Reading a whole list back: the sum of its identifiers, through the walk
// (a visitor per element), through the copy (the pointers into an array,
// then a loop over it), through the copy of identifiers (one call, then a
// loop over the ints), and, for the sequential list, position by
// position. The standard side walks the same elements through elem_get_id.

int add_id(elem_t *e, void *sum) {
  *static_cast<long *>(sum) += elem_get_id(e);
  return 0;
}

void listaenc_walk(benchmark::State &state) {
  Elements elems(static_cast<int>(state.range(0)));
  lista_enc_t *l = lstenc_criar();
  for (elem_t *e : elems.all()) {
    lstenc_inserir_em_ordem(l, e);
  }
  for (auto _ : state) {
    long sum = 0;
    lstenc_percorrer(l, add_id, &sum);
    benchmark::DoNotOptimize(sum);
  }
  lstenc_destruir(l);
}

void listaenc_copy(benchmark::State &state) {
  Elements elems(static_cast<int>(state.range(0)));
  lista_enc_t *l = lstenc_criar();
  for (elem_t *e : elems.all()) {
    lstenc_inserir_em_ordem(l, e);
  }
  std::vector<elem_t *> copy(elems.all().size());
  const int room = static_cast<int>(copy.size());
  for (auto _ : state) {
    long sum = 0;
    int n = lstenc_copiar(l, copy.data(), room);
    for (int i = 0; i < n; i++) {
      sum += elem_get_id(copy[i]);
    }
    benchmark::DoNotOptimize(sum);
  }
  lstenc_destruir(l);
}

void listaenc_copy_ids(benchmark::State &state) {
  Elements elems(static_cast<int>(state.range(0)));
  lista_enc_t *l = lstenc_criar();
  for (elem_t *e : elems.all()) {
    lstenc_inserir_em_ordem(l, e);
  }
  std::vector<int> ids(elems.all().size());
  const int room = static_cast<int>(ids.size());
  for (auto _ : state) {
    long sum = 0;
    int n = lstenc_copiar_ids(l, ids.data(), room);
    for (int i = 0; i < n; i++) {
      sum += ids[i];
    }
    benchmark::DoNotOptimize(sum);
  }
  lstenc_destruir(l);
}

void forward_list_walk(benchmark::State &state) {
  Elements elems(static_cast<int>(state.range(0)));
  std::forward_list<elem_t *> fl(elems.all().begin(), elems.all().end());
  for (auto _ : state) {
    long sum = 0;
    for (const elem_t *e : fl) {
      sum += elem_get_id(e);
    }
    benchmark::DoNotOptimize(sum);
  }
}

void lista_get(benchmark::State &state) {
  Elements elems(10);
  lista_t *l = lst_criar();
  for (elem_t *e : elems.all()) {
    lst_inserir(l, e);
  }
  for (auto _ : state) {
    long sum = 0;
    for (int i = 0; i < lst_contar(l); i++) {
      sum += elem_get_id(lst_obter(l, i));
    }
    benchmark::DoNotOptimize(sum);
  }
  lst_destruir(l);
}

void array_get(benchmark::State &state) {
  Elements elems(10);
  std::array<elem_t *, 10> a{};
  std::copy(elems.all().begin(), elems.all().end(), a.begin());
  for (auto _ : state) {
    long sum = 0;
    for (const elem_t *e : a) {
      sum += elem_get_id(e);
    }
    benchmark::DoNotOptimize(sum);
  }
}

// The linked lists' sizes, N = 8 to 32768, and a fit of time against N.
void sizes(benchmark::internal::Benchmark *b) {
  b->RangeMultiplier(8)->Range(8, 32768)->Complexity();
}

// The smallest and the largest of them, for the reading back.
void ends(benchmark::internal::Benchmark *b) { b->Arg(8)->Arg(32768); }

} // namespace

BENCHMARK(lista_insert_remove)->Name("lst_inserir+lst_remover/ours");
BENCHMARK(vector_insert_remove)->Name("lst_inserir+lst_remover/std");
BENCHMARK(lista_search)->Name("lst_buscar/ours");
BENCHMARK(vector_search)->Name("lst_buscar/std");
BENCHMARK(listaenc_front)
    ->Name("lstenc_inserir+lstenc_remover_primeiro/ours")
    ->Apply(sizes);
BENCHMARK(forward_list_front)
    ->Name("lstenc_inserir+lstenc_remover_primeiro/std")
    ->Apply(sizes);
BENCHMARK(listaenc_back)
    ->Name("lstenc_remover+lstenc_inserir_em_ordem/ours")
    ->Apply(sizes);
BENCHMARK(forward_list_back)
    ->Name("lstenc_remover+lstenc_inserir_em_ordem/std")
    ->Apply(sizes);
BENCHMARK(listaenc_walk)->Name("lstenc_percorrer/ours")->Apply(ends);
BENCHMARK(forward_list_walk)->Name("lstenc_percorrer/std")->Apply(ends);
BENCHMARK(listaenc_copy)->Name("lstenc_copiar/ours")->Apply(ends);
BENCHMARK(forward_list_walk)->Name("lstenc_copiar/std")->Apply(ends);
BENCHMARK(listaenc_copy_ids)->Name("lstenc_copiar_ids/ours")->Apply(ends);
BENCHMARK(forward_list_walk)->Name("lstenc_copiar_ids/std")->Apply(ends);
BENCHMARK(lista_get)->Name("lst_obter/ours");
BENCHMARK(array_get)->Name("lst_obter/std");
