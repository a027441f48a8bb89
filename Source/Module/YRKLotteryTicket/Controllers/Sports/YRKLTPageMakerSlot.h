#pragma once
// A page maker another module installs at start-up and pages read when a tap wants the page:
// installed and read on any thread, so the slot is locked; an empty slot makes nothing.

#include <mutex>
#include <utility>

namespace yrk {

template <class Maker>
class YRKLTPageMakerSlot {
 public:
  void set(Maker maker) {
    std::lock_guard lock(mutex_);
    maker_ = std::move(maker);
  }
  Maker get() const {
    std::lock_guard lock(mutex_);
    return maker_;
  }

 private:
  mutable std::mutex mutex_;
  Maker maker_;
};

}  // namespace yrk
