"""The clients' common script from Python through cffi, in either of its
modes: abi.py loads the shared library, api.py imports the module that
construir.py compiles. DECLARACOES are the functions it calls, as the
headers declare them."""

DECLARACOES = """
typedef struct elem elem_t;
typedef struct lista lista_t;
typedef struct lista_enc lista_enc_t;
elem_t *elem_criar(int id);
void elem_destruir(elem_t *e);
int elem_get_id(const elem_t *e);
lista_t *lst_criar(void);
void lst_inserir(lista_t *l, elem_t *info);
void lst_destruir(lista_t *l);
int lst_copiar_ids(const lista_t *l, int *ids, int max);
lista_enc_t *lstenc_criar(void);
void lstenc_inserir(lista_enc_t *l, elem_t *info);
void lstenc_destruir(lista_enc_t *l);
void lstenc_imprimir(const lista_enc_t *l);
elem_t *lstenc_percorrer(const lista_enc_t *l,
                         int (*visitar)(elem_t *e, void *dados), void *dados);
int lstenc_copiar_ids(const lista_enc_t *l, int *ids, int max);
const char *listas_versao(void);
"""


def visitar(lib, e):
    """The walk's visitor: C calls it through the mode's callback."""
    print("visitado", lib.elem_get_id(e), flush=True)
    return lib.elem_get_id(e) == 2


def correr(ffi, lib, visitor, fflush, headers):
    """The script; fflush is C's, for C's stdout has a buffer of its own;
    headers is the headers' version, None where there are no headers."""

    def imprimir(nome, copiar, lista):
        fflush(ffi.NULL)  # the lines C has written come first
        ids = ffi.new("int[]", copiar(lista, ffi.NULL, 0))
        copiar(lista, ids, len(ids))
        print(nome + ":", " ".join(str(i) for i in ids), flush=True)

    seq, enc = lib.lst_criar(), lib.lstenc_criar()
    feitos = [lib.elem_criar(i) for i in range(11)]
    for e in feitos:
        lib.lst_inserir(seq, e)  # the eleventh is refused
    imprimir("lst_copiar_ids", lib.lst_copiar_ids, seq)
    for e in feitos[1:4]:
        lib.lstenc_inserir(enc, e)
    lib.lstenc_imprimir(enc)
    fflush(ffi.NULL)
    achado = lib.lstenc_percorrer(enc, visitor, ffi.NULL)
    print("achado", lib.elem_get_id(achado), flush=True)
    imprimir("lstenc_copiar_ids", lib.lstenc_copiar_ids, enc)
    library = ffi.string(lib.listas_versao()).decode()
    print(f"headers {headers}, library {library}" if headers else
          f"library {library}")
    lib.lstenc_destruir(enc)
    lib.lst_destruir(seq)
    for e in feitos:
        lib.elem_destruir(e)
    return headers in (None, library)
