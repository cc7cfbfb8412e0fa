// Captures what a piece of code writes to standard output.
#ifndef LISTAS_TESTS_CAPTURE_H
#define LISTAS_TESTS_CAPTURE_H

#include <cstdio>
#include <string>

#include <unistd.h>

// Runs f with standard output sent to a temporary file and returns the bytes
// f wrote there.
template <typename F> std::string capture_stdout(F &&f) {
  std::fflush(stdout);
  std::FILE *tmp = std::tmpfile();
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
