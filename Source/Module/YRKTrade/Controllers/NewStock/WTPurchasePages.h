#pragma once
// The list-based new-share pages of an ordinary login.
//
// WTPurchaseViewController, the subscription from the new-issue list: one table (the page's
// viewRect, or its whole view) of
//   row 0 (346)  the form: "申购额度" with the quota line, "申购股票" (not typed into: "请点击选择
//                下方可申购股票"), "申购价格", then "申购数量" (number pad); the maximum line
//                ("当前资金最大可申购%@股", the number in blue); "申购"; the rules text; "新股分析";
//   row 1 (30)   the list's header WTNewStockHeaderView;
//   rows 2.. (50) one WTNewStockCell per issue of the news site's new-issue file
//                ("/wap/news/xgfx/ns/nstock_80.json" on NewsWebServer).
// Appearing asks the quota (12556) and the file, each once a UTC+8 day; the quota's answer, or an
// already answered quota, leads to the maximum. A tapped issue fills the form ("<code>   <name>",
// its price), takes the market from its code ("SH", "SZ"), and asks the maximum (12124,
// direction "43") for the user's shareholder account of that market. "申购": the checks, the
// shareholder account (the issue's market, else the 11102 lookup of its subscription code), the
// confirmation "委托确认", then 12508 of the issue's subscription code; the contract number shows
// in "提示信息" ("返回"), a refusal its text; the form is reset either way. Ordinary accounts only:
// the same ordinary functions whatever the login kind.
// Mends: a second "确定" while the order is out sends nothing; a lost answer says the outcome is
// unknown and nothing is sent again by itself; a maximum that comes after another issue was
// picked is dropped; no lookup, maximum or order goes without a subscription code (after a memory
// warning the code field may still show an issue: "申购" then asks to pick it again).
//
// WTPurchaseQueryViewController: the winnings (QVStockListDateController, list type 8) of the
// two-tab container.
//
// WTNewStockViewController, the two-tab container ("新股申购" unless its opener gave a title; the
// tab bar stays): "新股申购" (WTPurchaseViewController) and "中签查询" (WTPurchaseQueryViewController)
// over their 35-point segment bar; each switch counts its usage (20061, 20062). Logged out, it
// only shows the progress display (at most 20 s). jumpIntoPurchaseWithPurchaseCode brings the
// subscription tab to the front with an issue preset. No menu opens it (a page jump by class name).
// Both pages stand on the new-share bases (WTNewStockBases.h), with the pair by quota.
// Main thread; replies after a page is gone are dropped.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NewStockItem.h"
#include "QVQueryPages.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "WTNewStockBases.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKHTTPDataRequest;

// Row 1 of the list-based page: "新股/代码", "申购价格", "申购上限(股)", "发行量(股)".
class WTNewStockHeaderView : public ui::TableViewCell {
  FND_CLASS(WTNewStockHeaderView)

 public:
  WTNewStockHeaderView(ui::TableViewCellStyle style, const std::string& reuseIdentifier);
};

// One issue: its name over its subscription code, the price ("%.2f"), the limit in shares and the
// issue size ("%.0f万").
class WTNewStockCell : public ui::TableViewCell {
  FND_CLASS(WTNewStockCell)

 public:
  WTNewStockCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);
  void setData(const NewStockItem& item);

  std::shared_ptr<ui::Label> nameLabel, codeLabel, priceLabel, limitLabel, circulationLabel;
};

class WTPurchaseViewController : public WTNewStockFormBase,
                                 public ui::TableViewDataSource,
                                 public ui::TableViewDelegate {
  FND_CLASS(WTPurchaseViewController)

 public:
  static constexpr char kMaximumLead[] = "当前资金最大可申购";
  ~WTPurchaseViewController() override;

  void loadUIData() override;
  void didReceiveMemoryWarning() override;

  void setPurchaseCode(const std::string& purchaseCode, const std::string& code, const std::string& name,
                       const std::string& price) override;
  void loadData();
  void requestmaxQuantity();
  void purchase() override;

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(datas_.size()) + 2; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& ip) override;
  void scrollViewDidScroll(ui::ScrollView&) override;

  const std::vector<std::shared_ptr<NewStockItem>>& datas() const { return datas_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return table_; }
  const std::optional<std::string>& marketType() const { return marketType_; }
  const std::optional<std::string>& nowStockCode() const { return nowStockCode_; }
  const std::optional<std::string>& jsonReqDate() const { return jsonReqDate_; }

 protected:
  const char* maximumLead() const override { return kMaximumLead; }
  fnd::Value quotaRequest() const override;
  // The maximum follows the quota, asked or not.
  void quotaSettled(bool answered) override;
  // The new-issue file.
  void requestIssues() override { loadData(); }
  // The account type of the picked issue's market.
  bool accountTypeFromMarket() override;
  // The picked issue's subscription code.
  std::optional<std::string> subscriptionCode() const override;
  fnd::Value subscriptionRequest(const std::string& type, const std::string& holder,
                                 const std::string& code) const override;
  std::string lostAnswerText(const std::string& reason) const override;

 private:
  ui::TableViewCellPtr purchaseInfoView(const std::string& reuseIdentifier);

  std::shared_ptr<YRKHTTPDataRequest> http_;
  std::vector<std::shared_ptr<NewStockItem>> datas_;
  std::shared_ptr<ui::TableView> table_;
  ui::TableViewCellPtr form_;
  std::optional<std::string> marketType_, jsonReqDate_;
};

class WTPurchaseQueryViewController : public QVStockListDateController {
  FND_CLASS(WTPurchaseQueryViewController)

 public:
  void initExtendedData() override;
};

class WTNewStockViewController : public WTNewStockContainerBase {
  FND_CLASS(WTNewStockViewController)

 public:
  static constexpr int64_t kPurchaseUsage = 20061;
  static constexpr int64_t kWinningsUsage = 20062;

  void initExtendedData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  void segmentAction(int64_t index) override;

  const std::shared_ptr<WTPurchaseViewController>& purchasePage() const { return purchase_; }
  const std::shared_ptr<WTPurchaseQueryViewController>& winningPage() const { return winning_; }
  // The child whose view the container shows.
  ui::ViewControllerPtr shownChild();

 private:
  void transition(const ui::ViewControllerPtr& from, const ui::ViewControllerPtr& to);

  std::shared_ptr<WTPurchaseViewController> purchase_;
  std::shared_ptr<WTPurchaseQueryViewController> winning_;
};

void registerListPurchasePages(fnd::ClassRegistry& registry);

}  // namespace yrk
