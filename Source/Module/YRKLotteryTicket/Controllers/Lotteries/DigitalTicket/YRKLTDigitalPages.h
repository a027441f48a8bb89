#pragma once
// The number games' pages: selection (YRKLTDigitalTicketBaseViewController and the ball games'
// YRKLTDoubleColorBallViewConTroller, YRKLTSeVenHappyLotteryViewController,
// YRKLTBigHappyBetViewController) and confirmation (YRKTLDigitalTicketsIssueBaseVC and
// YRKLTDoubleColorBallIssueVC, YRKLTSevenHappyBetIssueVC, YRKLTBigHappyBetlIssueVC).
//
// Selection page. Presented modally in a navigation controller of its own. One selection per
// play (normal and banker), counted after every ball; the state (0 nothing, 1 incomplete, 2 a
// note) titles the confirm button and decides what confirming does: 1 alerts with the first row
// out of its limits (or "请至少投一注"), 0 asks the confirmation page for five random lines, 2
// hands one line over. The page under the modal page receives it when it is a confirmation
// page; otherwise a new confirmation page is pushed onto the navigation controller under the
// modal page. A shake or "摇一注" picks a random normal selection; banker play has no random
// pick. Each appearance asks for the current issue (game id x 1000 + 100 on the game's service);
// the reply sets the issue, the pool (banner for games 2 and 4 from 100,000,000 yuan), the last
// result, the missing counts and the countdown: a one-second timer on the main run loop that
// alternates the pool and the deadline on the header of the games with a pool (the others
// refresh their deadline every second), and at the deadline shows
// "%d期投注已经结束，现在投注为%d期" and asks for the next issue once (its button, or 10 s later).
//
// Confirmation page. The lines (newest on top), " 添加自定义号码" and " 添加机选号码", the
// multiple and issue fields with the settings bar above the keyboard (presets, stop-after-win),
// the append check box of big happy, "合买" and "付款". Totals are 64-bit; the order check and
// record are YRKLTDigitalOrderMath and makeDigitalOrder. "付款" hands the order to the lottery
// base page's payment jump (buy type 0), "合买" to its joint purchase (buy type 1), or for
// 11-select-5 ("智能追号") to a new intelligent chase page (YRKTLTIntelligentchaseVC). Back
// ("购彩大厅") pops to the root without lines, else asks "清除号码" / "保存号码" / "取消"; saved lines
// live in YRKLTUserDataSave under the game id and come back (toast "这是您上次保存的号码") through
// directCreatIssueController.
//
// Main thread; replies move to the main queue before they touch the page.

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Timer.h"
#include "UIKit/AlertView.h"
#include "UIKit/SegmentedControl.h"
#include "UIKit/TapGestureRecognizer.h"
#include "CustomSegmentControl.h"
#include "UIKit/TableView.h"
#include "UIKit/TextField.h"
#include "YRKLTBallGameRules.h"
#include "YRKLTDigitalViews.h"
#include "YRKLTIssueLinesReceiver.h"
#include "YRKLTIssueListBaseViewController.h"
#include "YRKLTMenus.h"
#include "YRKLotteryBaseViewController.h"

namespace yrk {

class YRKLTInterface204SubType1100;
struct YRKLTNumericMissItem;
class YRKTLDigitalTicketsIssueBaseVC;

class YRKLTDigitalTicketBaseViewController : public YRKLotteryBaseViewController, public TitlePopMenuViewDelegate {
  FND_CLASS(YRKLTDigitalTicketBaseViewController)

 public:
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // Off screen on a memory warning: the selections, the missing counts, the issue and the
  // countdown go with the view; the next load builds the page again.
  void receiveLowMemoryWarning() override;
  ~YRKLTDigitalTicketBaseViewController() override;

  // ---- identity (the game pages set it) ----
  int digitalTicketsType() const { return digitalTicketsType_; }
  int serviceType() const { return serviceType_; }
  const std::string& gameTitle() const { return gameTitle_; }
  YrkltDigitalBuyTypeData& buyTypeData() { return buyTypeData_; }
  const YrkltDigitalBuyTypeData& buyTypeDataValue() const { return buyTypeData_; }

  // ---- selections ----
  YRKLTSelectionMap& getSelectResultDataWithBuyType(int buyType);
  void setSelectResultWith(int row, int64_t mask, int count);
  void clearSelectResultDataWithBuyType(int buyType);
  void countMoney();
  void setLotteryStr(int64_t notes, int64_t money);
  virtual void setIssueBtnTitle(int state);
  int digitalSelectResult() const { return digitalSelectResult_; }
  uint64_t lotteryTotal() const { return lotteryTotal_; }
  // The rows of the current play.
  virtual const std::vector<YRKLTDigitaTicketsRowBallObject>& ballInfoArray() const;
  void randomAction();
  // The title (with its arrow when the game has plays to choose) opens the play menu under the
  // navigation bar, on the window's touch layer: a touch outside the menu closes it.
  void titleViewClick() override;
  void titleMenuClick(TitlePopMenuView& menu, int32_t index, const std::string& title) override;
  void titleMenuClick(int index);
  std::shared_ptr<NewTitleView> titleV() const { return titleV_; }
  std::shared_ptr<NewTitleView> curTitleView() override { return titleV_; }
  void reloadAllData();
  // A line opened for editing: its play and numbers.
  void creatSelectResultDataWithBuyIssueData(const YRKLTDigitalIssueData& line);
  void lotteryBettingBuy();
  void missViewRandomFiveGetBtnClick();
  void jumpToIssue();
  void setIssueViewConttolData(YRKTLDigitalTicketsIssueBaseVC& page);
  void cancleBtnClick();
  // The bar's "more" (the base page's menu): "参与合买" (the game's hall), "历史走势" and "玩法介绍".
  void introMenuClick(YRKLTIntroMenuView& menu, int64_t index, const std::string& title) override;
  bool canBecomeFirstResponder() const override;
  void motionEnded(int motion, const ui::Event* event) override;

  // ---- issue information ----
  void requestHomeInfo();
  // What the page asks for each time it is about to be shown (and after the deadline alert).
  virtual void requestAllInfo() { requestHomeInfo(); }
  // Issue requests sent so far.
  int homeRequests() const { return homeRequests_; }
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  virtual void doResponseHomeRequest(const YRKLTInterface204SubType1100& reply);
  void getCountDown();
  // Runs on every tick while fewer than 15 seconds are left: a page that polls for the issue
  // stops here, the deadline alert asks for the next one.
  virtual void stopHomeRequestTimer() {}
  double timeSpace() const;
  void setTimeSpace(double seconds);
  const std::string& gameID() const { return gameID_; }
  const std::string& gameName() const { return gameName_; }
  int64_t scrollAward() const { return scrollAward_; }
  std::optional<std::vector<int64_t>> getRowMissArray(int row) const;
  bool countdownRunning() const { return timer_ != nullptr; }
  bool isAlterShow() const { return isAlterShow_; }
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;

  // ---- views (for tests and the tour) ----
  std::shared_ptr<YRKLTDigitalPrevResultView> prevResultView() const { return prevResultView_; }
  std::shared_ptr<YRKLTDigitalLotteryAwardPoolView> awardPoolView() const { return awardPoolView_; }
  std::shared_ptr<YRKLTDigitalMissingView> missView() const { return missView_; }
  std::shared_ptr<YRKLTDigitalLotteryBettingView> bettingView() const { return bettingView_; }
  std::shared_ptr<ui::TableView> listView() const { return listView_; }
  std::shared_ptr<YRKLTDigitalBallCell> ballCell(int row) const;

 protected:
  // The game's confirmation page, new.
  virtual std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> makeIssuePage() const = 0;
  virtual bool hasPlayMenu() const { return true; }
  void setIdentity(int game, const std::string& title, int descriptionType, int service = 205);

  // ---- the game's rules (the ball games' unless a game page says otherwise) ----
  // The play a page starts with and returns to when its play has no picks.
  virtual int startPlay() const;
  virtual YRKLTBallGames::Count countSelection(const YRKLTSelectionMap& map) const;
  // The line text of the current play's selection.
  virtual std::string selectionLine() const;
  virtual YRKLTSelectionMap lineSelection(const std::string& line) const;
  virtual YRKLTSelectionMap randomPick() const;
  // The alert of an incomplete selection.
  virtual std::string incompleteHint() const;
  // Whether the first row carries the play's hint (incompleteHint) above its balls: the digit
  // games' rows do, the ball games' do not.
  virtual bool showsRowHint() const { return false; }
  // The play's name in the title's parentheses ("" shows the plain title).
  virtual std::string playName() const;
  virtual std::vector<std::string> playMenuTitles() const { return {"普通", "胆拖"}; }
  virtual int playMenuIndex() const;
  // The play of menu entry `index` becomes the page's play (its record filled).
  virtual void playMenuChose(int index);
  // The play of the five random lines asked for in state 0.
  virtual int randomLinesPlay() const;
  // The rows the missing counts of the issue reply are cut by.
  virtual const std::vector<YRKLTDigitaTicketsRowBallObject>& missingLayout() const;
  // The missing counts of the issue reply, by item key and row (the map is emptied first).
  virtual void parseMissDataWithArray(const std::vector<std::shared_ptr<YRKLTNumericMissItem>>& items);
  std::map<std::string, std::vector<int64_t>>& missingTitle() { return missingTitleDic_; }
  // The last draw as the header shows it.
  virtual std::string shownResult(const std::string& result) const { return result; }
  // The previous-draw line's title and text.
  virtual std::pair<std::string, std::string> prevResultTexts() const;
  // The draw games of service 205 and seven star carry a pool; the other games show their
  // deadline alone, refreshed every second.
  virtual bool showsAwardPool() const { return serviceType_ == 205 || digitalTicketsType_ == 7; }
  // After a tap chose `ball` of `row` (its bit is set), before the selection is counted.
  virtual void ballChosen(int /*row*/, int /*ball*/) {}
  // The last reply's draw dictionary.
  const fnd::Value& lastDrawInfo() const { return lastDrawInfo_; }
  void setIssueName(const std::string& name) { gameName_ = name; }
  void startTimer();
  void stopTimer();
  void refreshPrevResult();
  void refreshDeadlineLine();
  void updateTitle();
  void setAwardPoolAndTime();
  void buyTypeFunctionCount();

 private:
  class ListSource;
  void layoutHeader(bool banner);
  void onDeadline();
  void deadlineAlertDone();
  void setBonusPoolUI();
  std::string getDeadLineTimeStr() const;

  int digitalTicketsType_ = 0;
  int serviceType_ = 205;
  int gameDescriptionType_ = 0;
  std::string gameTitle_;
  YrkltDigitalBuyTypeData buyTypeData_;
  std::map<std::string, YRKLTSelectionMap> selectResultDic_;
  std::map<std::string, std::vector<int64_t>> missingTitleDic_;  // "<key>/<row>"
  int digitalSelectResult_ = 0;
  uint64_t lotteryTotal_ = 0;
  bool isViewUpdate_ = false;
  bool isAlterShow_ = false;
  std::string gameID_, gameName_;
  int64_t scrollAward_ = 0;
  std::string lastResult_;
  fnd::Value lastDrawInfo_;
  mutable std::mutex lock_;
  double timeSpace_ = 0;
  int64_t operationTime_ = 0;
  std::atomic<int> homeRequests_{0};
  std::shared_ptr<fnd::Timer> timer_;
  std::shared_ptr<ui::AlertView> deadLineAlter_;
  std::shared_ptr<YRKLTDigitalPrevResultView> prevResultView_;
  std::shared_ptr<YRKLTDigitalLotteryAwardPoolView> awardPoolView_;
  std::shared_ptr<YRKLTDigitalMissingView> missView_;
  std::shared_ptr<YRKLTDigitalLotteryBettingView> bettingView_;
  std::shared_ptr<ui::TableView> listView_;
  std::shared_ptr<NewTitleView> titleV_;
  std::shared_ptr<ListSource> source_;
  std::map<std::string, std::shared_ptr<YRKLTDigitalBallCell>> cells_;
};

class YRKLTDoubleColorBallViewConTroller : public YRKLTDigitalTicketBaseViewController {
  FND_CLASS(YRKLTDoubleColorBallViewConTroller)

 public:
  void initExtendedData() override;
  // First shown without picks (a new line), the page starts in the game's normal play, whatever
  // play the confirmation page last took; a line opened for editing keeps its play.
  void viewWillAppear(bool animated) override;

 protected:
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> makeIssuePage() const override;
  void parseMissDataWithArray(const std::vector<std::shared_ptr<YRKLTNumericMissItem>>& items) override;

 private:
  bool appeared_ = false;
};

class YRKLTSeVenHappyLotteryViewController : public YRKLTDoubleColorBallViewConTroller {
  FND_CLASS(YRKLTSeVenHappyLotteryViewController)

 public:
  void initExtendedData() override;

 protected:
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> makeIssuePage() const override;
  bool hasPlayMenu() const override { return false; }
};

class YRKLTBigHappyBetViewController : public YRKLTDoubleColorBallViewConTroller {
  FND_CLASS(YRKLTBigHappyBetViewController)

 public:
  void initExtendedData() override;

 protected:
  std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> makeIssuePage() const override;
};

class YRKTLDigitalTicketsIssueBaseVC : public YRKLTIssueListBaseViewController, public YRKLTIssueLinesReceiver {
  FND_CLASS(YRKTLDigitalTicketsIssueBaseVC)

 public:
  YRKTLDigitalTicketsIssueBaseVC() : YRKLTIssueListBaseViewController(205, 0) {}
  void initExtendedData() override;
  void loadUIData() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  // Off screen on a memory warning: the multiple and issue texts are kept and the views let go;
  // the next view load builds them again with those texts, the settings bar and the game's
  // controls.
  void receiveLowMemoryWarning() override;

  void setBuyType(int t) { buyType_ = t; }
  int buyType() const { return buyType_; }
  void setAwardPool(int64_t pool) { awardPool_ = pool; }
  int selectIndex() const { return selectIndex_; }
  void createInfoPage();

  void creatIssueResultRowWith(const std::string& numbers, int row, uint64_t notes, int buyType);
  void creatFiveRandomSelected(int row, int buyType);
  // Lines drawn elsewhere (their notes, one unless given) for the issue, in place of the lines saved for the game.
  void creatIssueResultArrayWith(int game, int service, const std::vector<YRKLTLuckyNumbers::Line>& lines,
                                 const std::string& gameId, const std::string& gameName) override;
  void requestIssueInformation() override { requestHomeInfo(); }
  void inserIssueDataWithData(const YRKLTDigitalIssuePtr& line, int row);
  void addRandomSelected() override;
  const std::vector<YRKLTDigitalIssuePtr>& issueResultArray() const { return issueResultArray_; }
  size_t lineCount() const override { return issueResultArray_.size(); }
  YRKLTDigitalOrderMath orderMath() const override;
  void onBtnClick(int tag) override;
  // "智能追号" of 11-select-5: the order to the intelligent chase page, pushed.
  void openIntelligentChase();
  // The game's selection page for a new line (" 添加自定义号码", and the answer to an empty list).
  virtual void jumpToSelectPage();
  void openLine(size_t row) override;
  void matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) override;
  void requestHomeInfo();
  void alertButtonClicked(ui::AlertView& alert, int64_t index) override;

  // Opens a page of class T with the lines saved for the game, or answers none.
  template <class T>
  static std::shared_ptr<T> directCreatIssueController(int game, int service) {
    if (!hasSavedLines(game)) return nullptr;
    auto page = CMViewController::create<T>();
    page->openSaved(game, service);
    return page;
  }

  // ---- settings (multiple, issues, stop-after-win) ----
  // While the multiple, issue or stop amount field is edited the page rides up over the keyboard
  // by the bar's height and the keyboard's, so that the foot rows and the bar (laid just under the
  // page's bottom edge) show above the keyboard; a "完成" key at the keyboard's bottom-left and a
  // tap on the page outside its controls close the keyboard.
  bool textFieldShouldBeginEditing(ui::TextField& field) override;
  void textFieldDidBeginEditing(ui::TextField& field) override;
  // The keyboard-shown notice (its user info), watched while the page is shown.
  void showCloseKeyBoard(const fnd::Value& userInfo);
  bool textFieldShouldChangeCharactersInRangeReplacementString(ui::TextField& field, gfx::TextRange range,
                                                               const std::string& replacement) override;
  void textFiledResignFirstResponse();
  void rdlSegmentAction(bool issues, int segment);
  bool addSelectBall() const { return addSelectBall_; }

  // ---- views ----
  std::shared_ptr<ui::View> keyBackView() const { return keyBackView_; }
  std::shared_ptr<CustomSegmentControl> issueSegmentedControl() const { return issueSegments_; }
  std::shared_ptr<CustomSegmentControl> timesSegmentedControl() const { return timesSegments_; }
  std::shared_ptr<ui::Button> doneInKeyboardButton() const { return doneInKeyboardButton_; }
  double keyboardHeight() const { return keyboardHeight_; }

 protected:
  virtual YRKLTDigitalIssuePtr getRandmSelected() const = 0;
  virtual std::shared_ptr<YRKLTDigitalTicketBaseViewController> makeSelectionPage() const = 0;
  virtual std::string pageTitle() const = 0;
  virtual gfx::AttributedString lineText(const YRKLTDigitalIssueData& line) const;
  // A bet line of the game, and the order's bet-type name and description of the lines.
  virtual YRKLTDigitalIssuePtr makeLineOf(const std::string& numbers, uint64_t notes, int buyType) const;
  std::optional<std::string> orderBetTypeName() const override;
  std::string orderBetDescription() const override;
  void openSaved(int game, int service);

  void fillLineCell(YRKLTDigitalTicketsBuyCell& cell, size_t row) const override;
  void eraseLine(size_t row) override;
  void lotterTypeIdChanged() override;
  fnd::Value savedLinesValue() const override;

 private:
  void getkeyboardToolBar();
  void refreshStopRow();
  // The bar's height: 62 for the high-frequency games (presets only), else 111.
  double barHeight() const;
  // Shifts the page's content up by `by` points (0: back to the top).
  void scrollPageBy(double by);
  // The foot area's controls of the game (the append box of big happy).
  void addGameControls();
  void presentSelection(const YRKLTDigitalIssueData* line, int row);

  int buyType_ = 0;
  int selectIndex_ = -1;
  int keyboardType_ = 0;
  bool addSelectBall_ = false;
  int64_t awardPool_ = 0;
  std::vector<YRKLTDigitalIssuePtr> issueResultArray_;
  bool infoCreated_ = false;
  // The game whose stop-after-win start value is set (a rebuilt view sets the game again).
  int stopRuleGame_ = -1;
  // The multiple and issue texts while the views are let go (the settings bar is kept).
  std::string timeTotal_, issueTotal_;
  std::shared_ptr<ui::View> footBackView_, keyBackView_, header_, bottomBar_;
  std::shared_ptr<CustomSegmentControl> issueSegments_, timesSegments_;
  double keyboardHeight_ = 0;
  std::shared_ptr<ui::Button> doneInKeyboardButton_;
  std::shared_ptr<ui::TapGestureRecognizer> tapGesture_;
  std::shared_ptr<ui::GestureRecognizerDelegate> tapRule_;
  std::shared_ptr<fnd::Object> keyboardToken_;
};

class YRKLTDoubleColorBallIssueVC : public YRKTLDigitalTicketsIssueBaseVC {
  FND_CLASS(YRKLTDoubleColorBallIssueVC)

 public:
  void loadUIData() override;

 protected:
  YRKLTDigitalIssuePtr getRandmSelected() const override;
  std::shared_ptr<YRKLTDigitalTicketBaseViewController> makeSelectionPage() const override;
  std::string pageTitle() const override { return "双色球投注"; }
  gfx::AttributedString lineText(const YRKLTDigitalIssueData& line) const override;
};

class YRKLTSevenHappyBetIssueVC : public YRKLTDoubleColorBallIssueVC {
  FND_CLASS(YRKLTSevenHappyBetIssueVC)

 public:
  void loadUIData() override;

 protected:
  YRKLTDigitalIssuePtr getRandmSelected() const override;
  std::shared_ptr<YRKLTDigitalTicketBaseViewController> makeSelectionPage() const override;
  std::string pageTitle() const override { return "七乐彩投注"; }
  gfx::AttributedString lineText(const YRKLTDigitalIssueData& line) const override;
};

class YRKLTBigHappyBetlIssueVC : public YRKLTDoubleColorBallIssueVC {
  FND_CLASS(YRKLTBigHappyBetlIssueVC)

 public:
  void loadUIData() override;

 protected:
  YRKLTDigitalIssuePtr getRandmSelected() const override;
  std::shared_ptr<YRKLTDigitalTicketBaseViewController> makeSelectionPage() const override;
  std::string pageTitle() const override { return "大乐透投注"; }
  gfx::AttributedString lineText(const YRKLTDigitalIssueData& line) const override;
};

namespace YRKLTDigitalGames {
// The lottery pages' red navigation bar on the page's navigation controller.
void styleLotteryBar(ui::ViewController& page);
// Opens game 2 to 7 as the redirect road does: its confirmation page with the saved lines,
// pushed on `nav`, else its selection page presented modally in a navigation controller of its
// own over `nav`'s top page. Answers the page opened (none for another game).
ui::ViewControllerPtr openGame(int game, const std::shared_ptr<ui::NavigationController>& nav);
// The confirmation page of game 2 to 7 with its saved lines (the redirect handler's issue page
// for the game); none without saved lines or for another game.
ui::ViewControllerPtr savedIssuePage(int game);
// The sheet of a confirmation page left with lines ("清除号码", "保存号码", "取消"), over its
// navigation controller.
void presentLeaveLinesSheet(ui::ViewController& page, std::function<void()> clear, std::function<void()> save);
// The class names of a number game's pages (selection page, confirmation page).
std::pair<std::string, std::string> pageNames(int game);
void registerDigitalPageClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());
}  // namespace YRKLTDigitalGames

}  // namespace yrk
