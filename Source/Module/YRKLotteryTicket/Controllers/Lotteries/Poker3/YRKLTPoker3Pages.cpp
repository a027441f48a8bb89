/*
 * Runs the two pages of the game: the modal selection page and the confirmation page that collects
 * its lines. A purchase goes from lotteryBettingBuy through jumpToIssue and
 * setIssueViewConttolData to createIssueResultRow, which turns the selected notes into lines.
 * Opening a line there presents a new selection page that carries the line's own pointer, so the
 * next purchase replaces exactly that line. Both pages need the issue from the home reply first;
 * without it they set a pending flag, ask for it and go on when it comes. Replies touch the pages
 * only on the main queue, through weak references.
 */
#include "YRKLTPoker3Pages.h"

#include <algorithm>

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "Foundation/Thread.h"
#include "Graphics/Font.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/TabBarController.h"
#include "YRKCommonRequestModule.h"
#include "YRKLTAnnouncementReplies.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTGameDescriptionViewController.h"
#include "YRKLTRequestData.h"
#include "YRKLTUIUtil.h"
#include "YRKLTSharedState.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKLTPoker3Pages_detail {

constexpr double kStatusBar = 20;

// The position of a title is its page number: scrollMenuBar takes the bar's index as the page
// without a table in between. The order must therefore match the bet view's pages, e.g. index 7,
// "任选三", is the any-three page.
const std::vector<std::string>& menuTitles() {
  static const std::vector<std::string> titles = {"豹子", "顺子", "同花顺", "对子", "同花", "任选一",
                                                  "任选二", "任选三", "任选四", "任选五", "任选六"};
  return titles;
}

std::string pageKey(int page) { return fnd::format("%@%d", std::string("kHighFrequencyResultDataStr"), page); }

// The navigation controller under a modal page and its top page.
std::shared_ptr<ui::NavigationController> navigationUnder(const ui::ViewController& page) {
  // The presenter can be a navigation controller, a tab bar controller (then the selected tab's
  // controller counts) or a plain page (then the controller it sits in). The project's current one
  // is the last resort, and the result can still be null, so callers test it.
  auto presenting = page.presentingViewController();
  // A page wrapped in its own presented navigation controller takes that controller's presenter,
  // since the wrapper itself goes away with the page.
  if (auto nav = page.navigationController(); nav && nav->presentingViewController()) presenting = nav->presentingViewController();
  auto under = std::dynamic_pointer_cast<ui::NavigationController>(presenting);
  if (auto tabs = std::dynamic_pointer_cast<ui::TabBarController>(presenting))
    under = std::dynamic_pointer_cast<ui::NavigationController>(tabs->selectedViewController());
  if (!under && presenting) under = presenting->navigationController();
  if (!under) under = YRKProjectContext::sharedInstance().currentNavigationViewControler();
  return under;
}

}  // namespace YRKLTPoker3Pages_detail

namespace P3P = YRKLTPoker3Pages_detail;

// ---- the Poker3 page ----

YRKLTPoker3ViewController::YRKLTPoker3ViewController()
    : YRKLTBetPageBaseViewController(
          Game{YRKLTPoker3Util::kServiceType, 207100, kObservePoker3Notification, "requestHomeData"}) {}

// Needs an object already owned by a shared pointer, because of shared_from_this, so it can't run
// from the constructor.
void YRKLTPoker3ViewController::initExtendedData() {
  YRKLTBetPageBaseViewController::initExtendedData();
  setTitle("快乐扑克3");
  curPage_ = 5;
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  // The observer holds the page only weakly, so the registration doesn't keep a closed page alive.
  // The block locks the pointer again on the main queue, as the page may go between the
  // notification and the queued call.
  activeObserver_ = fnd::NotificationCenter::defaultCenter().addObserverForName(
      fnd::UIApplicationDidBecomeActiveNotification, nullptr, [weak](const fnd::Notification&) {
        fnd::DispatchQueue::mainQueue().async([weak] {
          if (auto page = std::static_pointer_cast<YRKLTPoker3ViewController>(weak.lock())) page->didBecomeActive();
        });
      });
}

// The observer is known to the center by its token, not by the page, so it has to be removed here
// by hand. lastView_ is null when the view was never loaded.
YRKLTPoker3ViewController::~YRKLTPoker3ViewController() {
  if (activeObserver_) fnd::NotificationCenter::defaultCenter().removeObserver(activeObserver_);
  if (lastView_) lastView_->stopTimer();
}

void YRKLTPoker3ViewController::loadUIData() {
  YRKLTBetPageBaseViewController::loadUIData();
  auto& root = *view();
  root.setBackgroundColor(gfx::Color::black());
  const double w = root.bounds().width(), h = root.bounds().height();
  // With top = 20, t is 64: the bar covers 20 to 64, the menu 64 to 94, the latest draw 94 to 124,
  // and the rest starts at 124.
  const double top = P3P::kStatusBar, t = top + 44;
  // The page's own bar.
  auto bar = YRKLTUIUtil::createImageView({0, top, w, 44}, YRKLTPoker3Pictures::imageNamed("poker3NavigationBG.png"));
  bar->setBackgroundColor(gfx::Color::black());
  bar->setUserInteractionEnabled(true);
  auto title = YRKLTUIUtil::createLabelWithFrame({(w - 100) / 2, 7, 100, 30}, "快乐扑克3", gfx::Color::fromRGB(125, 136, 142),
                                                 gfx::Font::systemFont(20));
  title->setTextAlignment(gfx::TextAlignment::Center);
  title->setBackgroundColor(gfx::Color::clear());
  bar->addSubview(title);
  for (int tag : {1000, 1001}) {
    YRKLTUIUtil::ButtonLook look;
    look.tag = tag;
    look.bgImage = YRKLTPoker3Pictures::imageNamed(tag == 1000 ? "poker3Back.png" : "poker3GameDes.png");
    bar->addSubview(YRKLTUIUtil::createButton({tag == 1000 ? 0.0 : w - 45, 4.5, 45, 35},
                                              [this, tag](ui::Control&, const ui::Event*) { barButtonAction(tag); }, look));
  }
  auto statusBack = std::make_shared<ui::View>(gfx::Rect{0, 0, w, top});
  statusBack->setBackgroundColor(gfx::Color::black());
  root.addSubview(statusBack);
  root.addSubview(bar);
  menu_ = ScrollMenuBar::create({0, t, w, 30}, P3P::menuTitles(), 2);
  menu_->setBarDelegate(std::dynamic_pointer_cast<ScrollMenuBarDelegate>(shared_from_this()));
  // curPage_ may have been chosen before the view existed, so the menu here and the bet view below
  // both start from it rather than from page 5.
  menu_->setButtonSelectIndexMoveToIndexVisibleCount(curPage_, 2, 4);
  root.addSubview(menu_);
  root.addSubview(YRKLTUIUtil::createImageView({0, t + 30, w, h - t - 30}, YRKLTPoker3Pictures::imageNamed("poker3HistoryMainBG.png")));
  lastView_ = std::make_shared<YRKLTLastPoker3ResultView>(gfx::Rect{0, t + 30, w, 30});
  root.addSubview(lastView_);
  // Has the same frame as the bet view and must be added before it: the bet view lies on top and
  // uncovers the recent draws when it slides down.
  recentView_ = std::make_shared<YRKLTRecentPoker3ResultView>(gfx::Rect{0, t + 60, w, h - t - 60});
  root.addSubview(recentView_);
  betView_ = YRKLTPoker3BetView::make({0, t + 60, w, h - t - 60}, curPage_);
  betView_->setP3delegate(std::dynamic_pointer_cast<YRKLTPoker3BetViewDelegate>(shared_from_this()));
  root.addSubview(betView_);
  // What came before the views existed was only stored, since the setters skip null views. It is
  // handed over here: the line being changed, the home reply and the recent draws.
  if (modifyNote_) betView_->modifyNode(modifyNote_.get());
  if (auto home = homeData()) {
    lastView_->updateData(home);
    betView_->updateData(home);
  }
  if (!announcementData_.empty()) recentView_->updateData(announcementData_);
}

void YRKLTPoker3ViewController::viewWillAppear(bool animated) {
  YRKLTBetPageBaseViewController::viewWillAppear(animated);
  requestData();
}

void YRKLTPoker3ViewController::receiveLowMemoryWarning() {
  YRKLTBetPageBaseViewController::receiveLowMemoryWarning();
  if (lastView_) lastView_->stopTimer();
}

// Before the view loads this only stores the page and the line; loadUIData builds the bet view
// from them. The line is kept as the same shared pointer, because createIssueResultRow later finds
// it by identity.
void YRKLTPoker3ViewController::creatSelectResultData(int page, const std::shared_ptr<YRKLTDigitalIssueData>& line) {
  curPage_ = page;
  modifyNote_ = line;
  if (betView_) betView_->switchPoker3GamePage(page);
}

void YRKLTPoker3ViewController::requestData() {
  startTimer();
  doRequestHistoryResult("10");
}

void YRKLTPoker3ViewController::didBecomeActive() {
  // A page closed or covered keeps still; it loads again when it is shown.
  if (!isViewLoaded() || !view()->window() || presentedViewController()) return;
  requestData();
}

void YRKLTPoker3ViewController::doRequestHistoryResult(const std::string& pageSize) {
  doReqLotteryNormalData(YRKLTRequestData::commonHeader(YRKLTPoker3Util::kServiceType),
                         fnd::Value::dictionary({{"type", int64_t{207118}}, {"pageNumber", "1"}, {"pageSize", pageSize}}));
}

// Doesn't touch the page directly: the reply, or the list drawn from it, is captured by value and
// applied on the main queue, and dropped if the page is gone by then.
void YRKLTPoker3ViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  if (auto home = std::dynamic_pointer_cast<YRKLTInterface206SubType207100>(reply)) {
    fnd::DispatchQueue::mainQueue().async([weak, home] {
      if (auto page = std::static_pointer_cast<YRKLTPoker3ViewController>(weak.lock())) page->updateHomeData(home);
    });
    return;
  }
  auto list = std::dynamic_pointer_cast<YRKLTInterface204SubType1118>(reply);
  // The type alone doesn't decide: a list reply counts only with service 206 and operation 118.
  if (!list || reply->service() != 206 || reply->optType() != 118) return;
  // Entries of another type are left out. A reply without a list gives an empty vector, which
  // updateHistoryListData ignores.
  std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>> draws;
  if (list->announcementList)
    for (const auto& o : *list->announcementList)
      if (auto item = std::dynamic_pointer_cast<YRKLTNumericAnnouncementItem>(o)) draws.push_back(item);
  fnd::DispatchQueue::mainQueue().async([weak, draws] {
    if (auto page = std::static_pointer_cast<YRKLTPoker3ViewController>(weak.lock())) page->updateHistoryListData(draws);
  });
}

void YRKLTPoker3ViewController::updateHomeData(const std::shared_ptr<YRKLTInterface204SubType1100>& reply) {
  // Must come before the pending purchase below, since lotteryBettingBuy reads the issue from
  // homeData().
  setHomeData(reply);
  if (lastView_) lastView_->updateData(reply);
  if (betView_) betView_->updateData(reply);
  if (pendingBuy_) {
    // Cleared before the call, because lotteryBettingBuy may set it again: a reply with no model
    // or an empty game name makes it ask once more and keep waiting.
    pendingBuy_ = false;
    if (betView_) lotteryBettingBuy(*betView_);
  }
}

void YRKLTPoker3ViewController::updateHistoryListData(const std::vector<std::shared_ptr<YRKLTNumericAnnouncementItem>>& list) {
  // An empty list keeps the draws already shown instead of blanking them.
  if (list.empty()) return;
  announcementData_ = list;
  if (recentView_) recentView_->updateData(list);
}

// Only the bet view gets the null reply; homeData() isn't changed here, so the page still has its
// issue data.
void YRKLTPoker3ViewController::clearCountsAtDeadline() {
  if (betView_) betView_->updateData(nullptr);
}

void YRKLTPoker3ViewController::alertButtonClicked(ui::AlertView&, int64_t) {}

void YRKLTPoker3ViewController::barButtonAction(int tag) {
  if (tag == 1000) dismissPage();
  else if (tag == 1001) jumpToPalyDescriptionWith(YRKLTGameDescriptionViewController::kPoker3Rules);
}

void YRKLTPoker3ViewController::dismissPage() {
  // A confirmation still waiting for the issue goes with the page: the player has left.
  pendingBuy_ = false;
  // Stopped at dismissal and not left to the destructor, which runs only when the last owner lets
  // go of the page.
  stopTimer();
  if (lastView_) lastView_->stopTimer();
  dismissViewController(true);
}

void YRKLTPoker3ViewController::scrollMenuBar(ScrollMenuBar&, int64_t index) {
  if (index < 0 || index > 10) return;
  // Has to move together with the bet view's page: the purchase reads the selection of curPage_.
  curPage_ = static_cast<int>(index);
  if (betView_) betView_->switchPoker3GamePage(curPage_);
}

void YRKLTPoker3ViewController::betPoker3View(YRKLTPoker3BetView&, int tag) {
  if (tag == 3) jumpToHistoryTrendWith(YRKLTPoker3Util::kGameId, YRKLTPoker3Util::kServiceType);
}

// Makes an empty entry only where the page has none; an existing selection stays. It must run
// before setSelectResultData, which returns null for a page without an entry.
void YRKLTPoker3ViewController::createSelectResultData(int page) { selectResultDic_.try_emplace(P3P::pageKey(page)); }

const YRKLTPoker3ViewController::Selection* YRKLTPoker3ViewController::setSelectResultData(int page) {
  auto it = selectResultDic_.find(P3P::pageKey(page));
  if (it == selectResultDic_.end()) return nullptr;
  // Emptied first, so that without a bet view the caller gets an empty selection and not the one
  // of an earlier purchase. The returned pointer leads to the stored entry itself, which the next
  // call for this page refills.
  it->second.clear();
  if (betView_) it->second = betView_->getPoker3BetData(page);
  return &it->second;
}

const YRKLTPoker3ViewController::Selection* YRKLTPoker3ViewController::getSelectResultData(int page) const {
  auto it = selectResultDic_.find(P3P::pageKey(page));
  return it == selectResultDic_.end() ? nullptr : &it->second;
}

void YRKLTPoker3ViewController::lotteryBettingBuy(YRKLTPoker3BetView&) {
  // The lines go out with the issue on sale: before the first home reply, the confirmation waits
  // for it (the poll has asked already).
  auto home = homeData();
  if (!home || !home->model || home->model->gameName.empty()) {
    // Further taps while the purchase waits change nothing, so one wait sends one request.
    if (!pendingBuy_) {
      pendingBuy_ = true;
      sendHomeRequest();
    }
    return;
  }
  auto& store = YRKLTUserDataSave::sharingUserDataSave();
  store.removeAttribute(std::to_string(YRKLTPoker3Util::kGameId));
  store.saveConfigerData();
  jumpToIssue();
}

void YRKLTPoker3ViewController::jumpToIssue() {
  // Looked up before dismissPage, as the way to the controller below leads through the
  // presentation that the dismissal ends.
  auto underNav = P3P::navigationUnder(*this);
  // When a confirmation page is already on top, the new lines join those it holds; otherwise a
  // fresh page is made.
  auto issue = std::dynamic_pointer_cast<YRKLTPoker3IssueViewController>(underNav ? underNav->topViewController() : nullptr);
  const bool existing = issue != nullptr;
  if (!issue) issue = CMViewController::create<YRKLTPoker3IssueViewController>();
  setIssueViewConttolData(*issue);
  dismissPage();
  // An existing page reappears by the dismissal alone; pushing it again would put it on the stack
  // twice.
  if (!existing && underNav) underNav->pushViewController(issue, true);
}

void YRKLTPoker3ViewController::setIssueViewConttolData(YRKLTPoker3IssueViewController& page) {
  createSelectResultData(curPage_);
  const Selection* items = setSelectResultData(curPage_);
  if (auto home = homeData(); home && home->model) {
    page.setGameId(home->model->gameId);
    page.setGameName(home->model->gameName);
  }
  page.setServiceType(YRKLTPoker3Util::kServiceType);
  page.setLotterTypeId(YRKLTPoker3Util::kGameId);
  page.createInfoPage();
  // Without a selection an empty one is passed. The line being changed goes along even then, and
  // is removed with nothing put in its place.
  page.createIssueResultRow(curPage_, items ? *items : Selection{}, modifyNote_);
  if (auto joint = page.buttonWithTag(1003)) joint->setHidden(true);
}

// ---- the confirmation page ----

void YRKLTPoker3IssueViewController::initExtendedData() {
  YRKTLDigitalTicketsIssueBaseVC::initExtendedData();
  // The page jumpToSelectPage opens, the same any-one page the selection page starts with.
  lastPoker3GamePageType_ = 5;
}

void YRKLTPoker3IssueViewController::loadUIData() {
  YRKTLDigitalTicketsIssueBaseVC::loadUIData();
  setTitle("快乐扑克3投注");
  setLotterTypeId(YRKLTPoker3Util::kGameId);
  setServiceType(YRKLTPoker3Util::kServiceType);
  if (auto joint = buttonWithTag(1003)) joint->setHidden(true);
}

void YRKLTPoker3IssueViewController::viewWillAppear(bool animated) {
  YRKTLDigitalTicketsIssueBaseVC::viewWillAppear(animated);
  if (auto table = issueTicketTableView()) table->reloadData();
}

// The page number isn't used: the play codes in the notes decide. First the line being changed is
// taken out, then up to two lines are added, one of the single items and one of the all item.
void YRKLTPoker3IssueViewController::createIssueResultRow(int, const YRKLTPoker3ViewController::Selection& dataDic,
                                                          const std::shared_ptr<YRKLTDigitalIssueData>& modifyData) {
  if (modifyData) {
    const auto& lines = issueResultArray();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i] == modifyData) {
        deleteLine(i);
        break;
      }
  }
  // A line has a single buyType, so a selection of ranks plus the all item has to be split in two.
  // Each group keeps the last code it met, which is enough because a page gives all its single
  // items the same code.
  std::vector<std::string> singles, alls;
  int singleCode = 0, allCode = 0;
  for (const auto& [tag, node] : dataDic) {
    if (!node) continue;
    const int code = node->thePoker3GameType;
    if (code < YRKLTPoker3Util::kFirstCode || code > YRKLTPoker3Util::kLastCode) continue;
    const bool all = YRKLTPoker3Util::isAllCode(code);
    (all ? alls : singles).push_back(node->betNumber.value_or(""));
    (all ? allCode : singleCode) = code;
  }
  auto add = [this](const std::vector<std::string>& numbers, int code) {
    if (numbers.empty()) return;
    std::string text;
    for (size_t i = 0; i < numbers.size(); ++i) text += (i ? " " : "") + numbers[i];
    // Codes 1011 to 1015 are any-two to any-six, and code - 1005 is their page. For 1012 that is
    // page 7, any-three, where five ranks make C(5, 3) = 10 notes. Other codes count one note per
    // number. The most is C(13, 6) = 1716, so the cast to int loses nothing.
    const uint64_t notes = code >= 1011 && code <= 1015
                               ? YRKLTPoker3Util::getCountForSelect(code - 1005, static_cast<int>(numbers.size()))
                               : numbers.size();
    auto line = std::make_shared<YRKLTDigitalIssueData>();
    line->selectedNumStr = text;
    line->buyType = code;
    line->selectCount = static_cast<int>(notes);
    line->priceResultStr = YRKLTPoker3Util::priceText(code, notes);
    inserIssueDataWithData(line, -1);
  };
  add(singles, singleCode);
  add(alls, allCode);
  if (auto table = issueTicketTableView()) {
    table->reloadData();
    // Row 0 exists only when there is a line; a change that ends with an empty selection can leave
    // none.
    if (!issueResultArray().empty()) table->scrollToRowAtIndexPath({0, 0}, ui::TableViewScrollPosition::Top, false);
  }
  getNotsAndMoneyMultiple();
}

// Works on a copy: the commas become blanks only for display, "a,b" showing as "a b", while the
// stored line keeps its commas.
gfx::AttributedString YRKLTPoker3IssueViewController::lineText(const YRKLTDigitalIssueData& line) const {
  YRKLTDigitalIssueData shown = line;
  std::replace(shown.selectedNumStr.begin(), shown.selectedNumStr.end(), ',', ' ');
  return YRKTLDigitalTicketsIssueBaseVC::lineText(shown);
}

YRKLTDigitalIssuePtr YRKLTPoker3IssueViewController::getRandmSelected() const {
  // Follows the play of the first line, with 1010 for an empty list. addRandomSelected returns
  // early on an empty list, so it doesn't reach that fallback.
  const auto& lines = issueResultArray();
  return YRKLTPoker3Util::generatePoker3IssueData(lines.empty() ? 1010 : lines.front()->buyType, 1);
}

void YRKLTPoker3IssueViewController::addRandomSelected() {
  if (issueResultArray().empty()) return;
  inserIssueDataWithData(getRandmSelected(), -1);
  if (auto table = issueTicketTableView()) table->scrollToRowAtIndexPath({0, 0}, ui::TableViewScrollPosition::Top, false);
  getNotsAndMoneyMultiple();
}

std::optional<std::string> YRKLTPoker3IssueViewController::orderBetTypeName() const {
  // A missing name becomes an empty string, so the result always holds a value.
  return YRKLTPoker3Util::betTypeName(issueResultArray()).value_or("");
}

std::string YRKLTPoker3IssueViewController::orderBetDescription() const {
  return YRKLTPoker3Util::betDescription(issueResultArray());
}

// With a line the selection page will replace it; with null it gets only the page number, and its
// purchase adds new lines.
void YRKLTPoker3IssueViewController::presentPoker3(int page, const std::shared_ptr<YRKLTDigitalIssueData>& line) {
  auto poker3 = CMViewController::create<YRKLTPoker3ViewController>();
  if (line) poker3->creatSelectResultData(page, line);
  else poker3->setCurPoker3GamePageTypeVC(page);
  presented_ = poker3;
  // Presented from the navigation controller where there is one, so that navigationUnder can find
  // its way back to this page and add to it instead of making another.
  auto host = navigationController() ? std::static_pointer_cast<ui::ViewController>(navigationController())
                                     : std::static_pointer_cast<ui::ViewController>(shared_from_this());
  host->presentViewController(poker3, true);
}

void YRKLTPoker3IssueViewController::jumpToSelectPage() { presentPoker3(lastPoker3GamePageType_, nullptr); }

void YRKLTPoker3IssueViewController::openLine(size_t row) {
  const auto& lines = issueResultArray();
  if (row >= lines.size()) return;
  // Copies the shared pointer out of the array, so the selection page holds the very object that
  // createIssueResultRow compares with.
  const auto line = lines[row];
  presentPoker3(YRKLTPoker3Util::convertPoker3BuyTypeToPageType(line->buyType), line);
}

void YRKLTPoker3IssueViewController::onBtnClick(int tag) {
  switch (tag) {
    case 1000: jumpToSelectPage(); break;
    case 1001: addRandomSelected(); break;
    case 1002: jumpToPalyDescriptionWith(YRKLTGameDescriptionViewController::kJointPurchaseAgreement); break;
    case 1004:
      textFiledResignFirstResponse();
      // The name is empty until an issue has been taken. An empty list doesn't wait for one: it
      // goes straight to pay(), where isLegalBuyData decides.
      if (gameName().empty() && !issueResultArray().empty()) {
        // The issue on sale is asked for; the payment goes on when it has come.
        pendingPay_ = true;
        requestHomeInfo();
        return;
      }
      pay();
      break;
    default: break;
  }
}

void YRKLTPoker3IssueViewController::pay() {
  // Checked here and not at the button, so a payment resumed after the home reply passes the same
  // test on the lines as they are then.
  if (!isLegalBuyData()) return;
  auto self = std::static_pointer_cast<ui::ViewController>(shared_from_this());
  jumpToNextPayController(getRequestOrderStrWith(""), serviceType(), 0, self);
  YRKCommonRequestModule::sharedInstance().addOperationItem(4607);
}

void YRKLTPoker3IssueViewController::matchingSubInterResponseData(const std::shared_ptr<YRKLTSubInterfaceBase>& reply) {
  YRKTLDigitalTicketsIssueBaseVC::matchingSubInterResponseData(reply);
  if (!std::dynamic_pointer_cast<YRKLTInterface206SubType207100>(reply)) return;
  std::weak_ptr<fnd::Object> weak = shared_from_this();
  // After the base has taken the issue (its update is queued before this one).
  fnd::DispatchQueue::mainQueue().async([weak] {
    auto page = std::static_pointer_cast<YRKLTPoker3IssueViewController>(weak.lock());
    // Home replies also come when no payment waits. If the name is still empty the flag stays set,
    // and a later reply carries the payment on.
    if (!page || !page->pendingPay_ || page->gameName().empty()) return;
    // Cleared before paying, so the next home reply doesn't start the payment a second time.
    page->pendingPay_ = false;
    page->pay();
  });
}

namespace YRKLTPoker3Pages {

// Binds the base's factory to this page class, with the same game id and service type that
// loadUIData sets on the page.
ui::ViewControllerPtr savedIssuePage() {
  return YRKTLDigitalTicketsIssueBaseVC::directCreatIssueController<YRKLTPoker3IssueViewController>(
      YRKLTPoker3Util::kGameId, YRKLTPoker3Util::kServiceType);
}

void registerPageClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKLTPoker3ViewController, YRKLotteryBaseViewController>();
  registry.add<YRKLTPoker3IssueViewController, YRKTLDigitalTicketsIssueBaseVC>();
}

}  // namespace YRKLTPoker3Pages

}  // namespace yrk
