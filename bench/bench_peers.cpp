// What a C programmer would write instead of the lists, on the same work as
// bench_listas.cpp: GLib's GSList, the lists of <sys/queue.h> with nodes
// from malloc (and, for the front pair and the walk, from new and delete),
// and a plain array with memmove. Each holds pointers to records of its own,
// whose identifier it reads inline, as hand-written code does. Pairs are named
// <operation>/<peer>, beside <operation>/ours.

#include <sys/queue.h>

#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include <benchmark/benchmark.h>
#include <glib.h>

namespace {

struct item {
  int id;
};

// Records with identifiers 0 .. n-1, released at the end of the benchmark.
class Items {
public:
  explicit Items(int n) {
    for (int id = 0; id < n; id++) {
      all_.push_back(new item{id});
    }
  }
  Items(const Items &) = delete;
  Items &operator=(const Items &) = delete;
  ~Items() {
    for (item *e : all_) {
      delete e;
    }
  }
  const std::vector<item *> &all() const { return all_; }

private:
  std::vector<item *> all_;
};

void *checked_malloc(std::size_t size) {
  void *p = std::malloc(size);
  if (p == nullptr) {
    std::abort();
  }
  return p;
}

// ---- The sequential list's work: a plain array of ten and memmove -----------

const int scattered[] = {7, 2, 9, 0, 5, 3, 8, 1, 6, 4};

struct array {
  item *slots[10];
  int n;
};

item *array_remove(array *a, int id) {
  for (int i = 0; i < a->n; i++) {
    if (a->slots[i]->id == id) {
      item *found = a->slots[i];
      std::memmove(&a->slots[i], &a->slots[i + 1],
                   static_cast<std::size_t>(a->n - i - 1) * sizeof(item *));
      a->n--;
      return found;
    }
  }
  return nullptr;
}

void array_insert_remove(benchmark::State &state) {
  Items items(10);
  array a = {};
  for (auto _ : state) {
    for (item *e : items.all()) {
      if (a.n < 10) {
        a.slots[a.n++] = e;
      }
    }
    for (int id : scattered) {
      benchmark::DoNotOptimize(array_remove(&a, id));
    }
  }
}

void array_search(benchmark::State &state) {
  Items items(10);
  array a = {};
  for (item *e : items.all()) {
    a.slots[a.n++] = e;
  }
  for (auto _ : state) {
    for (int id = 0; id <= 10; id++) {
      int pos = -1;
      for (int i = 0; i < a.n; i++) {
        if (a.slots[i]->id == id) {
          pos = i;
          break;
        }
      }
      benchmark::DoNotOptimize(pos);
    }
  }
}

// ---- The linked list's front: N pushes, then N pops ------------------------

struct snode {
  item *info;
  SLIST_ENTRY(snode) link;
};
SLIST_HEAD(shead, snode);

void slist_malloc_front(benchmark::State &state) {
  Items items(static_cast<int>(state.range(0)));
  shead head = SLIST_HEAD_INITIALIZER(head);
  for (auto _ : state) {
    for (item *e : items.all()) {
      snode *node = static_cast<snode *>(checked_malloc(sizeof *node));
      node->info = e;
      SLIST_INSERT_HEAD(&head, node, link);
    }
    while (!SLIST_EMPTY(&head)) {
      snode *node = SLIST_FIRST(&head);
      SLIST_REMOVE_HEAD(&head, link);
      benchmark::DoNotOptimize(node->info);
      std::free(node);
    }
  }
  state.SetComplexityN(state.range(0));
}

void slist_new_front(benchmark::State &state) {
  Items items(static_cast<int>(state.range(0)));
  shead head = SLIST_HEAD_INITIALIZER(head);
  for (auto _ : state) {
    for (item *e : items.all()) {
      snode *node = new snode;
      node->info = e;
      SLIST_INSERT_HEAD(&head, node, link);
    }
    while (!SLIST_EMPTY(&head)) {
      snode *node = SLIST_FIRST(&head);
      SLIST_REMOVE_HEAD(&head, link);
      benchmark::DoNotOptimize(node->info);
      delete node;
    }
  }
  state.SetComplexityN(state.range(0));
}

void gslist_front(benchmark::State &state) {
  Items items(static_cast<int>(state.range(0)));
  GSList *list = nullptr;
  for (auto _ : state) {
    for (item *e : items.all()) {
      list = g_slist_prepend(list, e);
    }
    while (list != nullptr) {
      benchmark::DoNotOptimize(list->data);
      list = g_slist_delete_link(list, list);
    }
  }
  state.SetComplexityN(state.range(0));
}

// ---- The linked list's back: the last identifier out, and back unless present

struct qnode {
  item *info;
  STAILQ_ENTRY(qnode) link;
};
STAILQ_HEAD(qhead, qnode);

void stailq_back(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  Items items(n);
  qhead head = STAILQ_HEAD_INITIALIZER(head);
  for (item *e : items.all()) {
    qnode *node = static_cast<qnode *>(checked_malloc(sizeof *node));
    node->info = e;
    STAILQ_INSERT_TAIL(&head, node, link);
  }
  for (auto _ : state) {
    // Remove the first node with identifier n-1.
    item *e = nullptr;
    qnode *prev = nullptr;
    qnode *node = STAILQ_FIRST(&head);
    while (node != nullptr && node->info->id != n - 1) {
      prev = node;
      node = STAILQ_NEXT(node, link);
    }
    if (node != nullptr) {
      e = node->info;
      if (prev == nullptr) {
        STAILQ_REMOVE_HEAD(&head, link);
      } else {
        // What BSD's STAILQ_REMOVE_AFTER does; glibc's header lacks it.
        STAILQ_NEXT(prev, link) = STAILQ_NEXT(node, link);
        if (STAILQ_NEXT(prev, link) == nullptr) {
          head.stqh_last = &STAILQ_NEXT(prev, link);
        }
      }
      std::free(node);
    }
    // Append it unless its identifier is present.
    bool present = false;
    STAILQ_FOREACH(node, &head, link) {
      if (node->info->id == e->id) {
        present = true;
        break;
      }
    }
    if (!present) {
      node = static_cast<qnode *>(checked_malloc(sizeof *node));
      node->info = e;
      STAILQ_INSERT_TAIL(&head, node, link);
    }
  }
  while (!STAILQ_EMPTY(&head)) {
    qnode *node = STAILQ_FIRST(&head);
    STAILQ_REMOVE_HEAD(&head, link);
    std::free(node);
  }
  state.SetComplexityN(n);
}

gint by_id(gconstpointer e, gconstpointer id) {
  return static_cast<const item *>(e)->id == GPOINTER_TO_INT(id) ? 0 : 1;
}

void gslist_back(benchmark::State &state) {
  int n = static_cast<int>(state.range(0));
  Items items(n);
  GSList *list = nullptr;
  for (item *e : items.all()) {
    list = g_slist_prepend(list, e);
  }
  list = g_slist_reverse(list);
  for (auto _ : state) {
    GSList *found = g_slist_find_custom(list, GINT_TO_POINTER(n - 1), by_id);
    item *e = static_cast<item *>(found->data);
    list = g_slist_delete_link(list, found);
    if (g_slist_find_custom(list, GINT_TO_POINTER(e->id), by_id) == nullptr) {
      list = g_slist_append(list, e);
    }
  }
  g_slist_free(list);
  state.SetComplexityN(n);
}

// ---- Reading a whole list back: the sum of its identifiers
// ---------------------

void array_get(benchmark::State &state) {
  Items items(10);
  array a = {};
  for (item *e : items.all()) {
    a.slots[a.n++] = e;
  }
  for (auto _ : state) {
    long sum = 0;
    for (int i = 0; i < a.n; i++) {
      sum += a.slots[i]->id;
    }
    benchmark::DoNotOptimize(sum);
  }
}

void slist_walk(benchmark::State &state) {
  Items items(static_cast<int>(state.range(0)));
  shead head = SLIST_HEAD_INITIALIZER(head);
  // Pushed from the back, so that the list reads front first in order.
  for (auto it = items.all().rbegin(); it != items.all().rend(); ++it) {
    snode *node = new snode;
    node->info = *it;
    SLIST_INSERT_HEAD(&head, node, link);
  }
  for (auto _ : state) {
    long sum = 0;
    snode *node = nullptr;
    SLIST_FOREACH(node, &head, link) { sum += node->info->id; }
    benchmark::DoNotOptimize(sum);
  }
  while (!SLIST_EMPTY(&head)) {
    snode *node = SLIST_FIRST(&head);
    SLIST_REMOVE_HEAD(&head, link);
    delete node;
  }
}

void add_id(gpointer e, gpointer sum) {
  *static_cast<long *>(sum) += static_cast<const item *>(e)->id;
}

void gslist_walk(benchmark::State &state) {
  Items items(static_cast<int>(state.range(0)));
  GSList *list = nullptr;
  for (auto it = items.all().rbegin(); it != items.all().rend(); ++it) {
    list = g_slist_prepend(list, *it);
  }
  for (auto _ : state) {
    long sum = 0;
    g_slist_foreach(list, add_id, &sum);
    benchmark::DoNotOptimize(sum);
  }
  g_slist_free(list);
}

void sizes(benchmark::internal::Benchmark *b) {
  b->RangeMultiplier(8)->Range(8, 32768)->Complexity();
}

void ends(benchmark::internal::Benchmark *b) { b->Arg(8)->Arg(32768); }

} // namespace

BENCHMARK(array_insert_remove)->Name("lst_inserir+lst_remover/array");
BENCHMARK(array_search)->Name("lst_buscar/array");
BENCHMARK(slist_malloc_front)
    ->Name("lstenc_inserir+lstenc_remover_primeiro/slist_malloc")
    ->Apply(sizes);
BENCHMARK(slist_new_front)
    ->Name("lstenc_inserir+lstenc_remover_primeiro/slist_new")
    ->Apply(sizes);
BENCHMARK(gslist_front)
    ->Name("lstenc_inserir+lstenc_remover_primeiro/gslist")
    ->Apply(sizes);
BENCHMARK(stailq_back)
    ->Name("lstenc_remover+lstenc_inserir_em_ordem/stailq")
    ->Apply(sizes);
BENCHMARK(gslist_back)
    ->Name("lstenc_remover+lstenc_inserir_em_ordem/gslist")
    ->Apply(sizes);
// The walk and the copy both read the whole list; each peer reads it once.
BENCHMARK(array_get)->Name("lst_obter/array");
BENCHMARK(slist_walk)->Name("lstenc_percorrer/slist_new")->Apply(ends);
BENCHMARK(slist_walk)->Name("lstenc_copiar/slist_new")->Apply(ends);
BENCHMARK(gslist_walk)->Name("lstenc_percorrer/gslist")->Apply(ends);
BENCHMARK(gslist_walk)->Name("lstenc_copiar/gslist")->Apply(ends);
