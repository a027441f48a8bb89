/*
 * Keeps a table from notification name to a list of shared records and delivers posts from a copy
 * of one list. The mutex guards the table only and is released before any selector runs. Removing
 * a record therefore takes two steps: it leaves the table, and its flag is set so that a post
 * already walking a copy skips it. Records of dead observers are swept when their name is next
 * posted.
 */
#include "CMNotificationCenter.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Thread.h"

#include <algorithm>
#include <utility>

namespace yrk {

// The plain address is stored next to the weak reference because a weak_ptr can no longer be
// locked once the observer's destructor runs, and removal from that destructor still has to find
// the record.
CMNotificationObserverRecord::CMNotificationObserverRecord(const std::shared_ptr<fnd::Object>& observer,
                                                           Selector selector,
                                                           const std::shared_ptr<fnd::Object>& object)
    : object_(object), observer_(observer), observerId_(observer.get()), selector_(std::move(selector)) {}

// A record can outlive its place in the table, since the snapshot of a running post shares
// ownership; this runs when the last holder lets go.
CMNotificationObserverRecord::~CMNotificationObserverRecord() {
  object_.reset();
  observer_.reset();
  observerId_ = nullptr;
  selector_ = nullptr;
}

CMNotificationCenter::~CMNotificationCenter() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Flags the records before dropping them, so a post that still holds some in its snapshot makes
  // no further calls.
  for (auto& [name, records] : observers_)
    for (auto& record : records) record->markRemoved();
  observers_.clear();
}

CMNotificationCenter& CMNotificationCenter::defaultCenter() {
  // Never destroyed: posts may still arrive from other threads while the program exits.
  static CMNotificationCenter* center = new CMNotificationCenter();
  return *center;
}

void CMNotificationCenter::addObserver(const std::shared_ptr<fnd::Object>& observer, Selector selector,
                                       const std::string& name, const std::shared_ptr<fnd::Object>& object) {
  if (!observer) return;
  // Built before the lock is taken, which keeps the allocation out of the guarded section.
  auto record = std::make_shared<CMNotificationObserverRecord>(observer, std::move(selector), object);
  std::lock_guard<std::mutex> lock(mutex_);
  // operator[] creates the list on the first registration of a name, and appending is what gives
  // delivery its order.
  observers_[name].push_back(std::move(record));
}

void CMNotificationCenter::removeObserverNameObject(const fnd::Object* observer, const std::string& name,
                                                    const fnd::Object* /*object*/) {
  if (observer == nullptr) return;
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = observers_.find(name);
  if (it == observers_.end()) return;
  auto& records = it->second;
  // Walk from the last record to the first, as the registration list is kept in order.
  for (size_t i = records.size(); i-- > 0;) {
    // Compares addresses and never locks the weak reference. Going backwards, an erase shifts only
    // entries already visited: in a, b, a the entries at 2 and 0 go and b stays.
    if (records[i]->observerId() == observer) {
      // Must come before the erase, after which index i no longer refers to this record.
      records[i]->markRemoved();
      records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // No name keeps an empty list, so the table shows only names with records. The records reference
  // is dead after this line.
  if (records.empty()) observers_.erase(it);
}

void CMNotificationCenter::removeObserver(const fnd::Object* observer) {
  if (observer == nullptr) return;
  std::lock_guard<std::mutex> lock(mutex_);
  // The loop header has no increment because erasing a list already yields the next iterator; the
  // last line of the body advances in both cases.
  for (auto it = observers_.begin(); it != observers_.end();) {
    auto& records = it->second;
    for (size_t i = records.size(); i-- > 0;) {
      if (records[i]->observerId() == observer) {
        records[i]->markRemoved();
        records.erase(records.begin() + static_cast<std::ptrdiff_t>(i));
      }
    }
    it = records.empty() ? observers_.erase(it) : std::next(it);
  }
}

void CMNotificationCenter::postNotificationName(const std::string& name, const std::shared_ptr<fnd::Object>& object,
                                                const fnd::Value& userInfo) {
  if (name.empty()) return;
  postNotification(fnd::Notification{name, object, userInfo});
}

void CMNotificationCenter::postNotification(const fnd::Notification& notification) {
  if (notification.name.empty()) return;
  std::vector<RecordPtr> snapshot;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = observers_.find(notification.name);
    if (it == observers_.end()) return;
    // Drop records whose observer is gone while we are here.
    auto& records = it->second;
    // remove_if keeps the survivors in their relative order, so registration order is preserved.
    records.erase(std::remove_if(records.begin(), records.end(),
                                 [](const RecordPtr& r) {
                                   if (!r->observerGone()) return false;
                                   r->markRemoved();
                                   return true;
                                 }),
                  records.end());
    // Copies shared pointers, so the records stay valid even if another thread erases them from
    // the table during delivery.
    snapshot = records;
    if (records.empty()) observers_.erase(it);
  }
  for (const auto& record : snapshot) {
    // The flag is read right before each call, because an earlier handler in this same loop may
    // have removed this record.
    if (record->isRemoved() || !responds(record->selector())) continue;
    auto observer = record->observer();
    if (!observer) continue;
    // No lock is held here, so the handler may add, remove or post on this same centre without
    // deadlock.
    record->selector()(*observer, notification);
    // A count of 1 means this local is the last owner. Moving it into the capture of an empty
    // block leaves nothing to destroy here.
    if (observer.use_count() == 1 && !fnd::Thread::isMainThread())
      fnd::DispatchQueue::mainQueue().async([last = std::move(observer)] {});
  }
}

fnd::Value CMNotificationCenter::observersDictionary() const {
  fnd::Value dict = fnd::Value::dictionary();
  std::lock_guard<std::mutex> lock(mutex_);
  // Counts dead observers that no post has swept yet: one live and one dead record give 2 here but
  // 1 from observerCount.
  for (const auto& [name, records] : observers_) dict.set(name, static_cast<int64_t>(records.size()));
  return dict;
}

size_t CMNotificationCenter::observerCount(const std::string& name) const {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t n = 0;
  for (const auto& [key, records] : observers_) {
    if (!name.empty() && key != name) continue;
    for (const auto& r : records)
      if (r->observer()) ++n;
  }
  return n;
}

}  // namespace yrk
