#pragma once
// 3D (game 1, service 204) and 11-select-5 (game 204, service 206) on the number games' base pages.
//
// 3D. Selection page YRKLTWelFareTickets3DViewController "福彩3D": the plays of rank three (menu
// "直选", "组选三", "组选六"; the title reads "福彩3D(直选)" and so on), each keeping its picks; rows
// of the digits 0..9, titled "百位", "十位", "个位" in the direct play. With nothing picked the
// confirm button reads "机选10注" in group three and "机选5注" otherwise. Confirmation page
// YRKLTWelFare3DIssueViewController "福彩3D投注": lines of the page's play, the order named
// "直选常规", "组选常规" or "混合", its bets "SdDanshi"/"SdFushi" (YRKLTWelfare3D).
//
// 11-select-5. Selection page YRKLTElevnSelectFiveViewController "11选5": twelve plays (menu of
// YRKLTElevenSelectFive, starting with "任选五"), rows of 01..11; in the direct plays a number sits in
// one position at a time. While the page is shown it asks for the issue every 10 seconds on a timer
// thread of its own (the first at once; each tick hands the request to the main thread, which alone
// holds the page); a reply whose deadline is more than an hour away stops the poll and the
// countdown and names the last drawn issue instead; the poll starts again each time the page is
// shown and after the deadline alert; leaving the page and a memory warning end it with the
// countdown. A reply that comes while the deadline alert is showing leaves the issue alone. The
// previous-draw line reads "<last two digits of the issue>期: " with the draw's numbers, or "开奖中"
// while it has none. The bar's more menu holds "历史走势" and "玩法介绍" only. Confirmation page YRKLTElevnSelectFiveIssueViewController "11选5投注": lines of
// the page's play, bets and order name of YRKLTElevenSelectFive; its "智能追号" (in the joint
// purchase's place) opens the intelligent chase for the lines.

#include "YRKLTDigitalPages.h"
#include "YRKLTElevenSelectFiveRules.h"
#include "YRKLTWelfare3DRules.h"

namespace yrk {

class YRKLTWelFareTickets3DViewController : public YRKLTDigitalTicketBaseViewController {
  FND_CLASS(YRKLTWelFareTickets3DViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void setIssueBtnTitle(int state) override;
  const std::vector<YRKLTDigitaTicketsRowBallObject>& ballInfoArray() const override;

 protected:
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> makeIssuePage() const override;
  int startPlay() const override { return 1; }
  YRKLTBallGames::Count countSelection(const YRKLTSelectionMap& map) const override;
  std::string selectionLine() const override;
  YRKLTSelectionMap lineSelection(const std::string& line) const override;
  YRKLTSelectionMap randomPick() const override;
  std::string incompleteHint() const override;
  bool showsRowHint() const override { return true; }
  std::string playName() const override { return buyTypeDataValue().buyTypeStr; }
  std::vector<std::string> playMenuTitles() const override;
  int playMenuIndex() const override { return buyTypeDataValue().curSelectIndex; }
  void playMenuChose(int index) override;
  int randomLinesPlay() const override { return buyTypeDataValue().buyType; }
  const std::vector<YRKLTDigitaTicketsRowBallObject>& missingLayout() const override;
  std::string shownResult(const std::string& result) const override;
};

class YRKLTWelFare3DIssueViewController : public YRKTLDigitalTicketsIssueBaseVC {
  FND_CLASS(YRKLTWelFare3DIssueViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  YrkltDigitalBuyTypeData getBuyTypeDataWith(int buyType) const { return YRKLTWelfare3D::configWith(buyType); }

 protected:
  YRKLTDigitalIssuePtr getRandmSelected() const override;
  std::shared_ptr<YRKLTDigitalTicketBaseViewController> makeSelectionPage() const override;
  std::string pageTitle() const override { return "福彩3D投注"; }
  YRKLTDigitalIssuePtr makeLineOf(const std::string& numbers, uint64_t notes, int buyType) const override;
  std::optional<std::string> orderBetTypeName() const override;
  std::string orderBetDescription() const override;
};

class YRKLTElevnSelectFiveViewController : public YRKLTDigitalTicketBaseViewController {
  FND_CLASS(YRKLTElevnSelectFiveViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;
  ~YRKLTElevnSelectFiveViewController() override;
  void setIssueBtnTitle(int state) override;

  // ---- the issue poll ----
  void requestAllInfo() override;
  void startRecoverHomeRequestTimer();
  void stopHomeRequestTimer() override;
  bool pollRunning() const { return homeRequestTimer_ != nullptr; }
  void doResponseHomeRequest(const YRKLTInterface204SubType1100& reply) override;
  // The previous-draw line of a draw dictionary: the issue label and the result.
  static std::pair<std::string, std::string> lastResultTexts(const fnd::Value& draw);
  const std::vector<YRKLTDigitaTicketsRowBallObject>& ballInfoArray() const override;
  // The bar's "more": "历史走势" (the game's draw history) and "玩法介绍" (its rules); no joint
  // purchase for a game whose issues follow each other within minutes.
  void moreFuctionClick() override;
  void introMenuClick(YRKLTIntroMenuView& menu, int64_t index, const std::string& title) override;

 protected:
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> makeIssuePage() const override;
  int startPlay() const override { return YRKLTElevenSelectFive::kStartPlay; }
  YRKLTBallGames::Count countSelection(const YRKLTSelectionMap& map) const override;
  std::string selectionLine() const override;
  YRKLTSelectionMap lineSelection(const std::string& line) const override;
  YRKLTSelectionMap randomPick() const override;
  std::string incompleteHint() const override;
  bool showsRowHint() const override { return true; }
  std::string playName() const override { return buyTypeDataValue().buyTypeStr; }
  std::vector<std::string> playMenuTitles() const override { return YRKLTElevenSelectFive::playMenu(); }
  int playMenuIndex() const override { return buyTypeDataValue().curSelectIndex; }
  void playMenuChose(int index) override;
  int randomLinesPlay() const override { return buyTypeDataValue().buyType; }
  const std::vector<YRKLTDigitaTicketsRowBallObject>& missingLayout() const override;
  std::pair<std::string, std::string> prevResultTexts() const override;
  void ballChosen(int row, int ball) override;

 private:
  std::shared_ptr<fnd::Object> homeRequestTimer_;
};

class YRKLTElevnSelectFiveIssueViewController : public YRKTLDigitalTicketsIssueBaseVC {
  FND_CLASS(YRKLTElevnSelectFiveIssueViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  YrkltDigitalBuyTypeData getBuyTypeDataWith(int buyType) const { return YRKLTElevenSelectFive::configWith(buyType); }

 protected:
  YRKLTDigitalIssuePtr getRandmSelected() const override;
  std::shared_ptr<YRKLTDigitalTicketBaseViewController> makeSelectionPage() const override;
  std::string pageTitle() const override { return "11选5投注"; }
  YRKLTDigitalIssuePtr makeLineOf(const std::string& numbers, uint64_t notes, int buyType) const override;
  std::optional<std::string> orderBetTypeName() const override;
  std::string orderBetDescription() const override;
};

namespace YRKLTWelfareAndFastPages {
// The confirmation page of game 1 or 204 with its saved lines; none without them.
ui::ViewControllerPtr savedIssuePage(int game);
// A new selection page of game 1 or 204 (none for another game).
std::shared_ptr<YRKLTDigitalTicketBaseViewController> selectionPage(int game);
void registerPageClasses(fnd::ClassRegistry& registry);
}  // namespace YRKLTWelfareAndFastPages

}  // namespace yrk
