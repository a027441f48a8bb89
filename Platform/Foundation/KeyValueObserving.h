#pragma once
// Key-value observation for objects that publish their changes: an object calls
// didChangeValueForKey from its setter, and every handler registered for that key path on that
// object hears of it, with a change dictionary like the platform's:
//   "kind" -> 1 (a setting), "new" -> the new value (with the New option), "old" -> the old one
//   (with the Old option); an absent value leaves its key out.
// The Initial option calls the handler at once with the current value given to addObserver.
//
// Registrations live with the observed object (as an attached value): they end when it is
// destroyed, so a handler never runs for a dead object. A handler may add or remove
// registrations while it runs; a registration removed before it is called is not called.
// Any thread: handlers run on the thread that reports the change.

#include <cstdint>
#include <functional>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace fnd {

enum KeyValueObservingOptions : uint32_t {
  KeyValueObservingOptionNew = 1,
  KeyValueObservingOptionOld = 2,
  KeyValueObservingOptionInitial = 4,
  KeyValueObservingOptionPrior = 8,
};

inline constexpr char KeyValueChangeKindKey[] = "kind";
inline constexpr char KeyValueChangeNewKey[] = "new";
inline constexpr char KeyValueChangeOldKey[] = "old";

// An observer that handles change reports itself (in place of a callback).
class KeyValueObserver {
 public:
  virtual ~KeyValueObserver() = default;
  virtual void observeValueForKeyPath(const std::string& keyPath, Object& object, const Value& change) = 0;
};

namespace KeyValueObserving {

using Handler = std::function<void(const std::string& keyPath, Object& object, const Value& change)>;

// Registers `handler` for `keyPath` on `observed`; answers a token for removeObserver (never 0).
// `initialValue` is what the Initial option reports.
uint64_t addObserver(Object& observed, const std::string& keyPath, uint32_t options, Handler handler,
                     const Value& initialValue = Value());
// Ends one registration; an unknown token does nothing.
void removeObserver(Object& observed, uint64_t token);
// Tells the handlers of `key` on `observed`.
void didChangeValueForKey(Object& observed, const std::string& key, const Value& oldValue, const Value& newValue);
// Registrations for the key path now.
size_t observerCount(const Object& observed, const std::string& keyPath);

}  // namespace KeyValueObserving
}  // namespace fnd
