/*
 * Finds the process's first thread by comparing thread id with process id, and prints errors to
 * stderr.
 */
#include "UIKit/Base.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>

namespace ui {

bool isMainThread() {
  static thread_local const bool main = ::gettid() == ::getpid();
  return main;
}

void reportError(const char* what) { std::fprintf(stderr, "ui: %s\n", what); }

}  // namespace ui
