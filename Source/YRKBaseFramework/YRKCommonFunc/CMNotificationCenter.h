#pragma once
// CMNotificationCenter: the application's own notification centre, a table of observer records
// keyed by notification name, with synchronous delivery on the posting thread.
//
// It carries the request traffic of the message centre ("MsgCenterNotify" and the "%@request"
// announcements); its subclass CMNetLayerNotificationCenter carries the answers. It stands
// beside fnd::NotificationCenter and never uses it.
//
// - A record holds its observer and object weakly (never owned). The object is stored but does
//   not filter deliveries: a post reaches every record of its name, whatever its object.
// - The operation called on the observer is a Selector. An empty selector, or one made by
//   selector<T>() for a class the observer does not belong to, is an operation the observer
//   "does not respond to": its record is skipped silently.
// - The same observer may register several times under one name; each record gets its own
//   delivery, and one removal removes them all.
// - Delivery walks a snapshot of the name's records taken when the post begins, without any
//   lock held, so handlers (and other threads) may add and remove registrations meanwhile. A
//   record removed during a post gets no later call from that post; a record added meanwhile
//   first hears the next post. Records are called in registration order.
// - An observer is kept alive while it is being called, so it cannot be destroyed half-way
//   through a delivery by another thread. When that hold turns out to be the last one on a
//   thread other than the main one, it is let go on the main queue: pages and views end on the
//   main thread.

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

// One registration.
class CMNotificationObserverRecord {
 public:
  using Selector = std::function<void(fnd::Object& observer, const fnd::Notification& notification)>;

  CMNotificationObserverRecord(const std::shared_ptr<fnd::Object>& observer, Selector selector,
                               const std::shared_ptr<fnd::Object>& object);
  ~CMNotificationObserverRecord();

  std::shared_ptr<fnd::Object> observer() const { return observer_.lock(); }
  bool observerGone() const { return observer_.expired(); }
  std::shared_ptr<fnd::Object> object() const { return object_.lock(); }
  const Selector& selector() const { return selector_; }
  // Identity of the observer, valid for comparison even while it is being destroyed.
  const fnd::Object* observerId() const { return observerId_; }

  bool isRemoved() const { return removed_.load(std::memory_order_acquire); }
  void markRemoved() { removed_.store(true, std::memory_order_release); }

 private:
  std::weak_ptr<fnd::Object> object_;
  std::weak_ptr<fnd::Object> observer_;
  const fnd::Object* observerId_;
  Selector selector_;
  std::atomic<bool> removed_{false};
};

class CMNotificationCenter : public fnd::Object {
  FND_CLASS(CMNotificationCenter)

 public:
  using Selector = CMNotificationObserverRecord::Selector;

  // A selector that calls `method` on observers of class T and that observers of any other
  // class do not respond to.
  template <class T>
  static Selector selector(void (T::*method)(const fnd::Notification&)) {
    return [method](fnd::Object& observer, const fnd::Notification& notification) {
      if (auto* target = dynamic_cast<T*>(&observer)) (target->*method)(notification);
    };
  }
  // True when `observer` responds to `selector` (see above).
  static bool responds(const Selector& selector) { return static_cast<bool>(selector); }

  CMNotificationCenter() = default;
  ~CMNotificationCenter() override;

  // The shared instance (created on first use, lives for the whole run).
  static CMNotificationCenter& defaultCenter();

  // Appends a record of (observer, selector, object) to the list of `name`. No duplicate check.
  // A null observer registers nothing. A record under the empty name is kept but never called,
  // since an empty name is never posted.
  void addObserver(const std::shared_ptr<fnd::Object>& observer, Selector selector, const std::string& name,
                   const std::shared_ptr<fnd::Object>& object = nullptr);
  // Removes every record of `observer` under `name`; the object argument is ignored. Usable from
  // the observer's destructor. A null observer does nothing.
  void removeObserverNameObject(const fnd::Object* observer, const std::string& name,
                                const fnd::Object* object = nullptr);
  // Removes every record of `observer` under every name. A null observer does nothing.
  void removeObserver(const fnd::Object* observer);

  // Posts a notification of the three values; an empty name posts nothing.
  void postNotificationName(const std::string& name, const std::shared_ptr<fnd::Object>& object = nullptr,
                            const fnd::Value& userInfo = fnd::Value());
  // Calls, in registration order, each record of the notification's name whose observer is
  // alive and responds. An empty name reaches nobody.
  void postNotification(const fnd::Notification& notification);

  // The registration table as the platform would show it: name -> number of records (alive or
  // not yet dropped). For tests and diagnostics.
  fnd::Value observersDictionary() const;
  // Records of `name` (all names when empty) whose observer is alive.
  size_t observerCount(const std::string& name = std::string()) const;

 private:
  using RecordPtr = std::shared_ptr<CMNotificationObserverRecord>;

  mutable std::mutex mutex_;
  std::unordered_map<std::string, std::vector<RecordPtr>> observers_;
};

}  // namespace yrk
