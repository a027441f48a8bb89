// A library with a thread-local block of its own. Loaded after the start, it has no room in the
// threads' static thread-local storage: each thread that touches it gets a small block from the
// heap, which is what the sanitizer runtime's interception of __tls_get_addr misreads.
#include <cstdlib>

namespace ThreadLocalModule {
thread_local void* held = nullptr;
}  // namespace ThreadLocalModule

// Memory reachable only through the calling thread's block of this library.
extern "C" __attribute__((visibility("default"))) void quillon_sanitizer_check_hold() {
  ThreadLocalModule::held = std::malloc(64);
}
