#include "Foundation/Object.h"

#include <cstdio>

#include "Foundation/ClassRegistry.h"

namespace fnd {

Object::~Object() {
  // A callback may add another one (a binding that registers its own clean-up): keep going
  // until none is left, so every callback added before the end runs exactly once.
  for (;;) {
    std::vector<std::function<void()>> callbacks;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      callbacks.swap(destroyCallbacks_);
    }
    if (callbacks.empty()) break;
    for (auto& cb : callbacks)
      if (cb) cb();
  }
}

std::string Object::description() const {
  char buf[32];
  std::snprintf(buf, sizeof buf, ": %p>", static_cast<const void*>(this));
  return "<" + std::string(className()) + buf;
}

bool Object::isKindOf(std::string_view name) const {
  if (name == className() || name == Object::staticClassName()) return true;
  return ClassRegistry::shared().isSubclassOf(className(), name);
}

Value Object::associatedValue(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return attached_.get(key);
}

void Object::setAssociatedValue(const std::string& key, Value value) {
  // The replaced value is released after the lock: releasing it may destroy an object whose
  // destroy callbacks touch this object's attached values again.
  Value old;
  std::lock_guard<std::mutex> lock(mutex_);
  if (!attached_.isDictionary()) {
    if (value.isAbsent()) return;
    attached_ = Value::dictionary();
  }
  old = attached_.get(key);
  attached_.set(key, std::move(value));
}

void Object::setAssociatedWeak(const std::string& key, const std::shared_ptr<Object>& object) {
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [k, w] : weakAttached_) {
    if (k == key) {
      w = object;
      return;
    }
  }
  weakAttached_.emplace_back(key, object);
}

std::shared_ptr<Object> Object::associatedWeak(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [k, w] : weakAttached_)
    if (k == key) return w.lock();
  return nullptr;
}

std::string Object::objectTag() const { return associatedValue("ObjectTag").str(); }

void Object::setObjectTag(const std::string& tag) {
  setAssociatedValue("ObjectTag", tag.empty() ? Value() : Value(tag));
}

void Object::addDestroyCallback(std::function<void()> callback) {
  std::lock_guard<std::mutex> lock(mutex_);
  destroyCallbacks_.push_back(std::move(callback));
}

}  // namespace fnd
