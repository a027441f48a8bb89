#pragma once
// YRKLTResultDetailedViewController: the past draws of one game, newest first as the server
// lists them, 20 a page: a pull from the top reloads page 1 (0.3 s after the pull), a pull from
// the bottom asks for the next page and appends it. Opened from the draw results tab for the
// number games 1-7, the pools 101-104 and the fast games 204, 205 and 207 (setNavTitle first).
//
// Requests: type = the game followed by 118 (1118, 101118, 204118), "pageNumber" and
// "pageSize" as texts, to the game's service (serviceOf: 204 for 1 and 5-7, 205 for 2-4, 203 for
// the pools, 206 for the fast games; a game of none, or game 0, sends nothing). The first page
// carries the full header (service 203 adds "channelNum" and "isSecret"); refreshes and further
// pages send "service", "channelNum" and "isSecret" "0" only.
//
// Replies: every result list (YRKLTInterface200SubType121118 and its subclasses) with a draw list
// replaces the rows (page 1) or appends them (later pages); endStateOf decides whether paging
// stays open (rows fill the screen: count x 58 >= screen height - status bar - 44 - 49) or ends
// with "全部加载完了！" under the list (also for an empty list). Every message ends the pull and the
// loading indicator; a failed reply keeps the rows. Replies come on the data layer's thread; rows
// change on the main queue, in the order the replies came, before the pull and indicator end.
//
// Rows: YRKLTLotteryResultCell, style 1 for the newest draw and 2 for the others (4 and 5 for
// the fast games), 88 high. A tap opens the pools draw detail (101, 102: by class name, issue and
// code "1") or the number draw detail (1-7); the other games' rows stay inert (no detail page for
// them). Bet buttons: the pools 101 and 102 get two ("胜负彩 投注", "任选九 投注"), every other
// game one ("%@ 投注" of the title) presenting the game's selection page by class name; the button
// of a game without one (103, 104) stays inert.
// Main thread, but for the reply hooks.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CMTableView.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

// One draw of the list: the reply's item, whichever class the service fills.
struct YRKLTResultDraw {
  std::string gameId, gameName, result, drawTime;
};

class YRKLTResultDetailedViewController : public YRKLotteryBaseViewController,
                                          public ui::TableViewDataSource,
                                          public ui::TableViewDelegate,
                                          public CMRefreshTableViewDelegate {
  FND_CLASS(YRKLTResultDetailedViewController)

 public:
  static constexpr char kAllLoaded[] = "全部加载完了！";
  static constexpr double kRowHeight = 88;
  static constexpr double kPullDelay = 0.3;
  static constexpr int kPageSize = 20;
  static constexpr gfx::Color kBackground = gfx::Color::fromRGB(255, 231, 197);

  enum class EndState { Empty = 1, End = 2, More = 3 };
  // The service asked for a game's draws; 0 for none.
  static int serviceOf(int64_t game);
  // After a reply: `shown` rows now, whether the reply brought items, the screen's height and
  // its status bar's.
  static EndState endStateOf(size_t shown, bool replyBroughtItems, double screenHeight, double statusBarHeight);
  // The selection page a bet button presents (by its tag); empty for none.
  static std::string betPageOf(int64_t tag);
  // The row style of a row of a game.
  static int32_t cellTypeOf(int64_t game, int64_t row);

  void setNavTitle(const std::string& title, int64_t gameTypeId, const std::string& url);
  int64_t currentGameTypeId() const { return currentGameTypeId_; }

  void initExtendedData() override;
  void loadUIData() override;
  void doRequest();
  void refreshData(const fnd::Value& parameters) override;
  void requestNetData();
  void statusBarWindowClick();

  bool takesWholeReplies() const override { return true; }
  void vcMsgCenterProcess(const fnd::Notification& notification) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void receiveLowMemoryWarning() override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  // Top: page 1 again 0.3 s later; bottom: the next page at once (nothing once the list ended).
  bool refreshDataViewLoadTypeIndexPath(CMTableView& table, bool loadType, const ui::IndexPath& path) override;

  void betAction(ui::Button& button);
  void openRow(int64_t row);

  // The draws shown, the last page asked for and whether it appends (main thread).
  const std::vector<YRKLTResultDraw>& listData0() const { return listData0_; }
  int64_t curPageNo() const { return curPageNo_; }
  bool isLoading() const { return isLoading_; }
  // Whether paging ended; the footer then reads kAllLoaded.
  bool isReachedTheEnd() const { return reachedTheEnd_; }
  int requestsSent() const { return requestsSent_; }
  const std::shared_ptr<CMTableView>& resultDetailedTableView() const { return table_; }
  const std::vector<std::shared_ptr<ui::Button>>& betButtons() const { return betButtons_; }
  const std::shared_ptr<ui::Label>& endLabel() const { return endLabel_; }

 private:
  fnd::Value pageParameters() const;
  void showEnd(EndState state);

  std::string title_;
  int64_t currentGameTypeId_ = 0;
  int64_t curPageNo_ = 1;
  bool isLoading_ = false;
  bool reachedTheEnd_ = false;
  int requestsSent_ = 0;
  std::vector<YRKLTResultDraw> listData0_;
  std::shared_ptr<CMTableView> table_;
  std::vector<std::shared_ptr<ui::Button>> betButtons_;
  std::shared_ptr<ui::Label> endLabel_;
};

void registerResultDetailedPage(fnd::ClassRegistry& registry);

}  // namespace yrk
