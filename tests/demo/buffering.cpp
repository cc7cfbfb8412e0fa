// Preloaded (LD_PRELOAD) by the demo's tests: sets the buffering of
// standard output before main runs, as stdbuf -oL and -o0 do, with a
// library built for the target itself (stdbuf's is the host's).
//
//   LISTAS_STDOUT_BUFFERING=line   line buffered, as a terminal is;
//   LISTAS_STDOUT_BUFFERING=none   unbuffered.

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

__attribute__((constructor)) void set_buffering() {
  const char *mode = std::getenv("LISTAS_STDOUT_BUFFERING");
  if (mode != nullptr && std::strcmp(mode, "line") == 0) {
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
  } else if (mode != nullptr && std::strcmp(mode, "none") == 0) {
    std::setvbuf(stdout, nullptr, _IONBF, 0);
  }
}

} // namespace
