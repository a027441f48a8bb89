// The ticket sample page: its rows by ticket kind (pools single lines all shown, pools multiple
// marks, betting items with the mixed games' play first) and, against the loopback lottery server,
// a paid football order's tickets asked before the page shows (by the four members, the viewer
// being the connection's login), paged by twenty with the header's next page, and a pull past the
// last page that asks nothing more.
#include "YRKLTLotteryStyleVC.h"

#include <gtest/gtest.h>

#include "CMViewController.h"
#include "Foundation/Json.h"
#include "LotteryAccountPages.h"
#include "LotteryServerAccount.h"
#include "UIViewController+HUD.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTTicketReplies.h"

namespace yrk {
namespace YRKLTLotteryStyleVC_test {

using Page = YRKLTLotteryStyleVC;

// Calls poolsRow directly, with no page or server. Seven lines at 20 points make a label of 140
// and a row of 170. In "31,0,310" the first match has no 0, the second only a 0 and the third all
// three marks, so the row of 3s reads "3 . 3" and the row of 0s ". 0 0".
TEST(TicketSampleRows, PoolsTicketsSingleAndMultiple) {
  struct Case {
    const char* what;
    const char* content;
    bool single;
    std::string info, value;
    double height;
  } cases[] = {
      {"two single lines of four", "3103,1030", true, "   3   1   0   3\n   1   0   3   0", "    单式      2倍", 70},
      {"seven single lines, every one shown", "3,1,0,3,1,0,1", true, "   3\n   1\n   0\n   3\n   1\n   0\n   1",
       "    单式      2倍", 170},
      {"a multiple", "31,0,310", false, "   3   .   3\n   1   .   1\n   .   0   0", "   复式     2倍", 90},
  };
  for (const auto& c : cases) {
    YRKLTFootballTicketItem ticket;
    ticket.content = c.content;
    ticket.isSingle = c.single;
    ticket.multiple = 2;
    const Page::Row row = Page::poolsRow(ticket, 365);
    EXPECT_EQ(row.info, c.info) << c.what;
    EXPECT_EQ(row.value, c.value) << c.what;
    EXPECT_DOUBLE_EQ(row.height, c.height) << c.what;
    // Ties the label to the row: the 30 points left over belong to the value text, so a row that
    // grew without its label would cut lines off.
    EXPECT_DOUBLE_EQ(row.infoFrame.height(), c.height - 30) << c.what << ": the label holds every line";
  }
}

// The same three matches are formatted twice, as game 127 and as game 128, so a difference between
// the two texts can come only from the game id.
TEST(TicketSampleRows, BettingItemsNameThePlayOfMixedGamesOnly) {
  YRKLTTicketFormatInfo ticket;
  ticket.pass = "3串1";
  ticket.multiple = 5;
  ticket.matchList = std::make_shared<std::vector<std::shared_ptr<YRKLTTicketMatchItem>>>();
  for (const auto& [number, play] : {std::pair{"周四001", "胜平负"}, {"周四002", "比分"}, {"周四003", "总进球"}}) {
    auto m = std::make_shared<YRKLTTicketMatchItem>();
    m->orderNumberName = number;
    m->gameType = play;
    m->betOptions = {"3", "1"};
    m->sps = {"1.85", "3.20"};
    ticket.matchList->push_back(m);
  }
  const Page::Row mixed = Page::bettingRow(ticket, 127, 365);
  EXPECT_EQ(mixed.info, "[胜平负周四001:3,1@1.85,3.20]*\n[比分周四002:3,1@1.85,3.20]*\n[总进球周四003:3,1@1.85,3.20]");
  EXPECT_EQ(mixed.value, "   3串1     5倍");
  EXPECT_EQ(mixed.height, mixed.infoFrame.height() + 30);
  EXPECT_GE(mixed.infoFrame.height(), 3 * 14) << "three lines";
  // rfind with position 0 can match only at the start, so this tests a prefix: the first item
  // opens with the match number and not with its play.
  EXPECT_EQ(Page::bettingRow(ticket, 128, 365).info.rfind("[周四001:3,1@1.85,3.20]*\n[周四002:", 0), 0u)
      << "win/draw/lose names no play";
  // The list pointer itself is null here, not merely an empty list, so bettingRow has to cope
  // without one: 30 for the text plus 30 makes 60.
  ticket.matchList.reset();
  EXPECT_DOUBLE_EQ(Page::bettingRow(ticket, 128, 365).height, 60) << "an empty ticket's text is 30 high";
}

// 2025-01-01 12:00 UTC: tomorrow's four football matches on sale.
constexpr int64_t kNoon = 1735689600 + 12 * 3600;
constexpr char kBuyer[] = "7301";

// Gives each test a logged-in buyer with an account on the loopback server, and a way to pay an
// order whose tickets fill more than one page.
class TicketSamplePage : public test::LotteryPagePeerTest {
 protected:
  TicketSamplePage() : LotteryPagePeerTest(kNoon) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    // A fatal assertion in the base SetUp only leaves that function, so without this check the
    // lines below would run on a fixture that is half built.
    if (HasFatalFailure()) return;
    registerLotteryAccountPages(fnd::ClassRegistry::shared());
    user.logIn("ticket", fnd::Value::dictionary({{"uik_userId", kBuyer}}));
    lottery.accounts().openAccount(kBuyer, "ticket", 500, 0);
  }
  // A mixed football order of the four matches in twos, each on two plays: 6 pairs × 4 = 24 tickets.
  std::string payMixedOrder() {
    // Each option is written as mark&game, so every match carries two choices. A pair of matches
    // then has 2 × 2 = 4 combinations; the order below must state the same sums, 24 tickets and an
    // amount of 48.
    fnd::Value bets = fnd::Value::array();
    for (int k = 1; k <= 4; ++k)
      bets.append(fnd::Value::dictionary({{"OrderNumber", "20250102" + std::to_string(k)},
                                          {"BetOption", fnd::Value::array({"3&128", "0&121"})},
                                          {"IsDan", false}}));
    const fnd::Value description = fnd::Value::dictionary({{"GgType", fnd::Value::array({"2-1"})}, {"Bet", bets}});
    auto& book = lottery.accounts();
    // The token has to be fetched first, because the order carries it as its "buytoken".
    const auto token = book.answer207(kBuyer, fnd::Value::dictionary({{"type", "114"}}));
    const auto paid = book.order(
        200, fnd::Value::dictionary({{"type", int64_t{127102}}, {"gameTypeId", int64_t{127}}, {"lotteryUserId", kBuyer},
                                     {"buytoken", token.data["buytoken"]}, {"gameId", ""}, {"isUserCoin", false},
                                     {"multiple", 1}, {"followCount", 1}, {"quantity", 24}, {"totalAmount", 48},
                                     {"betDescription", fnd::json::write(description)}}));
    // EXPECT is used because a fatal ASSERT can't stand in a function that returns a value.
    EXPECT_EQ(paid.error, "0") << paid.msg;
    return std::to_string(paid.data["projectid"].intValue());
  }
  // Calls settle before every check of the condition, so the condition is judged after each round
  // of settling rather than on a stale state.
  bool waitFor(const std::function<bool()>& condition) {
    return test::waitUntil([&] {
      settle();
      return condition();
    });
  }
};

// Follows 24 tickets through two pages: 20 come first, then 4, and a third call must send nothing.
TEST_F(TicketSamplePage, TicketsComeTwentyAPageAndAPullPastTheLastAsksNothing) {
  const std::string project = payMixedOrder();
  auto page = CMViewController::create<Page>();
  page->getLotteryStyle(127, std::stoll(project), 200);
  EXPECT_EQ(page->requestsSent(), 1) << "the first page leaves before the page shows";
  show(page);
  // Has to be fatal: rowAt(0) further down needs a row to read.
  ASSERT_TRUE(waitFor([&] { return page->infoArray().size() == 20; }));
  EXPECT_EQ(page->total(), 24u);
  EXPECT_TRUE(page->isMore());
  EXPECT_EQ(page->pageNumber(), "2") << "the header's next page";
  EXPECT_EQ(page->lotteryStyleTableView()->numberOfRowsInSection(0), 20);
  const std::string first = page->rowAt(0).info;
  EXPECT_EQ(first.rfind("[", 0), 0u) << first;
  EXPECT_NE(first.find("周四001:"), std::string::npos) << first;
  EXPECT_NE(first.find("]*\n["), std::string::npos) << "two matches: " << first;
  EXPECT_NE(first.find("周四002:"), std::string::npos) << first;
  EXPECT_EQ(page->rowAt(0).value, "   2串1     1倍");
  // 127104 is the request type for game 127: 127 × 1000 + 104.
  const auto sent = requestsWhere([](int64_t type) { return type == 127104; });
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]["data"]["pageNumber"].stringValue(), "1");
  EXPECT_EQ(sent[0]["data"]["pageSize"].stringValue(), "20");
  EXPECT_EQ(sent[0]["data"].count(), 4u) << "no user id: the server knows the viewer from the login";

  // This call asks for the next page, so the list grows from 20 to 24 instead of starting again.
  page->refreshStypeData(fnd::Value::dictionary({{"refreshType", 1}, {"forceRefresh", true}}));
  ASSERT_TRUE(waitFor([&] { return page->infoArray().size() == 24; }));
  EXPECT_FALSE(page->isMore());
  EXPECT_EQ(requestsWhere([](int64_t type) { return type == 127104; }).back()["data"]["pageNumber"].stringValue(), "2");
  page->refreshStypeData(fnd::Value::dictionary({{"refreshType", 1}, {"forceRefresh", true}}));
  // Settling first gives a wrongly sent request the chance to show up before the counts are
  // checked.
  settle();
  EXPECT_EQ(page->requestsSent(), 2) << "everything is held";
  EXPECT_EQ(requestsWhere([](int64_t type) { return type == 127104; }).size(), 2u);
}

// The order belongs to 7301 while the connection is logged in as 7302, so the refusal comes from
// the server and the page must end its indicator without rows.
TEST_F(TicketSamplePage, AnotherUsersTicketsAreRefusedAndEndTheIndicator) {
  const std::string project = payMixedOrder();
  user.logIn("other", fnd::Value::dictionary({{"uik_userId", "7302"}}));
  auto page = CMViewController::create<Page>();
  page->getLotteryStyle(127, std::stoll(project), 200);
  show(page);
  // Waiting for the request first keeps the indicator check below from passing before anything was
  // asked.
  ASSERT_TRUE(waitFor([&] { return !requestsWhere([](int64_t type) { return type == 127104; }).empty(); }));
  ASSERT_TRUE(waitFor([&] { return !UIViewController_HUD::showing(*page); }));
  EXPECT_TRUE(page->infoArray().empty());
}

}  // namespace YRKLTLotteryStyleVC_test
}  // namespace yrk
