#pragma once
// CLClassList: every class registered in the program that derives from a given class.

#include <string>
#include <string_view>
#include <vector>

#include "Foundation/ClassRegistry.h"

namespace yrk {

class CLClassList {
 public:
  // The names of every class of `registry` that has `className` among its ancestors (not the
  // class itself), sorted by name; empty for an unknown class.
  static std::vector<std::string> subclassesOfClass(std::string_view className,
                                                    const fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());
};

}  // namespace yrk
