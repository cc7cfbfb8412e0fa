cargo build
target/debug/cliente
