#pragma once
// YRKLTSportsLotteryOptimizeViewController: "优化投注", the bonus optimisation of a football ticket
// (plays 121, 127, 128), opened from the confirmation page's "优化投注". The server splits the
// ticket into its single bets and spreads a budget over them; the page shows the result and
// places it as an order.
//
// - Table: "选单内容" (the chosen matches, folded at first), the settings row ("过关方式: 2串1, 3串1",
//   "预算金额" with its field and "平衡投注"), "方案详情" (column titles "单注", "注数", "理论奖金",
//   then one YRKLTSportsLotteryOptimizeDetailCell per line). A header tap folds its section.
// - Request (on opening, and on "平衡投注"): 208/<game>113 with the ticket's unoptimised bets
//   (orgBetsWithSelectedGames), its modes and the budget (0 at first: the server's default). The
//   reply (YRKLTInterface208SubType113) replaces every line, sets the budget to its "cost", and
//   the cost label "方案实际金额: %d" (bets × multiple × 2). An error reply leaves the page as it was.
//   The lines are built on the delivering thread and handed to the main queue whole. Every answer
//   of the market channel ends the loading indicator, also one that holds no plan (nothing
//   readable, a lost request): the page then keeps what it shows.
// - Multiple (bet bar, 1 to 100000, at most 2000000 yuan): a keystroke past 100000 shows
//   "最大允许10万倍" and puts 100000 in the field when that fits the amount (else the field keeps
//   its text); one past the amount "土豪对不起,我们最多只能处理200万元"; an accepted keystroke
//   updates the cost at once. Ending with less than 1: "倍数至少为1", the field shows 1.
// - Budget (2 to 2000000 yuan): past 2000000 "土豪对不起,我们最多只能处理200万元" and the field
//   shows 2000000; ending with 1 or less: "预算金额至少为2元", 2. A changed budget makes
//   "平衡投注" glow for 0.3 s. "平衡投注" ends the editing first, so the request carries what
//   the field shows.
// - "付款" / "合买": the multiple's checks; no lines yet: "暂无优化方案"; then the optimised order
//   (YRKLTSportsLotteryUtil::optimizeOrderDataForGameTypeId) to the lottery payments (service 200,
//   buy type 0 / 1). The agreement line pushes the joint-purchase agreement
//   (YRKLTHMProtocolViewController).
// - Keyboard: both fields are the keyboard manager's (the page lifts so the field being typed
//   stays above the keyboard; a touch outside the fields closes it).
// What a test reads: the accessors below; waitForLines through the run loop.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "LotteryPassMode.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKLTSportsLotteryEntity.h"
#include "YRKLTSportsLotteryHeaderView.h"
#include "YRKLTSportsLotteryOptimizeEntity.h"
#include "YRKLTSportsConfirmationBaseViewController.h"

namespace yrk {

class YRKLTInterface208SubType113;

class YRKLTSportsLotteryOptimizeViewController : public YRKLTSportsConfirmationBaseViewController,
                                                 public ui::TableViewDataSource,
                                                 public ui::TableViewDelegate,
                                                 public YRKLTSportsLotteryHeaderViewDelegate,
                                                 public ui::TextFieldDelegate {
  FND_CLASS(YRKLTSportsLotteryOptimizeViewController)

 public:
  // ---- set before the push ----
  void setSelectedGames(const std::vector<YRKLTSportsEntityPtr>& games) { selectedGames_ = games; }
  void setSelectedPassModes(const std::vector<LotteryPassModePtr>& modes) { selectedPassModes_ = modes; }
  void setGameTypeId(int32_t id) { gameTypeId_ = id; }

  // ---- life ----
  ~YRKLTSportsLotteryOptimizeViewController() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  // Off screen, the view goes: the rows, fields and labels made for it go with it and are made
  // again (the budget field back in the keyboard manager) with the new view.
  void receiveLowMemoryWarning() override;
  void refreshData(const fnd::Value& userInfo) override;
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

  // ---- actions ----
  void back();
  void onBtnClick();
  void balance();
  void togetherBuy();
  void payment();

  // ---- delegates ----
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 3; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void headerViewSectionCollapse(YRKLTSportsLotteryHeaderView& header, int64_t section, bool collapse) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  bool textFieldShouldEndEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;

  // ---- what a test reads ----
  const std::vector<YRKLTOptimizeEntityPtr>& detailItems() const { return detailItems_; }
  int64_t times() const { return times_; }
  int64_t note() const { return note_; }
  int64_t budgetAmount() const { return budgetAmount_; }
  const std::string& passModesStr() const { return passModesStr_; }
  bool isCollapsed(int64_t section) const { return collapseSections_.count(std::to_string(section)) > 0; }
  // Requests sent and replies applied (a test waits until they match).
  uint64_t requestsSent() const { return requestsSent_; }
  uint64_t repliesApplied() const { return repliesApplied_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::TextField>& timesField() const { return timesField_; }
  const std::shared_ptr<ui::TextField>& budgetField() const { return budgetField_; }
  const std::shared_ptr<ui::Button>& balanceBtn() const { return balanceBtn_; }
  const std::shared_ptr<ui::Label>& actualCost() const { return actualCost_; }

  // The lines of a reply, in order, for the page's play, and their bets in all.
  static std::vector<YRKLTOptimizeEntityPtr> linesOfReply(const YRKLTInterface208SubType113& reply, int64_t gameTypeId,
                                                          int64_t& note);
  // "过关方式:" and " name" for each mode, "," between them.
  static std::string passModesText(const std::vector<LotteryPassModePtr>& modes);

 private:
  bool validateTimesInput(ui::TextField* field, const std::string& text, bool needReset);
  bool validateBudgetAmountInput(ui::TextField* field, const std::string& text, bool needReset);
  bool validate();
  void updateCost();
  void sendOrder(int64_t buyType);
  void resignMultipleFields() override;
  ui::TableViewCellPtr settingsCell(ui::TableView& table);
  double settingsTextHeight() const;

  std::vector<YRKLTSportsEntityPtr> selectedGames_;
  std::vector<LotteryPassModePtr> selectedPassModes_;
  int32_t gameTypeId_ = 0;
  fnd::Value orgBets_;
  std::vector<YRKLTOptimizeEntityPtr> detailItems_;
  int64_t times_ = 1, note_ = 0, budgetAmount_ = 0;
  std::string passModesStr_;
  std::set<std::string> collapseSections_;
  uint64_t requestsSent_ = 0, repliesApplied_ = 0;
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::TextField> timesField_, budgetField_;
  std::shared_ptr<ui::Button> balanceBtn_;
  std::shared_ptr<ui::Label> actualCost_;
  ui::TableViewCellPtr settings_;
};

namespace YRKLTSportsOptimizePages {
// Installs the page as the confirmation page's optimisation page.
void install();
}

}  // namespace yrk
