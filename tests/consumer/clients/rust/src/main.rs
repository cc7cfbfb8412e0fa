// The clients' common script from Rust, through bindings that bindgen
// makes from the installed headers.
#![allow(non_camel_case_types)]
include!(concat!(env!("OUT_DIR"), "/listas.rs"));

use std::ffi::{c_void, CStr};
use std::os::raw::c_int;
use std::ptr::null_mut;

extern "C" {
    fn fflush(stream: *mut c_void) -> c_int;
}

// The walk's visitor, a Rust function that C calls.
unsafe extern "C" fn visitar(e: *mut elem_t, _: *mut c_void) -> c_int {
    println!("visitado {}", elem_get_id(e));
    (elem_get_id(e) == 2) as c_int
}

// Prints identifiers that C copied out, after the lines that C has written:
// C's stdout has a buffer of its own.
fn imprimir(nome: &str, ids: &[c_int]) {
    unsafe { fflush(null_mut()) };
    let ids: Vec<String> = ids.iter().map(|id| id.to_string()).collect();
    println!("{}: {}", nome, ids.join(" "));
}

fn main() {
    unsafe {
        let (seq, enc) = (lst_criar(), lstenc_criar());
        let feitos: Vec<_> = (0..=LST_CAPACIDADE as c_int).map(|i| elem_criar(i)).collect();
        for &e in &feitos {
            lst_inserir(seq, e); // the eleventh is refused
        }
        let mut ids = vec![0; lst_copiar_ids(seq, null_mut(), 0) as usize];
        lst_copiar_ids(seq, ids.as_mut_ptr(), ids.len() as c_int);
        imprimir("lst_copiar_ids", &ids);
        for &e in &feitos[1..4] {
            lstenc_inserir(enc, e);
        }
        lstenc_imprimir(enc);
        fflush(null_mut());
        let achado = lstenc_percorrer(enc, Some(visitar), null_mut());
        println!("achado {}", elem_get_id(achado));
        let mut ids = vec![0; lstenc_copiar_ids(enc, null_mut(), 0) as usize];
        lstenc_copiar_ids(enc, ids.as_mut_ptr(), ids.len() as c_int);
        imprimir("lstenc_copiar_ids", &ids);
        // The headers' version is three numbers: bindgen evaluates no macro
        // call.
        let headers = format!("{}.{}.{}", LISTAS_VERSAO_MAIOR, LISTAS_VERSAO_MENOR, LISTAS_VERSAO_REVISAO);
        let library = CStr::from_ptr(listas_versao()).to_str().unwrap();
        println!("headers {}, library {}", headers, library);
        lstenc_destruir(enc);
        lst_destruir(seq);
        for &e in &feitos {
            elem_destruir(e);
        }
        if headers != library {
            std::process::exit(1);
        }
    }
}
