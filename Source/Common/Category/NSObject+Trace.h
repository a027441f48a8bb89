#pragma once
// Validity tests for values from replies, property lists and archives, the phone-call helper,
// property bindings through key-value observation, and debug trace lines.
//
// Validity, exactly:
//   isValidString      a text (of any length >= 1; a single space is valid, "" is not)
//   isValidArray       an array with at least one element
//   isValidDictionary  a dictionary with at least one entry
// An absent value, the null object, a number, an empty text or an empty container is never
// valid. validArrayWithIndex: the value is an array and 0 <= index < its count.
//
// Property bindings: bindPropertyForKeyPath observes the object's own key path (old and new
// values; the object must publish it with fnd::KeyValueObserving::didChangeValueForKey) and calls
// the callback with the change dictionary and the object; one callback per key path, a later
// bind of the same key path replaces it. Bindings end when the object is destroyed.
//
// Pure functions; any thread (the bindings call back on the thread that reports the change).

#include <cstdint>
#include <functional>
#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"
#include "Graphics/Geometry.h"

namespace yrk {

namespace NSObject_Trace {

inline bool isValidString(const fnd::Value& v) { return v.isString() && !v.str().empty(); }
inline bool isValidArray(const fnd::Value& v) { return v.isArray() && v.count() > 0; }
inline bool isValidDictionary(const fnd::Value& v) { return v.isDictionary() && v.count() > 0; }
// The text when isValidString, otherwise "".
inline std::string toValidString(const fnd::Value& v) { return isValidString(v) ? v.str() : std::string(); }

// On a device whose model is exactly "iPhone", opens "tel://<number>"; elsewhere shows an alert
// with no title, the message "此设备不支持拨打电话!" and the single button "确定".
void makeTellPhone(const std::string& number);

using BindingCallback = std::function<void(const fnd::Value& change, fnd::Object& object)>;
void bindPropertyForKeyPath(fnd::Object& object, const std::string& keyPath, BindingCallback callback);
// The getter's name is the key path; nothing happens when `answersGetter` is false (the object
// has no such property).
inline void bindPropertyWithGetter(fnd::Object& object, const std::string& getter, bool answersGetter,
                                   BindingCallback callback) {
  if (answersGetter) bindPropertyForKeyPath(object, getter, std::move(callback));
}
// Stops observing the key path and forgets its callback.
void removePropertyBindingWithGetter(fnd::Object& object, const std::string& getter);

// One line each at level 2 ("INFO") through the main logger: "YES"/"NO", "%f", "%f",
// "x = %f, y = %f", "frame = (%f %f; %f %f)".
void traceBool(bool value);
void traceDouble(double value);
void traceFloat(float value);
void tracePoint(gfx::Point point);
void traceRect(const gfx::Rect& rect);

}  // namespace NSObject_Trace

namespace NSArray_ValidArray {
inline bool validArrayWithIndex(const fnd::Value& array, int32_t index) {
  return array.isArray() && index >= 0 && size_t(index) < array.count();
}
}  // namespace NSArray_ValidArray

}  // namespace yrk
