#pragma once
// Quick3 (game 205, service 206): the bet page and the betting list.
//
// YRKLTBetQuick3ViewController "快3": presented modally without a navigation controller of its
// own. Its own 44-point bar (back; the title "快3", which drops the plays down as a menu; the
// rules), the title bar of six play pages (YRKLTQuick3Table),
// the draw history (current issue row with the countdown, then the ten newest draws) and the felt
// table over it, 29 points lower so that the current issue row stays in sight; sliding the table
// down uncovers the draws. Loading (view built, every appearance): the draw list (205118, page
// size "10") and the home poll (the bet-page base's, YRKLTBetPageBaseViewController.h): a
// 10-second thread timer, the first request at once, that asks
// for 205100 only while the game is on sale for the home data held (always before the first
// reply), so a reply off sale ends the requests. Replies reach the table (missing counts) and the
// history view on the main thread. Picking a play page records its statistics operation (4507,
// 4510, 4508, 4509, 4511, 4509). Confirm: the saved lines of "205" are dropped, the current page's
// staked notes go to the betting list (the one under this page, else a new one pushed on the
// project's current navigation controller) with the line being edited, and the page closes.
// "走势分析" opens the draw history page of game 205; "高概率排行" the ranking page (by class name,
// YRKLTHighProbabilityViewController, this page its delegate) over this page, until it asks to go
// (backParentView). The poll ends when the page disappears,
// closes, on a memory warning and when it goes. kObserveQuick3Notification (a deadline passed)
// alerts "%d期投注已经结束，现在投注为%d期" (closed after 10 seconds) and turns the counts to "-".
// Redirect requests: "requestData", "showHighProbabilityView"; jump arguments "selectResultType"
// (the play page) with "noteSum": opens with a random-chip note on that sum.
//
// YRKLTBettingListQuick3ViewController "快3投注": the lines (newest on top: "list text   number",
// the number red, and " %d元"), deleted by a swipe; " 添加自定义号码" (1000: the bet page on the
// last play page), " 添加机选号码" (1001: a random 2-yuan sum line), the multiple and issue fields,
// "中奖停追" (1006, its amount 1000 when turned on), "%d注 %d期 %d倍" and "共%d元", "智能追号"
// (1003: the intelligent chase page by class name, with the order, the notes and the minimum
// gain), "付款" (1004: the order check, then the payment jump with service 206, buy type 0). A
// row tapped reopens its line on the bet page for editing. Back ("购彩大厅") with lines asks
// "清除号码" / "保存号码" / "取消"; saved lines live under "205" and come back through
// savedIssuePage. Orders: YRKLTQuick3Lines' objects, type 205102.
//
// Main thread, apart from the poll's tick (which hands its request to the main thread).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/AlertView.h"
#include "UIKit/TextField.h"
#include "YRKLTMenus.h"
#include "YRKLTQuick3Menus.h"
#include "YRKLTQuick3Views.h"
#include "YRKLTRedirectHandler.h"
#include "YRKLTBetPageBaseViewController.h"
#include "YRKLTHighProbabilityViewController.h"
#include "YRKLTIssueListBaseViewController.h"
#include "YRKPageJumpServices.h"

namespace yrk {

class YRKLTInterface204SubType1100;
class YRKLTBettingListQuick3ViewController;

class YRKLTBetQuick3ViewController : public YRKLTBetPageBaseViewController,
                                     public ScrollMenuBarDelegate,
                                     public YRKLTBetQuick3ViewDelegate,
                                     public YRKLTRedirectTarget,
                                     public YRKJumpArgumentsReceiver,
                                     public YRKLTHighProbabilityViewControllerDelegate,
                                     public TitlePopMenuViewDelegate {
  FND_CLASS(YRKLTBetQuick3ViewController)

 public:
  YRKLTBetQuick3ViewController();
  ~YRKLTBetQuick3ViewController() override;
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;

  int curQuick3GamePageTypeVC() const { return page_; }
  void setCurQuick3GamePageTypeVC(int page) { page_ = page; }
  // Opens on `page` with `note` to edit (the betting list replaces it with what comes back).
  void creatSelectResultData(int page, const std::shared_ptr<YRKLTQuick3Note>& note);
  void requestData();
  void doReq205() { requestHomeData(); }
  // The notes handed to the betting list, by play page (key "kHighFrequencyResultDataStr<page>");
  // a page that handed nothing over has none.
  using StakedNotes = std::map<int, std::shared_ptr<YRKLTQuick3Note>>;
  StakedNotes getSelectResultData(int page) const;
  void clearSelectResultDataWithBuyType(int) {}
  void showHighProbabilityView();
  // The ranking asks to be taken away: its holder leaves the screen and goes.
  void backParentView() override;
  const std::shared_ptr<ui::ViewController>& hpvcNavigationController() const { return hpvcNavigationController_; }
  void back();

  std::shared_ptr<YRKLTBetQuick3View> betQuick3View() const { return panel_; }
  std::shared_ptr<ScrollMenuBar> scrollMenuBar() const { return menuBar_; }
  std::shared_ptr<YRKLTLotteryInformationHistoryView> lotteryInformationHistoryView() const { return history_; }

  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void updateHomeData(const std::shared_ptr<YRKLTInterface204SubType1100>& home);
  void updateHistoryListData(const std::shared_ptr<YRKLTSubInterfaceBase>& list);

  void scrollMenuBar(ScrollMenuBar& bar, int64_t index) override;
  void lotteryBettingBuy(YRKLTBetQuick3View& view) override;
  void betQuick3ViewClickTag(YRKLTBetQuick3View& view, int index) override;
  // The title "快3" with its arrow opens the plays as a drop-down menu in the Quick3 look, the
  // play shown marked; a pick shows that play's page as the title bar does.
  std::shared_ptr<YRKLTQuick3TitleView> titleView() const { return titleView_; }
  void titleViewClick() override;
  std::shared_ptr<NewTitleView> curTitleView() override { return titleView_; }
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  bool performRedirectRequest(const std::string& name) override;
  void applyJumpArguments(const fnd::Value& arguments) override;

  static std::shared_ptr<YRKLTQuick3Note> generateRandomNote(int chipType) { return YRKLTBetQuick3View::generateRandomNote(chipType); }
  static std::shared_ptr<YRKLTQuick3Note> generateRandomNoteTotal(int chipType, int sum) {
    return YRKLTBetQuick3View::generateRandomNoteTotal(chipType, sum);
  }

 protected:
  void clearCountsAtDeadline() override;

 private:
  void loadUINavigationBar();
  void fillList(YRKLTBettingListQuick3ViewController& list);
  static std::string selectResultKey(int page);
  StakedNotes& createSelectResultData(int page);
  void setSelectResultData(int page);

  int page_ = 0;
  std::shared_ptr<YRKLTQuick3Note> modifyNote_;
  std::map<std::string, StakedNotes> selectResultDic_;
  std::shared_ptr<YRKLTSubInterfaceBase> announcementData_;
  std::shared_ptr<ScrollMenuBar> menuBar_;
  std::shared_ptr<YRKLTLotteryInformationHistoryView> history_;
  std::shared_ptr<YRKLTBetQuick3View> panel_;
  std::shared_ptr<ui::ViewController> hpvcNavigationController_;
  std::shared_ptr<YRKLTQuick3TitleView> titleView_;
};

class YRKLTBettingListQuick3ViewController : public YRKLTIssueListBaseViewController {
  FND_CLASS(YRKLTBettingListQuick3ViewController)

 public:
  using Lines = std::vector<std::shared_ptr<YRKLTQuick3Note>>;
  YRKLTBettingListQuick3ViewController() : YRKLTIssueListBaseViewController(206, 205) {}
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;

  int lastQuick3GamePageType() const { return lastPage_; }
  void setLastQuick3GamePageType(int page) { lastPage_ = page; }
  void createInfoPage();
  void creatIssueResultRow(int page, const std::map<int, std::shared_ptr<YRKLTQuick3Note>>& lines,
                           const std::shared_ptr<YRKLTInterface204SubType1100>& home,
                           const std::shared_ptr<YRKLTQuick3Note>& removeModifyData);
  const Lines& issueResultArray() const { return lines_; }
  size_t lineCount() const override { return lines_.size(); }
  void addRandomSelected() override;
  void getNotsAndMoneyMultiple() override;
  YRKLTDigitalOrderMath orderMath() const override;
  int64_t selectCount() const { return totals_.notes; }
  int64_t selectTotalAmount() const { return totals_.amount; }
  // The totals are counted again before the order is filled.
  std::shared_ptr<YRKLTRequestOrderData> getRequestOrderStrWith(const std::string& buyToken) override;
  std::shared_ptr<YRKLTRequestOrderData> getRequestOrderStr(const std::string& buyToken) {
    return getRequestOrderStrWith(buyToken);
  }
  std::string getSendOrderStr() const { return YRKLTQuick3Lines::sendOrderStr(lines_); }
  std::optional<std::string> getIssProjectBetTypeName() const { return YRKLTQuick3Lines::betTypeName(lines_); }
  int64_t getListMinMoney() const { return YRKLTQuick3Lines::minGain(lines_); }
  void onBtnClick(int tag) override;
  void openLine(size_t row) override;
  // The page with the lines saved under "205" (none without them): "这是您上次保存的号码" is
  // shown, and the page asks for the issue on sale itself (there is no bet page to hand it over),
  // so that the lines can be paid once the reply is in.
  static std::shared_ptr<YRKLTBettingListQuick3ViewController> savedPage();
  void requestHomeInfo();
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;

  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;

 protected:
  void fillLineCell(YRKLTDigitalTicketsBuyCell& cell, size_t row) const override;
  double lineRowHeight() const override { return 56; }
  void eraseLine(size_t row) override;
  std::optional<std::string> orderBetTypeName() const override { return getIssProjectBetTypeName(); }
  std::string orderBetDescription() const override { return getSendOrderStr(); }
  fnd::Value savedLinesValue() const override;
  std::string savedLinesKey() const override { return "205"; }
  // Both answers of the leave sheet go back to the buy hall at the root.
  bool leaveGoesToRoot() const override { return true; }

 private:
  void presentBetPage(const std::shared_ptr<YRKLTQuick3Note>& line, int row);

  int lastPage_ = 0;
  bool infoCreated_ = false;
  Lines lines_;
  YRKLTQuick3Lines::Totals totals_;
};

namespace YRKLTQuick3Pages {
void registerPageClasses(fnd::ClassRegistry& registry);
}  // namespace YRKLTQuick3Pages

}  // namespace yrk
