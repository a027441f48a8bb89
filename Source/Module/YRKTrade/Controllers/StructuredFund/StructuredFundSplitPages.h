#pragma once
// The split and merge pages of the structured funds, on one form (StructuredBaseViewController):
//
// - FundSplitViewController ("基金分拆", fundType 1) splits parent units into their A and B
//   shares; FundCombinationViewController ("基金合并", fundType 0) merges A and B shares into
//   parent units. The opener (the structured-fund home) hands over, as page-jump arguments,
//   "dataList" (split: the parent records; merge: the class records, reduced to one per parent
//   6111 in ascending order), "motherFundList", "childFundList", "fundType" and, for one fund,
//   "fundCode" (split 1090, merge 6111).
// - Form (W the screen width), in a scroll view (238/239/239, content 540 high): the code field
//   ("请输入母基金代码" / "请输入合并的母基金代码") with the drop-down button at its right end; the
//   amount field ("请输入分拆数量" / "请输入数量", decimal pad); "可分拆数量:" / "可合并数量:" with
//   the available amount ("--"), on the split page the hidden note "(不包括预估可能分拆数量)";
//   "前日净值:" with the net value. Split page only: "申购金额:", "申购费率:" (a field, "1.2", "%"),
//   "预估可能分拆数量:" and "计算一下". Then "子基金相关信息": the A and B names and codes,
//   "A数量:", "B数量:", "AB份额比例:" (all "--"). "确 定" (tag 1) is fixed at the bottom.
// - Choosing a fund (from the drop-down list "我的母基金", a typed six-character code found in
//   dataList, or the handed code): a fund row (StructuredFundCell with its close button) lies over
//   the code field; the net value is the record's 6119; A and B are 6122/6112 and 6123/6113
//   with the quantities (1060) of the class records of childFundList; the ratio 6114:6115 in
//   lowest terms ("%d:%d"); then the available amount is asked (12922, action "1" / "2", the
//   record's 1021, 1019 and 6119). A Shanghai (1021 "3") split hides the subscription block and
//   moves the class block up; closing the fund row brings it back. A typed code longer than six
//   is cut to six without a look-up; a code no record has does nothing. A fund found for a typed
//   code closes the list and puts the drop-down arrow down, whether the list was open or not.
//   With the fund row closed nothing is asked ("计算一下" included): no fund is chosen then.
// - The split's available amount (1462) by market: Shenzhen none below 100, else down to a
//   multiple of a + b; Shanghai down to hundreds from 50,000, none below; 6127 and 6126 fill
//   the subscription amount and the estimate, and an estimate of 1 or more shows the note. The
//   merge's is 1462 as it is.
// - "确 定" checks "请输入母基金代码" and "请输入数量"; without a chosen fund it says "请选择母基金"
//   and sends nothing. The merge sends 12908 ("2", the record's 1021 and 1019, the parent code,
//   the amount as typed) at once; the split first shows the panel "特别提示" over a cover (tag
//   3838238) on the window with "再次确定", which sends ("1"); a tap on the cover closes it. The
//   form is cleared and the fund row removed as the order goes. The answer: "委托请求提交成功。
//   合同号为：%@" ("确认"), "委托请求已提交。" when it holds no record, or the failure text.
//
// Main thread. The pages observe text changes while they live.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "TradeStructuredFundModel.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "WTViewBaseController.h"
#include "YRKPageJumpServices.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class StructuredFundCell;

class StructuredFundCellDelegate {
 public:
  virtual ~StructuredFundCellDelegate() = default;
  virtual void strFundCellCloseItem(StructuredFundCell&) {}
};

// A fund row: code (6111), name (6128) and a market badge ("深" for 1021 "2", "沪" for "3",
// otherwise as it was). refreashDataFundType fills code and name only for fund types 0 and 1.
class StructuredFundCell : public ui::TableViewCell {
  FND_CLASS(StructuredFundCell)

 public:
  explicit StructuredFundCell(const std::string& reuseIdentifier);
  void loadCloseBtn();
  void refreashData(const fnd::Value& record);
  void refreashDataFundType(const fnd::Value& record, int64_t fundType);
  void setLabelFrame();
  void setDelegate(std::weak_ptr<StructuredFundCellDelegate> d) { delegate_ = std::move(d); }

  const std::shared_ptr<ui::Label>& codeLabel() const { return codeLabel_; }
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& marketLabel() const { return marketLabel_; }
  const std::shared_ptr<ui::Button>& closeButton() const { return closeButton_; }

 private:
  std::shared_ptr<ui::Label> codeLabel_, nameLabel_, marketLabel_;
  std::shared_ptr<ui::Button> closeButton_;
  std::weak_ptr<StructuredFundCellDelegate> delegate_;
};

class StructuredFundListView;

class StructuredFundListViewDelegate {
 public:
  virtual ~StructuredFundListViewDelegate() = default;
  virtual void strFundListViewSelecturedCellIndexPath(StructuredFundListView&, StructuredFundCell&,
                                                      const ui::IndexPath&) {}
};

// The drop-down list "我的母基金" over a 70 % black backdrop; the table as high as its rows
// (44 each, plus 20) up to the view's height.
class StructuredFundListView : public ui::View, public ui::TableViewDataSource, public ui::TableViewDelegate {
  FND_CLASS(StructuredFundListView)

 public:
  static std::shared_ptr<StructuredFundListView> create(const gfx::Rect& frame);
  explicit StructuredFundListView(const gfx::Rect& frame) : ui::View(frame) {}

  void setDataList(const fnd::Value& records);
  const fnd::Value& dataList() const { return dataList_; }
  void setFundType(int64_t type) { fundType_ = type; }
  int64_t fundType() const { return fundType_; }
  void setDelegate(std::weak_ptr<StructuredFundListViewDelegate> d) { delegate_ = std::move(d); }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(dataList_.count()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;
  std::optional<std::string> titleForHeaderInSection(ui::TableView&, int64_t) override { return "我的母基金"; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 20; }
  // The title in a small font, in line with the rows' codes (the plain title would not fit 20).
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& ip) override;

 private:
  void build();
  std::shared_ptr<ui::TableView> tableView_;
  fnd::Value dataList_ = fnd::Value::array();
  int64_t fundType_ = 0;
  double initialHeight_ = 0;
  std::weak_ptr<StructuredFundListViewDelegate> delegate_;
};

class StructuredBaseViewController : public WTViewBaseController,
                                     public StructuredFundListViewDelegate,
                                     public StructuredFundCellDelegate,
                                     public ui::TextFieldDelegate,
                                     public ui::AlertViewDelegate,
                                     public YRKJumpArgumentsReceiver {
  FND_CLASS(StructuredBaseViewController)

 public:
  static constexpr int64_t kCoverTag = 3838238;
  ~StructuredBaseViewController() override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void applyJumpArguments(const fnd::Value& arguments) override;

  // A fund record by its code (split 1090, merge 6111); none when dataList has none.
  std::optional<fnd::Value> getFundInfo(const std::string& code) const;
  void addStrFundCellView(const fnd::Value& record);
  void removeFundCell();
  void clearView();
  bool checkIsValid();
  void changeShowStatus();
  void stopEditing(const fnd::Notification& notification);
  // The split's available amount (12922) of the chosen fund; the merge page has its own.
  virtual void calculateSplitAmount() {}
  void buttonAction(const ui::Button& button);
  // The greatest common divisor of a and b (1 when the smaller is 0 or less).
  static int32_t shuMax(int32_t a, int32_t b) { return TradeStructuredFundModel::greatestDivisor(a, b); }
  // The ratio a:b in lowest terms, shown; then the available amount is asked.
  void yuefen(int32_t a, int32_t b);
  // The chosen record's net value, and its classes with the quantities held of them.
  void loadAvaliableAmountData(const fnd::Value& record);
  void loadChildData(const fnd::Value& record);
  void strFundListViewSelecturedCellIndexPath(StructuredFundListView&, StructuredFundCell&, const ui::IndexPath& ip) override;
  void strFundCellCloseItem(StructuredFundCell&) override { removeFundCell(); }
  void clickedButtonAtIndex(ui::AlertView&, int64_t) override {}

  bool isSplit() const { return fundType_ == 1; }
  const fnd::Value& dataList() const { return dataList_; }
  const fnd::Value& motherFundList() const { return motherFundList_; }
  const fnd::Value& childFundList() const { return childFundList_; }
  const std::string& fundCode() const { return fundCode_; }
  int64_t fundType() const { return fundType_; }
  const std::optional<fnd::Value>& currentFundInfo() const { return currentFundInfo_; }
  int32_t Afenzi() const { return Afenzi_; }
  int32_t Bfenmu() const { return Bfenmu_; }

  const std::shared_ptr<ui::TextField>& fundCodeField() const { return fundCodeField_; }
  const std::shared_ptr<ui::TextField>& amountField() const { return amountField_; }
  const std::shared_ptr<ui::Label>& availableLabel() const { return availableLabel_; }
  const std::shared_ptr<ui::Label>& netValueLabel() const { return netValueLabel_; }
  const std::shared_ptr<ui::Label>& remindLabel() const { return remindLabel_; }
  const std::shared_ptr<ui::Label>& subscribeAmountLabel() const { return subscribeAmountLabel_; }
  const std::shared_ptr<ui::Label>& estimateLabel() const { return estimateLabel_; }
  const std::shared_ptr<ui::View>& subscribeView() const { return subscribeView_; }
  const std::shared_ptr<ui::View>& childView() const { return childView_; }
  const std::shared_ptr<ui::Label>& ratioLabel() const { return ratioLabel_; }
  const std::shared_ptr<ui::Label>& aQuantityLabel() const { return aQuantityLabel_; }
  const std::shared_ptr<ui::Label>& bQuantityLabel() const { return bQuantityLabel_; }
  const std::shared_ptr<ui::Label>& aNameLabel() const { return aNameLabel_; }
  const std::shared_ptr<ui::Button>& calculateButton() const { return calculateButton_; }
  const std::shared_ptr<ui::Button>& confirmButton() const { return confirmButton_; }
  const std::shared_ptr<ui::Button>& dropButton() const { return dropButton_; }
  const std::shared_ptr<StructuredFundListView>& fundListView() const { return fundListView_; }
  const std::shared_ptr<ui::View>& specialRemindView() const { return specialRemindView_; }
  const std::shared_ptr<ui::Button>& submitAgainBtn() const { return submitAgainBtn_; }
  std::shared_ptr<StructuredFundCell> fundCell() const;

 protected:
  explicit StructuredBaseViewController(int64_t fundType) : fundType_(fundType) {}
  // Asks what the chosen fund may split (or merge); nothing without a chosen fund.
  void requestAvailableAmount();
  // The page's own request once the ratio is known.
  virtual void askAvailableAmount() {}

 private:
  void loadMotherFundView();
  void loadSubscribeAmountView();
  void loadChildFundView();
  void loadFundListView();
  void loadSpecialRemindView();
  void hideSpecialRemind();
  void sendOrder();
  void orderAnswered(const TRDPackageListData& reply);
  void placeChildView(double y);

  std::shared_ptr<TradeStructuredFundModel> fundModel_;
  fnd::Value dataList_ = fnd::Value::array();
  fnd::Value motherFundList_ = fnd::Value::array();
  fnd::Value childFundList_ = fnd::Value::array();
  std::string fundCode_;
  int64_t fundType_;
  std::optional<fnd::Value> currentFundInfo_;
  int32_t Afenzi_ = 0, Bfenmu_ = 0;
  bool cutting_ = false;

  std::shared_ptr<ui::ScrollView> scrollView_;
  std::shared_ptr<ui::TextField> fundCodeField_, amountField_, rateField_;
  std::shared_ptr<ui::Button> dropButton_, confirmButton_, calculateButton_, submitAgainBtn_;
  std::shared_ptr<ui::Label> availableLabel_, netValueLabel_, remindLabel_, subscribeAmountLabel_, estimateLabel_;
  std::shared_ptr<ui::Label> aNameLabel_, aCodeLabel_, bNameLabel_, bCodeLabel_, aQuantityLabel_, bQuantityLabel_,
      ratioLabel_;
  std::shared_ptr<ui::View> subscribeView_, childView_, specialRemindView_;
  std::weak_ptr<ui::View> cover_;
  std::shared_ptr<StructuredFundListView> fundListView_;
  std::vector<std::shared_ptr<ui::AlertView>> dialogs_;
};

class FundSplitViewController : public StructuredBaseViewController {
  FND_CLASS(FundSplitViewController)

 public:
  FundSplitViewController() : StructuredBaseViewController(1) {}
  void calculateSplitAmount() override { requestAvailableAmount(); }

 protected:
  void askAvailableAmount() override { calculateSplitAmount(); }
};

class FundCombinationViewController : public StructuredBaseViewController {
  FND_CLASS(FundCombinationViewController)

 public:
  FundCombinationViewController() : StructuredBaseViewController(0) {}
  // One record per parent code (6111; a later one replaces an earlier), ascending by 6111.
  static fnd::Value queueData(const fnd::Value& records);
  void calculateCombinationAmount() { requestAvailableAmount(); }
  // The most the held classes merge into: min(A / a, B / b) x (a + b) for the ratio a:b.
  int32_t getCombinationAmount() const;

 protected:
  void askAvailableAmount() override { calculateCombinationAmount(); }
};

void registerStructuredFundSplitPages(fnd::ClassRegistry& registry);

}  // namespace yrk
