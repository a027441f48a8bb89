#pragma once
// fnd::ClassRegistry: classes found by name at run time. Reply classes, parsers and pages are
// created from names built while the program runs ("MRDPackageData%d" and the like); a name
// nobody registered is no error, it simply answers null.
//
// Registration is explicit: each library has a function that registers its classes, called
// before the first lookup (static initialisers in static libraries are dropped by the linker).
// All operations may be called from any thread.

#include <functional>
#include <map>
#include <memory>
#include <shared_mutex>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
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
  ClassRegistry(const ClassRegistry&) = delete;
  ClassRegistry& operator=(const ClassRegistry&) = delete;
  static ClassRegistry& shared();

  // Adds (or replaces) a class.
  void add(ClassInfo info);

  // Registers T (which declares FND_CLASS) under its own name with Base as its superclass.
  // `properties` are the ones T itself declares, in declaration order (see property()).
  template <class T, class Base = Object>
  void add(std::vector<PropertyInfo> properties = {}) {
    static_assert(std::is_base_of_v<Object, T> && std::is_base_of_v<Base, T>);
    ClassInfo info;
    info.name = std::string(T::staticClassName());
    info.superclass = std::string(Base::staticClassName());
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
      info.factory = [] { return std::static_pointer_cast<Object>(std::make_shared<T>()); };
    info.properties = std::move(properties);
    add(std::move(info));
  }

  // Registers `alias` as an empty subclass of `target`: it creates (and so parses) as the
  // target, the created object reports `alias` as its class name, and it declares no
  // properties of its own. Nothing happens when `target` is unknown.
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
  // True when `name` is `base` or derives from it. Every class derives from "NSObject".
  bool isSubclassOf(std::string_view name, std::string_view base) const;
  // Every registered class having `base` among its ancestors (not `base` itself), sorted by name.
  std::vector<std::string> subclassesOf(std::string_view base) const;
  // The class's own properties (not its bases'), in declaration order.
  std::vector<PropertyInfo> propertiesOf(std::string_view name) const;
  // The names of those properties.
  std::vector<std::string> propertyNamesOf(std::string_view name) const;

 private:
  bool isSubclassOfLocked(std::string_view name, std::string_view base) const;

  // Hashed by name and looked up by any text: a kind test (isKindOf) walks a class's ancestors
  // with one lookup each, and views are asked their kind on every touch and every search.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
  };
  mutable std::shared_mutex mutex_;
  std::unordered_map<std::string, ClassInfo, NameHash, std::equal_to<>> classes_;
};

// Fills `object` from a JSON-like dictionary by its class's own properties (as registered in
// `registry`, by the object's class name; the bases' properties are left alone). Each property
// is read under its name with the first letter upper-cased ("gameId" from "GameId"; keys match
// exactly). String, number and flag properties get the value read as text: a number's decimal
// text, a list's items joined by ",", and the empty text for a missing key, null or a
// dictionary (numbers and flags then parse that text). Array, dictionary and object
// properties get the value when it is of their kind, else nothing (absent); Any gets the value
// as it is. Answers false and changes nothing when `dict` is no dictionary.
bool fillFromDictionary(Object& object, const Value& dict,
                        const ClassRegistry& registry = ClassRegistry::shared());
// A new instance of `className` filled as above; null when the class is unknown or not
// creatable or `dict` is no dictionary.
std::shared_ptr<Object> createFromDictionary(std::string_view className, const Value& dict,
                                             const ClassRegistry& registry = ClassRegistry::shared());
// The text a value reads as for the fill above.
std::string textForFill(const Value& value);

namespace detail {
template <class M>
struct IsObjectPtr : std::false_type {};
template <class X>
struct IsObjectPtr<std::shared_ptr<X>> : std::bool_constant<std::is_base_of_v<Object, X>> {};
}  // namespace detail

// A property-table entry for a member of T: strings, flags, integers of any width (the value
// is cut to the member's width), floating point, Value, and shared pointers to Objects.
template <class T, class M>
PropertyInfo property(std::string name, PropertyKind kind, M T::*member) {
  static_assert(std::is_same_v<M, std::string> || std::is_arithmetic_v<M> ||
                    std::is_same_v<M, Value> || detail::IsObjectPtr<M>::value,
                "fnd::property supports strings, numbers, flags, Value and object pointers");
  PropertyInfo p;
  p.name = std::move(name);
  p.kind = kind;
  p.setter = [member](Object& o, const Value& v) {
    T& t = static_cast<T&>(o);
    if constexpr (std::is_same_v<M, std::string>)
      t.*member = v.stringValue();
    else if constexpr (std::is_same_v<M, bool>)
      t.*member = v.boolValue();
    else if constexpr (std::is_integral_v<M> && std::is_unsigned_v<M>)
      t.*member = static_cast<M>(v.uintValue());
    else if constexpr (std::is_integral_v<M>)
      t.*member = static_cast<M>(v.intValue());
    else if constexpr (std::is_floating_point_v<M>)
      t.*member = static_cast<M>(v.doubleValue());
    else if constexpr (std::is_same_v<M, Value>)
      t.*member = v;
    else
      t.*member = v.objectAs<typename M::element_type>();
  };
  p.getter = [member](const Object& o) -> Value {
    const T& t = static_cast<const T&>(o);
    if constexpr (std::is_integral_v<M> && !std::is_same_v<M, bool>) {
      if constexpr (std::is_unsigned_v<M>)
        return Value(static_cast<unsigned long long>(t.*member));
      else
        return Value(static_cast<long long>(t.*member));
    } else {
      return Value(t.*member);
    }
  };
  return p;
}

}  // namespace fnd
