#pragma once
// YRKLTSportsLotteryStarViewController: "明星方案", a published star plan bought as one's own
// football ticket (game type 127) at one's own multiple. Presented as the root of its own
// navigation controller by the star team's plan area and by the redirect handler's jump.
//
// - Opening: with a plan id, 200/134 for the plan; its matches become betting entities with the
//   plan's options chosen (starProjectToGames), then 208/127113 optimises them for the plan's
//   modes. Without a plan id the page stays empty and sends nothing. A plan without matches sends
//   no optimisation: the amount stays empty and the bonus range reads 0.00~0.00.
// - Replies: the page reads every reply message itself. An answer whose 3004 package parses to
//   nothing asks for the plan again, at most kMaxEmptyRetries times in a row (any parsed reply
//   starts the count again); after the last the indicator goes and the page keeps what it has.
//   Any other message that is no parsed reply (a refusal, a time-out) ends the indicator.
// - List: the matches (YRKLTSportsLotteryTransferCell), then "投注方案" with the column titles
//   and one YRKLTSportsLotteryOptimizeDetailCell per optimised row.
// - Figures: notes = the rows' notes; "方案实际金额: %d" = notes × multiple × 2; the bonus range
//   "奖金范围:%.2f~%.2f" = the smallest and largest row bonus (bonus × notes of the row) × multiple.
// - Multiple (1 to 100000, at most 2000000 yuan): the confirmation pages' keystroke rules; ending
//   the edit with less than 1 shows "倍数至少为1" and 1. Closing the page neither checks nor keeps
//   the field.
// - "付款": the same checks, then the optimised order to the lottery payments (service 200, own
//   purchase). The agreement line opens the joint-purchase agreement.

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKLTMatchListEntities.h"
#include "YRKLTSportsConfirmationBaseViewController.h"
#include "YRKLTSportsLotteryEntity.h"
#include "YRKLTSportsLotteryOptimizeEntity.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class YRKLTInterface208SubType113;

class YRKLTSportsLotteryStarViewController : public YRKLTSportsConfirmationBaseViewController,
                                             public YRKJumpArgumentsReceiver,
                                             public ui::TableViewDataSource,
                                             public ui::TableViewDelegate,
                                             public ui::TextFieldDelegate {
  FND_CLASS(YRKLTSportsLotteryStarViewController)

 public:
  static constexpr int64_t kNoProject = std::numeric_limits<int64_t>::max();
  static constexpr int32_t kGameType = 127;
  static constexpr int64_t kMaxEmptyRetries = 4;

  void setProjectId(int64_t id) { projectId_ = id; }
  int64_t projectId() const { return projectId_; }
  void applyJumpArguments(const fnd::Value& arguments) override;

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  void refreshData(const fnd::Value& userInfo) override;
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

  void payment();
  void onBtnClick();
  void back();

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  bool textFieldShouldEndEditing(ui::TextField& field) override;
  void textFieldDidEndEditing(ui::TextField& field) override;

  // The plan's matches as betting entities with the plan's options chosen.
  static std::vector<YRKLTSportsEntityPtr> starProjectToGames(const YRKLTSportsStarProjectItem& plan);
  // The optimised rows of a reply, their notes and the smallest and largest row bonus.
  struct OptimisedBet {
    std::vector<YRKLTOptimizeEntityPtr> rows;
    int64_t note = 0;
    double minBonus = 0, maxBonus = 0;
  };
  static OptimisedBet optimisedBet(const YRKLTInterface208SubType113& reply);

  // ---- what a test reads ----
  const std::shared_ptr<YRKLTSportsStarProjectItem>& starProject() const { return starProject_; }
  const std::vector<YRKLTSportsEntityPtr>& selectedGames() const { return selectedGames_; }
  const std::vector<YRKLTOptimizeEntityPtr>& detailItems() const { return detailItems_; }
  int64_t times() const { return times_; }
  int64_t note() const { return note_; }
  double minBonus() const { return minBonus_; }
  double maxBonus() const { return maxBonus_; }
  uint64_t requestsSent() const { return requestsSent_; }
  uint64_t repliesApplied() const { return repliesApplied_; }
  int64_t requestCount() const { return requestCount_.load(); }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
  const std::shared_ptr<ui::TextField>& timesField() const { return timesField_; }
  const std::shared_ptr<ui::Label>& actualCost() const { return actualCost_; }
  const std::shared_ptr<ui::Label>& bonusLabel() const { return bonusLabel_; }
  const std::shared_ptr<ui::Button>& titleButton() const { return titleButton_; }

 private:
  void sendOptimize();
  void updateCost();
  bool validate();
  void layoutTitle();
  void resignMultipleFields() override;

  int64_t projectId_ = kNoProject;
  std::shared_ptr<YRKLTSportsStarProjectItem> starProject_;
  std::vector<YRKLTSportsEntityPtr> selectedGames_;
  fnd::Value orgBets_;
  std::vector<YRKLTOptimizeEntityPtr> detailItems_;
  int64_t times_ = 1, note_ = 0;
  double minBonus_ = 0, maxBonus_ = 0;
  bool costShown_ = false;
  uint64_t requestsSent_ = 0, repliesApplied_ = 0;
  // Plan requests sent again after empty answers in a row (replies come on the data thread).
  std::atomic<int64_t> requestCount_{0};
  std::shared_ptr<ui::TableView> tableView_;
  std::shared_ptr<ui::TextField> timesField_;
  std::shared_ptr<ui::Label> actualCost_, bonusLabel_;
  std::shared_ptr<ui::Button> titleButton_;
};

void registerLotteryStarBetPage(fnd::ClassRegistry& registry);

}  // namespace yrk
