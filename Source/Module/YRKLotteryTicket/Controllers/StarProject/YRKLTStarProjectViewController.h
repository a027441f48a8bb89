#pragma once
// The star plan pages (on the star-plan page base, YRKLotteryDataSourceViewController).
//
// YRKLTStarProjectViewController ("明星方案"; the buy hall's "明星方案", redirect 407 and code
// 83): the current star team (208/150) in a 226-high row and one organiser's plan in a 130-high
// row beneath; "没有数据" when the reply has neither. Each appearance asks for the list; a user
// logged in (user id above 0) then asks for the push settings (207/139), whose "remind_star_team"
// gives the follow states ("已关注" / "+关注"). "+关注" goes through the lottery login and binding,
// then sends 207/111 for the opposite state; a refused switch toasts the server's message, a
// taken one reads the push settings again. The plan card's buttons buy: a published plan (type
// 142) at multiples 1, 5, 10 of its price, a pre-sale plan (join type 1, type 115) for 10, 50,
// 100 yuan; the organiser's row joins with the amount typed when 0 < amount ≤ what is left, else
// "最大购买%ld元". All through the payment page (service 208, buy type 3). The team band opens
// its record, a published plan's area its bet page (modally, in its own navigation controller);
// the organiser's row opens the plan, unless its game cannot be shown here (203, 206). The bar's
// "更多明星" opens all star plans; a first-use overlay shows once per installation.
//
// YRKLTAllStarProjectionsViewController: every star team (208/151), one row each, same actions;
// no banner, no overlay, no no-data panel; the bar's "分享" shares a capture of the screen
// (YRKLTScreenShare).
//
// YRKLTStarHistoryRecordsViewController ("历史战绩"; the team band, redirect 406 with the team
// id): the team's icon, name, record badge, "累计%@人  累计中奖%@元", description and its past
// plans (208/152 on every appearance), 40-high lines; "分享" as above.
//
// Replies arrive on the data layer's thread; the pages keep them there and change views on the
// main queue.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKLTStarPlanCells.h"
#include "YRKLotteryDataSourceViewController.h"
#include "YRKPageJumpServices.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

class YRKLTScreenShare;
class YRKTour;
struct YRKLTTeamProjectItem;
struct YRKLTProjectsListItem;
struct YRKLTStarHistoryItem;

class YRKLTStarProjectViewController : public YRKLotteryDataSourceViewController,
                                       public YRKLTStarProjectCellDelegate,
                                       public YRKLTSuperBuyFollowCellDelegate,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate {
  FND_CLASS(YRKLTStarProjectViewController)

 public:
  static constexpr char kOverlayShownKey[] = "KEY_FOR_SHOW_OVERLAY";

  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void refreshData(const fnd::Value& info) override;
  virtual void loadNavigationItem();
  virtual void rightNaviBtnPressed();

  bool answers(std::string_view method) const override;
  void matchingInterfaceData(std::string_view method, const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

  // The taps of the rows.
  void starProjectCellDidProjectDetailBtnPressed(YRKLTStarProjectCellView& cell) override;
  void starprojectCellDidMainViewTapped(YRKLTStarProjectCellView& cell) override;
  void starProjectCellDidFollowBtnPressed(YRKLTStarProjectCellView& cell) override;
  void starProjectCellDidBottomBtn1Pressed(YRKLTStarProjectCellView& cell, bool isPublished) override;
  void starProjectCellDidBottomBtn2Pressed(YRKLTStarProjectCellView& cell, bool isPublished) override;
  void starProjectCellDidBottomBtn3Pressed(YRKLTStarProjectCellView& cell, bool isPublished) override;
  void buyFollowCell(const std::shared_ptr<YRKLTProjectsListItem>& plan, const std::string& amount) override;

  void attentionOperation(YRKLTStarProjectCellView& cell);
  void requestTokenByProjectsListItem(const std::string& projectId, const std::string& amount);
  void requestBuyStarProject(const std::string& projectId, const std::string& amount, const std::string& multiple);
  // Whether a plan of that game may be opened here (alerts and answers false for 203 and 206).
  bool hiddenInvaildLottery(const std::string& gameTypeId);
  void showFirstUseOverlay();
  void hideOverlay();
  void showNoDataView();

  // The table.
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 0.0; }
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  // Pull to refresh: the header above the list goes 0 (pull) -> 1 (release, at a pull of 51
  // points past the list's resting place) -> 2 (loading, the list request sent again) -> 0 when
  // the list is reloaded.
  void scrollViewDidScroll(ui::ScrollView& scroll) override;
  void scrollViewDidEndDragging(ui::ScrollView& scroll, bool willDecelerate) override;
  void beginRefresh();
  void endRefresh();
  int refreshState() const { return refreshState_; }
  const std::shared_ptr<ui::Label>& loadingView() const { return loadingView_; }

  // What the page holds (tests, tour).
  std::vector<std::shared_ptr<YRKLTTeamProjectItem>> teamProjectArray() const;
  std::vector<std::shared_ptr<YRKLTProjectsListItem>> projectsArray() const;
  bool isFollowing(uint32_t teamId) const;
  const std::shared_ptr<ui::TableView>& starProjectTableView() const { return table_; }
  const std::shared_ptr<ui::View>& noDataView() const { return noDataView_; }
  const std::shared_ptr<ui::View>& overlayView() const { return overlayView_; }
  // Replies taken so far (each list reply, each push settings reply).
  int listReplies() const { return listReplies_.load(); }
  int settingsReplies() const { return settingsReplies_.load(); }

 protected:
  // The exact class only: banner, 208/150, the overlay.
  virtual bool isStarPlansPage() const { return true; }
  virtual void requestList();
  void takeTeams(std::vector<std::shared_ptr<YRKLTTeamProjectItem>> teams,
                 std::vector<std::shared_ptr<YRKLTProjectsListItem>> plans, const std::string& serverTime);
  void reloadOnMain();
  std::shared_ptr<YRKLTStarProjectCellView> starCell(const std::shared_ptr<YRKLTTeamProjectItem>& team);
  void buyStar(YRKLTStarProjectCellView& cell, bool isPublished, int multiple, const char* presellAmount);

  std::shared_ptr<ui::TableView> table_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<YRKLTTeamProjectItem>> teams_;
  std::vector<std::shared_ptr<YRKLTProjectsListItem>> plans_;
  std::map<std::string, int64_t> remindStatusDic_;
  std::string startTime_;
  std::shared_ptr<ui::View> noDataView_, overlayView_;
  std::shared_ptr<ui::ImageView> bannerView_;
  std::shared_ptr<ui::Label> loadingView_;
  gfx::EdgeInsets orignalInset_;
  int refreshState_ = 0;
  std::atomic<int> listReplies_{0}, settingsReplies_{0};
};

class YRKLTAllStarProjectionsViewController : public YRKLTStarProjectViewController {
  FND_CLASS(YRKLTAllStarProjectionsViewController)

 public:
  void loadNavigationItem() override;
  void rightNaviBtnPressed() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  bool answers(std::string_view method) const override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {}

  std::shared_ptr<YRKLTScreenShare> share() const { return share_; }
  static std::string shareText();

 protected:
  bool isStarPlansPage() const override { return false; }
  void requestList() override;

 private:
  std::shared_ptr<YRKLTScreenShare> share_;
};

class YRKLTStarHistoryRecordsViewController : public YRKLotteryDataSourceViewController,
                                              public YRKJumpArgumentsReceiver,
                                              public ui::TableViewDataSource,
                                              public ui::TableViewDelegate {
  FND_CLASS(YRKLTStarHistoryRecordsViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void applyJumpArguments(const fnd::Value& arguments) override;
  void setTeamId(uint64_t id) { teamId_ = id; }
  uint64_t teamId() const { return teamId_; }

  bool answers(std::string_view method) const override { return method == "matching208SubType152InterfaceData"; }
  void matchingInterfaceData(std::string_view method, const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void resetViewWithData();
  // "累计%@人  累计中奖%@元".
  static std::string totalsText(uint64_t buyers, uint64_t amount);

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 40.0; }

  const std::shared_ptr<ui::TableView>& table() const { return table_; }
  std::shared_ptr<YRKLTTeamProjectItem> projectItem() const;
  size_t recordCount() const;
  const std::shared_ptr<ui::Label>& nameLabel() const { return nameLabel_; }
  const std::shared_ptr<ui::Label>& descLabel() const { return descLabel_; }
  std::shared_ptr<YRKLTScreenShare> share() const { return share_; }

 private:
  uint64_t teamId_ = 0;
  mutable std::mutex mutex_;
  std::shared_ptr<YRKLTTeamProjectItem> projectItem_;
  std::vector<std::shared_ptr<YRKLTStarHistoryItem>> records_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::Label> nameLabel_, descLabel_;
  std::shared_ptr<ui::View> badge_;
  std::shared_ptr<YRKLTAttributedLabel> badgeLabel_, totalsLabel_;
  std::shared_ptr<AsyncImageView> icon_;
  std::shared_ptr<YRKLTScreenShare> share_;
};

void registerLotteryStarPages(fnd::ClassRegistry& registry);
void registerLotteryStarTourSteps(YRKTour& tour);

}  // namespace yrk
