#pragma once
// YRKInstalledService: the one instance of a service interface that the application (or a test)
// installs, with a default made on first use when none is installed. Installing null brings the
// default back at the next use. Thread-safe; the reference answered stays valid until the next
// install.

#include <memory>
#include <mutex>

namespace yrk {

template <class Service, class Default = Service>
class YRKInstalledService {
 public:
  static Service& get() {
    std::lock_guard lock(guard());
    auto& s = slot();
    if (!s) s = std::make_shared<Default>();
    return *s;
  }
  static void install(std::shared_ptr<Service> service) {
    std::lock_guard lock(guard());
    slot() = std::move(service);
  }

 private:
  // Never destroyed: services may be asked for while static objects go away.
  static std::mutex& guard() {
    static auto* m = new std::mutex();
    return *m;
  }
  static std::shared_ptr<Service>& slot() {
    static auto* s = new std::shared_ptr<Service>();
    return *s;
  }
};

}  // namespace yrk
