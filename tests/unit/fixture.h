// Elements for the tests, released when the test ends.
#ifndef LISTAS_TESTS_FIXTURE_H
#define LISTAS_TESTS_FIXTURE_H

#include <listas/elemento.h>

#include <vector>

// Owns the elements a test creates, as the lists never release them.
class Elements {
public:
  Elements() = default;
  Elements(const Elements &) = delete;
  Elements &operator=(const Elements &) = delete;
  ~Elements() {
    for (elem_t *e : owned_) {
      elem_destruir(e);
    }
  }

  // Creates an element with identifier id.
  elem_t *make(int id) {
    owned_.push_back(elem_criar(id));
    return owned_.back();
  }

  // Creates elements with these identifiers, in order, hands each to
  // insert(l, e), and returns them.
  template <typename List>
  std::vector<elem_t *> fill(List *l, void (*insert)(List *, elem_t *),
                             const std::vector<int> &ids) {
    std::vector<elem_t *> added;
    for (int id : ids) {
      added.push_back(make(id));
      insert(l, added.back());
    }
    return added;
  }

private:
  std::vector<elem_t *> owned_;
};

#endif
