#pragma once
// YRKLTSingleFieldOfBJTypeViewController: the Beijing single match's results ("北京单场") by issue:
// a line above the columns names the issue and how many of its matches are drawn
// ("  第%@期     %d场比赛已开奖"), then a row per drawn match (competition, home team, score, away
// team, the outcome of the play shown). The title's drop-down picks the play, the right bar
// button ("第 %@ 期") opens the issue list, the bottom button "北京单场 投注" (tag 111) presents
// the single-match bet page in a navigation controller of its own. Opened by the draw results
// tab for the single-match games (setGameTypeId 111, or the jump argument "gameTypeId").
//
// Plays (menu index: title, play id): 0 "胜平负" 111, 1 "半全场" 115, 2 "比分" 114, 3 "上下单双"
// 112, 4 "总进球" 113.
//
// Requests (service 201, the football page's full header; data "type" = play id followed by
// 118, "gameId" the issue picked or JSON null): the play given on load, then one for each issue
// picked in the list and each play picked in the menu (with the issue picked, null until one
// is). Until the person picks an issue, each reply's first issue names the page.
//
// Replies: only single-match result lists (YRKLTInterface201SubType111118): its issues feed the
// issue list, its matches the rows; no match shows the empty view and a count of 0. A reply
// that lists no issue while none is picked leaves the issue line and the button empty. Every
// message ends the indicator, and none within the base's time-out ends it too (the title, which
// an issue pick leaves without touches until the reply, takes them again).
//
// Rows as the football page's (YRKLTFootballTypeViewController::rowTexts), the handicap and the
// outcome words applying to play 111; plays 112-115 show the result as it came.
//
// The issue list (YRKLTGameNameSelectView at (W/320 x 210, 0, W/320 x 91.5, 204)) opens under a
// dimming cover; a tap on the cover or on the list outside its rows closes it without a
// request.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/Label.h"
#include "YRKLTMenus.h"
#include "YRKLTSportsResultBaseViewController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class YRKLTSingleFieldOfBJTypeViewController : public YRKLTSportsResultBaseViewController,
                                               public YRKLTGameNameSelectViewDelegate,
                                               public YRKJumpArgumentsReceiver {
  FND_CLASS(YRKLTSingleFieldOfBJTypeViewController)

 public:
  static constexpr char kBetTitle[] = "北京单场 投注";
  static constexpr int64_t kBetTag = 111;
  static constexpr int64_t kIssueButtonTag = 100;
  static const std::vector<Play>& plays();
  // "  第%@期     %d场比赛已开奖"
  static std::string issueLine(const std::string& issue, size_t drawn);

  void setGameTypeId(int64_t gameTypeId, const std::optional<std::string>& gameId = std::nullopt);
  void applyJumpArguments(const fnd::Value& arguments) override;

  void initExtendedData() override;
  void loadUIData() override;
  void receiveLowMemoryWarning() override;
  void doRequest();
  void doReq201118WithBsType(uint64_t play, const std::optional<std::string>& gameId);
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  const std::vector<Play>& playList() const override { return plays(); }
  void askForPlay(uint64_t play) override { doReq201118WithBsType(play, currentGameId_); }

  void onRightItem() override;
  void _handleTouch();
  void gameNameViewOnClick(const ui::IndexPath& path, const YRKLTGameNameSelectView::Items& items) override;
  void gameNameViewOnClickSpace(YRKLTGameNameSelectView& view) override;
  void betAction(ui::Control& sender) override;

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(matchItemArray_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }

  int64_t currentGameTyprId() const { return currentGameTypeId_; }
  const std::optional<std::string>& currentGameId() const { return currentGameId_; }
  const std::optional<std::string>& currentGameName() const { return currentGameName_; }
  const YRKLTMatchList& matchItemArray() const { return matchItemArray_; }
  const YRKLTGameNameSelectView::Items& gameItemArray() const { return gameItemArray_; }
  const std::shared_ptr<ui::Label>& headViewLabel() const { return headViewLabel_; }
  const std::shared_ptr<YRKLTGameNameSelectView>& gameNameSelectView() const { return gameNameSelectView_; }

 private:
  void reloadTableDataInMainThread(YRKLTMatchList matches, YRKLTGameNameSelectView::Items games);
  void showIssueOnButton(const std::string& name);
  void closeIssueList();

  YRKLTMatchList matchItemArray_;
  YRKLTGameNameSelectView::Items gameItemArray_;
  std::optional<std::string> currentGameId_;
  std::optional<std::string> currentGameName_;
  std::shared_ptr<ui::Label> headViewLabel_;
  std::shared_ptr<YRKLTGameNameSelectView> gameNameSelectView_;
};

}  // namespace yrk
