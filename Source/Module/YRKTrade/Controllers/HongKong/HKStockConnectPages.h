#pragma once
// The southbound connect (港股通) pages of an A-share login, besides the order form
// (WTHKStockEntrustController):
//
// - HKStockMenu (a sub-menu page): "委托买入", "委托卖出", "委托撤单", "资金股份", "当日委托", "当日成交",
//   "历史委托", "历史成交", "交割单"; titled "港股通" unless its opener gave a title. A tapped row is
//   matched by its text and opens a new page: the order form (direction 0 / 1), the today's
//   lists (1400, 1402, 1403), the funds and holdings (1401), the dated lists (1404 .. 1406).
// - WTHKStockListController (today's lists) and WTHKStockListDateController (dated lists, on the
//   date base): the trade grid of the list type's header (TradeHKConnectModel::listKind), pages
//   of 15. A tapped row shows its fields; on the cancellable orders (1400) in "详细信息" with
//   "取消" / "撤单", whose cancellation (12652 with the row's 1800) answers in "提示信息" and
//   reloads the first page when closed (an answer without a record shows nothing). A lost answer
//   says the outcome is unknown; nothing is sent again by itself. An unknown list type: no title,
//   no columns, no request.
// - HKStockAssetQueryController "资金份额" (list type 1401): the summary of the renminbi capital
//   (12666; fields of the header "12667", two to a row, 28 high, "1028" shown as the currency's
//   name) over the holdings grid (12654, header "12655"), which starts under the summary (at 120,
//   or lower when the summary is taller). Of several capital records the last shows; an answer
//   without one leaves the fields of the record before reading "--". The holdings follow every
//   capital answer, also a failed one. A tapped holding offers "卖出", which opens the sell form
//   with its code; "取消" does nothing.
// Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TradeHKConnectModel.h"
#include "UIKit/Label.h"
#include "UIKit/SegmentedControl.h"
#include "WTAssetsTableDataSource.h"
#include "WTDateBaseController.h"
#include "WTListBaseController.h"
#include "WTMenuBases.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class HKStockMenu : public WTSubMenuController {
  FND_CLASS(HKStockMenu)

 public:
  static const std::vector<std::string>& rows();
  void loadUIData() override;
  void didClickMenuAtRow(int32_t row) override;
  // The page a row's text opens (none for a text of no row).
  static ui::ViewControllerPtr pageFor(const std::string& title);
};

class WTHKStockListController : public WTListBaseController {
  FND_CLASS(WTHKStockListController)

 public:
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void processStockWithdrawals() override;
  const std::string& headerKey() const { return headerKey_; }

 private:
  TradeHKConnectModel model_;
  std::string headerKey_;
};

class WTHKStockListDateController : public WTDateBaseController {
  FND_CLASS(WTHKStockListDateController)

 public:
  void loadUIData() override;
  void queryData() override { reloadFirstPage(); }
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  const std::string& headerKey() const { return headerKey_; }

 private:
  TradeHKConnectModel model_;
  std::string headerKey_;
};

// One title and value of the summary (title over the left two fifths, value the rest).
class HKStockAssetsItem : public ui::View {
  FND_CLASS(HKStockAssetsItem)

 public:
  explicit HKStockAssetsItem(const gfx::Rect& frame);
  void setTitle(const std::string& title) { titleLab_->setText(title); }
  void setValue(const std::string& value) { valueLab_->setText(value); }
  const std::string& identifier() const { return identifier_; }
  void setIdentifier(std::string id) { identifier_ = std::move(id); }
  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLab_; }
  const std::shared_ptr<ui::Label>& valueLabel() const { return valueLab_; }

 private:
  std::string identifier_;
  std::shared_ptr<ui::Label> titleLab_, valueLab_;
};

// The summary: a light grey table of items, two to a row of 28 (or one to a row), over a
// currency control ("¥", "$", "HKD") at its lower right that is made hidden and never acts, so
// the summary shows the renminbi record. The items and the control follow the table's width.
class HKStockAssetsTable : public ui::View {
  FND_CLASS(HKStockAssetsTable)

 public:
  static constexpr double kItemHeight = 28;
  explicit HKStockAssetsTable(const gfx::Rect& frame);
  // The n-th item goes to column n mod 2 and row n div 2, half the width (whole points).
  void addItem(const std::shared_ptr<HKStockAssetsItem>& item);
  // The n-th item takes the whole width of row n.
  void addItemOnOneCell(const std::shared_ptr<HKStockAssetsItem>& item);
  void removeAllAssetsItems();
  // Each item's value from the data source, when it answers (an absent value keeps the text).
  void reloadData();
  // The height of the items (two to a row), 28 more when the currency control shows.
  gfx::Rect autoFixSize();
  const std::vector<std::shared_ptr<HKStockAssetsItem>>& items() const { return items_; }
  const std::shared_ptr<ui::SegmentedControl>& currencySegmentCtrl() const { return currencySegmentCtrl_; }
  // Not retained.
  WTAssetsTableDataSource* dataSource() const { return dataSource_; }
  void setDataSource(WTAssetsTableDataSource* source) { dataSource_ = source; }

 private:
  void place(const std::shared_ptr<HKStockAssetsItem>& item, const gfx::Rect& frame);

  std::vector<std::shared_ptr<HKStockAssetsItem>> items_;
  std::shared_ptr<ui::SegmentedControl> currencySegmentCtrl_;
  WTAssetsTableDataSource* dataSource_ = nullptr;
};

class HKStockAssetQueryController : public WTListBaseController, public WTAssetsTableDataSource {
  FND_CLASS(HKStockAssetQueryController)

 public:
  static constexpr double kGridTop = 120;
  static constexpr int64_t kSellTag = 1;

  ~HKStockAssetQueryController() override;
  void loadUIData() override;
  void requestPageDataNum(int32_t position, int32_t count) override;
  // The holdings again from their first page.
  void queryData() { reloadFirstPage(); }
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // The summary's text of a field: the shown record's value, for "1028" the currency's name.
  std::optional<std::string> assetsTableValueOfIdentifier(ui::View& table, const std::string& identifier) override;
  // Shows `record`; without one every field of the record shown before reads "--".
  void assetsViewShowData(const std::optional<fnd::Value>& record);

  const std::shared_ptr<HKStockAssetsTable>& assetsTable() const { return assetsTable_; }
  const std::string& stockCode() const { return stockCode_; }
  int32_t selectedNum() const { return selectedNum_; }
  const std::shared_ptr<ui::AlertView>& sellAlert() const { return sellAlert_; }

 private:
  void requestAssets();

  TradeHKConnectModel model_;
  std::shared_ptr<HKStockAssetsTable> assetsTable_;
  fnd::Value assetsData_ = fnd::Value::dictionary();
  int32_t selectedNum_ = -1;
  std::string stockCode_;
  std::shared_ptr<ui::AlertView> sellAlert_;
};

void registerHKStockConnectPages(fnd::ClassRegistry& registry);

}  // namespace yrk
