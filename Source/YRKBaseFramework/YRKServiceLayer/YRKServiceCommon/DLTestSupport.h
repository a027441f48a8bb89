#pragma once
// Helpers shared by the tests of the message centre, the data modules and the data manager.

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "CMLogMessage.h"
#include "DLMsgCenter.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Value.h"

namespace yrk::test {

// Runs the main loop (so main-queue work happens) until `condition` holds; false after
// `seconds` of real time. The bound only keeps a broken test from hanging: it is generous, so
// that a loaded machine (several test runs at once) never reaches it on a working one.
inline bool waitUntil(const std::function<bool()>& condition, double seconds = 30.0) {
  return fnd::RunLoop::main().runUntil(condition, seconds);
}

// A thread-safe list of values, filled from any thread.
class Recorder {
 public:
  void add(const fnd::Value& v) {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.push_back(v);
  }
  std::vector<fnd::Value> items() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_;
  }
  size_t size() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return items_.size();
  }
  fnd::Value at(size_t i) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return i < items_.size() ? items_[i] : fnd::Value();
  }
  bool waitForCount(size_t n, double seconds = 5.0) const {
    return waitUntil([&] { return size() >= n; }, seconds);
  }
  void clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    items_.clear();
  }

 private:
  mutable std::mutex mutex_;
  std::vector<fnd::Value> items_;
};

// A message-centre delegate that records the requests handed to it.
class RecordingRouter : public DLMsgCenterDelegate {
 public:
  void notifyRequest(const fnd::Value& msg) override { requests.add(msg); }
  Recorder requests;
};

// Everything logged at every level while it lives; the threshold and sink are put back after.
class LogCapture {
 public:
  LogCapture() : level_(CMLogGetLevel()) {
    CMLogSetLevel(CMLogLevelAll);
    CMLogSetSink([this](std::string_view block) {
      std::lock_guard<std::mutex> lock(mutex_);
      text_.append(block);
    });
  }
  ~LogCapture() {
    CMLogSetSink(nullptr);
    CMLogSetLevel(level_);
  }
  std::string text() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return text_;
  }

 private:
  int64_t level_;
  mutable std::mutex mutex_;
  std::string text_;
};

// Counts posts of one platform notification (on any thread) for the lifetime of the object.
class NotificationCounter {
 public:
  explicit NotificationCounter(const std::string& name) {
    token_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
        name, nullptr, [this](const fnd::Notification& n) {
          std::lock_guard<std::mutex> lock(mutex_);
          ++count_;
          objects_.push_back(n.object);
          onMain_.push_back(fnd::RunLoop::main().isCurrent());
        });
  }
  ~NotificationCounter() { fnd::NotificationCenter::defaultCenter().removeObserver(token_); }
  size_t count() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
  }
  std::shared_ptr<fnd::Object> object(size_t i) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return i < objects_.size() ? objects_[i] : nullptr;
  }
  bool postedOnMain(size_t i) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return i < onMain_.size() && onMain_[i];
  }

 private:
  mutable std::mutex mutex_;
  size_t count_ = 0;
  std::vector<std::shared_ptr<fnd::Object>> objects_;
  std::vector<bool> onMain_;
  std::shared_ptr<fnd::Object> token_;
};

// Waits for a connection the channel makes in real time: its ready step runs on the virtual
// clock, which moves on by 0.05 s at a time while it waits (a second at most).
template <class VirtualClock>
bool waitForConnection(VirtualClock& clock, const std::function<bool()>& connected) {
  double moved = 0;
  return waitUntil([&] {
    if (connected()) return true;
    if (moved < 1.0) {
      clock.advance(0.05);
      moved += 0.05;
    }
    return false;
  });
}

}  // namespace yrk::test
