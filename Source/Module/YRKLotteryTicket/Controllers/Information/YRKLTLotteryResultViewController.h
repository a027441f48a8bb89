#pragma once
// The draw results tab ("开奖公告", tab 2 of the lottery tab bar).
//
// YRKLTLotteryResultViewController asks the lottery service for the latest draw of every game
// (209/100) and lists one 71-point row per game shown (YRKLTAnnouncementCell): the game's icon,
// name, issue ("第%@期"), draw time (its first 16 characters) and below them the result line of
// its kind (digits and balls, a match with its score, three cards). The reply's order is kept;
// the games shown and the page a row opens are the game table of YRKLTDrawResultGames; of the
// pools 101 and 102 only the first row met stays.
//
// Requests: sent when the page appears with an empty list (the time of the last appearance
// refresh, shared by every instance, moves on when more than 360 seconds have passed; a list
// with rows is not asked for again on appearance) and on a pull (always, 0.3 s after the pull).
// The HUD shows while a request is out; any reply hides it and ends the pull. A failed reply
// (or one the server refused, its "error" not "0") leaves the rows; a reply whose list is empty
// or holds only games not shown empties the page.
//
// Taps: a number game's or the pools' row pushes its draw history (YRKLTResultDetailedViewController,
// titled with the game's name); the football, single-match and basketball rows push their results
// pages (YRKLTFootballTypeViewController on play 128, YRKLTSingleFieldOfBJTypeViewController on
// play 111, YRKLTBasketballTypeViewController on play 132, made by class name); game 124's row
// opens nothing; "资讯" (tag 3000) opens the information list; "比分" (left, tag 3001) the
// live-score hall. Each row records its statistics code (table).
//
// A cell has one reuse identifier per row; when a new list puts another game in its row, its
// result view is built again for that game (it would otherwise show the numbers of the game
// before). A new item with an empty issue clears the issue label (it would otherwise keep the
// previous game's issue).
// Replies reach the page on the data layer's thread; the rows change on the main thread.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMTableView.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "UIKit/TableViewCell.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTHallEntities.h"
#include "YRKLotteryBaseViewController.h"

namespace ui {
class Button;
}  // namespace ui

namespace yrk {

// The game table of the draw results list.
class YRKLTDrawResultGames {
 public:
  enum class ResultView { None, Digital, Match, Poker };
  enum class Opens { Nothing, History, SingleMatchResults, FootballResults, BasketballResults };

  // Whether a row of the game is shown (101 and 102 share one row: see chooseBulletinList).
  static bool isShown(int64_t game);
  static std::string lotteryNameFromGameTypeId(int64_t game);
  static ResultView resultViewOf(int64_t game);
  static Opens opens(int64_t game);
  // The statistics code recorded when the row is tapped; 0 for none.
  static int64_t statisticsCode(int64_t game);
  // The game type of a bulletin item as an integer; 0 (not shown) when it is not one.
  static int64_t gameTypeOf(const YRKLTHomeBulletinListItem& item);
  // The items shown, in the reply's order.
  static std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>> chooseBulletinList(
      const std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>>& list);
};

class YRKLTAnnouncementCell : public ui::TableViewCell {
  FND_CLASS(YRKLTAnnouncementCell)

 public:
  YRKLTAnnouncementCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier, bool withIcon);

  // Builds the result view of the game (replacing one built before for another game).
  void loadUISubviews(int64_t gameTypeId, const std::string& result);
  // The game the result view was built for (-1 before loadUISubviews).
  int64_t resultViewGame() const { return resultViewGame_; }
  // Redraws when the item is a different one.
  void setAnnouncementItem(const std::shared_ptr<YRKLTAnnouncementItem>& item);
  const std::shared_ptr<YRKLTAnnouncementItem>& announcementItem() const { return announcementItem_; }
  void refreshItem();

  const std::shared_ptr<ui::ImageView>& iconImageView() const { return iconImageView_; }
  const std::shared_ptr<ui::Label>& lotteryNameLabel() const { return lotteryNameLabel_; }
  const std::shared_ptr<ui::Label>& scheduledLabel() const { return scheduledLabel_; }
  const std::shared_ptr<ui::Label>& timeLabel() const { return timeLabel_; }
  // The result view (tagged with the game type it was built for); none for games without one.
  ui::ViewPtr resultView() const;

 private:
  bool isWithIcon_ = true;
  int64_t resultViewTag_ = -1;
  int64_t resultViewGame_ = -1;
  std::shared_ptr<YRKLTAnnouncementItem> announcementItem_;
  std::shared_ptr<ui::ImageView> iconImageView_, rightArrowImage_;
  std::shared_ptr<ui::Label> lotteryNameLabel_, scheduledLabel_, timeLabel_;
};

class YRKLTLotteryResultViewController : public YRKLotteryBaseViewController,
                                         public ui::TableViewDataSource,
                                         public ui::TableViewDelegate,
                                         public CMRefreshTableViewDelegate {
  FND_CLASS(YRKLTLotteryResultViewController)

 public:
  static constexpr char kLiveScoreHallClass[] = "YRKLTGameLiveHomeViewController";
  static constexpr int64_t kLiveScoresButtonTag = 3001;
  static constexpr char kTitle[] = "开奖公告";
  static constexpr double kRowHeight = 71;
  static constexpr double kAppearanceRefreshInterval = 360;
  static constexpr double kPullDelay = 0.3;
  static constexpr int64_t kInformationButtonTag = 3000;

  // The time of the last appearance refresh, shared by every instance (0 at start).
  static double lastAppearanceRefreshTime();
  static void setLastAppearanceRefreshTime(double when);

  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void refreshData(const fnd::Value& userInfo) override;
  void requestNetData();
  void doReq209100();
  void vcStatusBarFrameChange(const fnd::Notification& notification) override;
  void statusBarWindowClick();

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void receiveLowMemoryWarning() override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(listData_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 0.0; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  // A pull from the top: the list is asked for again 0.3 s later.
  bool refreshDataViewLoadTypeIndexPath(CMTableView& table, bool loadType, const ui::IndexPath& path) override;

  void openRow(int64_t row);
  const std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>>& listData() const { return listData_; }
  const std::shared_ptr<CMTableView>& lotteryResultTableView() const { return lotteryResultTableView_; }
  bool isRefreshData() const { return isRefreshData_; }
  int requestsSent() const { return requestsSent_; }

 private:
  void reloadTableDataInMainThread();
  void funcIdForGameType(int64_t game);
  // A sports results page by its class name, opened on the play.
  void pushSportsResults(const std::string& className, int64_t play);

  std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>> listData_;
  std::shared_ptr<CMTableView> lotteryResultTableView_;
  bool isRefreshData_ = false;
  int requestsSent_ = 0;
};

void registerLotteryResultPage(fnd::ClassRegistry& registry);

}  // namespace yrk
