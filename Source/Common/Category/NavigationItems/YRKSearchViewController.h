#pragma once
// The pages of the self-selected stocks and search subsystem that the navigation items open, in
// the least form the items need: the search page (stocks, or people with search type 1) and the
// self-stock edit page. (The stock-code keypad search page, YRKkeyPadViewController, is the
// stock search's own; the items make it by name through the class registry.) Each is a placeholder
// (YRKPlaceholderPage: its title and what will be there); the subsystem's own pages take their
// place when it arrives (the navigation items make them through the class registry by these
// names when one is registered there).

#include <cstdint>
#include <memory>
#include <string>

#include "YRKPlaceholderPage.h"

namespace yrk {

class YRKSearchViewController : public YRKPlaceholderPage {
  FND_CLASS(YRKSearchViewController)

 public:
  YRKSearchViewController();
  static constexpr int32_t kSearchStocks = 0;
  static constexpr int32_t kSearchPeople = 1;

  int32_t searchType() const { return searchType_; }
  void setSearchType(int32_t type) { searchType_ = type; }
  void loadUIData() override;

 private:
  int32_t searchType_ = kSearchStocks;
};

class YRKSelfStockEditViewController : public YRKPlaceholderPage {
  FND_CLASS(YRKSelfStockEditViewController)

 public:
  YRKSelfStockEditViewController();
};

}  // namespace yrk
