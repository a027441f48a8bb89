#include "Foundation/NotificationCenter.h"

#include <atomic>

#include "Foundation/Dispatch.h"
#include "Foundation/Thread.h"

namespace fnd {

struct NotificationCenter::Record {
  uint64_t sequence = 0;
  std::string name;                     // empty: every name
  const Object* observerKey = nullptr;  // identity, still comparable after the observer is gone
  std::weak_ptr<Object> observer;
  std::shared_ptr<Object> token;        // the token form keeps its observer alive
  const Object* objectKey = nullptr;    // null: any object
  std::weak_ptr<Object> object;
  Handler handler;
  std::atomic<bool> removed{false};

  bool expired() const { return observer.expired() || (objectKey && object.expired()); }
  bool acceptsObject(const Object* posted) const {
    // Identity; a filter object that is gone matches nothing, not even a new object that
    // happens to reuse its address.
    return !objectKey || (objectKey == posted && !object.expired());
  }
};

NotificationCenter::NotificationCenter() = default;
NotificationCenter::~NotificationCenter() = default;

NotificationCenter& NotificationCenter::defaultCenter() {
  // Never destroyed: objects released during program exit still unregister from it safely.
  static NotificationCenter* center = new NotificationCenter;
  return *center;
}

void NotificationCenter::insert(std::shared_ptr<Record> record) {
  std::lock_guard<std::mutex> lock(mutex_);
  record->sequence = nextSequence_++;
  auto& list = records_[record->name];
  list.push_back(std::move(record));
}

// Removes the records for which pred(record) holds. Dropping a record releases its handler and
// token, which may own objects whose destructors unregister from this centre: the records are
// released only after the lock.
template <class Pred>
void NotificationCenter::removeIf(Pred pred) {
  std::vector<std::shared_ptr<Record>> dropped;
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto it = records_.begin(); it != records_.end();) {
    std::erase_if(it->second, [&](const std::shared_ptr<Record>& r) {
      if (!pred(*r)) return false;
      r->removed = true;
      dropped.push_back(r);
      return true;
    });
    it = it->second.empty() ? records_.erase(it) : std::next(it);
  }
}

void NotificationCenter::addObserver(const std::shared_ptr<Object>& observer,
                                     const std::string& name,
                                     const std::shared_ptr<Object>& object, Handler handler) {
  if (!observer || !handler) return;
  auto record = std::make_shared<Record>();
  record->name = name;
  record->observerKey = observer.get();
  record->observer = observer;
  record->objectKey = object.get();
  record->object = object;
  record->handler = std::move(handler);
  insert(std::move(record));
}

std::shared_ptr<Object> NotificationCenter::addObserverForName(const std::string& name,
                                                               const std::shared_ptr<Object>& object,
                                                               Handler handler) {
  if (!handler) return nullptr;
  auto token = std::make_shared<Object>();
  auto record = std::make_shared<Record>();
  record->name = name;
  record->observerKey = token.get();
  record->observer = token;
  record->token = token;
  record->objectKey = object.get();
  record->object = object;
  record->handler = std::move(handler);
  insert(std::move(record));
  return token;
}

void NotificationCenter::removeObserver(const Object* observer) {
  if (!observer) return;
  removeIf([&](const Record& r) { return r.observerKey == observer; });
}

void NotificationCenter::removeObserver(const Object* observer, const std::string& name,
                                        const std::shared_ptr<Object>& object) {
  if (!observer) return;
  removeIf([&](const Record& r) {
    return r.observerKey == observer && (name.empty() || r.name == name) &&
           (!object || r.objectKey == object.get());
  });
}

void NotificationCenter::post(const std::string& name, const std::shared_ptr<Object>& object,
                              const Value& userInfo) {
  post(Notification{name, object, userInfo});
}

void NotificationCenter::post(const Notification& notification) {
  // Snapshot the matching records in registration order (the name's list merged with the
  // every-name list), then call them without the lock.
  std::vector<std::shared_ptr<Record>> matching;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    static const std::vector<std::shared_ptr<Record>> kNone;
    auto named = records_.find(notification.name);
    auto any = notification.name.empty() ? records_.end() : records_.find(std::string());
    const auto& a = named == records_.end() ? kNone : named->second;
    const auto& b = any == records_.end() ? kNone : any->second;
    const Object* posted = notification.object.get();
    size_t i = 0, j = 0;
    while (i < a.size() || j < b.size()) {
      bool takeA = j >= b.size() || (i < a.size() && a[i]->sequence < b[j]->sequence);
      const auto& r = takeA ? a[i++] : b[j++];
      if (r->acceptsObject(posted)) matching.push_back(r);
    }
  }
  bool sawExpired = false;
  for (const auto& r : matching) {
    if (r->removed) continue;  // removed by an earlier handler of this post or another thread
    // Holding the observer keeps it alive while its handler runs, even if another thread
    // drops its last reference meanwhile.
    auto alive = r->observer.lock();
    if (!alive) {
      sawExpired = true;
      continue;
    }
    r->handler(notification);
    // Off the main thread the post may now hold the observer's last reference (its owner let
    // go while the handler ran): the observer is then released on the main queue, so that it,
    // and the pages and views it may own, end on the thread they live on rather than on the
    // one that posted (a connection's reply to a page just closed).
    if (alive.use_count() == 1 && !Thread::isMainThread())
      DispatchQueue::mainQueue().async([last = std::move(alive)]() mutable { last.reset(); });
  }
  if (sawExpired) removeIf([](const Record& r) { return r.expired(); });
}

size_t NotificationCenter::observerCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  size_t n = 0;
  for (const auto& [name, list] : records_)
    for (const auto& r : list)
      if (!r->expired()) ++n;
  return n;
}

}  // namespace fnd
