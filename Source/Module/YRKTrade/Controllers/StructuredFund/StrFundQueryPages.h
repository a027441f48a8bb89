#pragma once
// The query branch of the structured-fund pages:
//
// - StrFundSearchMenuController ("查询", item 3 of the bar): under the bar a plain table of
//   "当日成交", "当日委托", "历史成交", "历史委托" (15-point, 64/74/125, disclosure marks, rows 44
//   high, no lines after the last row), rebuilt on each appearance; a row pushes its list.
// - StrFundTodayDealListController (list types 5 "当日成交" 12914 and 3 "当日委托" 12912 with
//   withdraw flag "0") and StrFundHistoryDealListController (6 "历史成交" 12920, 4 "历史委托" 12918
//   over the date bar's range) on the fund lists' pages: a grid of the reply's header key
//   ("12915", "12913", "12921", "12919"), paged by 15; today's lists ask with count 0 in every
//   page (the gateway answers the rest from the position); a tapped row shows its fields. The page
//   tells the data manager its list type.
//
// Main thread.

#include <memory>
#include <string>
#include <vector>

#include "StrFundPages.h"
#include "UIKit/TableView.h"
#include "WTFundListPages.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class StrFundSearchMenuController : public StrFundQuickJumpViewController,
                                    public ui::TableViewDataSource,
                                    public ui::TableViewDelegate {
  FND_CLASS(StrFundSearchMenuController)

 public:
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(menuData_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  void didClickMenuAtRow(int32_t row);

  const std::vector<std::string>& menuData() const { return menuData_; }
  const std::shared_ptr<ui::TableView>& menuTableView() const { return menuTableView_; }

 private:
  std::shared_ptr<ui::TableView> menuTableView_;
  std::vector<std::string> menuData_;
};

// The structured funds' lists (types 3 to 6).
const TypedListFamily& structuredFundLists();

class StrFundTodayDealListController : public WTFundListController {
  FND_CLASS(StrFundTodayDealListController)

 public:
  void loadUIData() override;

 protected:
  const TypedListFamily& family() const override { return structuredFundLists(); }
};

class StrFundHistoryDealListController : public WTFundListDateController {
  FND_CLASS(StrFundHistoryDealListController)

 public:
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

 protected:
  const TypedListFamily& family() const override { return structuredFundLists(); }
};

void registerStrFundQueryPages(fnd::ClassRegistry& registry);

}  // namespace yrk
