#pragma once
// The signals a stand-alone peer program waits for in its main thread: SIGINT, SIGTERM and any
// others it names. Made before the program starts its services, it blocks them, so the services'
// threads (which inherit the mask) never take one; `wait` then returns each as it comes.

#include <signal.h>

#include <initializer_list>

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

 private:
  sigset_t set_;
};

}  // namespace quillon::loopback
