/* A listas_versao of another release, preloaded before the library: a
   program that prints the version of the library it loaded prints this
   one. */
const char *listas_versao(void);

const char *listas_versao(void) { return "9.9.9"; }
