#pragma once
// fnd::Object: the base of every reference object. Objects live in std::shared_ptr, carry a
// class name (for lookups by name and "is kind of"), values attached under a key, the object
// tag that requesters use as their answer address, and callbacks run at destruction.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"

namespace fnd {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  static constexpr std::string_view staticClassName() { return "NSObject"; }
  // The object's class name: the name its class declares (FND_CLASS), or the alias it was
  // created under when the class registry made it for an alias name.
  virtual std::string_view className() const { return resolvedClassName(staticClassName()); }
  // What "%@" prints for the object: "<ClassName: 0x...>" unless a class says more.
  virtual std::string description() const;
  // True when this object's class is `name` or derives from it (through the class registry;
  // a class unknown to the registry is only kind of itself and "NSObject").
  bool isKindOf(std::string_view name) const;

  // Values attached under a key (kept alive by this object). Setting an absent value removes.
  Value associatedValue(const std::string& key) const;
  void setAssociatedValue(const std::string& key, Value value);
  // An object attached without keeping it alive; reads back absent once it is gone.
  void setAssociatedWeak(const std::string& key, const std::shared_ptr<Object>& object);
  std::shared_ptr<Object> associatedWeak(const std::string& key) const;

  // The tag attached under "ObjectTag" (empty when none was set).
  std::string objectTag() const;
  void setObjectTag(const std::string& tag);

  // Runs `callback` while this object is being destroyed (after the subclass's destructor).
  void addDestroyCallback(std::function<void()> callback);

  template <class T>
  std::shared_ptr<T> sharedAs() {
    return std::dynamic_pointer_cast<T>(shared_from_this());
  }

 protected:
  // `own` unless the registry created this object for an alias name (see FND_CLASS).
  std::string_view resolvedClassName(std::string_view own) const noexcept {
    return aliasName_ ? std::string_view(*aliasName_) : own;
  }

 private:
  friend class ClassRegistry;
  // Set once by the class registry right after creation, before the object is shared.
  std::shared_ptr<const std::string> aliasName_;
  mutable std::mutex mutex_;
  Value attached_;  // a dictionary, made on first use
  std::vector<std::pair<std::string, std::weak_ptr<Object>>> weakAttached_;
  std::vector<std::function<void()>> destroyCallbacks_;
};

using ObjectPtr = std::shared_ptr<Object>;

}  // namespace fnd

// Declares a class's own name. Put it first in the class body of every registered class:
//   class MRDPackageData2939 : public MRDPackageDataBase { FND_CLASS(MRDPackageData2939) ... };
#define FND_CLASS(Name)                                                 \
 public:                                                                \
  static constexpr std::string_view staticClassName() { return #Name; } \
  std::string_view className() const override {                         \
    return resolvedClassName(staticClassName());                        \
  }                                                                     \
                                                                        \
 private:
