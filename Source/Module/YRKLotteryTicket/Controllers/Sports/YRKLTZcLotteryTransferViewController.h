#pragma once
// The football pools confirmation pages, pushed by the pools bet page with its shown issue (the
// very match models it shows):
//   YRKLTZc14LotteryTransferViewController ("胜负彩", 101): "%d注 %d倍 共%d元".
//   YRKLTZc9LotteryTransferViewController ("任选九", 102): "已选%d场 共%d注 %d元" and
//     "最多可中%d个一等奖"; each chosen match has a "胆" button (at most 8: "最多可设8个胆"),
//     and every banker change counts again.
// Layout: "继续选择比赛" (clears the bankers and goes back to the bet page), one 28-high row per
// match of the issue under a column header, the agreement line "我已同意《用户合买代购协议》其中条款"
// (its agreement page once the joint-purchase module installs it), "投 [multiple] 倍", and the
// bottom bar "合买" / labels / "付款".
// Multiple: typing keeps 0..1000 ("最大1000倍" above, and 1000 stays); ending with 0 or nothing
// puts "1" back ("至少一倍"). While the field edits the page view rises 216 points; a tap on it
// ends the editing.
// Orders (YRKLTZcLotteryTicket): more than 1,000,000 notes or 2,000,000 yuan refuse with their
// toasts; "付款" pays (service 203, buy type 0), "合买" goes to the joint purchase (buy type 1).
// Back ("确定" in "返回购彩大厅将清空所有已选的号码") closes the presented lottery stack.
// Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKLTZcLotteryModels.h"
#include "YRKLTZcLotteryTicket.h"
#include "YRKLTZcLotteryViews.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTZcLotteryTransferViewController : public YRKLotteryBaseViewController,
                                             public ui::TableViewDataSource,
                                             public ui::TableViewDelegate,
                                             public ui::TextFieldDelegate,
                                             public YRKLTZcLotteryTransferCellDelegate {
  FND_CLASS(YRKLTZcLotteryTransferViewController)

 public:
  static constexpr int64_t kLeaveAlertTag = 12364;
  static constexpr double kKeyboardLift = 216;
  // The joint-purchase agreement page, once its module installs it.
  using PageMaker = std::function<ui::ViewControllerPtr()>;
  static void setAgreementPageMaker(PageMaker maker);

  void initExtendedData() override;
  void loadUIData() override;
  void receiveLowMemoryWarning() override;

  void setGameEntity(YRKLTZcLotteryGameEntityPtr game) { gameEntity_ = std::move(game); }
  const YRKLTZcLotteryGameEntityPtr& gameEntity() const { return gameEntity_; }
  int32_t lotteryType() const { return lotteryType_; }
  uint64_t multiple() const { return multiple_; }
  const YRKLTZcLotteryCounts& counts() const { return counts_; }

  void onBack();
  void onContinue();
  void onAgree();
  bool canOrder();
  void onVirudBuy();
  void onPurchase();
  void calcNotes();
  void printNotesAndMoney();
  void reloadNotesAndMoney();
  std::shared_ptr<YRKLTRequestOrderData> orderData() const;
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;
  void endEditing();

  void textFieldDidBeginEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 28; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 28; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  bool shouldSelectedMark(YRKLTZcLotteryTransferCell& cell) override;
  void didSelectedMark(YRKLTZcLotteryTransferCell& cell) override;

  // What a test reads.
  const std::shared_ptr<ui::TextField>& multipleField() const { return multipleField_; }
  const std::shared_ptr<ui::Label>& agreementLabel() const { return agreementLabel_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  std::string notesText() const { return notesLabel_ ? notesLabel_->text() : std::string(); }
  std::string maxHitText() const { return maxHitLabel_ ? maxHitLabel_->text() : std::string(); }

 protected:
  int32_t lotteryType_ = 101;

 private:
  YRKLTZcLotteryGameEntityPtr gameEntity_;
  uint64_t multiple_ = 1;
  YRKLTZcLotteryCounts counts_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::TextField> multipleField_;
  std::shared_ptr<ui::Label> agreementLabel_;
  std::shared_ptr<ui::Label> notesLabel_, maxHitLabel_;
  std::shared_ptr<ui::View> tapCatcher_;
  bool lifted_ = false;
};

class YRKLTZc14LotteryTransferViewController : public YRKLTZcLotteryTransferViewController {
  FND_CLASS(YRKLTZc14LotteryTransferViewController)

 public:
  void initExtendedData() override;
};

class YRKLTZc9LotteryTransferViewController : public YRKLTZcLotteryTransferViewController {
  FND_CLASS(YRKLTZc9LotteryTransferViewController)

 public:
  void initExtendedData() override;
};

}  // namespace yrk
