#pragma once
// registerQuoteReplyClasses: registers the quote, minute-line and K-line reply classes
// (MRDPackageData2939, 2940, 2204, 2206, 2207, 2600, 2602, 2913, 2942, 2944) with their bases.
// Safe to call more than once.

#include "Foundation/ClassRegistry.h"

namespace yrk {

void registerQuoteReplyClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

}  // namespace yrk
