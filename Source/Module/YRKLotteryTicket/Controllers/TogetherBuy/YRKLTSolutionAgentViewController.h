#pragma once
// YRKLTSolutionAgentViewController ("方案详情", then "方案 %@" with the plan id): one plan others
// can follow, its base information, its draw or pass state and its content, with a bar to bet
// the same game ("%@投注", tag 1001, through the redirect handler) and, for games 2 and 4, to
// bet the plan's numbers again ("继续投注本次号码", tag 1002). No page opens it; a driver does.
//
// Request: the plan detail (208, data {"type": game × 1000 + 101, "projectid", "userid" or
// null}); nothing without a game or plan id. Only a YRKLTInterface208SubType1101 (or a game's
// alias) is taken. A failed request ends the indicator and says "方案详情获取失败" (it stayed
// up until a reply that never came).
//
// Rows: 0 (135) the base information (YRKLTSolutionBaseInfoCell, not a joint purchase's: game
// and issue, the ticket button, amounts, times); its ticket button, enabled once the tickets
// are printed for a game with ticket samples, pushes the ticket sample page of the plan on the
// game's service; 1 (44) the state row (YRKLTSolutionLotteryResultCell, a
// text line) titled "中奖情况: " for the number games, "过关情况: " for the others; 2 the message
// row (YRKLTSolutionContentCell): 30 high and tappable (the plan's content page) when the content
// is open, else 50 with why it is hidden.
//
// Share ("分享", the right bar button, tag 99999): the screen-share panel over the window
// (YRKLTScreenShare: WeChat chat 2000, Moments 2001, Weibo 2002 with the lottery's slogan and
// the configured site, gated by the reachability probe); a tap on its cover or the button again
// closes it, and so does leaving the page.
//
// Re-bet (reBetLines): per number item, one line per number text (the normal buy type), else a
// banker line "front bankers|front drags|back drags" (game 4 also the back bankers before the
// back drags) with the banker buy type, else "front drags|back drags"; game 2 buys 16 / 17,
// game 4 18 / 19, each line the item's notes, written as the confirmation page reads lines (balls
// apart by spaces, areas by ","). The lines go to the game's confirmation page (by class name) for
// service 205, which asks for the issue on sale 0.2 s later.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/TableView.h"
#include "YRKLTLuckyNumbers.h"
#include "YRKLTSolutionBaseInfoCell.h"
#include "YRKLotteryBaseViewController.h"
#include "YRKPageJumpServices.h"

namespace ui {
class Button;
}

namespace yrk {

class YRKLTInterface208SubType1101;
class YRKLTScreenShare;
struct YRKLTBetDescription;

class YRKLTSolutionAgentViewController : public YRKLotteryBaseViewController,
                                         public YRKJumpArgumentsReceiver,
                                         public YRKLTSolutionBaseInfoCellDelegate,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate {
  FND_CLASS(YRKLTSolutionAgentViewController)

 public:
  static constexpr int64_t kBetTag = 1001, kReBetTag = 1002, kShareTag = 99999;
  static constexpr char kFailed[] = "方案详情获取失败";

  // The lines a plan's numbers bet again on games 2 and 4 (empty for other games).
  static std::vector<YRKLTLuckyNumbers::Line> reBetLines(int64_t game, const YRKLTBetDescription& bet);
  // Whether the plan's content can be shown.
  static bool isContentOpen(const YRKLTInterface208SubType1101* reply);

  void initExtendedData() override;
  void loadUIData() override;
  // {"gameTypeId", "gameTypeName", "projectId"}.
  void applyJumpArguments(const fnd::Value& arguments) override;
  void setCurGameTypeId(std::string id) { curGameTypeId_ = std::move(id); }
  void setCurGameTypeName(std::string name) { curGameTypeName_ = std::move(name); }
  void setCurProjectid(std::string id) { curProjectid_ = std::move(id); }

  void requestSolutionDetail();
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void updateDetailData(const std::shared_ptr<YRKLTInterface208SubType1101>& reply);
  void betAction(int64_t tag);
  // "分享": shows the share panel, or closes it when it shows.
  void barButtonAction();
  void viewWillDisappear(bool animated) override;
  const std::shared_ptr<YRKLTScreenShare>& share() const { return share_; }
  void doReSelectCurrentProject();
  // The base row's ticket button: the plan's tickets, pushed (nothing before a reply).
  void solutionBaseInfoCellToPublish(YRKLTSolutionBaseInfoCell& cell) override;
  void receiveLowMemoryWarning() override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 3; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& path) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 0.0; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  const std::shared_ptr<YRKLTInterface208SubType1101>& curData() const { return curData_; }
  std::shared_ptr<ui::TableView> solutionTV() const { return table_; }
  std::shared_ptr<ui::Button> button(int64_t tag) const;
  // The base row once shown.
  std::shared_ptr<YRKLTSolutionBaseInfoCell> baseInfoCell() const { return baseInfoCell_; }
  // The texts of a row (for tests and the tour).
  std::vector<std::string> rowTexts(int64_t row) const;

 private:
  int64_t game() const;
  std::string curGameTypeId_, curGameTypeName_, curProjectid_;
  std::shared_ptr<YRKLTInterface208SubType1101> curData_;
  std::shared_ptr<ui::TableView> table_;
  std::vector<std::shared_ptr<ui::Button>> buttons_;
  std::shared_ptr<YRKLTScreenShare> share_;
  std::shared_ptr<YRKLTSolutionBaseInfoCell> baseInfoCell_;
};

}  // namespace yrk
