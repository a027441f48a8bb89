#pragma once
// YRKInstalledService<Interface, Default>: the one installed implementation of a services
// interface (what a page family asks of other subsystems). shared() answers the installed one,
// making a Default on first use; setShared installs another (tests: a recording one); null
// restores the default. Thread-safe.

#include <memory>
#include <mutex>

namespace yrk {

template <class Interface, class Default = Interface>
class YRKInstalledService {
 public:
  static Interface& shared() {
    std::lock_guard lock(mutex());
    auto& s = installed();
    if (!s) s = std::make_shared<Default>();
    return *s;
  }
  static void setShared(std::shared_ptr<Interface> service) {
    std::lock_guard lock(mutex());
    installed() = std::move(service);
  }

 private:
  // Never destroyed: services may be asked for while static objects go away.
  static std::mutex& mutex() {
    static auto* m = new std::mutex();
    return *m;
  }
  static std::shared_ptr<Interface>& installed() {
    static auto* s = new std::shared_ptr<Interface>();
    return *s;
  }
};

}  // namespace yrk
