#pragma once
// YRKLTHighProbabilityViewController: "高概率排行", Quick3's ranking of overdue outcomes. Shown by
// the Quick3 bet page over itself, as the root of a navigation controller whose bar stays hidden
// (the page draws its own: the back button, tag 5000, asks the delegate's backParentView; the
// follow button, tag 5001, "+关注" / "已关注"). Under the bar a 30-point strip holds the current
// issue's row (YRKLTRecentLotteryInformationCell, which posts no notification), and under that the
// ranking in a pull-to-refresh table.
//
// Requests (YRKLTHighProbabilityRules): the ranking (206/205148) when the view is built and on
// each pull (0.1 s after it), with the progress indicator; the Quick3 home poll (206/205100) at
// once and every 10 seconds on a thread timer, sent only while the game is on sale for the last
// home reply (always before the first); the follow state (207/139) after a ranking for a logged-in
// user, after a switch the server accepted and after a lottery account operation with result 0
// or 3; the switch (207/111) through the lottery login check.
//
// Replies: a message whose "responseFlag" is not 1 shows "数据请求失败,请重试!" for 1.5 s (else the
// indicator goes); a failed ranking also ends the pull that asked for it. The ranking is shown in six sections when it holds exactly 8 rows (three, then
// one each; headers "当前遗漏", "平均遗漏", "最大遗漏", "推荐期数"; the risk notes under the last),
// none otherwise; an empty ranking toasts "暂无数据" and leaves the rows drawn before. A row's
// current missing count is red when it is at least three times the theory's. A follow switch the
// server refuses shows its message; a follow state titles the button "已关注" when
// "remind_top_205" is 1, "+关注" otherwise.
//
// A tapped row (statistics 4512) becomes a one-note Quick3 order handed to the intelligent chase
// page ("YRKTLTIntelligentchaseVC", YRKLTChaseOrderReceiver) with the row's recommended issues,
// minimum gain rate and money, pushed on the page's own navigation controller. Every page pushed
// over the ranking (the chase page, the login page of the follow button) gets the bar; coming
// back hides it again. Until a home reply names the issue on sale a tap only tells the
// user to wait ("正在获取当前期,请稍候"): an order without an issue would fail at payment. A row
// whose name is too short for its play makes no order ("该推荐暂时无法投注").
//
// Replies arrive on the data layer's thread; the table, the home reply and the button change on
// the main thread. The poll's thread reads the stored home reply under the page's lock.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "UIKit/TableView.h"
#include "YRKLotteryBaseViewController.h"

namespace ui {
class Button;
class RefreshControl;
}  // namespace ui

namespace yrk {

struct YRKLTHighProbabilityListItem;
class YRKLTInterface204SubType1100;
class YRKLTQuick3Note;
class YRKLTRecentLotteryInformationCell;

class YRKLTHighProbabilityViewControllerDelegate {
 public:
  virtual ~YRKLTHighProbabilityViewControllerDelegate() = default;
  virtual void backParentView() {}
  virtual void betQuick3FromHighProbability(const std::string& description, int32_t quick3GameType) {}
};

// A ranking row.
class YRKLTHighProbabilityCell : public ui::TableViewCell {
  FND_CLASS(YRKLTHighProbabilityCell)

 public:
  static constexpr gfx::Color kOverdue = gfx::Color::fromRGB(238, 0, 0);
  static constexpr gfx::Color kNormal = gfx::Color::fromRGB(255, 217, 41);
  explicit YRKLTHighProbabilityCell(const std::string& reuseIdentifier = "identifier");
  void updateData(const std::shared_ptr<fnd::Object>& row, const fnd::Value& theory);
  void layoutSubviews() override;
  static std::string getTypeFromName(int64_t code);

  int32_t issueTotal() const { return issueTotal_; }
  float lowGainRate() const { return lowGainRate_; }
  int32_t lowGainMoney() const { return lowGainMoney_; }
  const std::string& projectBetTypeName() const { return projectBetTypeName_; }

  std::shared_ptr<ui::Label> valueLabel, typeLabel, curMissLabel, avgMissLabel, maxMissLabel, recommendLabel;

 private:
  int32_t issueTotal_ = 0;
  float lowGainRate_ = 0;
  int32_t lowGainMoney_ = 0;
  std::string projectBetTypeName_;
};

class YRKLTHighProbabilityViewController : public YRKLotteryBaseViewController,
                                           public ui::TableViewDataSource,
                                           public ui::TableViewDelegate {
  FND_CLASS(YRKLTHighProbabilityViewController)

 public:
  static constexpr int64_t kBackTag = 5000, kMenuTag = 5001;
  static constexpr char kFollow[] = "+关注", kFollowing[] = "已关注";
  static constexpr char kFailedText[] = "数据请求失败,请重试!";
  static constexpr char kEmptyText[] = "暂无数据";
  static constexpr char kWaitIssueText[] = "正在获取当前期,请稍候";
  static constexpr char kNoOrderText[] = "该推荐暂时无法投注";
  static constexpr double kPollSeconds = 10;

  ~YRKLTHighProbabilityViewController() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void receiveLowMemoryWarning() override;

  void setDelegate(const std::shared_ptr<YRKLTHighProbabilityViewControllerDelegate>& d) { delegate_ = d; }
  // Where the chase page comes from (default: the class registry's "YRKTLTIntelligentchaseVC").
  using ChasePageMaker = std::function<std::shared_ptr<ui::ViewController>()>;
  void setChasePageMaker(ChasePageMaker maker) { chasePageMaker_ = std::move(maker); }

  void barButtonAction(int64_t tag);
  void backAction();
  void attentionOperation();
  void requestData();
  void request205148();
  void doReq205();
  void startTimer();
  void stopTimer();
  void handAccountResultDelegate(int code) override;
  void didSelectRow(size_t listRow);
  // One reply (any thread).
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

  // What the page holds (main thread).
  size_t rowCount() const;
  std::shared_ptr<YRKLTInterface204SubType1100> homeData() const;
  std::shared_ptr<YRKLTQuick3Note> currentQuick3Note() const { return currentQuick3Note_; }
  const fnd::Value& dictionary() const { return dictionary_; }
  std::string menuTitle() const;
  bool pollRunning() const;
  const std::shared_ptr<ui::TableView>& theTableView() const { return theTableView_; }
  const std::shared_ptr<ui::Button>& menuBtn() const { return menuBtn_; }
  const std::shared_ptr<ui::RefreshControl>& refreshControl() const { return refresh_; }
  const std::shared_ptr<YRKLTRecentLotteryInformationCell>& recentLotteryInfoView() const { return recentLotteryInfoView_; }

  // Table.
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 55; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;
  void willDisplayCell(ui::TableView&, ui::TableViewCell&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void scrollViewDidScroll(ui::ScrollView&) override;
  void scrollViewWillEndDragging(ui::ScrollView&, gfx::Point velocity, gfx::Point* targetContentOffset) override;

 protected:
  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;

 private:
  void loadUINavigationBar();
  void updateListDataOnMainThread(const std::vector<std::shared_ptr<YRKLTHighProbabilityListItem>>& rows);
  void doRequest207SubType139();
  void showHud();
  void hideHud();
  static void onMain(const std::weak_ptr<YRKLTHighProbabilityViewController>& weak,
                     std::function<void(YRKLTHighProbabilityViewController&)> change, bool wait);

  std::weak_ptr<YRKLTHighProbabilityViewControllerDelegate> delegate_;
  ChasePageMaker chasePageMaker_;
  std::shared_ptr<ui::Button> menuBtn_;
  std::shared_ptr<ui::TableView> theTableView_;
  std::shared_ptr<ui::RefreshControl> refresh_;
  std::shared_ptr<YRKLTRecentLotteryInformationCell> recentLotteryInfoView_;
  fnd::Value dictionary_;
  std::vector<std::shared_ptr<YRKLTHighProbabilityListItem>> theArray_;
  std::shared_ptr<YRKLTQuick3Note> currentQuick3Note_;
  mutable std::mutex mutex_;  // homeData_ and the poll's holder, shared with the poll's thread
  std::shared_ptr<YRKLTInterface204SubType1100> homeData_;
  std::shared_ptr<fnd::Object> reqQuick3ThreadTimer_;
};

}  // namespace yrk
