#pragma once
// The red lists ("红人榜"): the users whose joint purchases earned most in a week.
//
// - YRKLTRedListTableViewCell: rank, name, the week's profit ("%lu元") and the prize after tax
//   (money text, "元"); four columns on a 320-point design width scaled to the screen.
// - YRKLTRedListHeaderView: the logged-in user's week rank, reward, profit and total prize
//   ("合买周排名: ---" and so on while a value is missing).
// - YRKLTRedListViewController: this week's top ten (209/134, index 0) in ten rows, blank past
//   the list; the card only for a user logged in with a positive id when the page was built.
//   Pulling the list down asks again (the pull's line tells the time of the last refresh). The
//   bar's menu button opens the drop-down menu: "历史战绩" the history of the weeks the reply
//   named ("无历史战绩" without any), "榜单规则" the ranking's rules page (description type 22).
// - YRKLTRedListHistoryViewController: one week's list ("第%@周" in the title's drop-down),
//   starting at the last week.
// Both pages read every reply message themselves: each one ends the indicator (and the pull),
// answered or not, so a lost answer leaves no indicator over the page.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CMTableView.h"
#include "UIKit/Label.h"
#include "UIKit/TableView.h"
#include "YRKLTHallEntities.h"
#include "NewTitleView.h"
#include "YRKLTMenus.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTRedListTableViewCell : public ui::TableViewCell {
  FND_CLASS(YRKLTRedListTableViewCell)

 public:
  YRKLTRedListTableViewCell(ui::TableViewCellStyle style, const std::string& reuseIdentifier);
  // The scaled start of column 0-4 and width of column 0-3 for a screen `width` wide.
  static float itemStartX(int index, double width);
  static float itemWidth(int index, double width);
  void refreshData(const std::shared_ptr<YRKLTRedListUserItem>& item);
  std::vector<std::string> texts() const;

 private:
  std::shared_ptr<ui::Label> rankLabel_, userNameLabel_, weekProfitLabel_, totalWinAmountLabel_;
};

class YRKLTRedListHeaderView : public ui::View {
  FND_CLASS(YRKLTRedListHeaderView)

 public:
  explicit YRKLTRedListHeaderView(const gfx::Rect& frame);
  void setUserName(const std::string& text);
  void setTogetherBuyWeekRank(const std::string& text);
  void setMyReward(const std::string& text);
  void setWeekProfit(const std::string& text);
  void setTotalWinAmount(const std::string& text);
  std::vector<std::string> texts() const;

 private:
  std::shared_ptr<ui::Label> name_, rank_, reward_, profit_, total_;
};

// What both pages share: the column bar, the list and the request.
class YRKLTRedListBaseViewController : public YRKLotteryBaseViewController,
                                       public ui::TableViewDataSource,
                                       public ui::TableViewDelegate {
  FND_CLASS(YRKLTRedListBaseViewController)

 public:
  void doReq209134();
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  const std::vector<std::shared_ptr<YRKLTRedListUserItem>>& redListArray() const { return redListArray_; }
  uint64_t repliesApplied() const { return repliesApplied_; }
  const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 42.5; }

 protected:
  void addColumnBar(double y, const std::vector<std::string>& titles);
  virtual int64_t askedWeek() const { return 0; }
  virtual bool tenRows() const { return false; }
  // Run on the main queue for every reply message, after the indicator went.
  virtual void replyArrived() {}

  std::vector<std::shared_ptr<YRKLTRedListUserItem>> redListArray_;
  uint64_t repliesApplied_ = 0;
  std::shared_ptr<ui::TableView> tableView_;
};

class YRKLTRedListViewController : public YRKLTRedListBaseViewController, public CMRefreshTableViewDelegate {
  FND_CLASS(YRKLTRedListViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  // The menu button: "历史战绩" and "榜单规则".
  void moreFuctionClick() override;
  void moreClick(ui::Control&) override { moreFuctionClick(); }
  void introMenuClick(YRKLTIntroMenuView& menu, int64_t index, const std::string& title) override;
  // "历史战绩".
  void openHistory();
  // A pull from the top asks for the list again.
  bool refreshDataViewLoadTypeIndexPath(CMTableView& table, bool loadType, const ui::IndexPath& indexPath) override;
  const std::shared_ptr<CMTableView>& refreshTable() const { return refreshTable_; }
  const std::shared_ptr<YRKLTRedListHeaderView>& headerView() const { return header_; }
  const std::string& weeksStr() const { return weeksStr_; }

 protected:
  bool tenRows() const override { return true; }
  void replyArrived() override;

 private:
  std::shared_ptr<CMTableView> refreshTable_;
  std::shared_ptr<YRKLTRedListSelfInfo> selfInfo_;
  std::string weeksStr_;
  std::shared_ptr<YRKLTRedListHeaderView> header_;
};

class YRKLTRedListHistoryViewController : public YRKLTRedListBaseViewController, public TitlePopMenuViewDelegate {
  FND_CLASS(YRKLTRedListHistoryViewController)

 public:
  void setWeeksArray(const std::vector<std::string>& weeks) { weeksArray_ = weeks; }
  const std::vector<std::string>& titleMutableArray() const { return titles_; }
  int32_t currentIndex() const { return currentIndex_; }
  void loadUIData() override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void titleViewClick() override;
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  // The week at `index` of the weeks, asked for.
  void selectWeek(int32_t index);

 protected:
  int64_t askedWeek() const override { return currentIndex_; }

 private:
  std::vector<std::string> weeksArray_, titles_;
  int32_t currentIndex_ = 0;
  int64_t currentPlayTypeIndex_ = 0;
  std::shared_ptr<NewTitleView> titleView_;
};

void registerLotteryRedListPages(fnd::ClassRegistry& registry);

}  // namespace yrk
