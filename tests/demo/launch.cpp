// Runs a program the way some of the demo's tests need it run, and exits as
// it did: with its status, or 128 plus the signal that ended it; SIGPIPE
// and SIGXFSZ are 141 and 153 on every target, though MIPS numbers
// SIGXFSZ 31.
//
//   launch [--stdout=closed|closed-pipe] [--address-space=KIB]
//          [--file-size=BYTES] -- PROGRAM ...
//
// PROGRAM is looked for in PATH, as the shell does, so that it may be an
// emulator that runs the program after it.
//
// --stdout=closed      standard output is not open at all;
// --stdout=closed-pipe standard output is a pipe that nobody reads, whose
//                      reading end is already closed;
// --address-space=KIB  the program's address space is limited to KIB KiB
//                      (as ulimit -v does);
// --file-size=BYTES    the files the program writes may grow to BYTES bytes
//                      (as ulimit -f does, in bytes).

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

static int signal_status(int sig) {
  if (sig == SIGPIPE) {
    return 128 + 13;
  }
  if (sig == SIGXFSZ) {
    return 128 + 25;
  }
  return 128 + sig;
}

int main(int argc, char **argv) {
  std::string out = "inherited";
  // volatile, as every value the child of vfork reads: it shares this frame.
  volatile long kib = -1;
  volatile long bytes = -1;
  int i = 1;
  for (; i < argc && std::strcmp(argv[i], "--") != 0; i++) {
    std::string arg = argv[i];
    if (arg.rfind("--stdout=", 0) == 0) {
      out = arg.substr(9);
    } else if (arg.rfind("--address-space=", 0) == 0) {
      kib = std::strtol(arg.c_str() + 16, nullptr, 10);
    } else if (arg.rfind("--file-size=", 0) == 0) {
      bytes = std::strtol(arg.c_str() + 12, nullptr, 10);
    } else {
      std::fprintf(stderr, "launch: unknown option %s\n", argv[i]);
      return 125;
    }
  }
  if (i + 1 >= argc) {
    std::fprintf(stderr, "launch: no program given after --\n");
    return 125;
  }
  char **program = argv + i + 1;
  volatile bool closed = out == "closed";
  volatile bool closed_pipe = out == "closed-pipe";

  // vfork, not fork: under qemu-i386 (7.2) the child of a dynamically
  // linked program's fork crashes in the C library's own fork handling. The
  // child makes system calls alone, and changes no memory, until it execs
  // or exits.
  pid_t pid = vfork();
  if (pid < 0) {
    std::perror("launch: vfork");
    return 125;
  }
  if (pid == 0) {
    if (closed) {
      close(STDOUT_FILENO);
    } else if (closed_pipe) {
      int ends[2];
      if (pipe(ends) != 0 || dup2(ends[1], STDOUT_FILENO) < 0) {
        _exit(125);
      }
      close(ends[0]);
      close(ends[1]);
    }
    if (kib >= 0) {
      struct rlimit limit = {};
      limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(kib) * 1024;
      if (setrlimit(RLIMIT_AS, &limit) != 0) {
        _exit(125);
      }
    }
    if (bytes >= 0) {
      struct rlimit limit = {};
      limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(bytes);
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
        _exit(125);
      }
    }
    execvp(program[0], program);
    // Too little address space to start the program at all, for instance.
    _exit(errno == ENOMEM ? 126 : 127);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) {
    std::perror("launch: waitpid");
    return 125;
  }
  return WIFSIGNALED(status) ? signal_status(WTERMSIG(status))
                             : WEXITSTATUS(status);
}
