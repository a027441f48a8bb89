#pragma once
// YRKLTTimesDetailViewController: the "期次详情" page of one issue of a number game (games 1-7):
// the draw (the result lists' card, YRKLTLotteryResultCell style 3: the game, the issue, the draw
// time and the balls), the sales and award pool grid and the prize table (YRKLTResultGridView),
// with a bet button that opens the game's selection page. Pushed by the draw result list, which
// sets the game, its name and the issue first. The view begins under the navigation bar: the
// table runs down to the bet button, which ends the view.
//
// The detail request (game x 1000 + 119 under the game's service) shows the loading indicator;
// every message the request brings back hides it (an answer, a refusal, a time-out, a lost
// channel). A reply that is refused ("error" other than 0) says so ("期次详情获取失败" or the
// server's message) instead of leaving the page silently empty, and so does a request that ended
// without its answer ("期次详情获取失败"); a reply without its data part is an empty draw (its
// table with empty texts and zeros).
//
// Share ("分享", the right bar button, tag 99999): the share panel of YRKLTScreenShare toggles; a
// Weibo share sends kShareText and the lottery site's link (setting "LotteryWebServer").
//
// Bet: the game's selection page is found by its class name in the shared class registry and
// presented in a navigation controller of its own; while the selection pages are not registered
// the tap is logged and nothing opens.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "UIKit/TableView.h"
#include "YRKLTDrawDetailBaseViewController.h"

namespace yrk {

struct YRKLTAnnouncementBaseInfo;
struct YRKLTAnnouncementItem;

class YRKLTTimesDetailViewController : public YRKLTDrawDetailBaseViewController {
  FND_CLASS(YRKLTTimesDetailViewController)

 public:
  static constexpr int64_t kGridTag = 7301;
  void initExtendedData() override;
  void loadUIData() override;

  void setCurrentGameTypeIdWithLotteryNameWithGameId(int64_t game, const std::string& name, const std::string& issue);
  int64_t currentGameTypeId() const { return game_; }
  // The detail kept (none until a reply brought one).
  std::shared_ptr<YRKLTAnnouncementBaseInfo> detail() const;
  // The draw row's item made from `detail`: its result, issue and time, this page's game and name
  // (3D also its preview).
  std::shared_ptr<YRKLTAnnouncementItem> getAnnouncementItem(const YRKLTAnnouncementBaseInfo& detail) const;
  const std::shared_ptr<ui::TableView>& timesDetailTableView() const { return table_; }
  const std::shared_ptr<ui::Button>& betButton() const { return betButton_; }
  // The selection page the bet button opens (its class name), empty outside games 1-7.
  static std::string selectionPageName(int64_t game);
  // The last failure shown, empty when none.
  std::string failureText() const;

  void doRequest();
  void betAction();

  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void receiveLowMemoryWarning() override;

 private:
  int64_t game_ = 0;
  std::string lotteryName_, issueId_;
  std::shared_ptr<ui::TableView> table_;
  std::shared_ptr<ui::Button> betButton_;
  mutable std::mutex mutex_;
  std::shared_ptr<YRKLTAnnouncementBaseInfo> detail_;
  std::string failure_;
};

}  // namespace yrk
