#pragma once
// StructuredFundViewController: the home page of structured-fund trading. At the top four
// figures ("分级市场" the summed market value and "分级盈亏" the summed profit of the positions,
// "%.2f"; "可用资金" 1078 and "可取资金" 1079 of the capital reply, "－－" when missing), two tool
// bars (买入, 卖出, 撤单, 查询; 合并, 分拆, 申购, 赎回) and the positions (12902) as an accordion list
// in which the records of a family stand together, parent first, the family of the largest
// market value first. A tap on a row opens the action row of its kind (getFundType): a
// Shenzhen parent "申购", "赎回", "分拆"; a Shanghai parent "买入", "卖出", "分拆"; a child "买入",
// "卖出", "合并", "行情".
//
// Data: each time the page appears (and after an automatic re-login while it is on screen) the
// capital (11104 with 6098 "1") and then, whatever the capital's answer, the positions; a
// position failure is shown and the list keeps its rows. Each list reply closes the open action
// row and replaces the records and the parent and child lists that the merge and split pages get.
//
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "TradeStructuredFundModel.h"
#include "WTPositionListView.h"
#include "WTViewBaseController.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class CMTabBarButton;

class StructuredFundViewController : public WTViewBaseController,
                                     public SportsLotteryAccordionViewDataSource,
                                     public WTPositionActionDelegate {
  FND_CLASS(StructuredFundViewController)

 public:
  static constexpr char kMissingText[] = "－－";

  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void reloadDataAfterAutoLogin() override;
  bool implementsReloadDataAfterAutoLogin() const override { return true; }

  void refreshStructuredFundData();
  void requestPageData(int64_t start, int64_t num);
  // Families (6111) of at most three records in reply order, each sorted by class (6116), the
  // families by their summed market value (1065), largest first.
  static fnd::Value groupRecords(const fnd::Value& records);
  fnd::Value queueData(const fnd::Value& records);
  void splitFundListData(const fnd::Value& records);
  // "child", "SSM", "HSM" or "".
  static std::string getFundType(const fnd::Value& record);
  // "SZ" for the account types 2, 4, 6, 8, 9 and 10, "SH" otherwise.
  static std::string marketPrefix(const std::string& accountType);
  void positionActionData(int32_t action, const fnd::Value& data) override;
  // The tool bars' buttons (bar 0 or 1, index 0-3).
  void toolAction(int bar, int index);

  // ---- the accordion's rows ----
  int64_t numberOfSectionsInAccordionView(YRKLTSportsLotteryAccordionView&) override { return 1; }
  int64_t accordionViewNumberOfRowsInSection(YRKLTSportsLotteryAccordionView&, int64_t) override;
  std::shared_ptr<YRKLTSportsLotteryAccordionCell> accordionViewCellForRowAtIndexPathModelIndexPath(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath&, const ui::IndexPath& modelIndexPath) override;
  std::shared_ptr<YRKLTSportsLotteryExpandCell> accordionViewExpandRowAtIndexPathModelIndexPathWithTag(
      YRKLTSportsLotteryAccordionView&, const ui::IndexPath&, const ui::IndexPath& modelIndexPath, int64_t) override;
  int64_t accordionViewHeightForRowAtModelIndexPathIsRefresh(YRKLTSportsLotteryAccordionView&, const ui::IndexPath&,
                                                             bool) override {
    return 50;
  }
  int64_t accordionViewHeightForExpandRowAtIndexPathModelIndexPathWithTag(YRKLTSportsLotteryAccordionView&,
                                                                          const ui::IndexPath&, const ui::IndexPath&,
                                                                          int64_t) override {
    return 40;
  }

  const std::shared_ptr<WTPositionListView>& stockGridView() const { return stockGridView_; }
  const fnd::Value& strFundDataList() const { return strFundDataList_; }
  const fnd::Value& motherFundList() const { return motherFundList_; }
  const fnd::Value& childFundList() const { return childFundList_; }
  const std::shared_ptr<ui::Label>& structuredMarketLabel() const { return structuredMarketLabel_; }
  const std::shared_ptr<ui::Label>& structuredProfitLossLabel() const { return structuredProfitLossLabel_; }
  const std::shared_ptr<ui::Label>& expendableFundLabel() const { return expendableFundLabel_; }
  const std::shared_ptr<ui::Label>& desirableFundLabel() const { return desirableFundLabel_; }

 private:
  void pushPage(const std::string& className, const fnd::Value& arguments);
  fnd::Value mergeSplitArguments(bool merge, const std::string& fundCode) const;

  std::shared_ptr<TradeStructuredFundModel> fundModel_;
  std::shared_ptr<WTPositionListView> stockGridView_;
  fnd::Value strFundDataList_ = fnd::Value::array();
  fnd::Value motherFundList_ = fnd::Value::array();
  fnd::Value childFundList_ = fnd::Value::array();
  std::shared_ptr<ui::Label> structuredMarketLabel_, structuredProfitLossLabel_, expendableFundLabel_,
      desirableFundLabel_;
  std::vector<std::shared_ptr<CMTabBarButton>> toolButtons_;
};

// The structured-fund pages, and the stand-ins of those still to come (the sell page, the query
// menu, subscription, redemption, merge and split), which record what they are given.
void registerStructuredFundPages(fnd::ClassRegistry& registry);

}  // namespace yrk
