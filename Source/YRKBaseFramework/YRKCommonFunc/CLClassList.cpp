/*
 * Looks up a class's descendants in the given registry, answering an empty name without asking it.
 */
#include "CLClassList.h"

namespace yrk {

std::vector<std::string> CLClassList::subclassesOfClass(std::string_view className,
                                                        const fnd::ClassRegistry& registry) {
  if (className.empty()) return {};
  return registry.subclassesOf(className);
}

}  // namespace yrk
