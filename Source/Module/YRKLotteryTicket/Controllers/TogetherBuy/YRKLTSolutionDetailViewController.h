#pragma once
// YRKLTSolutionDetailViewController ("方案详情", navigation title "方案 %@" with the project id):
// one plan. Opened with the game id, project id, game name and buy type set (the lottery records,
// the joint-purchase hall, the redirect handler's code 69 with game and project id only).
//
// Request: the detail (service 208, the six-member header, data {"type": game × 1000 + 101,
// "projectid", "userid" (null without a login)}); nothing is sent without a game or project id.
// Only a YRKLTInterface208SubType1101 (or a game's alias of it) is taken; each reply replaces the
// last and rebuilds the page (the sections' open states stay).
//
// Sections: 0 the base data (YRKLTSolutionBaseInfoCell: game and issue, state, the ticket button
// that opens the ticket sample page, progress, amounts, times) and, for a joint purchase, the
// organiser (YRKLTSolutionOrganizerCell: "发起人: " with the organiser's record icons,
// "中奖记录: ", "本次佣金: "); 1 my subscriptions behind a
// header ("我的认购", "我的奖金", tap to open or close; starts closed) with one row per share; 2 the
// draw ("开奖号码: " once drawn, "中奖情况: " for number plans, "过关情况: " for sports ones);
// 3 "方案内容": a chase's stop condition, then the number lines drawn as balls with the draw's
// numbers marked (3D and rank three: one row per number string), the matches, or the message row
// of a plan whose content is hidden (a pools plan's matches in the pools rows under the title row
// "场次", "对阵", "选项", "比分", "彩果" standing over the rows' columns); 4 "过滤详情": the plan's filter conditions (YRKLTFilterDataCell; rows of
// no height for number plans); 5 (number plans) a chase's progress ("追号进度   %d/%d", its issues
// with multiple and state); 6 (sports plans) "优化详情": the optimised bets (YRKLTJJYHCell) under
// "单注", "注数", "理论资金".
//
// Bottom: a joint purchase open for subscription (status 1, buy type neither 1 nor 14) shows the
// subscription panel; its "付款" subscribes `buyAmount` shares (join type 1) when 1 ≤ amount ≤
// the shares left, as an order of type 115 paid through the payment page with service 208 and
// buy type 3; anything else toasts "最大购买%d份" with the shares left (also when the field is
// left with more). Every other plan shows "%@投注" with the game name (and, for number plans
// bought alone, "继续投注本次号码"); the betting pages are reached by class name. "分享" in the bar
// opens the screen-share panel (its Weibo text the lottery's slogan).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKLTSolutionBaseInfoCell.h"
#include "YRKLTSolutionViews.h"
#include "YRKLotteryBaseViewController.h"
#include "YRKPageJumpServices.h"

namespace ui {
class Button;
}

namespace yrk {

class YRKLTInterface208SubType1101;
class YRKLTProgressView;
class YRKLTScreenShare;
struct YRKLTNumberItem;
struct YRKLTMatchBetInfo;
struct YRKLTFilteringCondition;
struct YRKLTJJYHData;
struct YRKLTFollowLinesItem;

class YRKLTSolutionDetailViewController : public YRKLotteryBaseViewController,
                                          public YRKJumpArgumentsReceiver,
                                          public YRKLTSolutionPayViewDelegate,
                                          public YRKLTSolutionBaseInfoCellDelegate,
                                          public YRKLTMySubscriptionHeaderViewDelegate,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate,
                                          public ui::TextFieldDelegate {
  FND_CLASS(YRKLTSolutionDetailViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;

  void setCurGameTypeId(std::string id) { curGameTypeId_ = std::move(id); }
  void setCurProjectId(std::string id) { curProjectId_ = std::move(id); }
  void setCurGameTypeName(std::string name) { curGameTypeName_ = std::move(name); }
  void setCurBuyType(int64_t type) { curBuyType_ = type; }
  const std::string& curGameTypeId() const { return curGameTypeId_; }
  const std::string& curProjectId() const { return curProjectId_; }
  void applyJumpArguments(const fnd::Value& arguments) override;

  void requestDetail();
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void updateWithReply(const std::shared_ptr<YRKLTInterface208SubType1101>& reply);
  const std::shared_ptr<YRKLTInterface208SubType1101>& curData() const { return curData_; }
  bool isJointPurchase() const { return curBuyType_ != 1 && curBuyType_ != 14; }
  bool isSports() const;

  // The subscription panel's pay request.
  void solutionPayView(YRKLTSolutionPayView& view, uint64_t buyAmount, uint64_t guaranteeAmount) override;
  std::shared_ptr<YRKLTSolutionPayView> solutionPayView() const { return payView_; }
  std::shared_ptr<ui::Button> betButton() const { return betButton_; }
  std::shared_ptr<ui::Button> reSelectButton() const { return reSelectButton_; }
  std::shared_ptr<ui::TableView> solutionTV() const { return table_; }
  // The completion ring of a joint purchase (null before its base row is shown or for a plan
  // bought alone).
  std::shared_ptr<YRKLTProgressView> progressView() const;
  std::shared_ptr<YRKLTSolutionBaseInfoCell> baseInfoCell() const { return baseInfoCell_; }
  // The ticket button of the base row: the plan's tickets on the ticket sample page, pushed.
  void solutionBaseInfoCellToPublish(YRKLTSolutionBaseInfoCell& cell) override;
  // "继续投注本次号码": the plan's lines on the game's confirmation page, pushed (nothing when no
  // line results).
  void reSelectNumbers();
  // "分享" (tag 99999): the share panel over the window, or away again.
  void shareAction();
  std::shared_ptr<YRKLTScreenShare> share() const { return share_; }
  void viewWillDisappear(bool animated) override;
  // The subscription section's header tapped.
  void buttonClickWithOwner();
  void buttonClickWithOwner(YRKLTMySubscriptionHeaderView& owner) override;
  static constexpr int64_t kSubscriptionHeaderTag = 2000;
  std::shared_ptr<YRKLTMySubscriptionHeaderView> subscriptionHeader() const { return subscriptionHeader_; }
  bool subscriptionsOpen() const { return subscriptionsOpen_; }
  // The rows of a section as texts (what a person reads there).
  std::vector<std::string> rowTexts(int64_t section) const;

  // Number plans 6 sections (0-5), sports plans 7 (0-6).
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return isSports() ? 7 : 6; }
  static constexpr int64_t kFilterSection = 4, kChaseSection = 5, kOptimizationSection = 6;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;

  // A chase's issue row tapped: its draw numbers in a pop-up over the window (tag 1000, closed by
  // a touch), or a toast with its state before its draw.
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  static constexpr int64_t kChasePopupTag = 1000;
  // Where the pop-up of a row goes: below it (arrow up) unless its bottom is within 60 points of
  // the screen's bottom, then above it.
  struct PopupPlace {
    double y;
    bool arrowUp;
  };
  static PopupPlace chasePopupPlace(const gfx::Rect& rowInWindow, double screenHeight);

  void textFieldDidEndEditing(ui::TextField& field) override;
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;

 private:
  struct Row {
    std::string caption, value;
    double height = 30;
    bool title = false;
    std::shared_ptr<YRKLTNumberItem> line = nullptr;  // a number line, drawn with its hits
    std::shared_ptr<YRKLTMatchBetInfo> match = nullptr;  // a match of a sports plan
    bool baseInfo = false;                               // the base row
    bool organizer = false;                              // the organiser row
    std::vector<std::string> columns = {};               // the pools title row
    std::shared_ptr<YRKLTFilteringCondition> condition = nullptr;  // a filter condition
    std::shared_ptr<YRKLTJJYHData> optimised = nullptr;  // an optimised bet
    bool message = false;                                // why the content is hidden
    std::shared_ptr<YRKLTFollowLinesItem> chase = nullptr;  // an issue of a chase
  };
  // The plan's number lines as rows show them: 3D and rank three one line per number string.
  std::vector<std::shared_ptr<YRKLTNumberItem>> shownNumberLines() const;
  // The rows of a section, built once per reply or open/close (a plan may carry hundreds of lines).
  const std::vector<Row>& rows(int64_t section) const;
  ui::TableViewCellPtr chaseCell(ui::TableView& tableView, const Row& row, double w) const;
  std::vector<Row> buildRows(int64_t section) const;
  void invalidateRows() const { for (auto& r : rowCache_) r.reset(); }
  void layoutBottom();
  uint64_t remainder() const;

  std::string curGameTypeId_, curProjectId_, curGameTypeName_;
  int64_t curBuyType_ = 0;
  std::shared_ptr<YRKLTInterface208SubType1101> curData_;
  std::vector<std::shared_ptr<YRKLTNumberItem>> numberThreeAnd3DArray_;
  mutable std::array<std::optional<std::vector<Row>>, 7> rowCache_;
  bool subscriptionsOpen_ = false;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<YRKLTSolutionPayView> payView_;
  std::shared_ptr<ui::Button> betButton_, reSelectButton_;
  std::shared_ptr<YRKLTSolutionBaseInfoCell> baseInfoCell_;
  std::shared_ptr<YRKLTMySubscriptionHeaderView> subscriptionHeader_;
  std::shared_ptr<YRKLTScreenShare> share_;
};

}  // namespace yrk
