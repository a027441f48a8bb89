#include "Foundation/Date.h"

#include "Foundation/Clock.h"

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>

namespace fnd {

namespace {

struct NowSource {
  std::mutex mutex;
  std::shared_ptr<const std::function<Date()>> source;
  std::atomic<bool> installed{false};
};

NowSource& nowSource() {
  static NowSource s;
  return s;
}

}  // namespace

Date Date::now() {
  NowSource& s = nowSource();
  if (s.installed.load(std::memory_order_acquire)) {
    std::shared_ptr<const std::function<Date()>> source;
    {
      std::lock_guard lock(s.mutex);
      source = s.source;
    }
    // Called outside the lock so that a source may itself read other clocks freely.
    if (source) return (*source)();
  }
  // The one clock of the program: a virtual clock installed by a test moves dates too.
  return Date(Clock::wall());
}

void Date::setNowSource(std::function<Date()> source) {
  NowSource& s = nowSource();
  std::lock_guard lock(s.mutex);
  if (source) {
    s.source = std::make_shared<const std::function<Date()>>(std::move(source));
    s.installed.store(true, std::memory_order_release);
  } else {
    s.source.reset();
    s.installed.store(false, std::memory_order_release);
  }
}

}  // namespace fnd
