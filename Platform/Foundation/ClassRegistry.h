#pragma once
// fnd::ClassRegistry: classes found by name at run time. Reply classes, parsers and pages are
// created from names built while the program runs ("MRDPackageData%d" and the like); a name
// nobody registered is no error, it simply answers null.
//
// Registration is explicit: each library has a function that registers its classes, called
// before the first lookup (static initialisers in static libraries are dropped by the linker).

#include <functional>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Object.h"

namespace fnd {

// What a property holds, for filling an object from JSON by property name.
enum class PropertyKind { String, Int, Double, Bool, Array, Dictionary, Object, Any };

struct PropertyInfo {
  std::string name;
  PropertyKind kind = PropertyKind::Any;
  std::function<void(Object&, const Value&)> setter;
  std::function<Value(const Object&)> getter;  // may be empty
};

struct ClassInfo {
  std::string name;
  std::string superclass;  // empty or "NSObject" for a root class
  std::function<std::shared_ptr<Object>()> factory;  // empty: cannot be created by name
  std::vector<PropertyInfo> properties;  // the class's own, in declaration order
};

class ClassRegistry {
 public:
  ClassRegistry() = default;
  static ClassRegistry& shared();

  // Adds (or replaces) a class.
  void add(ClassInfo info);

  // Registers T (which declares FND_CLASS) under its own name with Base as its superclass.
  template <class T, class Base = Object>
  ClassInfo& add(std::vector<PropertyInfo> properties = {}) {
    ClassInfo info;
    info.name = std::string(T::staticClassName());
    info.superclass = std::string(Base::staticClassName());
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info.factory = [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
    info.properties = std::move(properties);
    add(std::move(info));
    return classes_.find(std::string(T::staticClassName()))->second;
  }

  // Registers `alias` as a class of its own that is created (and parses) as `target`.
  void addAlias(const std::string& alias, const std::string& target);

  bool contains(std::string_view name) const;
  // A new instance of the named class, or null when the name is unknown or not creatable.
  std::shared_ptr<Object> create(std::string_view name) const;
  template <class T>
  std::shared_ptr<T> createAs(std::string_view name) const {
    return std::dynamic_pointer_cast<T>(create(name));
  }
  // The superclass name ("" for an unknown class).
  std::string superclassOf(std::string_view name) const;
  // True when `name` is `base` or derives from it.
  bool isSubclassOf(std::string_view name, std::string_view base) const;
  // Every registered class having `base` among its ancestors (not `base` itself), sorted by name.
  std::vector<std::string> subclassesOf(std::string_view base) const;
  // The class's own properties (not its bases'), in declaration order.
  std::vector<PropertyInfo> propertiesOf(std::string_view name) const;

 private:
  mutable std::shared_mutex mutex_;
  std::map<std::string, ClassInfo, std::less<>> classes_;
};

// Helpers for property tables: a setter/getter pair for a member of T.
template <class T, class M>
PropertyInfo property(std::string name, PropertyKind kind, M T::*member) {
  PropertyInfo p;
  p.name = std::move(name);
  p.kind = kind;
  p.setter = [member, kind](Object& o, const Value& v) {
    T& t = static_cast<T&>(o);
    if constexpr (std::is_same_v<M, std::string>)
      t.*member = v.stringValue();
    else if constexpr (std::is_same_v<M, bool>)
      t.*member = v.boolValue();
    else if constexpr (std::is_integral_v<M>)
      t.*member = static_cast<M>(v.intValue());
    else if constexpr (std::is_floating_point_v<M>)
      t.*member = static_cast<M>(v.doubleValue());
    else if constexpr (std::is_same_v<M, Value>)
      t.*member = v;
    (void)kind;
  };
  p.getter = [member](const Object& o) -> Value {
    const T& t = static_cast<const T&>(o);
    return Value(t.*member);
  };
  return p;
}

}  // namespace fnd
