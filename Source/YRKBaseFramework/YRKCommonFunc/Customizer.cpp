/*
 * Attaches a tag to an object through its associated values, makes UUID strings, and forwards
 * refreshData to objects that a dynamic_cast finds to be Refreshable.
 */
#include "Customizer.h"

#include "Foundation/Uuid.h"

namespace yrk::Customizer {

fnd::Value objectTag(const fnd::Object& object) { return object.associatedValue(kObjectTagKey); }

void setObjectTag(fnd::Object& object, const fnd::Value& tag) { object.setAssociatedValue(kObjectTagKey, tag); }

std::string uuidString() { return fnd::uuidString(); }

void refreshData(fnd::Object& object, const fnd::Value& data) {
  if (auto* r = dynamic_cast<Refreshable*>(&object)) r->refreshData(data);
}

}  // namespace yrk::Customizer
