#pragma once
// The Poker3 pages (game 207, service 206).
//
// YRKLTPoker3ViewController "快乐扑克3": shown modally (the redirect road when no Poker3 lines are
// saved, the confirmation page's add and edit buttons, a draw page's bet button). Its own bar
// (back 1000, rules 1001), the menu of the eleven play pages ("豹子" ... "任选六", four in view),
// the last-draw strip, the recent draws and the bet view over them. Its poll and deadline alert
// are the bet-page base's (YRKLTBetPageBaseViewController.h). While shown it asks for the
// home data (207100) every 10 seconds on a timer thread of its own (the first at once) as long as
// the game is on sale (always while it has no home data), and once for the ten recent draws
// (207118, page 1, size "10"); the same again when the application becomes active while the page
// is shown (didBecomeActive), so that a player coming back finds the draws of the time away. A
// draw list with no entries leaves the draws shown. Confirming hands the current page's selected items to the
// confirmation page under it (or a new one pushed there) after dropping the Poker3 lines saved
// under "207", and closes. A confirmation before the first home reply waits for it, so that the
// lines always go out with the issue on sale; closing the page gives the wait up. At the strip's deadline ("kObservePoker3Notification")
// the page shows "%d期投注已经结束，现在投注为%d期" (closed by itself after 10 seconds) and clears
// the missing counts.
//
// YRKLTPoker3IssueViewController "快乐扑克3投注": the confirmation page: lines of the handed-over
// items (the all items' line above the singles' line, newest on top), " 添加自定义号码" (the
// Poker3 page on any-one; so does the answer to the alert of paying an empty list), " 添加机选号码" (one random note of the top line's play), a tap on a
// line edits it on the Poker3 page, "付款" pays (service 206, 207102) and waits for the issue on
// sale when the page has none yet; no joint purchase.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "YRKLTDigitalPages.h"
#include "YRKLTMenus.h"
#include "YRKLTPoker3BetView.h"
#include "YRKLTBetPageBaseViewController.h"

namespace yrk {

class YRKLTInterface204SubType1100;
class YRKLTPoker3IssueViewController;

class YRKLTPoker3ViewController : public YRKLTBetPageBaseViewController,
                                  public ScrollMenuBarDelegate,
                                  public YRKLTPoker3BetViewDelegate {
  FND_CLASS(YRKLTPoker3ViewController)

 public:
  using Selection = std::vector<std::pair<std::string, std::shared_ptr<YRKLTPoker3Node>>>;

  YRKLTPoker3ViewController();
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void receiveLowMemoryWarning() override;
  ~YRKLTPoker3ViewController() override;

  void setCurPoker3GamePageTypeVC(int page) { curPage_ = page; }
  int curPoker3GamePageTypeVC() const { return curPage_; }
  void creatSelectResultData(int page, const std::shared_ptr<YRKLTDigitalIssueData>& line);
  void requestData();
  // Loading again when the application comes back: only while the page is shown.
  void didBecomeActive();
  void doRequestHistoryResult(const std::string& pageSize);
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void updateHomeData(const std::shared_ptr<YRKLTInterface204SubType1100>& reply);
  void updateHistoryListData(const std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>>& list);
  void onDeadlineDad() { showDeadlineAlert(); }
  void dismissPage();

  // ---- the selection store ----
  void createSelectResultData(int page);
  const Selection* setSelectResultData(int page);
  const Selection* getSelectResultData(int page) const;

  // ---- delegates ----
  void scrollMenuBar(ScrollMenuBar& bar, int64_t index) override;
  void lotteryBettingBuy(YRKLTPoker3BetView& view) override;
  void betPoker3View(YRKLTPoker3BetView& view, int tag) override;
  void barButtonAction(int tag);
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;

  std::shared_ptr<YRKLTPoker3BetView> poker3BetView() const { return betView_; }
  std::shared_ptr<YRKLTLastPoker3ResultView> lastPoker3ResultView() const { return lastView_; }
  std::shared_ptr<YRKLTRecentPoker3ResultView> recentPoker3ResultView() const { return recentView_; }
  std::shared_ptr<ScrollMenuBar> scrollMenuBar() const { return menu_; }
  // The last draw list that had entries.
  const std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>>& announcementData() const { return announcementData_; }
  bool waitsForIssue() const { return pendingBuy_; }

 protected:
  void clearCountsAtDeadline() override;

 private:
  void jumpToIssue();
  void setIssueViewConttolData(YRKLTPoker3IssueViewController& page);

  int curPage_ = 5;
  std::map<std::string, Selection> selectResultDic_;
  std::shared_ptr<YRKLTDigitalIssueData> modifyNote_;
  std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>> announcementData_;
  bool pendingBuy_ = false;
  std::shared_ptr<fnd::Object> activeObserver_;
  std::shared_ptr<ScrollMenuBar> menu_;
  std::shared_ptr<YRKLTLastPoker3ResultView> lastView_;
  std::shared_ptr<YRKLTRecentPoker3ResultView> recentView_;
  std::shared_ptr<YRKLTPoker3BetView> betView_;
};

class YRKLTPoker3IssueViewController : public YRKTLDigitalTicketsIssueBaseVC {
  FND_CLASS(YRKLTPoker3IssueViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void onBtnClick(int tag) override;
  void openLine(size_t row) override;
  // The Poker3 page on the last page type, for a new line.
  void jumpToSelectPage() override;
  void addRandomSelected() override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

  // The selection view's items (tag -> note) of `page`, replacing `modifyData` when given.
  void createIssueResultRow(int page, const YRKLTPoker3ViewController::Selection& dataDic,
                            const std::shared_ptr<YRKLTDigitalIssueData>& modifyData);
  int lastPoker3GamePageType() const { return lastPoker3GamePageType_; }
  bool waitsForIssue() const { return pendingPay_; }
  // The Poker3 page the add and edit buttons open (presented modally).
  std::shared_ptr<YRKLTPoker3ViewController> presentedPoker3Page() const { return presented_.lock(); }

 protected:
  YRKLTDigitalIssuePtr getRandmSelected() const override;
  std::shared_ptr<YRKLTDigitalTicketBaseViewController> makeSelectionPage() const override { return nullptr; }
  std::string pageTitle() const override { return "快乐扑克3投注"; }
  gfx::AttributedString lineText(const YRKLTDigitalIssueData& line) const override;
  std::optional<std::string> orderBetTypeName() const override;
  std::string orderBetDescription() const override;

 private:
  void presentPoker3(int page, const std::shared_ptr<YRKLTDigitalIssueData>& line);
  void pay();

  int lastPoker3GamePageType_ = 5;
  bool pendingPay_ = false;
  std::weak_ptr<YRKLTPoker3ViewController> presented_;
};

namespace YRKLTPoker3Pages {
// The confirmation page with the Poker3 lines saved under "207"; none without them.
ui::ViewControllerPtr savedIssuePage();
void registerPageClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());
}  // namespace YRKLTPoker3Pages

}  // namespace yrk
