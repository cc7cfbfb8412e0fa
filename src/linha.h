// The contents line that both lists print: "l:[", then each identifier
// followed by one space, as "%d " writes it, then "]\n".
//
// Internal to the library, and static: no symbol of these helpers leaves the
// module that includes them. The line is assembled in a buffer and written
// to standard output with one fwrite for every 128 bytes, rather than one
// stdio call per identifier: printing is most of what the demo does.
#ifndef LISTAS_LINHA_H
#define LISTAS_LINHA_H

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <limits>

typedef struct linha linha_t;

struct linha {
  char texto[128];
  std::size_t n; // bytes of texto in use
};

// Writes what the buffer holds and empties it.
static inline void linha_escrever(linha_t *s) {
  std::fwrite(s->texto, 1, s->n, stdout);
  s->n = 0;
}

// Starts a line with "l:[".
static inline void linha_abrir(linha_t *s) {
  s->texto[0] = 'l';
  s->texto[1] = ':';
  s->texto[2] = '[';
  s->n = 3;
}

// Adds id in signed decimal, then one space.
static inline void linha_id(linha_t *s, int id) {
  // The longest is a sign, digits10 + 1 digits and the space.
  const std::size_t maior = std::numeric_limits<int>::digits10 + 3;
  if (sizeof s->texto - s->n < maior) {
    linha_escrever(s);
  }
  char *fim =
      std::to_chars(s->texto + s->n, s->texto + sizeof s->texto, id).ptr;
  *fim = ' ';
  s->n = static_cast<std::size_t>(fim + 1 - s->texto);
}

// Ends the line with "]\n" and writes it.
static inline void linha_fechar(linha_t *s) {
  if (sizeof s->texto - s->n < 2) {
    linha_escrever(s);
  }
  s->texto[s->n] = ']';
  s->texto[s->n + 1] = '\n';
  s->n += 2;
  linha_escrever(s);
}

#endif
