#pragma once
// The stock-code keypad search page that the new-search item opens, in the least form the item
// needs: a placeholder (YRKPlaceholderPage: its title and what will be there); the subsystem's
// own page takes its place when it arrives (the item makes it through the class registry by this
// name when one is registered there). The search page and the self-stock edit page are made by
// name only (see YRKStockBaseViewController+CustomNavigationItem.h).

#include <cstdint>
#include <memory>
#include <string>

#include "YRKPlaceholderPage.h"

namespace yrk {

class YRKkeyPadViewController : public YRKPlaceholderPage {
  FND_CLASS(YRKkeyPadViewController)

 public:
  YRKkeyPadViewController();
};

}  // namespace yrk
