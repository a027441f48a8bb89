// The single-game fixed pages against the loopback lottery server: the list it asks for and
// shows, rows opening to their analysis (each reply to its own match's row, none to a closed
// row or to a row reused by another match), the detail page's panels in their fixed order, its
// digits-only fields, and a fixed bet paid into the server's book and settled on its results.
#include <gtest/gtest.h>

#include <algorithm>

#include "DigitalPagesTestSupport.h"
#include "Foundation/Json.h"
#include "Foundation/Text.h"
#include "LotteryServerAccount.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTDGGDViewController.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotteryOptimizeViewController.h"
#include "YRKLTSportsLotteryTransferViewController.h"

namespace yrk {
namespace YRKLTSingleGamePages_test {

using test::waitUntil;
// 2026-12-30 08:00 UTC: the eight matches of today and tomorrow on sale, six offered alone.
constexpr int64_t kMorning = 1798617600;
constexpr int16_t kLottery = 3004;
constexpr const char* kUser = "9";

// Runs the pages in a real window against the loopback server, with a recorder in place of the
// payment pages. Tests move the server's time through serverNow, press controls or call page
// methods, and then compare what the page shows with what the server logged or computed.
class SingleGamePagesTest : public test::LotteryPeerTest {
 protected:
  // The clock is read at each call, so storing into serverNow moves the server's time. serverNow
  // is constructed after the base class, so the base constructor must not call the clock.
  SingleGamePagesTest() : LotteryPeerTest(quillon::peers::LotteryServer::Options{[this] { return serverNow.load(); }}) {}
  void SetUp() override {
    LotteryPeerTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it has to be checked
    // before going on.
    if (HasFatalFailure()) return;
    YRKLTSingleGamePages::install(fnd::ClassRegistry::shared());
    YRKLotteryBaseViewController::setPayPages(pay);
    window->makeKeyAndVisible();
  }
  // The pay pages and the page maker are static and would carry over into the next test, so they
  // are reset here. The window lets go of its pages before the base class tears down.
  void TearDown() override {
    ui::setRootViewController(*window, nullptr);
    YRKLotteryBaseViewController::setPayPages(nullptr);
    YRKLTSportsLotteryBaseViewController::setSingleGamePageMaker(nullptr);
    LotteryPeerTest::TearDown();
  }
  // Called inside the wait conditions too, so that the driver moves on while they poll.
  void settle() { driver.advance(1); }
  // Becoming the window's root makes the list appear and send its request. The wait uses EXPECT
  // because ASSERT cannot be used in a function that returns a value; after a time-out the caller
  // therefore gets an empty list.
  std::shared_ptr<YRKLTDGGDViewController> openList() {
    list = CMViewController::create<YRKLTDGGDViewController>();
    nav = std::make_shared<ui::NavigationController>(list);
    ui::setRootViewController(*window, nav);
    settle();
    EXPECT_TRUE(waitUntil([&] {
      settle();
      return !list->matchs().empty();
    }));
    settle();
    return list;
  }
  // Returns only the data part of each logged request, in logged order, so tests can check both
  // the count and the sequence.
  std::vector<fnd::Value> requestsOfType(int64_t type) const {
    std::vector<fnd::Value> out;
    for (const auto& item : json.requestItems(kLottery))
      if (item["data"]["type"].intValue() == type) out.push_back(item["data"]);
    return out;
  }
  // A failed ASSERT here leaves only this helper, and the calling test carries on.
  void tapLeft(int64_t row) {
    auto cell = list->cellAt(row);
    ASSERT_TRUE(cell);
    cell->leftPressed();
    settle();
  }

  std::atomic<int64_t> serverNow{kMorning};
  std::shared_ptr<test::RecordingPayPages> pay = std::make_shared<test::RecordingPayPages>();
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<YRKLTDGGDViewController> list;
};

TEST_F(SingleGamePagesTest, ListsTheMatchesOfferedAloneWithTheirNumbersAndTimes) {
  openList();
  // Checked before anything else is done: opening the page must cost exactly one request.
  ASSERT_EQ(requestsOfType(1127100).size(), 1u);
  ASSERT_EQ(list->matchs().size(), 6u);
  auto cell = list->cellAt(0);
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->matchesLayer()->string(), list->matchs()[0]->orderNumberName);
  EXPECT_EQ(cell->closeTimeLayer()->string(), "10:50截止") << "the first match starts 11:00 and closes ten minutes before";
  EXPECT_EQ(cell->homeName()->text(), list->matchs()[0]->homeTeamName);
  EXPECT_EQ(cell->frame().height(), YRKLTDGGDTableCellView::kHeight);
  // The fixed list offers the football list's matches at the odds the server settles with.
  for (const auto& m : list->matchs()) {
    const auto fixture = lottery.sportsFixture(m->gameMatchId, kMorning);
    ASSERT_TRUE(fixture) << m->gameMatchId;
    // The page's odds are texts and the fixture's are numbers, so they are converted before
    // comparing. Equal values here are what let the betting tests predict prizes from the fixture.
    for (size_t i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(std::stod(m->game128[i].str()), fixture->odds.at(128)[i]);
    EXPECT_GT(m->dgVisibleGames.count(), 0u);
  }
  // The first place offers the handicap play alone: blue ratios; the second (no 121) orange.
  tapLeft(0);
  tapLeft(1);
  EXPECT_EQ(list->cellAt(0)->ratioBackground(), YRKLTDGGDTableCellView::kHandicapRatioColor);
  EXPECT_EQ(list->cellAt(1)->ratioBackground(), YRKLTDGGDTableCellView::kPlainRatioColor);
  // Each appearance asks again.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  // Lets the push finish first, so that the pop counts as a new appearance of the list.
  settle();
  nav->popViewController(false);
  EXPECT_TRUE(waitUntil([&] {
    settle();
    return requestsOfType(1127100).size() == 2;
  }));
}

TEST_F(SingleGamePagesTest, AnalysisRepliesReachTheirOwnMatchsOpenRowOnly) {
  openList();
  const auto& m = list->matchs();
  tapLeft(0);
  tapLeft(2);
  // Both replies are awaited together, so the checks below hold whichever arrives first.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return list->cellAt(0)->analysisData() && list->cellAt(2)->analysisData();
  }));
  const auto asked = requestsOfType(127101);
  // The requests are expected in the order of the taps, row 0 and then row 2, each naming its own
  // match.
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0]["dMatchId"].stringValue(), m[0]->matchId);
  EXPECT_EQ(asked[1]["dMatchId"].stringValue(), m[2]->matchId);
  EXPECT_EQ(list->expandedIdxs(), (std::vector<int64_t>{0, 2}));
  EXPECT_EQ(list->cellAt(2)->frame().height(), YRKLTDGGDTableCellView::kExpandedHeight);
  // The ratio row reads the match's own shares; the other rows the server's lines as sent.
  const auto values = list->cellAt(0)->valueTexts();
  ASSERT_EQ(values.size(), 12u);
  // Index 0 opens the ratio row, with two decimals: a share of 52.5 reads 52.50%. Index 3 is the
  // first text after that row's three and so comes from the server's lines.
  EXPECT_EQ(values[0], fnd::format("%.2f%%", m[0]->game121Rate[0].doubleValue()));
  EXPECT_NE(values[3], "");
  // Compares pointers: each row must hold its own reply object, not share one.
  EXPECT_NE(list->cellAt(0)->analysisData(), list->cellAt(2)->analysisData());

  // Closed while its analysis is on the way: the reply is dropped.
  auto fifth = list->cellAt(4);
  ASSERT_TRUE(fifth);
  // Both presses happen with no settle between them, so the row is closed again before its reply
  // can be shown.
  fifth->leftPressed();
  fifth->leftPressed();
  // Waiting for the third request proves that the row did ask; without it the test would also pass
  // if nothing had been sent.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return requestsOfType(127101).size() == 3;
  }));
  // A dropped reply leaves nothing to wait for, so a few extra turns give it time to arrive before
  // the row is checked.
  for (int i = 0; i < 3; ++i) settle();
  EXPECT_FALSE(list->cellAt(4)->analysisData());
  EXPECT_EQ(list->cellAt(4)->valueTexts()[0], "") << "a closed row shows no figures";
}

TEST_F(SingleGamePagesTest, ARowShowingAnotherMatchDropsTheOldAnalysis) {
  openList();
  tapLeft(0);
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return list->cellAt(0)->analysisData() != nullptr;
  }));
  auto cell = list->cellAt(0);
  // The same match again (a new list of the same day) keeps it; another match drops it.
  auto same = std::make_shared<YRKLTMMatchItem>();
  same->matchId = list->matchs()[0]->matchId;
  same->homeTeamName = list->matchs()[0]->homeTeamName;
  cell->setModel(same);
  EXPECT_TRUE(cell->analysisData());
  cell->setModel(list->matchs()[1]);
  EXPECT_FALSE(cell->analysisData());
  // Dropping the data must also blank the texts, or the old match's figures would stand under the
  // new one.
  EXPECT_EQ(cell->valueTexts()[3], "");
}

TEST_F(SingleGamePagesTest, TheDetailPageStacksThePanelsInTheirFixedOrder) {
  // The cases cover plays listed out of order, no plays at all, and a mixed list in which the text
  // "123" counts as play 123 while the unknown 999 is left out.
  struct Case {
    fnd::Value visible;
    std::vector<int64_t> plays;
  } cases[] = {
      {fnd::Value::array({int64_t{122}, int64_t{128}}), {128, 122}},
      {fnd::Value::array(), {}},
      {fnd::Value::array({"123", int64_t{999}, int64_t{121}}), {121, 123}},
  };
  openList();
  for (const Case& c : cases) {
    auto item = list->matchs()[0];
    // This changes the list's own match, since item is a shared pointer; each case overwrites what
    // the one before it left.
    item->dgVisibleGames = c.visible;
    auto page = CMViewController::create<YRKLTDGGDDetailViewController>();
    page->setModel(item);
    // Asking for the view loads it, and the panels are read only after that.
    page->view();
    std::vector<int64_t> plays;
    for (const auto& p : page->panels()) plays.push_back(p->gameTypeId());
    EXPECT_EQ(plays, c.plays);
    EXPECT_EQ(page->panelView()->tileViews().size(), c.plays.size() + 1) << "the header first";
    EXPECT_EQ(page->panelView()->tileViews().front(), page->headerView());
  }
  // Empty text is accepted so that the field can be cleared; a letter, a sign or a decimal point
  // is refused.
  struct Typed {
    const char* text;
    bool taken;
  } typed[] = {{"12", true}, {"", true}, {"1a", false}, {"-", false}, {"1.5", false}};
  for (const Typed& t : typed) EXPECT_EQ(YRKLTDGGDDetailViewController::validateNumber(t.text), t.taken) << t.text;
}

TEST_F(SingleGamePagesTest, AFixedBetIsPaidAndSettledAtTheServersOdds) {
  openList();
  // The first match's row opens its detail page; every win/draw/loss tile, three times.
  list->cellAt(0)->rightPressed();
  settle();
  auto page = std::dynamic_pointer_cast<YRKLTDGGDDetailViewController>(nav->topViewController());
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "单关固定");
  ASSERT_FALSE(page->panels().empty());
  auto panel = page->panels()[0];
  ASSERT_EQ(panel->gameTypeId(), 128);
  // With all three outcomes chosen exactly one wins, so the test holds whatever score the server
  // produces.
  for (size_t i = 0; i < 3; ++i) panel->tileTapped(i);
  panel->tzView()->setTimesText("3");
  panel->tzView()->btn_ljTZ()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  ASSERT_EQ(pay->paid.size(), 1u);
  auto order = pay->paid[0];
  EXPECT_EQ(order->quantity, 3u);
  EXPECT_EQ(order->multiple, 3u);

  // The payment page fills in the user and the token; the server counts and prices the rest.
  lottery.accounts().openAccount(kUser, "player", 1000, 0);
  const auto token = lottery.accounts().answer207(kUser, fnd::Value::dictionary({{"type", "114"}}));
  // The order must carry a token the server issued for this user, so it is fetched and set before
  // the order is placed.
  order->buytoken = token.data["buytoken"].str();
  order->lotteryUserId = std::string(kUser);
  const auto answer = lottery.accounts().order(200, fnd::json::parse(order->getRequestDataString().value()));
  ASSERT_EQ(answer.error, "0") << answer.msg;
  // 3 options at 2 yuan, 3 times over, cost 18 and leave 982 of the 1000.
  EXPECT_DOUBLE_EQ(lottery.accounts().cash(kUser), 1000 - 18);

  const std::string id = list->matchs()[0]->gameMatchId;
  const auto fixture = lottery.sportsFixture(id, kMorning).value();
  // Moves the clock six hours on before settling, so that the match has a result; ticket.drawn
  // confirms it.
  serverNow = kMorning + 6 * 3600;
  lottery.accounts().settle();
  const auto score = lottery.sportsScore(id).value();
  // Turns the score into an index of the odds: 2:1 gives 0, 1:1 gives 1 and 0:2 gives 2.
  const int won = score.home > score.away ? 0 : score.home == score.away ? 1 : 2;
  const auto ticket = lottery.accounts().tickets(kUser).at(0);
  ASSERT_TRUE(ticket.drawn);
  // Only the winning option pays, at 2 yuan times 3: odds of 1.85 would give 11.10.
  EXPECT_NEAR(ticket.prize, fixture.odds.at(128)[static_cast<size_t>(won)] * 2 * 3, 1e-6);
}

// Every panel's selection, tapped on its tiles, is the ticket the server prints: one option a
// note at the odds the panel priced it with, and the server takes what the bet panel shows.
TEST_F(SingleGamePagesTest, EachPanelsBetIsTheTicketTheServerPrintsAndCharges) {
  openList();
  list->cellAt(0)->rightPressed();
  settle();
  auto page = std::dynamic_pointer_cast<YRKLTDGGDDetailViewController>(nav->topViewController());
  ASSERT_TRUE(page);
  // The table below addresses panels by index 0 to 3, which holds only while all four are shown.
  ASSERT_EQ(page->panels().size(), 4u) << "the first match of the day offers every play alone";
  ASSERT_EQ(page->model()->game122.count(), 31u);
  // Taps are tile indexes and codes are the options expected on the ticket, in order. On panel 122
  // one tile can cover several scores, so two taps make 7 options in one case and 9 in the other.
  struct Case {
    const char* what;
    size_t panel;
    int play;
    std::vector<size_t> taps;
    std::vector<std::string> codes;
  } cases[] = {
      {"win/draw/loss: draw and away", 0, 128, {1, 2}, {"1", "0"}},
      {"handicap: home and away", 1, 121, {0, 2}, {"3", "0"}},
      {"goals: 5, then 7+", 2, 123, {5, 7}, {"5", "7"}},
      {"home by 1 and by 2", 3, 122, {0, 1}, {"90", "10", "21", "32", "20", "31", "42"}},
      {"the draw, then away by more", 3, 122, {2, 9}, {"00", "11", "22", "33", "99", "09", "04", "05", "15"}},
  };
  // One account pays for all the cases, so the balance is read again just before each order
  // instead of being assumed.
  lottery.accounts().openAccount(kUser, "player", 100000, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto panel = page->panels()[c.panel];
    ASSERT_EQ(panel->gameTypeId(), c.play);
    for (size_t t : c.taps) panel->tiles()[t]->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    settle();
    panel->tzView()->setTimesText("2");
    // The odds and the amount are copied before paying, because the panel is cleared and folded
    // later in the loop.
    const std::vector<double> priced = panel->tzView()->spArray();
    const std::string shown = panel->tzView()->labelJE()->text();
    // The recorder keeps the orders of earlier cases, so one more than before is expected, not one
    // in total.
    const size_t before = pay->paid.size();
    panel->tzView()->btn_ljTZ()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    ASSERT_EQ(pay->paid.size(), before + 1);
    auto order = pay->paid.back();
    EXPECT_EQ(order->quantity, c.codes.size());

    const fnd::Value description = fnd::json::parse(order->betDescription.value_or(""));
    const auto printed = lottery.sportsTicketLegs(127, description, kMorning, 100);
    ASSERT_TRUE(printed);
    // One ticket with a single leg: the options of a panel belong to one match and are not
    // combined with anything.
    ASSERT_EQ(printed->size(), 1u);
    ASSERT_EQ((*printed)[0].size(), 1u);
    const auto& leg = (*printed)[0][0];
    EXPECT_EQ(leg.play, c.play);
    EXPECT_EQ(leg.codes, c.codes);
    // Fatal, because the loop below uses one index for both lists and would run past the shorter
    // one.
    ASSERT_EQ(leg.odds.size(), priced.size());
    for (size_t i = 0; i < priced.size(); ++i) EXPECT_NEAR(leg.odds[i], priced[i], 1e-9) << leg.codes[i];

    const auto token = lottery.accounts().answer207(kUser, fnd::Value::dictionary({{"type", "114"}}));
    order->buytoken = token.data["buytoken"].str();
    order->lotteryUserId = std::string(kUser);
    const double cash = lottery.accounts().cash(kUser);
    const auto answer = lottery.accounts().order(200, fnd::json::parse(order->getRequestDataString().value()));
    ASSERT_EQ(answer.error, "0") << answer.msg;
    // The amount shown must equal what the server really took: 2 options at 2 yuan, twice over,
    // read 8.00, and 7 options read 28.00.
    EXPECT_EQ(shown, fnd::format("购买金额：%.2f元", cash - lottery.accounts().cash(kUser)));

    // Clear the panel for the next case: it folds.
    for (size_t t : c.taps) panel->tiles()[t]->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
    settle();
    EXPECT_FALSE(panel->expanded());
  }
}

// The multiple as a person types it on the detail page: digits only, capped at 10000 with a toast,
// the labels following every keystroke; it keeps its value when the panel folds and opens again.
TEST_F(SingleGamePagesTest, TheMultipleTypedOnThePageIsDigitsOnlyAndCapped) {
  // The toast centre is shared by the whole process; texts from an earlier test could satisfy the
  // search below.
  ui::ToastCenter::shared().clear();
  openList();
  list->cellAt(0)->rightPressed();
  settle();
  auto page = std::dynamic_pointer_cast<YRKLTDGGDDetailViewController>(nav->topViewController());
  ASSERT_TRUE(page);
  auto panel = page->panels()[0];
  ASSERT_TRUE(driver.tap(*panel->tiles()[0]));
  settle();
  ASSERT_TRUE(panel->expanded());
  // The reference is used again after the panel folds and reopens, which relies on the panel
  // keeping the same bet view.
  auto& bet = *panel->tzView();
  const double odds = bet.spArray().at(0);
  // Empties the field so that the typed digits make up the whole number.
  bet.tf_tzbs()->setText("");
  // The result is false although the 3 was taken: one refused character is enough.
  EXPECT_FALSE(driver.typeText(*bet.tf_tzbs(), "3x")) << "a letter is refused";
  EXPECT_EQ(bet.tf_tzbs()->text(), "3");
  // One option at 2 yuan, 3 times over, makes 6.00.
  EXPECT_EQ(bet.labelJE()->text(), "购买金额：6.00元");
  // With a single option the lowest and highest prizes are the same, so the range repeats one
  // figure: odds of 1.85 would show 11.10-11.10元.
  EXPECT_EQ(bet.labelJJFW()->text(), fnd::format("%.2f-%.2f元", 3 * odds * 2, 3 * odds * 2));
  // The digits are appended to the 3 already there. Each one is accepted as a digit, so the result
  // is true even though the value is then cut to the cap.
  EXPECT_TRUE(driver.typeText(*bet.tf_tzbs(), "0001"));
  EXPECT_EQ(bet.tf_tzbs()->text(), "10000") << "30001 is above the cap";
  EXPECT_EQ(bet.labelJE()->text(), "购买金额：20000.00元");
  const auto& shown = ui::ToastCenter::shared().shownTexts();
  EXPECT_NE(std::find(shown.begin(), shown.end(), DGArrowPanel::kTooManyTimes), shown.end());

  // Taking back the only option folds the panel; tapping another tile opens it with one option
  // again, so the same multiple must give the same amount.
  ASSERT_TRUE(driver.tap(*panel->tiles()[0]));
  settle();
  EXPECT_FALSE(panel->expanded());
  ASSERT_TRUE(driver.tap(*panel->tiles()[1]));
  settle();
  EXPECT_EQ(bet.tf_tzbs()->text(), "10000");
  EXPECT_EQ(bet.labelJE()->text(), "购买金额：20000.00元");
  ui::ToastCenter::shared().clear();
}

TEST_F(SingleGamePagesTest, TheOptimisationLinkOpensTheInstalledPageOnTheWinDrawLossPlays) {
  // What the page maker was called with, copied at the time of the call so that it can be checked
  // afterwards.
  struct Asked {
    size_t games = 0, options = 0;
    std::vector<uint64_t> modes;
    int64_t play = 0;
  };
  std::vector<Asked> asked;
  // A guard object, because a failed ASSERT leaves the test early and the static maker would stay
  // set. It is declared after asked and so destroyed before it, which keeps the maker from
  // outliving the vector it captures by reference.
  struct Uninstall {
    ~Uninstall() { YRKLTSportsLotteryTransferViewController::setOptimizePageMaker(nullptr); }
  } uninstall;
  YRKLTSportsLotteryTransferViewController::setOptimizePageMaker(
      [&](const std::vector<YRKLTSportsEntityPtr>& games, const std::vector<LotteryPassModePtr>& modes, int64_t play) {
        // Counts the options chosen for the requested play; an empty game list counts as none
        // instead of being indexed.
        const YRKLTCathecticList* chosen = games.empty() ? nullptr : games[0]->cathectic->cathecticItemsWithType(play);
        Asked a{games.size(), chosen ? chosen->size() : 0, {}, play};
        for (const auto& m : modes) a.modes.push_back(m->passModeTag());
        asked.push_back(a);
        return std::make_shared<ui::ViewController>();
      });
  openList();
  list->cellAt(0)->rightPressed();
  settle();
  auto page = std::dynamic_pointer_cast<YRKLTDGGDDetailViewController>(nav->topViewController());
  ASSERT_TRUE(page);
  for (const auto& panel : page->panels()) {
    // Only the panels of plays 128 and 121 show the link; on the others its label stays hidden.
    const bool offered = panel->gameTypeId() == 128 || panel->gameTypeId() == 121;
    EXPECT_EQ(panel->tzView()->label_JJYH()->isHidden(), !offered) << panel->gameTypeId();
  }
  auto panel = page->panels()[1];
  ASSERT_EQ(panel->gameTypeId(), 121);
  // Two options on one match, so the maker should receive 1 game and 2 options.
  panel->tileTapped(0);
  panel->tileTapped(2);
  panel->tzView()->btn_JJYH()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  settle();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].games, 1u);
  EXPECT_EQ(asked[0].options, 2u);
  EXPECT_EQ(asked[0].modes, std::vector<uint64_t>{LotteryPassMode::kSingle});
  EXPECT_EQ(asked[0].play, 121);
  // The list, the detail page and the optimisation page make three.
  EXPECT_EQ(nav->viewControllers().size(), 3u) << "the optimisation page is pushed";
}

// The link opens the real optimisation page on the panel's match and options, and the server
// optimises that single bet: one line per chosen option.
TEST_F(SingleGamePagesTest, TheOptimisationLinkLeadsToTheServersPlanOfThePanelsOptions) {
  // Resets the static page maker on every way out of the test, including a failed ASSERT.
  struct Uninstall {
    ~Uninstall() { YRKLTSportsLotteryTransferViewController::setOptimizePageMaker(nullptr); }
  } uninstall;
  YRKLTSportsOptimizePages::install();
  openList();
  list->cellAt(0)->rightPressed();
  settle();
  auto page = std::dynamic_pointer_cast<YRKLTDGGDDetailViewController>(nav->topViewController());
  ASSERT_TRUE(page);
  auto panel = page->panels()[0];
  ASSERT_EQ(panel->gameTypeId(), 128);
  ASSERT_TRUE(driver.tap(*panel->tiles()[0]));
  ASSERT_TRUE(driver.tap(*panel->tiles()[1]));
  settle();
  ASSERT_FALSE(panel->tzView()->label_JJYH()->isHidden());
  ASSERT_TRUE(driver.tap(*panel->tzView()->btn_JJYH()));
  settle();
  auto optimise = std::dynamic_pointer_cast<YRKLTSportsLotteryOptimizeViewController>(nav->topViewController());
  ASSERT_TRUE(optimise);
  // The page opens before its plan arrives, so the lines are awaited.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !optimise->detailItems().empty();
  }));
  ASSERT_EQ(optimise->detailItems().size(), 2u);
  const std::string number = list->matchs()[0]->orderNumberName;
  std::vector<std::string> shown;
  for (const auto& line : optimise->detailItems()) {
    EXPECT_EQ(line->passModeName, "单关");
    for (const auto& m : line->matches) shown.push_back(m);
  }
  // The order of the server's lines is not part of the check, so they are sorted first. Tile 0 is
  // option 3 and tile 1 is option 1, and sorting puts the 1 in front.
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, (std::vector<std::string>{"[" + number + ",1]", "[" + number + ",3]"}));
}

TEST_F(SingleGamePagesTest, TheFootballPagesSingleGamePlayShowsTheList) {
  auto football = CMViewController::create<YRKLTSportsLotterySportsViewController>();
  nav = std::make_shared<ui::NavigationController>(football);
  ui::setRootViewController(*window, nav);
  // The football page's own first request has to end before its title menu is used.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !football->model().requestOutstanding();
  }));
  football->titleViewClick();
  settle();
  football->removeTouchView();
  // Read only after the title was clicked and the touch view removed; the single-game entry is
  // expected last.
  const auto titles = football->titles();
  ASSERT_EQ(titles.back(), "单关固定");
  football->viewCtrlShouldClickTitleViewWithTitle("单关固定");
  settle();
  ASSERT_TRUE(football->singleGameShown());
  std::shared_ptr<YRKLTDGGDViewController> child;
  // The list is embedded as a child of the football page and not pushed, so it is looked for among
  // the children.
  for (const auto& c : football->childViewControllers())
    if (auto l = std::dynamic_pointer_cast<YRKLTDGGDViewController>(c)) child = l;
  ASSERT_TRUE(child);
  ASSERT_TRUE(waitUntil([&] {
    settle();
    // The same six matches as when the list is opened by itself, which shows that the embedded
    // page sends its own request.
    return child->matchs().size() == 6;
  }));
}

}  // namespace YRKLTSingleGamePages_test
}  // namespace yrk
