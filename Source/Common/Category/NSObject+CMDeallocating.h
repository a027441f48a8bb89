#pragma once
// Callbacks run when an object is destroyed, the callback form of key-value observation, and
// timer pause and resume.
//
// Destruction callbacks: swizzleDeallocInsertBlockAction appends a callback to the object's list
// and makes sure the list runs when the object is destroyed. The list runs once, in the order
// added, each callback with the object. It runs while the object's base (fnd::Object) is still
// alive, after the destructors of its own class: a callback may use the object's identity, tag
// and attached values, not the members of its class. A class that needs the callbacks before its
// own destruction work calls executeBeforeDelloc first thing in its destructor; the list is then
// empty when the base runs it again. Registration and destruction may happen on any thread.
//
// Callback observation: addObserver(observed, observer, keyPath, options, callback) registers
// the observer for the key path (observed objects publish changes through
// fnd::KeyValueObserving::didChangeValueForKey). The observer keeps one callback: a later call
// replaces it for all its registrations. An observer that implements fnd::KeyValueObserver
// handles the changes itself and the callback is not called. The observation ends when the
// observer is destroyed, and with the observed object when that goes first.
//
// Timers (repeating ones): util_suspend stops the firing while the timer stays scheduled,
// util_resume makes it fire on the next turn of its loop and then repeat at its interval,
// util_nextFire restarts the wait (now + interval).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Clock.h"
#include "Foundation/KeyValueObserving.h"
#include "Foundation/Object.h"
#include "Foundation/Timer.h"
#include "Foundation/Value.h"

namespace yrk {

namespace NSObject_CMDeallocating {
using DeallocCallback = std::function<void(fnd::Object& object)>;
// Appends a callback to the object's list (creating it on first use); it runs only through
// executeBeforeDelloc or once the destruction hook is in place.
void addBlockBeforDelloc(fnd::Object& object, DeallocCallback callback);
// Runs and empties the list, in the order added.
void executeBeforeDelloc(fnd::Object& object);
// addBlockBeforDelloc, and the list runs when the object is destroyed.
void swizzleDeallocInsertBlockAction(fnd::Object& object, DeallocCallback callback);
}  // namespace NSObject_CMDeallocating

namespace NSObject_BlockKVO {
// Old and new values (absent when the options leave them out).
using ObservationCallback = std::function<void(const fnd::Value& oldValue, const fnd::Value& newValue)>;
void addObserver(fnd::Object& observed, fnd::Object& observer, const std::string& keyPath, uint32_t options,
                 ObservationCallback callback);
}  // namespace NSObject_BlockKVO

namespace NSTimer_Util {
inline void util_suspend(fnd::Timer& timer) { timer.setFireDate(fnd::Clock::kDistantFuture); }
inline void util_resume(fnd::Timer& timer) { timer.setFireDate(fnd::Clock::kDistantPast); }
inline void util_nextFire(fnd::Timer& timer) { timer.setFireDate(fnd::Clock::monotonic() + timer.timeInterval()); }
}  // namespace NSTimer_Util

}  // namespace yrk
