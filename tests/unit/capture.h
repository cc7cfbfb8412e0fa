// Captures what a piece of code writes to standard output.
#ifndef LISTAS_TESTS_CAPTURE_H
#define LISTAS_TESTS_CAPTURE_H

#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#ifdef _WIN32
#include <process.h>
#endif

// A temporary file, open for reading and writing in binary mode, removed
// when closed. Windows's tmpfile makes its file in the drive's root folder,
// where a user may not write, and names it by a count of its own process,
// so that tests run side by side collide: there the file is the process's
// own, in the folder TEMP names.
inline std::FILE *capture_file() {
  std::FILE *f = nullptr;
#ifdef _WIN32
  static int count = 0;
  const char *folder = std::getenv("TEMP");
  char name[1024];
  std::snprintf(name, sizeof name, "%s\\listas-capture-%d-%d.tmp",
                folder != nullptr ? folder : ".", _getpid(), count++);
  f = std::fopen(name, "w+bD"); // D: removed when closed
#elif defined(__EMSCRIPTEN__)
  // Emscripten's dup2 opens the file again by its name, which tmpfile's,
  // removed at once, no longer has: there each capture has a file of its
  // own in the process's file system, which is in its memory.
  static int count = 0;
  char name[64];
  std::snprintf(name, sizeof name, "/tmp/listas-capture-%d.tmp", count++);
  f = std::fopen(name, "w+b");
#else
  f = std::tmpfile();
#endif
  if (f == nullptr) {
    std::perror("capture_file");
    std::abort();
  }
  return f;
}

// Runs f with standard output sent to a temporary file and returns the bytes
// f wrote there.
template <typename F> std::string capture_stdout(F &&f) {
  std::fflush(stdout);
  std::FILE *tmp = capture_file();
  int saved = dup(STDOUT_FILENO);
  dup2(fileno(tmp), STDOUT_FILENO);
  f();
  std::fflush(stdout);
  dup2(saved, STDOUT_FILENO);
  close(saved);

  std::string out;
  std::rewind(tmp);
  char buf[512];
  for (std::size_t got; (got = std::fread(buf, 1, sizeof buf, tmp)) > 0;) {
    out.append(buf, got);
  }
  std::fclose(tmp);
  return out;
}

#endif
