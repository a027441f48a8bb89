// quillon-sanitizer-check LIBRARY: loads LIBRARY (ThreadLocalModule.cpp), has a thread put memory
// into its thread-local block, and returns from main while that thread still runs, so that the
// leak check at the exit scans the thread with its block. The run passes when the program ends
// with status 0: the check neither failed nor called that memory a leak.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

namespace main_sanitizer_check {

// An atomic flag, which the exit leaves as it is, rather than a condition the exit would destroy
// under the thread that still waits on it.
std::atomic<bool> held = false;

}  // namespace main_sanitizer_check

int main(int argc, char** argv) {
  namespace d = main_sanitizer_check;
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillon-sanitizer-check LIBRARY\n");
    return 2;
  }
  void* library = dlopen(argv[1], RTLD_NOW);
  if (!library) {
    std::fprintf(stderr, "quillon-sanitizer-check: %s\n", dlerror());
    return 2;
  }
  auto hold = reinterpret_cast<void (*)()>(dlsym(library, "quillon_sanitizer_check_hold"));
  if (!hold) {
    std::fprintf(stderr, "quillon-sanitizer-check: no quillon_sanitizer_check_hold in %s\n", argv[1]);
    return 2;
  }
  std::thread([hold] {
    hold();
    d::held = true;
    d::held.notify_one();
    for (;;) pause();  // until the process ends
  }).detach();
  d::held.wait(false);
  return 0;
}
