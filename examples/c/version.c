/* Which release of listas a program was built against, and which it runs
   with: the headers' version at compile time, the library's at run time.
   A program that needs a function of 2.4.0 tests for it with #if, so that
   an older release's headers stop the build with a message of its own
   rather than with an undeclared function. */
#include <listas/lista.h>

#include <stdio.h>
#include <string.h>

#if !LISTAS_VERSAO_MINIMA(2, 4, 0)
#error "this program needs listas 2.4.0 or later"
#endif

int main(void) {
  const char *loaded = listas_versao();
  printf("headers %s, library %s\n", LISTAS_VERSAO, loaded);
  /* The shared library may be a later release of the same major version:
     it has all that the headers declare. */
  return strcmp(loaded, LISTAS_VERSAO) == 0 ? 0 : 1;
}
