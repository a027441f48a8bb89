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
//   or lower when the summary is taller). The holdings follow every capital answer, also a failed
//   one. A tapped holding offers "卖出", which opens the sell form with its code.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "TradeHKConnectModel.h"
#include "UIKit/Label.h"
#include "UIKit/SegmentedControl.h"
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

class HKStockAssetsTable : public ui::View {
  FND_CLASS(HKStockAssetsTable)

 public:
  static constexpr double kItemHeight = 28;
  explicit HKStockAssetsTable(const gfx::Rect& frame);
  // The n-th item goes to column n mod 2 and row n div 2.
  void addItem(const std::shared_ptr<HKStockAssetsItem>& item);
  void removeAllAssetsItems();
  // Each item's value from the source (identifier -> text).
  void reloadData(const std::function<std::string(const std::string&)>& valueOf);
  // The height of the items (two to a row), 28 more when the currency control shows.
  gfx::Rect autoFixSize();
  const std::vector<std::shared_ptr<HKStockAssetsItem>>& items() const { return items_; }

 private:
  std::vector<std::shared_ptr<HKStockAssetsItem>> items_;
  std::shared_ptr<ui::SegmentedControl> currencySegmentCtrl_;
};

class HKStockAssetQueryController : public WTListBaseController {
  FND_CLASS(HKStockAssetQueryController)

 public:
  static constexpr double kGridTop = 120;
  static constexpr int64_t kSellTag = 1;

  void loadUIData() override;
  void requestPageDataNum(int32_t position, int32_t count) override;
  void gridViewDidSelectRowAtIndex(WTGridView& grid, int32_t row) override;
  void clickedButtonAtIndex(ui::AlertView& alert, int64_t index) override;
  // The summary's text of a field ("1028": the currency's name; "--" once a record went away).
  std::string valueOfIdentifier(const std::string& identifier) const;
  void assetsViewShowData(const std::optional<fnd::Value>& record);

  const std::shared_ptr<HKStockAssetsTable>& assetsTable() const { return assetsTable_; }
  const std::string& stockCode() const { return stockCode_; }
  const std::shared_ptr<ui::AlertView>& sellAlert() const { return sellAlert_; }

 private:
  void requestAssets();

  TradeHKConnectModel model_;
  std::shared_ptr<HKStockAssetsTable> assetsTable_;
  fnd::Value assetsData_ = fnd::Value::dictionary();
  bool cleared_ = false;
  int32_t selectedNum_ = -1;
  std::string stockCode_;
  std::shared_ptr<ui::AlertView> sellAlert_;
};

void registerHKStockConnectPages(fnd::ClassRegistry& registry);

}  // namespace yrk
