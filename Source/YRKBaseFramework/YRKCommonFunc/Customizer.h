#pragma once
// Customizer: the object tag every object may carry, new UUID strings, and the refreshData hook.
// The data modules use the tag as their object id (answers come back under it) and UUID strings
// as function ids.

#include <string>

#include "Foundation/Object.h"
#include "Foundation/Value.h"

namespace yrk {

// Classes that reload their content on refreshData implement this.
class Refreshable {
 public:
  virtual ~Refreshable() = default;
  virtual void refreshData(const fnd::Value& data) {}
};

namespace Customizer {

inline constexpr const char kObjectTagKey[] = "ObjectTag";

// The tag attached under "ObjectTag" (absent when none); any value, kept alive by the object.
fnd::Value objectTag(const fnd::Object& object);
// Keeps the new tag (an absent value removes it) and releases the old one.
void setObjectTag(fnd::Object& object, const fnd::Value& tag);

// A new random UUID: 36 characters, upper-case hexadecimal in 8-4-4-4-12 groups.
std::string uuidString();

// Calls the object's refreshData when it is Refreshable; does nothing otherwise.
void refreshData(fnd::Object& object, const fnd::Value& data);

}  // namespace Customizer
}  // namespace yrk
