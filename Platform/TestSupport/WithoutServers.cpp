// quillon-without-servers PROGRAM [ARGUMENT...]: runs PROGRAM (the application, for the checks
// that it starts and stops by itself) with a main bundle whose servers all refuse connections
// (RefusingBundle.h), so that it reaches no service that happens to listen on a default port, and
// answers with its exit status. The bundle is made from the checkout QUILLON_SOURCE_DIR names, or
// else from the one this tool was built from, and removed afterwards.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include "Foundation/Bundle.h"
#include "RefusingBundle.h"

namespace {

pid_t child = 0;

// An end asked of this tool (a test's time-out) is passed on to the program.
void passOn(int signal) {
  if (child > 0) ::kill(child, signal);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: quillon-without-servers PROGRAM [ARGUMENT...]\n");
    return 2;
  }
  std::string source;
  if (const char* dir = std::getenv("QUILLON_SOURCE_DIR"); dir && *dir) source = dir;
  if (source.empty()) source = fnd::compiledSourceFolder();
  const std::string bundle = source.empty() ? std::string() : quillon::test::makeRefusingBundle(source);
  if (bundle.empty()) {
    std::fprintf(stderr, "quillon-without-servers: no bundle could be made from \"%s\"\n", source.c_str());
    return 2;
  }
  setenv("QUILLON_SOURCE_DIR", bundle.c_str(), 1);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) ::signal(signal, passOn);
  child = ::fork();
  if (child == 0) {
    ::execv(argv[1], argv + 1);
    std::perror("quillon-without-servers: exec");
    _exit(127);
  }
  int status = 0;
  while (child > 0 && ::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  std::error_code ec;
  std::filesystem::remove_all(bundle, ec);
  if (child < 0) return 2;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
