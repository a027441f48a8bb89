/*
 * Keeps a table from class names to factories, superclasses and property lists, and uses it to
 * create objects by name and fill them from dictionaries. Lookups take the lock shared and changes
 * take it exclusively. Factories and property setters run on copies made under the lock, after it
 * is released, so they may call back into the registry.
 */
#include "Foundation/ClassRegistry.h"

#include <algorithm>
#include <mutex>

namespace fnd {

namespace {
// Ancestor chains longer than this are treated as a cycle in the table and not followed.
constexpr int kMaxDepth = 64;
}  // namespace

// Initialization of the local static is thread-safe, so concurrent first calls get the same
// instance.
ClassRegistry& ClassRegistry::shared() {
  // Never destroyed: a thread still running when the program exits (a socket's reading thread
  // parsing a reply) may look a class up after the exit handlers have run.
  static ClassRegistry* const registry = new ClassRegistry;
  return *registry;
}

// A name that is already present has its whole entry replaced.
void ClassRegistry::add(ClassInfo info) {
  ClassInfo replaced;  // released after the lock: its functions may own objects
  // Must stay declared after `replaced`: locals are destroyed in reverse order, so the lock goes
  // first.
  std::unique_lock lock(mutex_);
  auto it = classes_.find(info.name);
  if (it == classes_.end()) {
    // The key is copied before `info`, with its name, is moved into the table.
    std::string name = info.name;
    classes_.emplace(std::move(name), std::move(info));
  } else {
    replaced = std::move(it->second);
    it->second = std::move(info);
  }
}

// Enters `alias` as a subclass of `target` that builds the same objects under the alias's name. An
// unknown target adds nothing. The factory is copied now, so replacing the target later does not
// change the alias.
void ClassRegistry::addAlias(const std::string& alias, const std::string& target) {
  if (alias == target) return;
  ClassInfo info;
  {
    std::shared_lock lock(mutex_);
    auto it = classes_.find(target);
    if (it == classes_.end()) return;
    info.factory = it->second.factory;
  }
  info.name = alias;
  info.superclass = target;
  if (info.factory) {
    auto name = std::make_shared<const std::string>(alias);
    // For an alias of an alias the inner factory sets its name first and this one overwrites it,
    // so the name asked for wins. The objects share one string.
    info.factory = [inner = std::move(info.factory), name]() -> std::shared_ptr<Object> {
      auto object = inner();
      if (object) object->aliasName_ = name;
      return object;
    };
  }
  // add() takes the lock exclusively, so the shared lock above must have ended by now.
  add(std::move(info));
}

bool ClassRegistry::contains(std::string_view name) const {
  std::shared_lock lock(mutex_);
  return classes_.find(name) != classes_.end();
}

std::shared_ptr<Object> ClassRegistry::create(std::string_view name) const {
  std::function<std::shared_ptr<Object>()> factory;
  {
    std::shared_lock lock(mutex_);
    auto it = classes_.find(name);
    if (it == classes_.end() || !it->second.factory) return nullptr;
    factory = it->second.factory;
  }
  return factory();  // outside the lock: a constructor may look classes up or register some
}

// Empty both for an unknown class and for one registered without a superclass.
std::string ClassRegistry::superclassOf(std::string_view name) const {
  std::shared_lock lock(mutex_);
  auto it = classes_.find(name);
  return it == classes_.end() ? std::string() : it->second.superclass;
}

// The caller holds the lock; taking it again here could deadlock. `current` views strings in the
// table and relies on that too. A class counts as its own subclass, and Object as everyone's base,
// even for unregistered names. A cycle such as A -> B -> A ends after kMaxDepth steps with false.
bool ClassRegistry::isSubclassOfLocked(std::string_view name, std::string_view base) const {
  if (name == base || base == Object::staticClassName()) return true;
  std::string_view current = name;
  for (int depth = 0; depth < kMaxDepth; ++depth) {
    auto it = classes_.find(current);
    if (it == classes_.end()) return false;
    const std::string& super = it->second.superclass;
    if (super.empty()) return false;
    if (super == base) return true;
    current = super;
  }
  return false;
}

bool ClassRegistry::isSubclassOf(std::string_view name, std::string_view base) const {
  std::shared_lock lock(mutex_);
  return isSubclassOfLocked(name, base);
}

std::vector<std::string> ClassRegistry::subclassesOf(std::string_view base) const {
  std::vector<std::string> out;
  {
    std::shared_lock lock(mutex_);
    for (const auto& [name, info] : classes_)
      if (name != base && isSubclassOfLocked(name, base)) out.push_back(name);
  }
  // Sorted so that the result does not depend on the table's order.
  std::sort(out.begin(), out.end());
  return out;
}

// Returns the class's own entry only; properties of its superclasses are not added.
std::vector<PropertyInfo> ClassRegistry::propertiesOf(std::string_view name) const {
  std::shared_lock lock(mutex_);
  auto it = classes_.find(name);
  return it == classes_.end() ? std::vector<PropertyInfo>() : it->second.properties;
}

std::vector<std::string> ClassRegistry::propertyNamesOf(std::string_view name) const {
  std::vector<std::string> names;
  std::shared_lock lock(mutex_);
  auto it = classes_.find(name);
  if (it != classes_.end())
    for (const auto& p : it->second.properties) names.push_back(p.name);
  return names;
}

// ---- filling from a dictionary ----

namespace {

void appendText(std::string& out, const Value& value, int depth) {
  switch (value.kind()) {
    case Value::Kind::Array: {
      // Nested arrays are flattened, so ["a", ["b", "c"]] gives "a,b,c"; the depth limit bounds
      // the recursion.
      if (depth > kMaxDepth) return;
      bool first = true;
      for (const auto& item : value.items()) {
        if (!first) out += ',';
        first = false;
        appendText(out, item, depth + 1);
      }
      return;
    }
    default:
      out += value.stringValue();  // texts and numbers; everything else reads as ""
  }
}

// "gameId" -> "GameId". Only an ASCII first letter has an upper-case form here; property
// names are identifiers.
std::string keyForProperty(const std::string& name) {
  // An empty name, or one starting with a capital, digit or underscore, comes back unchanged.
  std::string key = name;
  if (!key.empty() && key[0] >= 'a' && key[0] <= 'z')
    key[0] = static_cast<char>(key[0] - 'a' + 'A');
  return key;
}

}  // namespace

std::string textForFill(const Value& value) {
  std::string out;
  appendText(out, value, 0);
  return out;
}

// Calls each setter even when `dict` lacks the key, so filling overwrites earlier values and does
// not merge. True means only that `dict` was a dictionary, not that a key matched.
bool fillFromDictionary(Object& object, const Value& dict, const ClassRegistry& registry) {
  if (!dict.isDictionary()) return false;
  for (const auto& p : registry.propertiesOf(object.className())) {
    if (!p.setter) continue;
    Value v = dict.get(keyForProperty(p.name));
    switch (p.kind) {
      case PropertyKind::String:
      case PropertyKind::Int:
      case PropertyKind::Double:
      case PropertyKind::Bool:
        // Scalar kinds all arrive as text, so the setter does the conversion.
        p.setter(object, Value(textForFill(v)));
        break;
      case PropertyKind::Array:
        // A value of the wrong kind is replaced by an empty Value here and in the next two cases.
        p.setter(object, v.isArray() ? v : Value());
        break;
      case PropertyKind::Dictionary:
        p.setter(object, v.isDictionary() ? v : Value());
        break;
      case PropertyKind::Object:
        p.setter(object, v.isObject() ? v : Value());
        break;
      case PropertyKind::Any:
        p.setter(object, v);
        break;
    }
  }
  return true;
}

std::shared_ptr<Object> createFromDictionary(std::string_view className, const Value& dict,
                                             const ClassRegistry& registry) {
  // Tested first, so that no object is built for an unusable reply.
  if (!dict.isDictionary()) return nullptr;
  auto object = registry.create(className);
  if (object) fillFromDictionary(*object, dict, registry);
  return object;
}

}  // namespace fnd
