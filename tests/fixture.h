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

private:
  std::vector<elem_t *> owned_;
};

#endif
