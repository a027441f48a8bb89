/*
 * Keeps each observed object's handlers in a list attached to the object itself and calls the
 * matching ones when a change is reported. Adding a handler creates that list on first use;
 * removing, reporting and counting only look it up, and an object without one counts as having no
 * registrations. One process-wide lock guards creation and one lock per object guards its list.
 * Handlers run with neither held, so they can call back into these functions.
 */
#include "Foundation/KeyValueObserving.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace fnd {
namespace KeyValueObserving {

namespace key_value_observing_detail {

// Made once: the look-up runs for every publishing setter (a view's frame among them), and the
// key is too long for a string's inline storage.
const std::string& registrationsKey() {
  static const std::string key = "fnd.KeyValueObservers";
  return key;
}

struct Registration {
  uint64_t token;
  std::string keyPath;
  uint32_t options;
  std::shared_ptr<Handler> handler;  // cleared on removal, so a copy taken earlier is skipped
};

class Registrations : public Object {
  FND_CLASS(KeyValueObservers)

 public:
  std::mutex mutex;
  std::vector<Registration> list;
};

std::atomic<uint64_t> nextToken{1};

// The object's registrations, made when `create`.
std::shared_ptr<Registrations> registrationsOf(const Object& observed, bool create) {
  auto existing = observed.associatedValue(registrationsKey()).objectAs<Registrations>();
  if (existing || !create) return existing;
  auto made = std::make_shared<Registrations>();
  // Reached only when `create` is set, which addObserver alone does, and it holds a non-const
  // object.
  const_cast<Object&>(observed).setAssociatedValue(registrationsKey(), Value(made));
  return made;
}

// A mutex per process for the first creation, so two threads registering at once share one list.
std::mutex& creationMutex() {
  static std::mutex m;
  return m;
}

Value changeOf(uint32_t options, const Value& oldValue, const Value& newValue) {
  Value change = Value::dictionary();
  change.set(KeyValueChangeKindKey, 1);
  if (options & KeyValueObservingOptionNew) change.set(KeyValueChangeNewKey, newValue);
  if (options & KeyValueObservingOptionOld) change.set(KeyValueChangeOldKey, oldValue);
  return change;
}

}  // namespace key_value_observing_detail

uint64_t addObserver(Object& observed, const std::string& keyPath, uint32_t options, Handler handler,
                     const Value& initialValue) {
  namespace d = key_value_observing_detail;
  std::shared_ptr<d::Registrations> regs;
  {
    std::lock_guard<std::mutex> lock(d::creationMutex());
    regs = d::registrationsOf(observed, true);
  }
  // The counter is shared by all objects, so a token given out for one object matches nothing in
  // another's list. fetch_add answers the old value, so tokens run 1, 2, 3.
  uint64_t token = d::nextToken.fetch_add(1);
  auto shared = std::make_shared<Handler>(std::move(handler));
  {
    std::lock_guard<std::mutex> lock(regs->mutex);
    regs->list.push_back({token, keyPath, options, shared});
  }
  // Masking with New drops the Old bit, as there is no earlier value to report. Options 5 (New and
  // Initial) give "kind" and "new"; options 4 give "kind" alone.
  if ((options & KeyValueObservingOptionInitial) && *shared)
    (*shared)(keyPath, observed, d::changeOf(options & KeyValueObservingOptionNew, Value(), initialValue));
  return token;
}

void removeObserver(Object& observed, uint64_t token) {
  auto regs = key_value_observing_detail::registrationsOf(observed, false);
  if (!regs) return;
  // Declared before the lock so that it is destroyed after the unlock: the handler's captures may
  // run destructors that come back here, and the mutex is not recursive.
  std::shared_ptr<Handler> dropped;
  std::lock_guard<std::mutex> lock(regs->mutex);
  for (auto it = regs->list.begin(); it != regs->list.end(); ++it) {
    if (it->token != token) continue;
    dropped = std::move(it->handler);
    regs->list.erase(it);
    break;
  }
}

void didChangeValueForKey(Object& observed, const std::string& key, const Value& oldValue, const Value& newValue) {
  namespace d = key_value_observing_detail;
  auto regs = d::registrationsOf(observed, false);
  if (!regs) return;
  // Matches are copied out so that handlers can change the list while this loop runs. A handler
  // added during the loop is not in the copy and first hears of the next change.
  std::vector<d::Registration> toCall;
  {
    std::lock_guard<std::mutex> lock(regs->mutex);
    for (const auto& r : regs->list)
      if (r.keyPath == key) toCall.push_back(r);
  }
  for (const auto& r : toCall) {
    bool stillThere = false;
    {
      // The copy holds its own reference to the handler, so a removal shows only by the token
      // being gone from the live list. The look-up is repeated before each call because an earlier
      // handler may have removed a later one.
      std::lock_guard<std::mutex> lock(regs->mutex);
      for (const auto& live : regs->list) stillThere = stillThere || live.token == r.token;
    }
    if (stillThere && r.handler && *r.handler) (*r.handler)(key, observed, d::changeOf(r.options, oldValue, newValue));
  }
}

size_t observerCount(const Object& observed, const std::string& keyPath) {
  auto regs = key_value_observing_detail::registrationsOf(observed, false);
  if (!regs) return 0;
  std::lock_guard<std::mutex> lock(regs->mutex);
  size_t n = 0;
  for (const auto& r : regs->list) n += r.keyPath == keyPath;
  return n;
}

}  // namespace KeyValueObserving
}  // namespace fnd
