// quillon-sanitizer-check CHECK LIBRARY: how a program of the sanitizer build fares with an outside
// library it loads (LIBRARY). Each check passes when the program ends with status 0.
//   thread-local    LIBRARY is ThreadLocalModule.cpp: a thread puts memory into the library's
//                   thread-local block and main returns while that thread still runs, so that
//                   the leak check at the exit scans the thread with its block. The check must
//                   neither fail nor call that memory a leak.
//   shared-release  LIBRARY is SharedReleaseModule.cpp: it releases shared pointers of its own
//                   through the standard library's release functions, which this program
//                   instruments and exports as the project's libraries do. The undefined
//                   behaviour check must not take the library's control blocks, which carry no
//                   type information, for objects of another type.
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <memory>
#include <thread>

namespace main_sanitizer_check {

// An atomic flag, which the exit leaves as it is, rather than a condition the exit would destroy
// under the thread that still waits on it.
std::atomic<bool> held = false;

template <class F>
F symbol(void* library, const char* name) {
  auto* found = dlsym(library, name);
  if (!found) std::fprintf(stderr, "quillon-sanitizer-check: no %s in the library\n", name);
  return reinterpret_cast<F>(found);
}

int threadLocal(void* library) {
  auto hold = symbol<void (*)()>(library, "quillon_sanitizer_check_hold");
  if (!hold) return 2;
  std::thread([hold] {
    hold();
    held = true;
    held.notify_one();
    for (;;) pause();  // until the process ends
  }).detach();
  held.wait(false);
  return 0;
}

int sharedRelease(void* library) {
  auto release = symbol<int (*)()>(library, "quillon_sanitizer_check_release");
  if (!release) return 2;
  // The program's own instrumented copies of the release functions, both ways.
  auto own = std::make_shared<int>(1);
  std::weak_ptr<int> watcher = own;
  own.reset();
  own = std::make_shared<int>(2);
  own.reset();
  return release() == 0 && watcher.expired() ? 0 : 1;
}

}  // namespace main_sanitizer_check

int main(int argc, char** argv) {
  namespace d = main_sanitizer_check;
  if (argc != 3) {
    std::fprintf(stderr, "usage: quillon-sanitizer-check thread-local|shared-release LIBRARY\n");
    return 2;
  }
  void* library = dlopen(argv[2], RTLD_NOW);
  if (!library) {
    std::fprintf(stderr, "quillon-sanitizer-check: %s\n", dlerror());
    return 2;
  }
  if (std::strcmp(argv[1], "thread-local") == 0) return d::threadLocal(library);
  if (std::strcmp(argv[1], "shared-release") == 0) return d::sharedRelease(library);
  std::fprintf(stderr, "quillon-sanitizer-check: unknown check %s\n", argv[1]);
  return 2;
}
