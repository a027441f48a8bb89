#pragma once
// YRKLTSportsLotteryTransferViewController: the sports bet confirmation page, between the match
// list and payment. It lists the chosen matches (YRKLTSportsLotteryTransferCell, with the "胆"
// toggle), takes pass modes on the sheet (YRKLTPassModeView) and a multiple, shows
// "%d注 %d倍 共%d元" and "奖金范围:%.2f~%.2f", and sends the order to payment ("付款") or to a joint
// purchase ("合买").
//
// - Opening: multiple 1, no mode; the default mode (YRKLTSportsTicket::defaultPassMode) and the
//   first figures follow at once.
// - Rows: a swipe deletes a match (its banker mark and its options go, so the list forgets it
//   too); a tap goes back to the list at that match; "继续选择比赛" goes back keeping the choice.
//   Going back clears every banker mark.
// - Bankers: switching one on past the play's limit: alert "最大可设置胆数:%d".
// - Figures: every change takes a snapshot of the matches and modes on the main thread and works
//   the figures out on a global queue (YRKLTSportsTicket::compute); the result comes back to the
//   main queue, drops the modes the ticket no longer offers and sets the texts, unless a later
//   change has been made meanwhile (its own result follows).
// - Multiple (1 to 100000, an order of at most 2000000 yuan): while typing, a value whose cost
//   passes 2000000 is refused ("土豪对不起,我们最多只能处理200万元"); above 100000 the field shows
//   "100000" ("最大允许10万倍"), taken at once when its cost fits; when editing ends a value below 1
//   becomes 1 ("倍数至少为1"). A refused multiple leaves the kept one in the field and the figures.
// - Sending: fewer matches than the play's least ("请至少选择%d场比赛"), no mode ("请选择过关方式",
//   the sheet opens), the multiple's checks; then the order (YRKLTSportsLotteryUtil) to the lottery
//   payments.
// - Back button: "返回购彩大厅将清空所有已选的号码" asks, "确定" closes the whole bet flow.
// - Keypad: the multiple's number pad has no return key; a tap outside the field ends the editing
//   (a tap on a button still presses it) and the page rides up with the pad, so the bar stays in
//   sight. The agreement line ("我已同意《用户合买代购协议》其中条款") ends the editing and opens
//   YRKLTHMProtocolViewController when the joint purchases are registered.
// - Pass-mode sheet: the bar takes no touches while the sheet rises; a sheet opened while the last
//   one fades keeps the cover and "收  起".
// - Leaving: the page's toasts go with it. A memory warning while covered drops the view (and an
//   open sheet); the rebuilt view shows the kept multiple and modes.
// - Optimisation ("优化投注", plays 121, 127, 128): shown only once an optimisation page is installed
//   (setOptimizePageMaker); its checks: "优化投注不允许设胆", "单倍优化注数不能超过1000注",
//   "最多只能选择8场比赛进行优化投注".
// What a test reads: the fields' accessors below; waitForFigures through the run loop.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CMButton.h"
#include "LotteryPassMode.h"
#include "UIKit/Button.h"
#include "UIKit/ImageView.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "UIKit/TextLayer.h"
#include "YRKLTPassModeView.h"
#include "YRKLTSportsLotteryEntity.h"
#include "YRKLTSportsTicket.h"
#include "YRKLTSportsConfirmationBaseViewController.h"

namespace yrk {

class YRKLTSportsLotteryTransferViewController : public YRKLTSportsConfirmationBaseViewController,
                                                 public YRKLTPassModeViewDelegate,
                                                 public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate,
                                                 public ToggleButtonDelegate,
                                                 public ui::TextFieldDelegate {
  FND_CLASS(YRKLTSportsLotteryTransferViewController)

 public:
  static constexpr int64_t kMarkAlertTag = 1112;

  using OptimizePageMaker = std::function<ui::ViewControllerPtr(
      const std::vector<YRKLTSportsEntityPtr>& games, const std::vector<LotteryPassModePtr>& modes, int64_t gameTypeId)>;
  static void setOptimizePageMaker(OptimizePageMaker maker);
  // The installed maker (none: no optimisation page), for the other pages that open it.
  static OptimizePageMaker optimizePageMaker();

  // ---- set before the push ----
  void setGameTypeId(int32_t id) { gameTypeId_ = id; }
  int32_t gameTypeId() const { return gameTypeId_; }
  void setServiceType(int32_t s) { serviceType_ = s; }
  int32_t serviceType() const { return serviceType_; }
  void setMinAllowSelectedGame(int64_t n) { minAllowSelectedGame_ = n; }
  void setSelectedGames(const std::vector<YRKLTSportsEntityPtr>& games) { selectedGames_ = games; }
  // The match list's transferControllerWillBack (it captures the list weakly): the match to
  // scroll to, or none.
  using BackHandler = std::function<void(std::optional<YRKLTIndexPath> indexPath)>;
  void setDelegate(BackHandler back) { delegate_ = std::move(back); }
  void setPageTitle(const std::string& title) { pageTitle_ = title; }

  // ---- life ----
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;
  ~YRKLTSportsLotteryTransferViewController() override;

  // ---- actions ----
  void continueSelectGame();
  void showPassModeView();
  void dismissPassModeView();
  void optimizeCathectic();
  void togetherBuy();
  void payment();
  void deleteRow(size_t row);
  void backToMatchListWithIndexPath(std::optional<YRKLTIndexPath> indexPath);
  // The agreement line: ends the editing and opens the agreement page.
  void onBtnClick();

  // ---- figures ----
  // Runs the figures off the main thread; applies them on the main queue.
  void updateFigures();
  void updateInfo();
  bool figuresPending() const { return pendingGeneration_ != appliedGeneration_; }

  // ---- delegates ----
  void passModeViewDidChangePassMode(YRKLTPassModeView& sheet, const std::vector<LotteryPassModePtr>& modes) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void commitEditingStyle(ui::TableView&, ui::TableViewCellEditingStyle, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  bool answersWillSelect() const override { return true; }
  bool toggleButtonWillSelect(ToggleButton& button, bool willSelect, const fnd::Value& userInfo) override;
  bool answersDidSelect() const override { return true; }
  void toggleButtonDidSelect(ToggleButton& button, bool selected, const fnd::Value& userInfo) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  void textFieldDidEndEditing(ui::TextField& field) override;

  // ---- what a test reads ----
  const std::vector<YRKLTSportsEntityPtr>& selectedGames() const { return selectedGames_; }
  const std::vector<LotteryPassModePtr>& selectedPassModes() const { return selectedPassModes_; }
  int64_t markCount() const { return markCount_; }
  int64_t maxMarkCount() const { return maxMarkCount_; }
  int64_t times() const { return times_; }
  uint64_t note() const { return note_; }
  float minBonus() const { return minBonus_; }
  float maxBonus() const { return maxBonus_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::Button>& selectPassModeButton() const { return selectPassModeButton_; }
  const std::shared_ptr<ui::TextField>& textField() const { return textField_; }
  const std::shared_ptr<ui::TextLayer>& costLayer() const { return costLayer_; }
  const std::shared_ptr<ui::TextLayer>& bonusLayer() const { return bonusLayer_; }
  const std::shared_ptr<YRKLTPassModeView>& passModeView() const { return passModeView_; }
  bool isDisplayingPassModeView() const { return isDisplayingPassModeView_; }
  std::shared_ptr<ui::Button> optimizeButton() const { return optimizeButton_; }

 private:
  bool validate();
  bool validateTimesInput(int64_t value, bool needReset);
  void setDefaultPassMode();
  void updatePassModeButton();
  void clearMarkData();
  void sendOrder(int64_t buyType);
  void resignMultipleFields() override;
  void multipleTaken(int64_t value) override;

  int32_t gameTypeId_ = 0, serviceType_ = 200;
  int64_t minAllowSelectedGame_ = 1;
  std::string pageTitle_;
  std::vector<YRKLTSportsEntityPtr> selectedGames_;
  std::vector<LotteryPassModePtr> selectedPassModes_;
  int64_t markCount_ = 0, maxMarkCount_ = 0, times_ = 1;
  uint64_t note_ = 0;
  float minBonus_ = 0, maxBonus_ = 0;
  BackHandler delegate_;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::Button> selectPassModeButton_, optimizeButton_, closePassModeBtn_;
  std::shared_ptr<ui::TextField> textField_;
  std::shared_ptr<ui::TextLayer> costLayer_, bonusLayer_;
  std::shared_ptr<ui::ImageView> bottomView_;
  std::shared_ptr<YRKLTPassModeView> passModeView_;
  ui::ViewPtr overlay_;
  bool isDisplayingPassModeView_ = false;
  uint64_t pendingGeneration_ = 0, appliedGeneration_ = 0;
};

namespace YRKLTSportsTransferPages {
// The confirmation road of the sports match lists: installs the page as their transfer page.
void install();
}

}  // namespace yrk
