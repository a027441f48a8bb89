#include "NSObject+CMDeallocating.h"

#include <mutex>
#include <vector>

namespace yrk {

namespace nsobject_cmdeallocating_detail {

constexpr char kActionsKey[] = "actionsBeforeDealloc";
constexpr char kObserverCallbackKey[] = "blockKVOCallback";

class DeallocActions : public fnd::Object {
  FND_CLASS(DeallocActions)

 public:
  std::mutex mutex;
  std::vector<NSObject_CMDeallocating::DeallocCallback> actions;
  bool hooked = false;
};

class ObserverCallback : public fnd::Object {
  FND_CLASS(ObserverCallback)

 public:
  std::mutex mutex;
  NSObject_BlockKVO::ObservationCallback callback;
};

std::mutex& creationMutex() {
  static std::mutex m;
  return m;
}

template <class T>
std::shared_ptr<T> attachedOrNew(fnd::Object& object, const char* key, bool create) {
  std::lock_guard<std::mutex> lock(creationMutex());
  auto existing = object.associatedValue(key).objectAs<T>();
  if (existing || !create) return existing;
  auto made = std::make_shared<T>();
  object.setAssociatedValue(key, fnd::Value(made));
  return made;
}

}  // namespace nsobject_cmdeallocating_detail

namespace NSObject_CMDeallocating {

void addBlockBeforDelloc(fnd::Object& object, DeallocCallback callback) {
  namespace d = nsobject_cmdeallocating_detail;
  auto list = d::attachedOrNew<d::DeallocActions>(object, d::kActionsKey, true);
  std::lock_guard<std::mutex> lock(list->mutex);
  list->actions.push_back(std::move(callback));
}

void executeBeforeDelloc(fnd::Object& object) {
  namespace d = nsobject_cmdeallocating_detail;
  auto list = d::attachedOrNew<d::DeallocActions>(object, d::kActionsKey, false);
  if (!list) return;
  // Callbacks may register others: run until the list stays empty. They run outside the lock.
  for (;;) {
    std::vector<DeallocCallback> actions;
    {
      std::lock_guard<std::mutex> lock(list->mutex);
      actions.swap(list->actions);
    }
    if (actions.empty()) return;
    for (auto& action : actions)
      if (action) action(object);
  }
}

void swizzleDeallocInsertBlockAction(fnd::Object& object, DeallocCallback callback) {
  namespace d = nsobject_cmdeallocating_detail;
  addBlockBeforDelloc(object, std::move(callback));
  auto list = d::attachedOrNew<d::DeallocActions>(object, d::kActionsKey, true);
  {
    std::lock_guard<std::mutex> lock(list->mutex);
    if (list->hooked) return;
    list->hooked = true;
  }
  // Runs inside fnd::Object's destructor, while the base and its attached values still live.
  fnd::Object* raw = &object;
  object.addDestroyCallback([raw] { executeBeforeDelloc(*raw); });
}

}  // namespace NSObject_CMDeallocating

namespace NSObject_BlockKVO {

void addObserver(fnd::Object& observed, fnd::Object& observer, const std::string& keyPath, uint32_t options,
                 ObservationCallback callback) {
  namespace d = nsobject_cmdeallocating_detail;
  auto kept = d::attachedOrNew<d::ObserverCallback>(observer, d::kObserverCallbackKey, true);
  {
    std::lock_guard<std::mutex> lock(kept->mutex);
    kept->callback = std::move(callback);
  }
  std::weak_ptr<fnd::Object> weakObserver = observer.weak_from_this();
  uint64_t token = fnd::KeyValueObserving::addObserver(
      observed, keyPath, options,
      [weakObserver](const std::string& path, fnd::Object& object, const fnd::Value& change) {
        auto live = weakObserver.lock();
        if (!live) return;
        if (auto* own = dynamic_cast<fnd::KeyValueObserver*>(live.get())) {
          own->observeValueForKeyPath(path, object, change);
          return;
        }
        auto holder = live->associatedValue(d::kObserverCallbackKey).objectAs<d::ObserverCallback>();
        if (!holder) return;
        ObservationCallback cb;
        {
          std::lock_guard<std::mutex> lock(holder->mutex);
          cb = holder->callback;
        }
        if (cb) cb(change[fnd::KeyValueChangeOldKey], change[fnd::KeyValueChangeNewKey]);
      });
  // The observer's end unregisters it; the observed object may be gone by then.
  std::weak_ptr<fnd::Object> weakObserved = observed.weak_from_this();
  NSObject_CMDeallocating::swizzleDeallocInsertBlockAction(observer, [weakObserved, token](fnd::Object&) {
    if (auto o = weakObserved.lock()) fnd::KeyValueObserving::removeObserver(*o, token);
  });
}

}  // namespace NSObject_BlockKVO

}  // namespace yrk
