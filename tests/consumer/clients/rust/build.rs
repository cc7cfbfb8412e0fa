// Links listas with the flags pkg-config gives, and makes its bindings
// from the installed headers with bindgen.
use std::env;
use std::path::PathBuf;
use std::process::Command;

fn pkg_config(option: &str) -> Vec<String> {
    let tool = env::var("PKG_CONFIG").unwrap_or_else(|_| "pkg-config".into());
    let out = Command::new(&tool)
        .args([option, "listas"])
        .output()
        .expect("pkg-config runs");
    assert!(out.status.success(), "{}", String::from_utf8_lossy(&out.stderr));
    let flags = String::from_utf8(out.stdout).unwrap();
    flags.split_whitespace().map(String::from).collect()
}

fn main() {
    println!("cargo:rerun-if-changed=wrapper.h");
    for flag in pkg_config("--libs") {
        if let Some(folder) = flag.strip_prefix("-L") {
            println!("cargo:rustc-link-search=native={folder}");
        } else if let Some(library) = flag.strip_prefix("-l") {
            println!("cargo:rustc-link-lib={library}");
        }
    }
    let bindings = PathBuf::from(env::var("OUT_DIR").unwrap()).join("listas.rs");
    let status = Command::new("bindgen")
        .args(["wrapper.h", "--allowlist-function", "(elem|lst|lstenc|listas)_.*"])
        .args(["--allowlist-var", "(LST|LISTAS)_.*", "-o"])
        .arg(&bindings)
        .arg("--")
        .args(pkg_config("--cflags"))
        .status()
        .expect("bindgen runs");
    assert!(status.success());
}
