#pragma once
// The digit games' pages (lottery service 204): rank three (game 5), rank five (6), seven star (7).
//
// Selection pages (YRKLTRankThreeViewController "排列3", YRKLTRankFiveViewController "排列5",
// YRKLTSevenStarTicketsViewConTroller "七星彩"): one row of the digits 0..9 per position, titled
// with the position's name. Rank three's title opens its play menu ("直选", "组选三", "组选六"),
// each play keeping its own picks; its title reads "排列3(直选)" and so on; the other two have no
// menu and a plain title. Notes, line texts, hints and random picks are YRKLTDigitGames'. With
// nothing picked the confirm button reads "机选10注" in group three (five random lines of two
// notes) and "机选5注" otherwise. The header writes the last draw's digits one blank apart (seven
// star: "," between them).
//
// Confirmation pages (YRKLTRankThreeIssueViewController "排列3投注", YRKLTRankFiveIssueViewController
// "排列5投注", YRKLTSevenStarIssueViewController "七星彩投注"): each line shows its digits in red and
// its price text; a random line is one of the page's current play (the play of the last line
// handed over or inserted); the order's bet objects and bet-type name are YRKLTDigitGames'.

#include "YRKLTDigitGameRules.h"
#include "YRKLTDigitalPages.h"

namespace yrk {

// The hooks the three selection pages share; T is the base selection page.
template <class T>
class YRKLTDigitSelectionHooks : public T {
 protected:
  // The play on the page (the menu's play stays when it has no picks).
  int startPlay() const override {
    const int play = this->buyTypeDataValue().buyType;
    return play >= 1 && play <= 3 ? play : 1;
  }
  void setIssueBtnTitle(int state) override {
    if (!this->bettingView()) return;
    const bool groupThree = this->digitalTicketsType() == 5 && this->buyTypeDataValue().buyType == 2;
    this->bettingView()->setIssueBtnTitle(state != 0 ? "确定" : groupThree ? "机选10注" : "机选5注");
  }
  const std::vector<YRKLTDigitaTicketsRowBallObject>& ballInfoArray() const override {
    return YRKLTDigitGames::layoutFor(this->digitalTicketsType(), this->buyTypeDataValue().buyType);
  }
  YRKLTBallGames::Count countSelection(const YRKLTSelectionMap& map) const override {
    return YRKLTDigitGames::countMoney(this->digitalTicketsType(), this->buyTypeDataValue().buyType, map);
  }
  std::string selectionLine() const override;
  YRKLTSelectionMap lineSelection(const std::string& line) const override { return YRKLTDigitGames::parseLine(line); }
  YRKLTSelectionMap randomPick() const override {
    return YRKLTDigitGames::randomSelection(this->digitalTicketsType(), this->buyTypeDataValue().buyType);
  }
  std::string incompleteHint() const override { return YRKLTDigitGames::hintOf(this->buyTypeDataValue()); }
  bool showsRowHint() const override { return true; }
  std::string playName() const override { return this->buyTypeDataValue().buyTypeStr; }
  int randomLinesPlay() const override { return this->buyTypeDataValue().buyType; }
  const std::vector<YRKLTDigitaTicketsRowBallObject>& missingLayout() const override {
    return YRKLTDigitGames::layoutFor(this->digitalTicketsType(), 1);
  }
  std::string shownResult(const std::string& result) const override;
};

class YRKLTRankThreeViewController : public YRKLTDigitSelectionHooks<YRKLTDigitalTicketBaseViewController> {
  FND_CLASS(YRKLTRankThreeViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;

 protected:
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> makeIssuePage() const override;
  std::vector<std::string> playMenuTitles() const override { return YRKLTDigitGames::playMenu(5); }
  int playMenuIndex() const override { return buyTypeDataValue().curSelectIndex; }
  void playMenuChose(int index) override;
  // After a switch the title carries the menu's entry ("排列3(组选三)"), at first the play's name.
  std::string playName() const override { return menuTitle_.empty() ? buyTypeDataValue().buyTypeStr : menuTitle_; }

 private:
  std::string menuTitle_;
};

class YRKLTRankFiveViewController : public YRKLTDigitSelectionHooks<YRKLTDigitalTicketBaseViewController> {
  FND_CLASS(YRKLTRankFiveViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;

 protected:
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> makeIssuePage() const override;
  bool hasPlayMenu() const override { return false; }
};

class YRKLTSevenStarTicketsViewConTroller : public YRKLTDigitSelectionHooks<YRKLTDigitalTicketBaseViewController> {
  FND_CLASS(YRKLTSevenStarTicketsViewConTroller)

 public:
  void initExtendedData() override;
  void loadUIData() override;

 protected:
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> makeIssuePage() const override;
  bool hasPlayMenu() const override { return false; }
};

// The hooks the three confirmation pages share.
template <class T>
class YRKLTDigitIssueHooks : public T {
 protected:
  YRKLTDigitalIssuePtr getRandmSelected() const override {
    return YRKLTDigitGames::randomLine(this->lotterTypeId(), this->buyType() ? this->buyType() : 1);
  }
  YRKLTDigitalIssuePtr makeLineOf(const std::string& numbers, uint64_t notes, int buyType) const override {
    return YRKLTDigitGames::makeLine(this->lotterTypeId(), numbers, notes, buyType);
  }
  std::optional<std::string> orderBetTypeName() const override {
    return YRKLTDigitGames::betTypeName(this->lotterTypeId(), this->issueResultArray());
  }
  std::string orderBetDescription() const override {
    return YRKLTDigitGames::betDescription(this->lotterTypeId(), this->issueResultArray());
  }
};

class YRKLTRankThreeIssueViewController : public YRKLTDigitIssueHooks<YRKTLDigitalTicketsIssueBaseVC> {
  FND_CLASS(YRKLTRankThreeIssueViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  // The play's record (`getBuyTypeDataWith:`).
  YrkltDigitalBuyTypeData getBuyTypeDataWith(int buyType) const { return YRKLTDigitGames::getRankThreeConfigWith(buyType); }

 protected:
  std::shared_ptr<YRKLTDigitalTicketBaseViewController> makeSelectionPage() const override;
  std::string pageTitle() const override { return "排列3投注"; }
};

class YRKLTRankFiveIssueViewController : public YRKLTDigitIssueHooks<YRKTLDigitalTicketsIssueBaseVC> {
  FND_CLASS(YRKLTRankFiveIssueViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  YrkltDigitalBuyTypeData getBuyTypeDataWith(int buyType) const { return YRKLTDigitGames::getRankFiveConfigWith(buyType); }

 protected:
  std::shared_ptr<YRKLTDigitalTicketBaseViewController> makeSelectionPage() const override;
  std::string pageTitle() const override { return "排列5投注"; }
};

class YRKLTSevenStarIssueViewController : public YRKLTDigitIssueHooks<YRKTLDigitalTicketsIssueBaseVC> {
  FND_CLASS(YRKLTSevenStarIssueViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  YrkltDigitalBuyTypeData getBuyTypeDataWith(int buyType) const { return YRKLTDigitGames::getSevenStarConfigWith(buyType); }

 protected:
  std::shared_ptr<YRKLTDigitalTicketBaseViewController> makeSelectionPage() const override;
  std::string pageTitle() const override { return "七星彩投注"; }
};

namespace YRKLTDigitGamePages {
// The confirmation page of game 5, 6 or 7 with its saved lines; none without them.
ui::ViewControllerPtr savedIssuePage(int game);
// A new selection page of game 5, 6 or 7 (none for another game).
std::shared_ptr<YRKLTDigitalTicketBaseViewController> selectionPage(int game);
void registerDigitGamePageClasses(fnd::ClassRegistry& registry);
}  // namespace YRKLTDigitGamePages

}  // namespace yrk
