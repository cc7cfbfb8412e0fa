meson setup --fatal-meson-warnings build
meson compile -C build
build/cliente
