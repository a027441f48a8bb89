/*
 * Fits the common selection page and issue page to two games, 3D and 11-select-5. The overrides
 * hand the current play, kept in the buyType of the page's config, to the game's rule functions;
 * choosing a play replaces that config, and later layout, counting and line calls follow it. The
 * 11-select-5 selection page also polls the home data: a timer thread ticks, and the main thread
 * sends the request. The functions at the end create either game's pages by game number and
 * register the classes.
 */
#include "YRKLTWelfareAndFastPages.h"

#include "Foundation/Dispatch.h"
#include "Foundation/Text.h"
#include "ThreadTimer.h"
#include "YRKLTDigitalReplies.h"

namespace yrk {

namespace YRKLTWelfareAndFastPages_detail {

constexpr double kPollSeconds = 10;
// Seconds, compared with timeSpace() after each home reply that the base page has handled.
constexpr double kPollHorizon = 3600;

// What the poll's thread holds: the page, weakly, so that the page is never kept (nor released)
// by that thread.
struct PollTarget : fnd::Object {
  std::weak_ptr<fnd::Object> page;
};

}  // namespace YRKLTWelfareAndFastPages_detail

namespace WFP = YRKLTWelfareAndFastPages_detail;
using YRKLTWelfare3D::kRulesGame;

// ---- 3D ----

void YRKLTWelFareTickets3DViewController::initExtendedData() {
  YRKLTDigitalTicketBaseViewController::initExtendedData();
  setIdentity(YRKLTWelfare3D::kGameId, "福彩3D", 6, 204);
  buyTypeData() = YRKLTWelfare3D::configWith(1);
}

void YRKLTWelFareTickets3DViewController::loadUIData() {
  // Rebuilds the config from its own play number before the base loads the UI, so a play changed
  // since initExtendedData is shown with the config that belongs to it.
  buyTypeData() = YRKLTWelfare3D::configWith(buyTypeDataValue().buyType);
  YRKLTDigitalTicketBaseViewController::loadUIData();
}

// State 0 offers a random pick, of 10 notes for play 2 and 5 for the others; another state turns
// the button into the confirm button. Without a betting view nothing happens.
void YRKLTWelFareTickets3DViewController::setIssueBtnTitle(int state) {
  if (!bettingView()) return;
  const bool groupThree = buyTypeDataValue().buyType == 2;
  bettingView()->setIssueBtnTitle(state != 0 ? "确定" : groupThree ? "机选10注" : "机选5注");
}

std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> YRKLTWelFareTickets3DViewController::makeIssuePage() const {
  return CMViewController::create<YRKLTWelFare3DIssueViewController>();
}

const std::vector<YRKLTDigitaTicketsRowBallObject>& YRKLTWelFareTickets3DViewController::ballInfoArray() const {
  return YRKLTDigitGames::layoutFor(kRulesGame, buyTypeDataValue().buyType);
}

YRKLTBallGames::Count YRKLTWelFareTickets3DViewController::countSelection(const YRKLTSelectionMap& map) const {
  return YRKLTDigitGames::countMoney(kRulesGame, buyTypeDataValue().buyType, map);
}

std::string YRKLTWelFareTickets3DViewController::selectionLine() const {
  // The getter hands out a reference that ballChosen, on the 11-select-5 page, passes on for
  // changing, so this const method reaches it through a non-const page.
  auto& self = const_cast<YRKLTWelFareTickets3DViewController&>(*this);
  const int play = buyTypeDataValue().buyType;
  return YRKLTDigitGames::lineText(kRulesGame, play, self.getSelectResultDataWithBuyType(play));
}

YRKLTSelectionMap YRKLTWelFareTickets3DViewController::lineSelection(const std::string& line) const {
  return YRKLTDigitGames::parseLine(line);
}

YRKLTSelectionMap YRKLTWelFareTickets3DViewController::randomPick() const {
  return YRKLTDigitGames::randomSelection(kRulesGame, buyTypeDataValue().buyType);
}

std::string YRKLTWelFareTickets3DViewController::incompleteHint() const {
  return YRKLTDigitGames::hintOf(buyTypeDataValue());
}

std::vector<std::string> YRKLTWelFareTickets3DViewController::playMenuTitles() const {
  return YRKLTDigitGames::playMenu(kRulesGame);
}

void YRKLTWelFareTickets3DViewController::playMenuChose(int index) {
  // Menu entries 0, 1, 2 are the plays 1, 2, 3; another index keeps the play.
  const int play = index >= 0 && index <= 2 ? index + 1 : buyTypeDataValue().buyType;
  buyTypeData() = YRKLTWelfare3D::configWith(play);
}

const std::vector<YRKLTDigitaTicketsRowBallObject>& YRKLTWelFareTickets3DViewController::missingLayout() const {
  // Play 1 whatever the current play, so the missing table keeps its shape when the play menu
  // changes the betting layout.
  return YRKLTDigitGames::layoutFor(kRulesGame, 1);
}

std::string YRKLTWelFareTickets3DViewController::shownResult(const std::string& result) const {
  // The server writes the digits together; the header sets them apart.
  std::string out;
  for (char c : result) {
    // One character that is not a digit returns the whole text untouched: "356" becomes "3 5 6",
    // while "3 5 6" stops at its first space and comes back as it was. An empty result stays
    // empty.
    if (c < '0' || c > '9') return result;
    out += (out.empty() ? "" : " ") + std::string(1, c);
  }
  return out;
}

void YRKLTWelFare3DIssueViewController::initExtendedData() {
  YRKTLDigitalTicketsIssueBaseVC::initExtendedData();
  setBuyType(1);
}

void YRKLTWelFare3DIssueViewController::loadUIData() {
  YRKTLDigitalTicketsIssueBaseVC::loadUIData();
  // 204 is a service type here. The same number is the game number of 11-select-5 in
  // savedIssuePage below, so the two must not be swapped.
  setServiceType(204);
  setLotterTypeId(YRKLTWelfare3D::kGameId);
}

YRKLTDigitalIssuePtr YRKLTWelFare3DIssueViewController::getRandmSelected() const {
  // A play outside 1 to 3 falls back to play 1, so the random line is made for a play that the
  // menu can choose.
  return YRKLTDigitGames::randomLine(kRulesGame, buyType() >= 1 && buyType() <= 3 ? buyType() : 1);
}

// The counterpart of makeIssuePage on the selection page: each page of a game names the class of
// the other, and the two must stay on the same game.
std::shared_ptr<YRKLTDigitalTicketBaseViewController> YRKLTWelFare3DIssueViewController::makeSelectionPage() const {
  return CMViewController::create<YRKLTWelFareTickets3DViewController>();
}

YRKLTDigitalIssuePtr YRKLTWelFare3DIssueViewController::makeLineOf(const std::string& numbers, uint64_t notes,
                                                                  int buyType) const {
  return YRKLTDigitGames::makeLine(kRulesGame, numbers, notes, buyType);
}

std::optional<std::string> YRKLTWelFare3DIssueViewController::orderBetTypeName() const {
  return YRKLTDigitGames::betTypeName(kRulesGame, issueResultArray());
}

std::string YRKLTWelFare3DIssueViewController::orderBetDescription() const {
  return YRKLTWelfare3D::betDescription(issueResultArray());
}

// ---- 11-select-5 ----

void YRKLTElevnSelectFiveViewController::initExtendedData() {
  YRKLTDigitalTicketBaseViewController::initExtendedData();
  setIdentity(YRKLTElevenSelectFive::kGameId, "11选5", 5, 206);
  buyTypeData() = YRKLTElevenSelectFive::configWith(YRKLTElevenSelectFive::kStartPlay);
}

void YRKLTElevnSelectFiveViewController::loadUIData() {
  buyTypeData() = YRKLTElevenSelectFive::configWith(buyTypeDataValue().buyType);
  YRKLTDigitalTicketBaseViewController::loadUIData();
}

// The poll's thread holds the page weakly, so the page can go while the timer is still ticking;
// ending it here keeps the thread from outliving its use.
YRKLTElevnSelectFiveViewController::~YRKLTElevnSelectFiveViewController() { stopHomeRequestTimer(); }

void YRKLTElevnSelectFiveViewController::viewWillDisappear(bool animated) {
  YRKLTDigitalTicketBaseViewController::viewWillDisappear(animated);
  // The poll stays off after this until requestAllInfo starts it again.
  stopHomeRequestTimer();
}

void YRKLTElevnSelectFiveViewController::receiveLowMemoryWarning() {
  YRKLTDigitalTicketBaseViewController::receiveLowMemoryWarning();
  stopHomeRequestTimer();
  // Low memory ends the countdown as well as the poll.
  stopTimer();
}

void YRKLTElevnSelectFiveViewController::setIssueBtnTitle(int state) {
  if (bettingView()) bettingView()->setIssueBtnTitle(state != 0 ? "确定" : "机选5注");
}

void YRKLTElevnSelectFiveViewController::requestAllInfo() {
  // startRecoverHomeRequestTimer overwrites homeRequestTimer_ without ending the timer it held.
  // Stopping first leaves one poll running however often this is called.
  stopHomeRequestTimer();
  startRecoverHomeRequestTimer();
}

void YRKLTElevnSelectFiveViewController::startRecoverHomeRequestTimer() {
  // The poll's first request leaves at once, from here; the timer's thread sends the later ones
  // (its own first tick could come before the page holds the timer, and be dropped).
  requestHomeInfo();
  auto target = std::make_shared<WFP::PollTarget>();
  // Needs the page to be owned by a shared_ptr already, so the poll cannot be started from a
  // constructor.
  target->page = shared_from_this();
  homeRequestTimer_ = ThreadTimer::detachThreadTimer(
      WFP::kPollSeconds, target,
      ThreadTimer::Action{"requestHomeInfo",
                          [](const fnd::ObjectPtr& t, fnd::Timer& timer) {
                            // The timer's userInfo is the holder that identifies this poll. If its
                            // thread no longer counts as running, the tick ends here and nothing
                            // is queued.
                            auto holder = timer.userInfo().objectAs<fnd::Object>();
                            if (holder && !ThreadTimer::threadRunning(*holder)) return;
                            // The request leaves from the main thread, which alone holds the page.
                            std::weak_ptr<fnd::Object> weak = static_cast<WFP::PollTarget&>(*t).page;
                            fnd::DispatchQueue::mainQueue().async([weak, holder] {
                              // The cast holds because the target's page is set in this method
                              // alone, from a page of this class. A page already gone gives null.
                              auto page = std::static_pointer_cast<YRKLTElevnSelectFiveViewController>(weak.lock());
                              // The poll may have been stopped or replaced between the tick and
                              // this block. stopHomeRequestTimer empties homeRequestTimer_ and a
                              // restart stores another holder, so a late tick of the old poll
                              // matches neither and sends nothing.
                              if (!page || page->homeRequestTimer_ != holder) return;
                              page->requestHomeInfo();
                            });
                          }},
      false);
}

void YRKLTElevnSelectFiveViewController::stopHomeRequestTimer() {
  // Ending comes before the reset, which drops the page's reference to the timer. The reset also
  // makes a second call do nothing and lets blocks already queued on the main thread fail their
  // holder check.
  if (homeRequestTimer_) ThreadTimer::endThreadTimer(*homeRequestTimer_);
  homeRequestTimer_.reset();
}

std::pair<std::string, std::string> YRKLTElevnSelectFiveViewController::lastResultTexts(const fnd::Value& draw) {
  const std::string name = draw["GameName"].stringValue(), result = draw["Result"].stringValue();
  // Keeps the last two characters of the issue name: "26122960" gives "60". A name under three
  // characters, even "60" itself, gives "--".
  const std::string label = name.size() < 3 ? std::string("--") : name.substr(name.size() - 2);
  return {fnd::format("%@期: ", label), result.empty() ? std::string("开奖中") : result};
}

std::pair<std::string, std::string> YRKLTElevnSelectFiveViewController::prevResultTexts() const {
  return lastResultTexts(lastDrawInfo());
}

void YRKLTElevnSelectFiveViewController::doResponseHomeRequest(const YRKLTInterface204SubType1100& reply) {
  if (isAlterShow()) {
    // The deadline alert is up: the issue stays as it is; only the last draw follows the reply.
    if (prevResultView()) {
      const auto [title, shown] = lastResultTexts(reply.drawInfoDic);
      prevResultView()->setPrevResultText(title, shown);
    }
    if (listView()) listView()->reloadData();
    return;
  }
  // The base handles the reply first; the branch below then replaces the time and issue name it
  // leaves behind.
  YRKLTDigitalTicketBaseViewController::doResponseHomeRequest(reply);
  // Strictly greater: 3600 keeps polling, 3601 ends it. Once ended, the poll is not resumed by a
  // later reply, only by a new start.
  if (timeSpace() > WFP::kPollHorizon) {
    // Sales open more than an hour from now: no poll, no countdown, the last drawn issue named.
    stopHomeRequestTimer();
    stopTimer();
    setTimeSpace(0);
    // With no issue drawn yet (none on record), the issue on offer keeps its name.
    if (const std::string drawn = reply.drawInfoDic["GameName"].stringValue(); !drawn.empty()) setIssueName(drawn);
    // Comes last, so the line is refreshed after the time is zeroed and the issue renamed.
    refreshDeadlineLine();
  }
}

void YRKLTElevnSelectFiveViewController::moreFuctionClick() {
  showMoreMenuWithFrame({"历史走势", "玩法介绍"},
                        {moreMenuImage("DigitalBet_historicaltrendN.png"), moreMenuImage("DigitalBet_introducedN.png")});
}

void YRKLTElevnSelectFiveViewController::introMenuClick(YRKLTIntroMenuView&, int64_t index, const std::string&) {
  // The indexes follow the order of the titles in moreFuctionClick, so a change to that list must
  // be made here too.
  if (index == 0) jumpToHistoryTrendWith(YRKLTElevenSelectFive::kGameId, 206);
  else if (index == 1) jumpToPalyDescriptionWith(5);
}

std::shared_ptr<YRKTLDigitalTicketsIssueBaseVC> YRKLTElevnSelectFiveViewController::makeIssuePage() const {
  return CMViewController::create<YRKLTElevnSelectFiveIssueViewController>();
}

const std::vector<YRKLTDigitaTicketsRowBallObject>& YRKLTElevnSelectFiveViewController::ballInfoArray() const {
  return YRKLTElevenSelectFive::layoutFor(buyTypeDataValue().buyType);
}

YRKLTBallGames::Count YRKLTElevnSelectFiveViewController::countSelection(const YRKLTSelectionMap& map) const {
  return YRKLTElevenSelectFive::countMoney(buyTypeDataValue().buyType, map);
}

std::string YRKLTElevnSelectFiveViewController::selectionLine() const {
  auto& self = const_cast<YRKLTElevnSelectFiveViewController&>(*this);
  const int play = buyTypeDataValue().buyType;
  return YRKLTElevenSelectFive::lineText(play, self.getSelectResultDataWithBuyType(play));
}

YRKLTSelectionMap YRKLTElevnSelectFiveViewController::lineSelection(const std::string& line) const {
  return YRKLTElevenSelectFive::parseLine(line);
}

YRKLTSelectionMap YRKLTElevnSelectFiveViewController::randomPick() const {
  return YRKLTElevenSelectFive::randomSelection(buyTypeDataValue().buyType);
}

std::string YRKLTElevnSelectFiveViewController::incompleteHint() const {
  return YRKLTElevenSelectFive::hintOf(buyTypeDataValue());
}

void YRKLTElevnSelectFiveViewController::playMenuChose(int index) {
  // Menu positions are not play numbers in this game, so they go through buyTypeOfMenu; an index
  // it does not know keeps the current play.
  const int play = YRKLTElevenSelectFive::buyTypeOfMenu(index).value_or(buyTypeDataValue().buyType);
  buyTypeData() = YRKLTElevenSelectFive::configWith(play);
}

const std::vector<YRKLTDigitaTicketsRowBallObject>& YRKLTElevnSelectFiveViewController::missingLayout() const {
  // Every missing table is cut in rows of 11; the front-three direct play has the most rows.
  return YRKLTElevenSelectFive::layoutFor(14);
}

void YRKLTElevnSelectFiveViewController::ballChosen(int row, int ball) {
  const int play = buyTypeDataValue().buyType;
  // Must stay a reference: removeRepeat works on the page's own selection, and a copy would leave
  // the repeated ball in it.
  auto& map = getSelectResultDataWithBuyType(play);
  // Yields the row that lost the ball because the newly chosen one repeats it, or nothing when no
  // row was cleared. The last argument is the number of rows in the current play.
  const auto cleared =
      YRKLTElevenSelectFive::removeRepeat(play, map, row, ball, static_cast<int>(ballInfoArray().size()));
  if (!cleared) return;
  // The map is already updated; this brings the cell on screen into line with it, if that row has
  // a cell.
  if (auto cell = ballCell(*cleared)) cell->setRemoveSelected(ball);
}

void YRKLTElevnSelectFiveIssueViewController::initExtendedData() {
  YRKTLDigitalTicketsIssueBaseVC::initExtendedData();
  setBuyType(YRKLTElevenSelectFive::kStartPlay);
}

void YRKLTElevnSelectFiveIssueViewController::loadUIData() {
  YRKTLDigitalTicketsIssueBaseVC::loadUIData();
  setServiceType(206);
  setLotterTypeId(YRKLTElevenSelectFive::kGameId);
  // The joint-purchase place opens the intelligent chase for this game. It stays shown: it is
  // the one way to a chase of 11-select-5 lines (Quick3's list and ranking chase Quick3 only).
  if (auto chase = buttonWithTag(1003)) chase->setTitle("智能追号");
}

YRKLTDigitalIssuePtr YRKLTElevnSelectFiveIssueViewController::getRandmSelected() const {
  return YRKLTElevenSelectFive::randomLine(buyType());
}

std::shared_ptr<YRKLTDigitalTicketBaseViewController> YRKLTElevnSelectFiveIssueViewController::makeSelectionPage()
    const {
  return CMViewController::create<YRKLTElevnSelectFiveViewController>();
}

YRKLTDigitalIssuePtr YRKLTElevnSelectFiveIssueViewController::makeLineOf(const std::string& numbers, uint64_t notes,
                                                                        int buyType) const {
  return YRKLTElevenSelectFive::makeLine(numbers, notes, buyType);
}

std::optional<std::string> YRKLTElevnSelectFiveIssueViewController::orderBetTypeName() const {
  return YRKLTElevenSelectFive::betTypeName(issueResultArray());
}

std::string YRKLTElevnSelectFiveIssueViewController::orderBetDescription() const {
  return YRKLTElevenSelectFive::betDescription(issueResultArray());
}

namespace YRKLTWelfareAndFastPages {

// The arguments are the game number, then the service type: 1 with 204 for 3D, 204 with 206 for
// 11-select-5. Another game gives null, which the caller must expect.
ui::ViewControllerPtr savedIssuePage(int game) {
  using Base = YRKTLDigitalTicketsIssueBaseVC;
  switch (game) {
    case 1: return Base::directCreatIssueController<YRKLTWelFare3DIssueViewController>(1, 204);
    case 204: return Base::directCreatIssueController<YRKLTElevnSelectFiveIssueViewController>(204, 206);
    default: return nullptr;
  }
}

// Takes the same game numbers as savedIssuePage, and also gives null for others. A game added to
// one switch needs its case in the other and its classes in registerPageClasses.
std::shared_ptr<YRKLTDigitalTicketBaseViewController> selectionPage(int game) {
  switch (game) {
    case 1: return CMViewController::create<YRKLTWelFareTickets3DViewController>();
    case 204: return CMViewController::create<YRKLTElevnSelectFiveViewController>();
    default: return nullptr;
  }
}

// Each class is registered together with its common base page, selection or issue, so the pairing
// here must match the class's real base.
void registerPageClasses(fnd::ClassRegistry& registry) {
  registry.add<YRKLTWelFareTickets3DViewController, YRKLTDigitalTicketBaseViewController>();
  registry.add<YRKLTElevnSelectFiveViewController, YRKLTDigitalTicketBaseViewController>();
  registry.add<YRKLTWelFare3DIssueViewController, YRKTLDigitalTicketsIssueBaseVC>();
  registry.add<YRKLTElevnSelectFiveIssueViewController, YRKTLDigitalTicketsIssueBaseVC>();
}

}  // namespace YRKLTWelfareAndFastPages

}  // namespace yrk
