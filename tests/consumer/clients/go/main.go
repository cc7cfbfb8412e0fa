// The clients' common script from Go, through cgo and pkg-config.
package main

// #cgo pkg-config: listas
// #include <listas/lista.h>
// #include <listas/listaenc.h>
// #include <stdio.h>
// extern int visitar(elem_t *e, void *dados);
import "C"

import (
	"fmt"
	"os"
	"strings"
	"unsafe"
)

// visitar is the walk's visitor, a Go function that C calls.
//
//export visitar
func visitar(e *C.elem_t, _ unsafe.Pointer) C.int {
	fmt.Println("visitado", C.elem_get_id(e))
	if C.elem_get_id(e) == 2 {
		return 1
	}
	return 0
}

// imprimir prints identifiers that C copied out, after the lines that C
// has written: C's stdout has a buffer of its own.
func imprimir(nome string, ids []C.int) {
	C.fflush(nil)
	fmt.Println(nome+":", strings.Trim(fmt.Sprint(ids), "[]"))
}

func main() {
	seq, enc := C.lst_criar(), C.lstenc_criar()
	var feitos []*C.elem_t
	for i := 0; i <= C.LST_CAPACIDADE; i++ { // the eleventh is refused
		feitos = append(feitos, C.elem_criar(C.int(i)))
		C.lst_inserir(seq, feitos[i])
	}
	ids := make([]C.int, C.lst_copiar_ids(seq, nil, 0))
	C.lst_copiar_ids(seq, &ids[0], C.int(len(ids)))
	imprimir("lst_copiar_ids", ids)
	for _, e := range feitos[1:4] {
		C.lstenc_inserir(enc, e)
	}
	C.lstenc_imprimir(enc)
	C.fflush(nil)
	achado := C.lstenc_percorrer(enc, (*[0]byte)(C.visitar), nil)
	fmt.Println("achado", C.elem_get_id(achado))
	ids = make([]C.int, C.lstenc_copiar_ids(enc, nil, 0))
	C.lstenc_copiar_ids(enc, &ids[0], C.int(len(ids)))
	imprimir("lstenc_copiar_ids", ids)
	// The headers' version is three numbers: cgo evaluates no macro call.
	headers := fmt.Sprintf("%d.%d.%d", C.LISTAS_VERSAO_MAIOR,
		C.LISTAS_VERSAO_MENOR, C.LISTAS_VERSAO_REVISAO)
	library := C.GoString(C.listas_versao())
	fmt.Printf("headers %s, library %s\n", headers, library)
	C.lstenc_destruir(enc)
	C.lst_destruir(seq)
	for _, e := range feitos {
		C.elem_destruir(e)
	}
	if headers != library {
		os.Exit(1)
	}
}
