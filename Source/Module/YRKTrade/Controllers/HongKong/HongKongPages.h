#pragma once
// The pages of the Hong Kong broker account (login type 3): its trade menu, its settings and the
// pages the menu opens, registered by class name.

namespace fnd {
class ClassRegistry;
}

namespace yrk {

void registerHongKongPages(fnd::ClassRegistry& registry);

}  // namespace yrk
