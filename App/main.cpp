// The Quillon program: installs the main run loop, schedules the start-up work on the main queue
// and runs the loop until the program is told to stop.
//
//   Quillon                  start, do the start-up work, exit
//   Quillon --run-for SECS   keep running for SECS seconds after start-up
//
// SIGINT and SIGTERM stop the loop cleanly: the handler only writes a byte to a pipe; a watcher
// thread reads it and stops the main loop, so no work runs inside the signal handler.

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "Foundation/Dispatch.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Thread.h"

namespace {

int g_signalPipe[2] = {-1, -1};
std::atomic<bool> g_quit{false};

void onSignal(int) {
  const int saved = errno;
  const char byte = 'S';
  [[maybe_unused]] ssize_t n = ::write(g_signalPipe[1], &byte, 1);
  errno = saved;
}

// Stops the main loop for good: the flag ends the outer loop in main(), stop() ends the run in
// progress (also a nested one).
void requestQuit() {
  g_quit.store(true);
  fnd::RunLoop::main().stop();
}

struct Arguments {
  bool runForSet = false;
  double runFor = 0;
};

void printUsage(std::FILE* out) { std::fprintf(out, "usage: Quillon [--run-for SECONDS]\n"); }

// Parses the command line; answers false (after a message) when it is not understood.
bool parseArguments(int argc, char** argv, Arguments& args) {
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      printUsage(stdout);
      std::exit(0);
    }
    if (arg == "--run-for") {
      if (i + 1 >= argc) {
        std::fprintf(stderr, "Quillon: --run-for needs a number of seconds\n");
        return false;
      }
      const char* text = argv[++i];
      char* end = nullptr;
      errno = 0;
      const double seconds = std::strtod(text, &end);
      if (end == text || *end != '\0' || errno == ERANGE || !std::isfinite(seconds) || seconds < 0) {
        std::fprintf(stderr, "Quillon: --run-for: \"%s\" is not a number of seconds\n", text);
        return false;
      }
      args.runForSet = true;
      args.runFor = seconds;
      continue;
    }
    std::fprintf(stderr, "Quillon: unknown argument \"%s\"\n", argv[i]);
    printUsage(stderr);
    return false;
  }
  return true;
}

bool installSignalHandlers() {
  if (::pipe2(g_signalPipe, O_CLOEXEC) != 0) return false;
  struct sigaction action {};
  action.sa_handler = onSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  return ::sigaction(SIGINT, &action, nullptr) == 0 && ::sigaction(SIGTERM, &action, nullptr) == 0;
}

// Reads the signal pipe: 'S' (a signal) stops the program, 'Q' ends the watcher.
std::shared_ptr<fnd::Thread> startSignalWatcher() {
  auto watcher = fnd::Thread::create(
      [] {
        for (;;) {
          char byte = 0;
          const ssize_t n = ::read(g_signalPipe[0], &byte, 1);
          if (n < 0 && errno == EINTR) continue;
          if (n <= 0 || byte == 'Q') return;
          requestQuit();
        }
      },
      fnd::Thread::Options{"quillon.signals", 64 * 1024, false});
  return watcher->start() ? watcher : nullptr;
}

// What the application does once its main loop runs. Later stages grow this (application
// delegate, windows, network channels).
void startUp(const Arguments& args) {
  std::printf("Quillon started\n");
  std::fflush(stdout);
  if (!args.runForSet) {
    requestQuit();
    return;
  }
  fnd::DispatchQueue::mainQueue().after(args.runFor, [] { requestQuit(); });
}

}  // namespace

int main(int argc, char** argv) {
  Arguments args;
  if (!parseArguments(argc, argv, args)) return 2;

  fnd::RunLoop& loop = fnd::RunLoop::main();
  if (!installSignalHandlers()) {
    std::fprintf(stderr, "Quillon: cannot install signal handlers: %s\n", std::strerror(errno));
    return 1;
  }
  auto watcher = startSignalWatcher();
  if (!watcher) {
    std::fprintf(stderr, "Quillon: cannot start the signal watcher\n");
    return 1;
  }

  fnd::DispatchQueue::mainQueue().async([args] { startUp(args); });
  while (!g_quit.load()) loop.run();

  // Back to default signal handling, then let the watcher go.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  const char quit = 'Q';
  [[maybe_unused]] ssize_t n = ::write(g_signalPipe[1], &quit, 1);
  watcher->join();

  std::printf("Quillon stopped\n");
  std::fflush(stdout);
  return 0;
}
