#pragma once
// Collection helpers on value arrays and dictionaries (queue operations, intersection, XML of a
// nested dictionary), a small stack, UTF-8 decoding of data, query appending on URL texts, and
// sub-bundles of the main bundle.
//
// A dictionary here is a value, which carries no attached values: a page that shows a
// dictionary's keys in an order of its own keeps that key list beside the dictionary (as the
// lottery record lists do) instead of attaching it as sortedKeys.
//
// The queue and stack operations change the shared array in place (fnd::Value containers are
// shared like the platform's mutable collections); like those, one array is used by one thread
// at a time.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Foundation/Bundle.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

namespace NSArray_Util {
// The receiver's elements, in its order and with their repetitions, that `other` contains.
fnd::Value intersectWithArray(const fnd::Value& array, const fnd::Value& other);
}  // namespace NSArray_Util

namespace NSDictionary_Additions {
// The values in the dictionary's order.
fnd::Value toArray(const fnd::Value& dictionary);
// `<?xml version="1.0" encoding="utf-8"?>` then the entries depth-first in key order: a text
// value as "<key>value</key>", a dictionary as "<key>", its entries, "</key>"; other kinds are
// skipped. Keys and values are written as they are, without escaping.
std::string newXMLString(const fnd::Value& dictionary);
}  // namespace NSDictionary_Additions

namespace NSMutableArray_CMQueque {
// Appends at the tail.
inline void enqueue(fnd::Value& queue, const fnd::Value& object) { queue.append(object); }
// Removes and answers the head; absent when empty.
fnd::Value dequeue(fnd::Value& queue);
// The element at the index; absent when the index is negative or not below the count.
inline fnd::Value peek(const fnd::Value& queue, int32_t index) { return queue[index]; }
inline fnd::Value peekHead(const fnd::Value& queue) { return peek(queue, 0); }
inline fnd::Value peekTail(const fnd::Value& queue) {
  return queue.count() ? queue.at(queue.count() - 1) : fnd::Value();
}
inline bool empty(const fnd::Value& queue) { return queue.count() == 0; }
}  // namespace NSMutableArray_CMQueque

// A stack on an owned array; the top is the array's last element.
class NSStack : public fnd::Object {
  FND_CLASS(NSStack)

 public:
  NSStack() : stackArray_(fnd::Value::array()) {}
  const fnd::Value& stackArray() const { return stackArray_; }
  void push(const fnd::Value& object) { stackArray_.append(object); }
  // Removes the top element if any.
  void pop() {
    if (stackArray_.count()) stackArray_.removeAt(stackArray_.count() - 1);
  }
  // The top element; absent when empty.
  fnd::Value top() const { return stackArray_.count() ? stackArray_.at(stackArray_.count() - 1) : fnd::Value(); }
  bool empty() const { return stackArray_.count() == 0; }

 private:
  fnd::Value stackArray_;
};

namespace NSData_TestUtil {
// The bytes as UTF-8 text; none when they are not valid UTF-8.
std::optional<std::string> toUTF8String(const fnd::Bytes& data);
}  // namespace NSData_TestUtil

namespace NSURL_Additions {
// An empty query answers the URL itself; otherwise the URL + ("&" when it already has a query,
// else "?") + the query.
std::string URLByAppendingQueryString(const std::string& url, const std::string& query);
}  // namespace NSURL_Additions

namespace NSBundle_SmartUtility {
// The bundle at "<main bundle's resource folder>/<name>"; null when there is no such folder.
std::shared_ptr<fnd::Bundle> subResourceBundleNamed(const std::string& name);
}  // namespace NSBundle_SmartUtility

}  // namespace yrk
