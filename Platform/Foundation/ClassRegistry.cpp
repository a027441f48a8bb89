#include "Foundation/ClassRegistry.h"

#include <algorithm>
#include <mutex>

namespace fnd {

ClassRegistry& ClassRegistry::shared() {
  static ClassRegistry registry;
  return registry;
}

void ClassRegistry::add(ClassInfo info) {
  std::unique_lock lock(mutex_);
  std::string name = info.name;
  classes_[name] = std::move(info);
}

void ClassRegistry::addAlias(const std::string& alias, const std::string& target) {
  std::unique_lock lock(mutex_);
  auto it = classes_.find(target);
  if (it == classes_.end()) return;
  ClassInfo info = it->second;
  info.name = alias;
  info.superclass = target;
  info.properties.clear();
  classes_[alias] = std::move(info);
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
  return factory();
}

std::string ClassRegistry::superclassOf(std::string_view name) const {
  std::shared_lock lock(mutex_);
  auto it = classes_.find(name);
  return it == classes_.end() ? std::string() : it->second.superclass;
}

bool ClassRegistry::isSubclassOf(std::string_view name, std::string_view base) const {
  if (name == base) return true;
  std::shared_lock lock(mutex_);
  std::string current(name);
  for (int depth = 0; depth < 64; ++depth) {  // bounded: a cycle in the table is not followed
    auto it = classes_.find(current);
    if (it == classes_.end()) return base == Object::staticClassName();
    const std::string& super = it->second.superclass;
    if (super.empty()) return base == Object::staticClassName();
    if (super == base) return true;
    current = super;
  }
  return false;
}

std::vector<std::string> ClassRegistry::subclassesOf(std::string_view base) const {
  std::vector<std::string> names;
  {
    std::shared_lock lock(mutex_);
    for (const auto& [name, info] : classes_) names.push_back(name);
  }
  std::vector<std::string> out;
  for (const auto& n : names)
    if (n != base && isSubclassOf(n, base)) out.push_back(n);
  return out;
}

std::vector<PropertyInfo> ClassRegistry::propertiesOf(std::string_view name) const {
  std::shared_lock lock(mutex_);
  auto it = classes_.find(name);
  return it == classes_.end() ? std::vector<PropertyInfo>() : it->second.properties;
}

}  // namespace fnd
