// The football pools pages against the loopback lottery server: the issues on offer and their
// switch, choices on the issue on sale only, analysis rows between the match rows, the minimum
// before confirming, the confirmation's counts with bankers, and orders the server's book takes.
#include <gtest/gtest.h>

#include "DigitalPagesTestSupport.h"
#include "Foundation/Json.h"
#include "LotteryServerAccount.h"
#include "LotteryServerIssues.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTZcLotteryCathecticViewController.h"
#include "YRKLTZcLotteryTransferViewController.h"

namespace yrk {
namespace YRKLTZcLotteryPages_test {

using Page = YRKLTZcLotteryCathecticViewController;
using test::waitUntil;
// 2026-12-30 08:00 UTC: that day's issue sells until 10:50, the next day's is pre-sale.
constexpr int64_t kNow = 1798617600;

// Runs the pages against the loopback server with the clock fixed at kNow, so which issue is on
// sale does not depend on the day of the run.
class ZcLotteryPageTest : public test::LotteryPagePeerTest {
 protected:
  ZcLotteryPageTest() : LotteryPagePeerTest(kNow) {}
  // Alerts still open are answered while the driver and the page are alive; the base class takes
  // its own set-up down last.
  void TearDown() override {
    test::answerLeftAlerts(driver, [this] { settle(); });
    LotteryPagePeerTest::TearDown();
  }
  // Shows a page of class P and waits for its matches. The result is held as the common base
  // class, so the helpers below serve both pools 14 and pick-9.
  template <class P>
  std::shared_ptr<Page> open() {
    page = CMViewController::create<P>();
    show(page);
    // The three checks go from outer to inner because each part may still be absent while the
    // reply is on its way. EXPECT is used since ASSERT cannot stand in a function that returns a
    // value.
    EXPECT_TRUE(waitUntil([&] {
      settle();
      return page->gameModel() && page->gameModel()->gameEntity() && page->gameModel()->gameEntity()->matchModels();
    }));
    settle();
    return page;
  }
  // Takes a table row, not a match index: open analysis rows push later matches down. The result
  // is null when the row has no cell or is an analysis row.
  std::shared_ptr<YRKLTZcLotteryCathecticCell> matchRow(int64_t row) {
    return std::dynamic_pointer_cast<YRKLTZcLotteryCathecticCell>(page->tableView()->cellForRowAtIndexPath({0, row}));
  }
  // Picks tags (a digit string) on the first matches of the shown issue, through the rows.
  void choose(const std::vector<std::string>& picks) {
    for (size_t i = 0; i < picks.size(); ++i) {
      // A row far down may have no cell until it is scrolled into view, so each row is brought to
      // the middle before it is looked up.
      page->tableView()->scrollToRowAtIndexPath({0, static_cast<int64_t>(i)}, ui::TableViewScrollPosition::Middle, false);
      settle();
      auto row = matchRow(static_cast<int64_t>(i));
      // A failed ASSERT leaves only this helper; the calling test goes on.
      ASSERT_TRUE(row) << i;
      for (char t : picks[i]) row->onOptionTap(static_cast<size_t>(t - '0'));
    }
  }
  std::vector<fnd::Value> requestsOf(int64_t type) const {
    return requestsWhere([type](int64_t t) { return t == type; });
  }
  // Null means that the bet page refused and no confirmation came on top, so a test can check a
  // refusal and a success with the same call.
  std::shared_ptr<YRKLTZcLotteryTransferViewController> submit() {
    page->onSubmit();
    settle();
    return std::dynamic_pointer_cast<YRKLTZcLotteryTransferViewController>(nav->topViewController());
  }

  std::shared_ptr<Page> page;
};

TEST_F(ZcLotteryPageTest, ShowsTheIssueOnSaleAndRefusesChoicesOnThePreSaleOne) {
  open<YRKLTZc14LotteryCathecticViewController>();
  // A reference to the model's own list, so the matches of the second issue become visible through
  // games[1] once their reply is in.
  const auto& games = page->gameModel()->gameEntityList();
  ASSERT_EQ(games.size(), 2u);
  // The expected name comes from the server's own rule for the same moment, so the test holds no
  // fixed issue number.
  const std::string onSale = quillon::peers::LotteryServer_detail::poolIssueName(quillon::peers::LotteryServer_detail::poolOnSale(kNow));
  EXPECT_EQ(games[0]->gameName(), onSale);
  EXPECT_EQ(page->issueTitle(), onSale + " 期");
  EXPECT_EQ(page->dropDown()->list(), (std::vector<std::string>{games[0]->gameName() + " 期", games[1]->gameName() + " 期"}));
  EXPECT_EQ(page->endTimeText(), "截止时间: 12-30 10:50");
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 14);
  ASSERT_EQ(requestsOf(101100).size(), 1u);
  // The first request names no particular issue and sends 0; the request after the switch carries
  // the id of the chosen issue.
  EXPECT_EQ(requestsOf(101100)[0]["data"]["GameId"].str(), "0");
  EXPECT_EQ(requestsOf(101100)[0]["header"]["service"].stringValue(), "203");

  auto row = matchRow(0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->deadLineText(), "11:00开始");
  // This choice goes through a real touch on the option view, while later ones call the row's
  // handler directly.
  ASSERT_TRUE(driver.tap(*row->optionView(0)));
  settle();
  EXPECT_TRUE(row->optionView(0)->isSelected());
  EXPECT_EQ(page->countText(), "已选1场");

  // The pre-sale issue: its matches are asked once, choices are refused.
  page->onDropDown();
  EXPECT_TRUE(page->dropDown()->isDropDown());
  page->dropDown()->didSelectRowAtIndexPath(*page->dropDown()->tableView(), {0, 1});
  EXPECT_FALSE(page->dropDown()->isDropDown());
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return games[1]->matchModels().has_value();
  }));
  settle();
  ASSERT_EQ(requestsOf(101100).size(), 2u);
  EXPECT_EQ(requestsOf(101100)[1]["data"]["GameId"].str(), games[1]->gameIdText());
  EXPECT_EQ(page->endTimeText(), "预售期");
  // Choices are counted for each issue, so the one made on the first issue does not show here.
  EXPECT_EQ(page->countText(), "已选0场");
  row = matchRow(0);
  ASSERT_TRUE(row);
  row->onOptionTap(0);
  // The refusal is checked in three places: the option view, the message and the model. A choice
  // kept only in the model would still reach an order.
  EXPECT_FALSE(row->optionView(0)->isSelected());
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), Page::kNotOnSale);
  EXPECT_TRUE(games[1]->selectedMatchIndexs().empty());

  // Back on the issue on sale, the choice is still there and no request goes out.
  page->dropDownDidSelectedAtIndex(0);
  settle();
  // The matches of the first issue are still held by its model, so the number of requests stays at
  // two.
  EXPECT_EQ(requestsOf(101100).size(), 2u);
  EXPECT_EQ(page->countText(), "已选1场");
}

TEST_F(ZcLotteryPageTest, AnalysisRowsOpenAfterTheirMatchesAndAreAskedOnce) {
  open<YRKLTZc14LotteryCathecticViewController>();
  for (int64_t r : {2, 6}) {  // match 2, then match 5 (row 6 once match 2's analysis is open)
    auto row = matchRow(r);
    ASSERT_TRUE(row) << r;
    row->onExpandTap();
    settle();
  }
  // The array holds match indexes, not rows: the second tap was on row 6, yet 5 is recorded.
  EXPECT_EQ(page->expandArray(), (std::vector<size_t>{2, 5}));
  // Fourteen matches and two analysis rows.
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 16);
  const auto& match = page->gameModel()->gameEntity()->matchModelAtIndex(2);
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return match->analysis() && match->analysis()->netWorkStatus() == YRKLTZcLotteryAnalysisEntity::kLoaded;
  }));
  // The second match's request may still be on its way to the server.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    // The wait accepts two or more and the check after it demands exactly two, so a request sent
    // twice fails the test instead of going unnoticed.
    return requestsOf(101101).size() >= 2u;
  }));
  const auto sent = requestsOf(101101);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["data"]["dMatchId"].intValue(), static_cast<int64_t>(match->entity().matchId));
  // The analysis of match 2 is the row right after it. A figure other than "-" and a resting
  // indicator show that the reply has reached the cell.
  auto analysis = std::dynamic_pointer_cast<YRKLTZcLotteryAnalysisCell>(page->tableView()->cellForRowAtIndexPath({0, 3}));
  ASSERT_TRUE(analysis);
  EXPECT_NE(analysis->figureText(0, 0), "-");
  EXPECT_FALSE(analysis->indicator()->isAnimating());

  // Closing and opening again asks nothing new; switching issue closes every analysis row.
  auto row = matchRow(2);
  // Row 2 still is match 2, because its own analysis opens below it and the other open one is
  // further down.
  row->onExpandTap();
  settle();
  EXPECT_EQ(page->expandArray(), (std::vector<size_t>{5}));
  row->onExpandTap();
  settle();
  // The analysis stays with its match after the row is closed, so opening it again sends nothing.
  EXPECT_EQ(requestsOf(101101).size(), 2u);
  page->dropDownDidSelectedAtIndex(1);
  settle();
  EXPECT_TRUE(page->expandArray().empty());
}

TEST_F(ZcLotteryPageTest, ConfirmsPools14OnlyWithEveryMatchAndPaysTheOrder) {
  open<YRKLTZc14LotteryCathecticViewController>();
  // One match short of the fourteen, to reach the refusal first.
  std::vector<std::string> picks(13, "0");
  choose(picks);
  EXPECT_FALSE(submit());
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "请至少选择14场比赛");
  page->tableView()->scrollToRowAtIndexPath({0, 13}, ui::TableViewScrollPosition::Middle, false);
  settle();
  auto last = matchRow(13);
  ASSERT_TRUE(last);
  last->onOptionTap(1);
  page->tableView()->scrollToRowAtIndexPath({0, 3}, ui::TableViewScrollPosition::Middle, false);
  settle();
  // A second option on match 3 doubles the single bet: 2 bets at 2 yuan make 4.
  matchRow(3)->onOptionTap(2);
  auto confirm = submit();
  ASSERT_TRUE(confirm);
  EXPECT_EQ(confirm->gameEntity(), page->gameModel()->gameEntity()) << "the very issue, not a copy";
  EXPECT_EQ(confirm->notesText(), "2注 1倍 共4元");
  // The agreement line and the multiple row on their strip, at 375 wide.
  const double s = 375.0 / 320;
  // Horizontal values grow with the screen width from a base of 320, while heights and vertical
  // positions stay fixed.
  EXPECT_EQ(confirm->agreementLabel()->frame(), (gfx::Rect{70 * s, 7, 230 * s, 15}));
  EXPECT_EQ(confirm->multipleField()->frame(), (gfx::Rect{120 * s, 26, 80 * s, 25}));
  EXPECT_EQ(confirm->multipleField()->superview(), confirm->agreementLabel()->superview());
  const double H = confirm->view()->bounds().height();
  EXPECT_EQ(confirm->multipleField()->superview()->frame(), (gfx::Rect{0, H - 110, 375, 60}));
  // The table begins at 35 and ends at H - 113, which is 3 above the strip that starts at H - 110.
  EXPECT_EQ(confirm->tableView()->frame(), (gfx::Rect{0, 35, 375, H - 148}));

  // The order the page makes, paid into the server's book by its own count.
  lottery.accounts().openAccount("9", "player", 100, 0);
  const auto token = lottery.accounts().answer207("9", fnd::Value::dictionary({{"type", "114"}}));
  auto order = confirm->orderData();
  // Token and user are filled in by hand because the order goes straight to the server's book,
  // without the payment pages. The token must come from the same account that pays.
  order->buytoken = token.data["buytoken"].str();
  order->lotteryUserId = "9";
  const fnd::Value sent = fnd::json::parse(order->getRequestDataString().value());
  EXPECT_EQ(sent["type"].intValue(), 101102);
  EXPECT_EQ(sent["projectBetTypeName"].str(), "复式");
  const auto answer = lottery.accounts().order(203, sent);
  EXPECT_EQ(answer.error, "0") << answer.msg;
  // The book counts the bets itself: 100 less 4 leaves 96, so page and server agree on the price.
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9"), 96);

  // The multiple: a fourth digit making 1001 leaves 1000; an empty field ends as 1.
  auto& field = *confirm->multipleField();
  field.setText("100");
  // The insertion at the end of "100" would give 1001. The handler writes 1000 itself and returns
  // false, since true would let the field add the typed digit as well.
  EXPECT_FALSE(confirm->textFieldShouldChangeCharactersInRangeReplacementString(field, {3, 0}, "1"));
  EXPECT_EQ(field.text(), "1000");
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "最大1000倍");
  // 2 bets × 1000 × 2 yuan.
  EXPECT_EQ(confirm->notesText(), "2注 1000倍 共4000元");
  // Cleared so that the next check cannot read the message of the upper limit.
  ui::ToastCenter::shared().clear();
  field.setText("");
  confirm->textFieldDidEndEditing(field);
  EXPECT_EQ(field.text(), "1");
  EXPECT_EQ(confirm->multiple(), 1u);
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "至少一倍");
}

TEST_F(ZcLotteryPageTest, Pick9CountsWithBankersUpToEightAndTheBookAgrees) {
  open<YRKLTZc9LotteryCathecticViewController>();
  // Eight matches, one fewer than pick-9 needs.
  std::vector<std::string> picks(8, "0");
  choose(picks);
  EXPECT_FALSE(submit());
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), "请至少选择9场比赛");
  page->tableView()->scrollToRowAtIndexPath({0, 8}, ui::TableViewScrollPosition::Middle, false);
  settle();
  matchRow(8)->onOptionTap(0);
  page->tableView()->scrollToRowAtIndexPath({0, 9}, ui::TableViewScrollPosition::Middle, false);
  settle();
  matchRow(9)->onOptionTap(0);
  matchRow(9)->onOptionTap(1);
  auto confirm = submit();
  ASSERT_TRUE(confirm);
  // Nine of ten matches make a bet: 1 choice leaves out the doubled match, and 9 choices contain
  // it and count twice, so 1 + 9 × 2 = 19 bets.
  EXPECT_EQ(confirm->notesText(), "已选10场 共19注 38元");
  // One option per match can be right, so each choice of nine matches wins at most once, and there
  // are ten such choices.
  EXPECT_EQ(confirm->maxHitText(), "最多可中10个一等奖");

  // Bankers through the rows' "胆" buttons: two of them, then the limit of eight.
  auto bankerRow = [&](int64_t r) {
    // The cell is looked up again after every scroll. Rows are those of all fourteen matches,
    // including the ones without options.
    confirm->tableView()->scrollToRowAtIndexPath({0, r}, ui::TableViewScrollPosition::Middle, false);
    settle();
    return std::dynamic_pointer_cast<YRKLTZcLotteryTransferCell>(confirm->tableView()->cellForRowAtIndexPath({0, r}));
  };
  bankerRow(0)->onMark();
  bankerRow(1)->onMark();
  // Seven of the eight other matches: 1 without the doubled one, 7 × 2 with it.
  EXPECT_EQ(confirm->counts().notes, 15u);
  // Two bankers are fixed and seven of the other eight are chosen, which gives eight choices.
  EXPECT_EQ(confirm->maxHitText(), "最多可中8个一等奖");
  for (int64_t r = 2; r < 8; ++r) bankerRow(r)->onMark();
  EXPECT_EQ(confirm->counts().bankers, 8u);
  // This match has an option and could be a banker, so only the limit of eight can refuse it.
  auto ninth = bankerRow(8);
  ninth->onMark();
  EXPECT_FALSE(ninth->matchModel()->isMark());
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), YRKLTZcLotteryTicket::kTooManyBankers);
  EXPECT_TRUE(bankerRow(13)->markButton()->isHidden()) << "a match without options has no banker button";
  bankerRow(7)->onMark();  // unmarking is always allowed
  EXPECT_EQ(confirm->counts().bankers, 7u);

  lottery.accounts().openAccount("9", "player", 1000, 0);
  const auto token = lottery.accounts().answer207("9", fnd::Value::dictionary({{"type", "114"}}));
  auto order = confirm->orderData();
  order->buytoken = token.data["buytoken"].str();
  order->lotteryUserId = "9";
  const fnd::Value sent = fnd::json::parse(order->getRequestDataString().value());
  EXPECT_EQ(sent["projectBetTypeName"].str(), "转九投注");
  const fnd::Value d = fnd::json::parse(sent["betDescription"].str());
  // The order must carry the number of bankers left after the unmarking, not the eight reached
  // before.
  EXPECT_EQ(d["modan"].intValue(), 7);
  const auto answer = lottery.accounts().order(203, sent);
  EXPECT_EQ(answer.error, "0") << answer.msg;
  // With seven bankers, two of the last three matches complete a bet. One of the three is doubled,
  // so there are 1 + 2 + 2 = 5 bets, and 10 yuan leave the account.
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9"), 1000 - static_cast<double>(confirm->counts().notes) * 2);

  // "继续选择比赛" clears every banker.
  confirm->onContinue();
  settle();
  // The marks are read from the bet page's issue, because that page is where the user goes on
  // choosing.
  for (const auto& m : *page->gameModel()->gameEntity()->matchModels()) EXPECT_FALSE(m->isMark());
}

TEST_F(ZcLotteryPageTest, AFailedRefreshEndsThePullAndGivesTouchesBack) {
  open<YRKLTZc14LotteryCathecticViewController>();
  // The broken answer is set only after the page has opened, since opening needs a good one.
  json.setRawAnswer(kLotteryRequests, std::string("{not json"));
  page->refreshDataViewLoadTypeIndexPath(*page->tableView(), false, {0, 0});
  // Touches are blocked as soon as the refresh starts, so every way in which it can end has to
  // give them back.
  EXPECT_FALSE(page->view()->isUserInteractionEnabled());
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !page->isRefreshing();
  }));
  EXPECT_TRUE(page->view()->isUserInteractionEnabled());
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 14) << "the list stays";
}

TEST_F(ZcLotteryPageTest, ARefreshNeverAnsweredEndsAfterItsTime) {
  open<YRKLTZc14LotteryCathecticViewController>();
  // The server takes the request and stays silent, so only the page's own timer can end the
  // refresh.
  net.peer.setInterfaceHandler(kLotteryRequests, [](const quillon::peers::SubInterfaceRequest&) {
    quillon::peers::SubInterfaceAnswer silent;
    silent.silent = true;
    return silent;
  });
  page->refreshDataViewLoadTypeIndexPath(*page->tableView(), false, {0, 0});
  // The clock stops half a second before the limit, where the refresh must still run; one more
  // second carries it half a second past.
  driver.advance(Page::kRefreshTimeout - 0.5);
  EXPECT_TRUE(page->isRefreshing());
  EXPECT_FALSE(page->view()->isUserInteractionEnabled());
  driver.advance(1);
  EXPECT_FALSE(page->isRefreshing());
  EXPECT_TRUE(page->view()->isUserInteractionEnabled());
  EXPECT_EQ(ui::ToastCenter::shared().currentText(), Page::kFailed);
}

}  // namespace YRKLTZcLotteryPages_test
}  // namespace yrk
