#pragma once
// The signals a stand-alone peer program waits for in its main thread: SIGINT, SIGTERM and any
// others it names. Made before the program starts its services, it blocks them, so the services'
// threads (which inherit the mask) never take one; `wait` then returns each as it comes.
// `endWithin` bounds what follows a stop signal: a program whose services take longer than that
// to stop (a client that holds a connection in a state nothing wakes) ends anyway.

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <initializer_list>
#include <thread>

namespace quillon::loopback {

class StopSignals {
 public:
  explicit StopSignals(std::initializer_list<int> others = {}) {
    sigemptyset(&set_);
    sigaddset(&set_, SIGINT);
    sigaddset(&set_, SIGTERM);
    for (int s : others) sigaddset(&set_, s);
    pthread_sigmask(SIG_BLOCK, &set_, nullptr);
  }
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // Blocks until one of the signals arrives; answers it.
  int wait() const {
    int signal = 0;
    sigwait(&set_, &signal);
    return signal;
  }

  // Ends the process (status 1, without its exit handlers, which would wait for the same
  // services) unless it has ended by itself `seconds` from now. Call it once stopping begins.
  static void endWithin(double seconds, const char* program) {
    std::thread([seconds, program] {
      std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
      std::fprintf(stderr, "%s: the services did not stop within %.0f s; ending\n", program, seconds);
      std::fflush(stderr);
      _exit(1);
    }).detach();
  }

 private:
  sigset_t set_;
};

}  // namespace quillon::loopback
