// A library built as outside C++ libraries often are, without run-time type information and
// without the sanitizers (the browser engine's script engine is one). Its shared pointers' control
// blocks have no type information in their virtual tables, and releasing them calls the standard
// library's inline release functions, which the dynamic linker may bind to the copies of an
// instrumented library or program of ours.
#include <memory>

namespace SharedReleaseModule {
struct Held {
  int value = 0;
};
}  // namespace SharedReleaseModule

// Releases a shared object both ways: the last strong reference while a weak one remains, and the
// only reference.
extern "C" __attribute__((visibility("default"))) int quillon_sanitizer_check_release() {
  auto held = std::make_shared<SharedReleaseModule::Held>();
  std::weak_ptr<SharedReleaseModule::Held> watcher = held;
  held.reset();
  auto alone = std::make_shared<SharedReleaseModule::Held>();
  alone.reset();
  return watcher.expired() ? 0 : 1;
}
