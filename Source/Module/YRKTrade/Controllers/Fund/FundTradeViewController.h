#pragma once
// FundTradeViewController: the open-fund trade home of the affiliated broker's menu (entry
// 31200), titled "基金" unless the opener gave a title.
//
// Shows the fund account's totals ("基金市值" 1266, "总盈亏" 6099, "可用资金" 1078, "可取资金" 1079 of
// 11104 with the fund flag; an empty value "－－"), a tool bar ("买入" FundEntrustSG 20050, "卖出"
// FundAtone 20051, "撤单" WTFundListController 1201 20052, "查询" WTFundListController 1204, "更多"
// OpenFundationMenu) and "我的基金": the holdings of 11906 (15 a page, position 0 first; more
// than 15 attach the pull-up for the next page), each row with its name, market value (1266),
// income (1064) and the buttons "买入" (tag 2, FundEntrustSG with the row's 1090) and "卖出" (tag 1,
// FundAtone with it). No holding shows "trade_noRecord.png" in the table.
//
// Appearing while logged in (login status 2): the totals, then the first page of holdings.
// Logged out: the progress display for at most 20 s; after an automatic re-login the same
// requests. A failed totals request keeps the texts and fetches no holdings.
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "WTViewBaseController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class TradeRequestHelper;

class FundTradeTableViewCellBase : public ui::TableViewCell {
  FND_CLASS(FundTradeTableViewCellBase)

 public:
  using ui::TableViewCell::TableViewCell;

  // A cell of `table`'s pool for `identifier`, or else a new `Cell` made with the style and the
  // identifier on the page's ground (238, 239, 239), handed to `render` first (new cells only;
  // `render` may be empty).
  template <class Cell>
  static std::shared_ptr<Cell> reusableCellWithIdentifier(const std::string& identifier, ui::TableView& table,
                                                          ui::TableViewCellStyle style,
                                                          const std::function<void(Cell& cell)>& render) {
    if (auto reused = std::dynamic_pointer_cast<Cell>(table.dequeueReusableCellWithIdentifier(identifier)))
      return reused;
    auto cell = std::make_shared<Cell>(style, identifier);
    cell->setBackgroundColor(gfx::Color::fromRGB(238, 239, 239));
    if (render) render(*cell);
    return cell;
  }
  virtual void renderCellWithData(const fnd::Value& record) {}
};

class FundTradeTableViewCellMyFund : public FundTradeTableViewCellBase {
  FND_CLASS(FundTradeTableViewCellMyFund)

 public:
  static constexpr double kHeight = 75;
  // Always of the default style.
  FundTradeTableViewCellMyFund(ui::TableViewCellStyle style, const std::string& reuseIdentifier);
  void renderCellWithData(const fnd::Value& record) override;

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Label>& value1Label() const { return value1Label_; }
  const std::shared_ptr<ui::Label>& value2Label() const { return value2Label_; }
  const std::shared_ptr<ui::Button>& btn() const { return btn_; }
  const std::shared_ptr<ui::Button>& buyBtn() const { return buyBtn_; }
  std::function<void(ui::Button&)> clickAction;

 private:
  std::shared_ptr<ui::Label> titleLabel_, value1Label_, value2Label_, name1Label_, name2Label_;
  std::shared_ptr<ui::Button> btn_, buyBtn_;
};

class FundTradeViewController : public WTViewBaseController, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(FundTradeViewController)

 public:
  static constexpr char kTitle[] = "基金";
  static constexpr char kEmpty[] = "－－";

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  void refreshFundData();
  void getFundData();
  void addTableViewUpload();
  void loadMore();
  void toolAction(int64_t index);

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(fundDataList_.count()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return FundTradeTableViewCellMyFund::kHeight;
  }
  void scrollViewDidScroll(ui::ScrollView& view) override;
  void scrollViewDidEndDragging(ui::ScrollView& view, bool decelerate) override;

  const fnd::Value& fundDataList() const { return fundDataList_; }
  int64_t curReqPos() const { return curReqPos_; }
  bool hasLoadMore() const { return hasLoadMore_; }
  const std::shared_ptr<ui::Label>& marketValueLabel() const { return marketValueLabel_; }
  const std::shared_ptr<ui::Label>& totalProfitLossLabel() const { return totalProfitLossLabel_; }
  const std::shared_ptr<ui::Label>& expendableFundLabel() const { return expendableFundLabel_; }
  const std::shared_ptr<ui::Label>& desirableFundLabel() const { return desirableFundLabel_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::ImageView>& noDataImageView() const { return noDataImageView_; }

 private:
  void openPage(const char* className, const fnd::Value& arguments);

  fnd::Value fundDataList_ = fnd::Value::array();
  int64_t curReqPos_ = 0;
  bool hasLoadMore_ = false;
  std::shared_ptr<TradeRequestHelper> tradeRequest_;
  std::shared_ptr<ui::Label> marketValueLabel_, totalProfitLossLabel_, expendableFundLabel_, desirableFundLabel_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::ImageView> noDataImageView_;
};

void registerFundTradePages(fnd::ClassRegistry& registry);

}  // namespace yrk
