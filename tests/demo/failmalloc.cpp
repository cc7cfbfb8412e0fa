// Preloaded (LD_PRELOAD) by the out-of-memory tests: the n-th call of
// malloc, calloc or realloc in the process, counted from 1, fails as an
// exhausted heap does, or every call from the n-th on; every other call is
// served by the C library.
//
//   FAIL_MALLOC_AT=n          the call that fails;
//   FAIL_MALLOC_FROM=n        the first of the calls that fail, all later
//                             ones failing too;
//   FAIL_MALLOC_REPORT=path   a file created when that call is made, so that
//                             the test knows when n has passed the last call.

#include <cerrno>
#include <cstddef>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

extern "C" {
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t n, std::size_t size);
void *__libc_realloc(void *p, std::size_t size);
}

namespace {

long calls = 0;

// Counts a call and tells whether it is the one to fail.
bool fails() {
  calls++;
  const char *at = std::getenv("FAIL_MALLOC_AT");
  const char *from = std::getenv("FAIL_MALLOC_FROM");
  if (from != nullptr) {
    if (calls < std::strtol(from, nullptr, 10)) {
      return false;
    }
  } else if (at == nullptr || std::strtol(at, nullptr, 10) != calls) {
    return false;
  }
  if (const char *report = std::getenv("FAIL_MALLOC_REPORT")) {
    int fd = open(report, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
      close(fd);
    }
  }
  errno = ENOMEM;
  return true;
}

} // namespace

extern "C" void *malloc(std::size_t size) {
  return fails() ? nullptr : __libc_malloc(size);
}

extern "C" void *calloc(std::size_t n, std::size_t size) {
  return fails() ? nullptr : __libc_calloc(n, size);
}

extern "C" void *realloc(void *p, std::size_t size) {
  return fails() ? nullptr : __libc_realloc(p, size);
}
