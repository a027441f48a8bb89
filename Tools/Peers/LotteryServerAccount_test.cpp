// The lottery account book's orders: what an order costs is counted by the server from its bets,
// multiples and issues, so a total that does not match takes nothing, and coins pay whole yuan.
#include "LotteryServerAccount.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Foundation/Json.h"
#include "LotteryServer.h"
#include "LotteryServerIssues.h"
#include "LotteryServerNumberGames.h"
#include "MarketServer.h"
#include "SubInterfacePeer.h"
#include "SubInterfacePeerJson.h"

namespace quillon::peers {
namespace LotteryServerAccount_test {

// The clock starts at noon, nine and a half hours before that day's 21:30 draw, so issue 0
// ("2025001") is still on sale and issue -1 ("2024366") is already drawn.
constexpr int64_t kJan1Noon = 1735689600 + 12 * 3600;  // 2025-01-01 12:00 UTC
constexpr char kUser[] = "7001";

// Tomorrow's third match on every handicapped result, single.
constexpr const char* kOneMatchAllResults =
    R"({"__type":"JczqFushi","GgType":["1-1"],"Bet":[{"OrderNumber":"202501023","BetOption":["3","1","0"],"IsDan":false}]})";

// Gives each test its own server with one open account and a clock the test moves by hand. A test
// orders through pay(), which returns the book's answer, then moves serverNow, calls
// book().settle() where draws matter, and reads cash, coins and tickets back from the book.
class LotteryBookOrders : public ::testing::Test {
 protected:
  // Tests call openAccount again for the same user to set other balances. The new cash and coins
  // replace the old ones, while tickets already bought stay in the book.
  void SetUp() override { book().openAccount(kUser, "player", 100, 5); }
  LotteryAccountBook& book() { return lottery.accounts(); }

  // The order of `game` paid with a fresh buy token of the user.
  LotteryAccountBook::Answer pay(uint32_t service, uint32_t game, fnd::Value fields) {
    // The token is fetched anew for each order, so a test can place many orders in a row, or from
    // several threads, without reusing one.
    const auto token = book().answer207(kUser, fnd::Value::dictionary({{"type", "114"}}));
    // The order type is built from the game number: game 4 gives 4 * 1000 + 102 = 4102. The other
    // entries are the defaults of a plain order: the issue now on sale, multiple 1, one issue, no
    // coins.
    fnd::Value o = fnd::Value::dictionary({{"type", static_cast<int64_t>(game * 1000 + 102)},
                                           {"gameTypeId", static_cast<int64_t>(game)},
                                           {"lotteryUserId", kUser},
                                           {"buytoken", token.data["buytoken"]},
                                           {"gameId", lottery.openIssue(game)},
                                           {"isUserCoin", false},
                                           {"multiple", 1},
                                           {"followCount", 1}});
    // Runs after the defaults, so a test's own fields win. This is how a case sends a closed
    // "gameId" or a "multiple" of 3 while leaving the rest valid.
    for (const auto& [key, value] : fields.entries()) o.set(key, value);
    return book().order(service, o);
  }

  // Declared before lottery, because members are initialised in this order and the server's clock
  // reads this one through the captured this. Placed after it, the clock could be read before it
  // had a value.
  int64_t serverNow = kJan1Noon;
  // The lambda reads serverNow at every call, so assigning to serverNow moves the server's time at
  // once, with no need to rebuild the server.
  LotteryServer lottery{LotteryServer::Options{[this] { return serverNow; }, "20261228"}};
};

// Two 3D notes; six fronts and three backs of big happy, appended (18 notes at 3 yuan).
const std::string kTwo3d = R"([{"__type":"SdDanshi","Num":["123","456"],"IsZhiXuan":true}])";
// Choosing 5 of 6 fronts gives 6 ways and 2 of 3 backs gives 3, so 6 x 3 = 18 notes. IsAdd raises
// the price of a note from 2 to 3 yuan, 54 in all.
const std::string kDltAdded =
    R"([{"__type":"DltFushi","PropAreaNum":["01","02","03","04","05","06"],"BackAreaNum":["01","02","03"],"IsAdd":true}])";
// One note of 2 yuan. The tests use it for chases, where the price then depends on the issues and
// their multiples alone.
const std::string kSsqOne = R"([{"__type":"SsqDanshi","Num":["01,02,03,04,05,06|07"]}])";

// Every case goes to the same account, and the balances are compared once at the end, so an order
// that took something would show there even if its answer looked like a refusal.
TEST_F(LotteryBookOrders, ATotalThatIsNotTheServersCountIsRefusedAndTakesNothing) {
  struct Case {
    const char* what;
    uint32_t service, game;
    fnd::Value fields;
    const char* msg;
  };
  // The right totals for comparison: two 3D notes cost 4, at multiple 3 they cost 12; 18 appended
  // notes cost 54; one note over three issues costs 6, and at 1, 2 and 3 it costs (1 + 2 + 3) x 2
  // = 12. Where quantity and total agree with each other but not with the bets, the note count is
  // what gets reported. A malformed total, such as 2.5, has its own message, distinct from that of
  // a well-formed wrong one.
  const Case cases[] = {
      {"two notes paid as one", 204, 1,
       fnd::Value::dictionary({{"betDescription", kTwo3d}, {"quantity", 2}, {"totalAmount", 2}}), "金额有误"},
      {"quantity says one of two notes", 204, 1,
       fnd::Value::dictionary({{"betDescription", kTwo3d}, {"quantity", 1}, {"totalAmount", 2}}), "注数有误"},
      {"multiple left out of the total", 204, 1,
       fnd::Value::dictionary({{"betDescription", kTwo3d}, {"quantity", 2}, {"multiple", 3}, {"totalAmount", 4}}),
       "金额有误"},
      {"appended notes at 2 yuan", 205, 4,
       fnd::Value::dictionary({{"betDescription", kDltAdded}, {"quantity", 18}, {"totalAmount", 36}}), "金额有误"},
      {"a chase paid for one issue", 205, 2,
       fnd::Value::dictionary({{"betDescription", kSsqOne}, {"quantity", 1}, {"followCount", 3}, {"totalAmount", 2}}),
       "金额有误"},
      {"chase multiples not summed", 205, 2,
       fnd::Value::dictionary({{"betDescription", kSsqOne},
                               {"quantity", 1},
                               {"followCount", 3},
                               {"followMultiple", "1,2,3"},
                               {"totalAmount", 6}}),
       "金额有误"},
      {"a chase with fewer multiples than issues", 205, 2,
       fnd::Value::dictionary({{"betDescription", kSsqOne},
                               {"quantity", 1},
                               {"followCount", 3},
                               {"followMultiple", "1,2"},
                               {"totalAmount", 6}}),
       "追号倍数有误"},
      {"bets of another game", 204, 1,
       fnd::Value::dictionary({{"betDescription", kSsqOne}, {"quantity", 1}, {"totalAmount", 2}}), "投注内容有误"},
      {"numbers without a description, one note short", 204, 1,
       fnd::Value::dictionary({{"betOrderNumbers", "123;456"}, {"quantity", 1}, {"totalAmount", 2}}), "注数有误"},
      {"a quick3 bet's own multiple left out", 206, 205,
       fnd::Value::dictionary(
           {{"betDescription",
             R"([{"__type":"NmgksFushi","SscGameType":93,"BetCount":1,"FirstNums":"111","SelfMultiple":4}])"},
            {"quantity", 1},
            {"totalAmount", 2}}),
       "注数有误"},
      {"an 11-select-5 bet counting one note of three", 206, 204,
       fnd::Value::dictionary(
           {{"betDescription", R"([{"__type":"JxsyxwFushi","SscGameType":62,"BetCount":1,"WanNums":"010203"}])"},
            {"quantity", 1},
            {"totalAmount", 2}}),
       "投注内容有误"},
      {"no quantity at all", 200, 121, fnd::Value::dictionary({{"totalAmount", 2}}), "注数有误"},
      // The server counts a football ticket from its bets: a quantity alone is no ticket.
      {"a sports order without its bets", 200, 121, fnd::Value::dictionary({{"quantity", 3}, {"totalAmount", 6}}),
       "投注内容有误"},
      {"a sports total off its bets", 200, 121,
       fnd::Value::dictionary({{"betDescription", kOneMatchAllResults}, {"quantity", 3}, {"totalAmount", 2}}),
       "金额有误"},
      {"half a yuan", 204, 1,
       fnd::Value::dictionary({{"betOrderNumbers", "123"}, {"quantity", 1}, {"totalAmount", 2.5}}), "订单金额无效"},
      {"a total that is no number", 204, 1,
       fnd::Value::dictionary({{"betOrderNumbers", "123"}, {"quantity", 1}, {"totalAmount", "nan"}}), "订单金额无效"},
      {"a negative total", 204, 1,
       fnd::Value::dictionary({{"betOrderNumbers", "123"}, {"quantity", 1}, {"totalAmount", -2}}), "订单金额无效"},
      {"a quantity in exponent form", 204, 1,
       fnd::Value::dictionary({{"betOrderNumbers", "123"}, {"quantity", "1e0"}, {"totalAmount", 2}}), "注数有误"},
  };
  for (const Case& c : cases) {
    const auto answer = pay(c.service, c.game, c.fields);
    // All these refusals share error "3", so only the message tells which check refused the order.
    // A case that is refused for another reason than the intended one fails on the message.
    EXPECT_EQ(answer.error, "3") << c.what;
    EXPECT_EQ(answer.msg, c.msg) << c.what;
  }
  // These are the 100 yuan and 5 coins from SetUp, untouched after all the refused orders.
  EXPECT_DOUBLE_EQ(book().cash(kUser), 100);
  EXPECT_EQ(book().coins(kUser), 5u);
  EXPECT_TRUE(book().tickets(kUser).empty());
}

TEST_F(LotteryBookOrders, TheServersCountIsPaid) {
  // The six orders below come to 108 yuan, more than the 100 that SetUp gives, so the account is
  // reopened with 200.
  book().openAccount(kUser, "player", 200, 0);
  // 2 notes x 2 yuan x multiple 3; 18 notes x 3 yuan; one note over three issues at 1, 2 and 3;
  // the numbers of a description-less order; a football ticket of three bets.
  EXPECT_EQ(
      pay(204, 1,
          fnd::Value::dictionary({{"betDescription", kTwo3d}, {"quantity", 2}, {"multiple", 3}, {"totalAmount", 12}}))
          .msg,
      "");
  // The quantity comes as the string "18" here, and a later order sends its total as "4". Plain
  // decimal strings count as numbers, unlike the "1e0" refused in the test above.
  EXPECT_EQ(
      pay(205, 4, fnd::Value::dictionary({{"betDescription", kDltAdded}, {"quantity", "18"}, {"totalAmount", 54}})).msg,
      "");
  // With "followMultiple" given, the three issues cost 2, 4 and 6 yuan, which makes the total of
  // 12.
  EXPECT_EQ(pay(205, 2,
                fnd::Value::dictionary({{"betDescription", kSsqOne},
                                        {"quantity", 1},
                                        {"followCount", 3},
                                        {"followMultiple", "1,2,3"},
                                        {"totalAmount", 12}}))
                .msg,
            "");
  EXPECT_EQ(
      pay(204, 1, fnd::Value::dictionary({{"betOrderNumbers", "123;456"}, {"quantity", 2}, {"totalAmount", "4"}})).msg,
      "");
  // Three results of one match are three bets: 3 x 2 yuan x multiple 2 = 12.
  EXPECT_EQ(pay(200, 121,
                fnd::Value::dictionary(
                    {{"betDescription", kOneMatchAllResults}, {"quantity", 3}, {"multiple", 2}, {"totalAmount", 12}}))
                .msg,
            "");
  // Any-2 of three numbers: three notes; front-3 direct of 2 x 2 x 2 numbers, all different: 4.
  EXPECT_EQ(
      pay(206, 204,
          fnd::Value::dictionary(
              {{"betDescription",
                R"([{"__type":"JxsyxwFushi","SscGameType":62,"BetCount":3,"WanNums":"010203"},)"
                R"({"__type":"JxsyxwFushi","SscGameType":66,"BetCount":4,"WanNums":"0102","QianNums":"0203","BaiNums":"0304"}])"},
               {"quantity", 7},
               {"totalAmount", 14}}))
          .msg,
      "");
  // The last order is (3 + 4) x 2 = 14: the direct bet keeps 1-2-3, 1-2-4, 1-3-4 and 2-3-4 of its
  // eight combinations and drops those that repeat a number. The six orders sum to 108, leaving
  // 92.
  EXPECT_DOUBLE_EQ(book().cash(kUser), 200 - 12 - 54 - 12 - 4 - 12 - 14);
  EXPECT_EQ(book().tickets(kUser).size(), 6u);
}

TEST_F(LotteryBookOrders, CoinsPayWholeYuanAndTheCashTheRest) {
  // The balances are chosen so that 5.5 yuan is exactly what coins and cash make together. A
  // refusal of that total therefore cannot be put down to too little money.
  book().openAccount(kUser, "player", 0.5, 5);
  // Five coins and half a yuan of cash: no order of 5.5 yuan, and none that the coins pay but for
  // a fraction.
  auto three = [&](const fnd::Value& total) {
    // Three notes really cost 6 yuan, so of the totals tried below only 6 matches the server's
    // count.
    return pay(204, 1,
               fnd::Value::dictionary({{"betOrderNumbers", "123;456;789"},
                                       {"quantity", 3},
                                       {"multiple", 1},
                                       {"totalAmount", total},
                                       {"isUserCoin", true}}));
  };
  // 4.5 is less than the five coins are worth, so this total too is affordable and still refused.
  EXPECT_EQ(three(fnd::Value(4.5)).error, "3");
  EXPECT_EQ(three(fnd::Value(5.5)).error, "3");
  // Neither refused order may leave a partial payment behind, such as coins taken before the cash
  // was looked at.
  EXPECT_EQ(book().coins(kUser), 5u);
  EXPECT_DOUBLE_EQ(book().cash(kUser), 0.5);
  // With 2 yuan in cash the order of spending becomes visible: coins first leaves 0 coins and 1
  // yuan, cash first would leave 1 coin and nothing in cash.
  book().openAccount(kUser, "player", 2, 5);
  EXPECT_EQ(three(fnd::Value(int64_t{6})).error, "0");
  EXPECT_EQ(book().coins(kUser), 0u);
  EXPECT_DOUBLE_EQ(book().cash(kUser), 1) << "five coins and one yuan of cash";
}

// The daily draws are numbered from 2025-01-01 21:30 UTC (issue 0, "2025001"); their results.
std::string dailyResult(uint32_t service, uint32_t game, int64_t n) {
  // The result of an issue can be computed before it is drawn, and settling uses the same one.
  // Tests rely on this to bet on numbers known to win. The pointer from gameOf is dereferenced
  // unchecked, so service and game must name a game the server has.
  return LotteryServer_detail::resultOf(*LotteryServer_detail::gameOf(service, game), n);
}
// Puts a result into a one-note bet unchanged, so the result must already have the "reds|blue"
// form that kSsqOne shows, as game 2's does.
std::string ssqOn(const std::string& result) { return R"([{"__type":"SsqDanshi","Num":[")" + result + R"("]}])"; }

// Only what is on sale is sold: the open issue of a game that has one (not one drawn, one whose
// sales have closed or one not yet open), a game the server sells, a sports ticket without a chase.
TEST_F(LotteryBookOrders, WhatIsNotOnSaleIsRefusedAndTakesNothing) {
  // The same shape as the table of the first test, with a time added, since whether an issue is on
  // sale depends on the clock.
  struct Case {
    const char* what;
    int64_t at;  // seconds after 2025-01-01 12:00
    uint32_t service, game;
    fnd::Value fields;
    const char* msg;
  };
  // The winning numbers of issue -1, known since yesterday. If the order were accepted it would be
  // a sure win, which is the reason a drawn issue must be refused.
  const std::string drawnSsq = ssqOn(dailyResult(205, 2, -1));
  // Where bets are given, quantity and total are right, so the refusal can come only from what is
  // being checked. The chased football ticket, for example, costs 3 x 2 x (1 + 1) = 12 as stated.
  // The two pools games and the unknown game carry no bets, yet are answered with the sales
  // message, so that check comes before the bets are counted.
  const Case cases[] = {
      {"a double colour ball issue drawn yesterday, with its numbers", 0, 205, 2,
       fnd::Value::dictionary({{"gameId", "2024366"}, {"betDescription", drawnSsq}, {"quantity", 1}, {"totalAmount", 2}}),
       "当前期已截止"},
      {"a 3D issue drawn yesterday", 0, 204, 1,
       fnd::Value::dictionary({{"gameId", "2024366"}, {"betOrderNumbers", LotteryServer_detail::resultOf(
                                                          *LotteryServer_detail::gameOf(204, 1), -1)},
                               {"quantity", 1}, {"totalAmount", 2}}),
       "当前期已截止"},
      {"today's issue half an hour before its draw", 9 * 3600 + 600, 204, 1,
       fnd::Value::dictionary({{"gameId", 2025001}, {"betOrderNumbers", "123"}, {"quantity", 1}, {"totalAmount", 2}}),
       "当前期已截止"},
      {"tomorrow's issue", 0, 204, 1,
       fnd::Value::dictionary({{"gameId", "2025002"}, {"betOrderNumbers", "123"}, {"quantity", 1}, {"totalAmount", 2}}),
       "当前期已截止"},
      {"an 11-select-5 issue drawn at noon", 0, 206, 204,
       fnd::Value::dictionary({{"gameId", "25010118"},
                               {"betDescription", R"([{"__type":"JxsyxwFushi","SscGameType":62,"BetCount":3,"WanNums":"010203"}])"},
                               {"quantity", 3}, {"totalAmount", 6}}),
       "当前期已截止"},
      {"no issue", 0, 205, 2,
       fnd::Value::dictionary({{"gameId", ""}, {"betDescription", kSsqOne}, {"quantity", 1}, {"totalAmount", 2}}),
       "当前期已截止"},
      {"pools half and full time", 0, 203, 103, fnd::Value::dictionary({{"quantity", 1}, {"totalAmount", 2}}),
       "该彩种暂停销售"},
      {"pools goals", 0, 203, 104, fnd::Value::dictionary({{"quantity", 1}, {"totalAmount", 2}}), "该彩种暂停销售"},
      {"a game that does not exist", 0, 204, 999, fnd::Value::dictionary({{"quantity", 1}, {"totalAmount", 2}}),
       "该彩种暂停销售"},
      {"a football ticket chased over two issues", 0, 200, 121,
       fnd::Value::dictionary({{"betDescription", kOneMatchAllResults},
                               {"quantity", 3},
                               {"followCount", 2},
                               {"followMultiple", "1,1"},
                               {"totalAmount", 12}}),
       "该彩种不支持追号"},
  };
  for (const Case& c : cases) {
    // Set from noon for each case, so times do not add up from one case to the next. It must
    // precede pay(), which asks for the open issue at the current time.
    serverNow = kJan1Noon + c.at;
    const auto answer = pay(c.service, c.game, c.fields);
    EXPECT_EQ(answer.error, "3") << c.what;
    EXPECT_EQ(answer.msg, c.msg) << c.what;
  }
  // Puts the clock back to where SetUp's account was opened, so that the balances are read at noon
  // whatever time the last case used.
  serverNow = kJan1Noon;
  EXPECT_DOUBLE_EQ(book().cash(kUser), 100);
  EXPECT_EQ(book().coins(kUser), 5u);
  EXPECT_TRUE(book().tickets(kUser).empty());
  // The issue on sale half an hour before today's draw is tomorrow's.
  serverNow = kJan1Noon + 9 * 3600 + 600;
  // The same issue was refused as "tomorrow's issue" at noon. At 21:10 sales of 2025001 are closed
  // and 2025002 has taken its place.
  EXPECT_EQ(pay(204, 1, fnd::Value::dictionary({{"gameId", "2025002"}, {"betOrderNumbers", "123"}, {"quantity", 1},
                                                {"totalAmount", 2}}))
                .msg,
            "");
}

// A chase is priced and paid at the multiple of each issue, played issue by issue to its end.
TEST_F(LotteryBookOrders, AChaseIsPaidAtEachIssuesOwnMultiple) {
  // Without coins the whole price and the whole prize pass through the cash, so one balance is
  // enough to check both.
  book().openAccount(kUser, "player", 100, 0);
  // The second issue's numbers, over three issues at 1, 2 and 3 ("multiple" says 1000).
  const std::string bets = ssqOn(dailyResult(205, 2, 1));
  // The price is (1 + 2 + 3) x 2 = 12. Had "multiple" been applied, the total would not match and
  // the order would be refused, so its being accepted shows that the list takes precedence.
  const auto paid = pay(205, 2,
                        fnd::Value::dictionary({{"betDescription", bets},
                                                {"quantity", 1},
                                                {"multiple", 1000},
                                                {"followCount", 3},
                                                {"followMultiple", "1,2,3"},
                                                {"totalAmount", 12}}));
  ASSERT_EQ(paid.error, "0") << paid.msg;
  int64_t expected = 0;
  // Adds up what each issue wins at its own multiple: issue n is played at n + 1, matching
  // "1,2,3". Issues 0 and 2 are included because the same numbers may win a smaller prize there.
  for (int64_t n = 0; n < 3; ++n)
    expected += numberGameWins(2, fnd::json::parse(bets), dailyResult(205, 2, n)) * (n + 1);
  // Keeps the test from passing on nothing: with an expected prize of zero, the comparisons below
  // would hold even if no issue were ever played.
  ASSERT_GE(expected, 10'000'000) << "the second issue's top prize at multiple 2";
  // 2025-01-03 22:00, half an hour after issue 2 is drawn. Nothing is settled between the draws,
  // so the single settle() below has to work through all three issues.
  serverNow = kJan1Noon + 2 * 86400 + 10 * 3600;  // after the third draw
  book().settle();
  const auto tickets = book().tickets(kUser);
  ASSERT_EQ(tickets.size(), 1u);
  EXPECT_TRUE(tickets[0].drawn);
  EXPECT_EQ(tickets[0].periodsSettled, 3u);
  EXPECT_DOUBLE_EQ(tickets[0].prize, static_cast<double>(expected));
  // The 12 yuan for all three issues were taken when ordering, so settling only adds the prize.
  EXPECT_DOUBLE_EQ(book().cash(kUser), 100 - 12 + static_cast<double>(expected));
}

// A chase of numbers alone is played on every issue; one that stops after a win gives back the
// issues it did not play: to the cash as far as the cash paid, the rest to the coins.
TEST_F(LotteryBookOrders, AChaseOfNumbersPlaysEveryIssueAndGivesBackThoseItDoesNotPlay) {
  auto result = [](int64_t n) { return LotteryServer_detail::resultOf(*LotteryServer_detail::gameOf(204, 1), n); };
  // Each chase costs (1 + 2 + 3) x 2 = 12 yuan. Since coins are used when there are any, the
  // balance set before the call decides how the price is split between coins and cash. A stopMoney
  // of 1 lets any win of the size used here end a stopping chase.
  auto chase = [&](const std::string& numbers, bool stop) {
    return pay(204, 1,
               fnd::Value::dictionary({{"betOrderNumbers", numbers},
                                       {"quantity", 1},
                                       {"followCount", 3},
                                       {"followMultiple", "1,2,3"},
                                       {"totalAmount", 12},
                                       {"isUserCoin", true},
                                       {"isWinedStop", stop ? "true" : "false"},
                                       {"stopMoney", 1}}));
  };
  // Issues 0 to 2 on the third one's numbers, no stop.
  book().openAccount(kUser, "player", 12, 0);
  // Betting on the last issue's numbers means that the prize is paid only if the chase really runs
  // to its end.
  ASSERT_EQ(chase(result(2), false).error, "0");
  double expected = 0;
  // A hit pays 1040 yuan per multiple, so the third issue alone brings 3120. The comparison also
  // counts an earlier issue that happened to draw the same numbers.
  for (int64_t n = 0; n < 3; ++n) expected += result(n) == result(2) ? 1040.0 * static_cast<double>(n + 1) : 0;
  serverNow = kJan1Noon + 2 * 86400 + 10 * 3600;  // after the third draw
  book().settle();
  auto tickets = book().tickets(kUser);
  ASSERT_EQ(tickets.size(), 1u);
  EXPECT_EQ(tickets[0].periodsSettled, 3u);
  EXPECT_DOUBLE_EQ(tickets[0].prize, expected);
  // The 12 yuan of cash went into the order, so what remains is the prize alone.
  EXPECT_DOUBLE_EQ(book().cash(kUser), expected) << "every issue played, nothing given back";

  // Issues 3 to 5 on the first one's numbers, stopping after a win, paid with five coins and 7
  // yuan: the two issues left (10 yuan) give back the 7 yuan of cash and three coins.
  book().openAccount(kUser, "player", 7, 5);
  // The clock stands after the third draw, so the open issue is now issue 3 and the chase covers
  // 3, 4 and 5. Its own first result is bet on, which makes the win and the stop come at once.
  ASSERT_EQ(chase(result(3), true).error, "0");
  // Past the draw of issue 5, so the two later issues count as unplayed because of the stop and
  // not because they are still to come.
  serverNow = kJan1Noon + 5 * 86400 + 10 * 3600;
  book().settle();
  tickets = book().tickets(kUser);
  // The first chase's ticket is still there at index 0, and the new one follows it.
  ASSERT_EQ(tickets.size(), 2u);
  EXPECT_TRUE(tickets[1].drawn);
  EXPECT_EQ(tickets[1].periodsSettled, 1u);
  EXPECT_DOUBLE_EQ(tickets[1].prize, 1040);
  // All the cash was spent on the order. It now holds the prize for issue 3 at multiple 1 and the
  // 7 yuan returned.
  EXPECT_DOUBLE_EQ(book().cash(kUser), 1040 + 7);
  // The unplayed issues cost 2 x 2 + 3 x 2 = 10. After 7 to the cash, 3 are left for the coins, so
  // no more cash comes back than was paid in.
  EXPECT_EQ(book().coins(kUser), 3u);
  const fnd::Value moves = book().answer207(kUser, fnd::Value::dictionary(
      {{"type", "101"}, {"datatype", "1"}, {"pageNumber", "1"}, {"pageSize", "20"}})).data["list"];
  // Stops the test here if the list is empty, since its first entry is read next. That entry is
  // the refund, whose 10 covers the cash and the coins together.
  ASSERT_GE(moves.count(), 1u);
  EXPECT_EQ(moves[0]["TradeTypeName"].str(), "追号撤单");
  EXPECT_DOUBLE_EQ(moves[0]["Amount"].doubleValue(), 10);
}

// A joint purchase that chases gives the issues it does not play back to its shares.
TEST_F(LotteryBookOrders, AChasedPlanGivesTheIssuesItDoesNotPlayBackByItsShares) {
  book().openAccount("7002", "second", 100, 0);
  const std::string first = LotteryServer_detail::resultOf(*LotteryServer_detail::gameOf(204, 1), 0);
  // The launcher takes 6 of the 12 yuan and leaves 6 for others. With a commission rate of 0,
  // prize and refund are split purely by shares.
  const auto launched = pay(204, 1,
                            fnd::Value::dictionary({{"betOrderNumbers", first},
                                                    {"quantity", 1},
                                                    {"followCount", 3},
                                                    {"followMultiple", "1,2,3"},
                                                    {"totalAmount", 12},
                                                    {"isWinedStop", "true"},
                                                    {"stopMoney", 1},
                                                    {"proejctBuyTypeId", 2},
                                                    {"projectAccessTypeId", 1},
                                                    {"commisionRate", "0"},
                                                    {"firstBuyAmmount", "6"},
                                                    {"aInitFillAmount", "0"}}));
  ASSERT_EQ(launched.error, "0") << launched.msg;
  // pay() orders for kUser alone, so the second user's token is requested here. The ASSERT before
  // it matters because the project id is taken from the launch answer.
  const auto token = book().answer207("7002", fnd::Value::dictionary({{"type", "114"}}));
  // Another 6 yuan fills the plan, giving both users exactly half.
  const auto joined = book().join(fnd::Value::dictionary({{"type", "115"}, {"userid", "7002"}, {"buytoken", token.data["buytoken"]},
                                                          {"projectid", launched.data["projectid"]}, {"jointype", 1},
                                                          {"amount", 6}}));
  ASSERT_EQ(joined.error, "0") << joined.msg;
  serverNow = kJan1Noon + 2 * 86400 + 10 * 3600;
  book().settle();
  // Won 1040 on the first issue and stopped: the other two (10 yuan) go back half and half.
  EXPECT_DOUBLE_EQ(book().cash(kUser), 100 - 6 + 520 + 5);
  EXPECT_DOUBLE_EQ(book().cash("7002"), 100 - 6 + 520 + 5);
}

// Two threads ordering on one account at once: every order on sale is paid exactly once from the
// cash, never past it, and none for a drawn issue.
TEST_F(LotteryBookOrders, OrdersFromTwoThreadsAtOnceTakeTheCashOnceEach) {
  // Enough for 50 orders of 2 yuan, while the threads try 80 between them. One thread's 40 tries
  // cost only 80 yuan, so both have to succeed at least ten times to use up the cash.
  book().openAccount(kUser, "player", 100, 0);
  const std::string open = lottery.openIssue(1);
  // Atomic because both threads count into them. The clock, serverNow, is a plain integer shared
  // through the server, so it must not be changed while the threads run.
  std::atomic<int> paid{0}, drawnPaid{0};
  auto buyer = [&] {
    for (int i = 0; i < 40; ++i) {
      if (pay(204, 1, fnd::Value::dictionary({{"betOrderNumbers", "123"}, {"quantity", 1}, {"totalAmount", 2}})).error ==
          "0")
        ++paid;
      // Mixed in between the valid orders, so the check for a drawn issue is also exercised while
      // the other thread is changing the account.
      if (pay(204, 1, fnd::Value::dictionary({{"gameId", "2024366"}, {"betOrderNumbers", "123"}, {"quantity", 1},
                                              {"totalAmount", 2}}))
              .error == "0")
        ++drawnPaid;
    }
  };
  std::thread a(buyer), b(buyer);
  // Both threads must have ended before the counters, balance and tickets are compared. They also
  // hold references to this test's locals, which must outlive them.
  a.join();
  b.join();
  // Exactly 50: fewer would mean an order refused although it could be paid, more would mean the
  // same cash spent twice.
  EXPECT_EQ(paid.load(), 50);
  EXPECT_EQ(drawnPaid.load(), 0);
  EXPECT_DOUBLE_EQ(book().cash(kUser), 0);
  const auto tickets = book().tickets(kUser);
  EXPECT_EQ(tickets.size(), 50u);
  for (const auto& t : tickets) EXPECT_EQ(t.issue, open);
}

// The ball games' own order (x102) counts the notes of its bets as the book does.
TEST(NumberGameOrders, NotesAreCountedFromTheBetLines) {
  // Each object here refers to the one declared before it, so this order must be kept: it also
  // makes them go away in reverse, users first.
  MarketServer market;
  SubInterfacePeer peer{market};
  SubInterfacePeerJson json{peer};
  LotteryServer lottery{LotteryServer::Options{[] { return kJan1Noon; }, "20261228"}};
  // Registers the server's handlers with json, and must run before itemHandler() is asked for one
  // below.
  lottery.install(json);
  auto handler = json.itemHandler(3004, 205, 0);
  ASSERT_TRUE(handler);
  // An appended big happy compound bet (18 notes, 54 yuan) and a plain one beside it (1 note, 2).
  const std::string bets = R"([{"__type":"DltFushi","PropAreaNum":["01","02","03","04","05","06"],)"
                           R"("BackAreaNum":["01","02","03"],"IsAdd":true},)"
                           R"({"__type":"DltDanshi","Nums":["01,02,03,04,05|01,02"],"IsAdd":false}])";
  // Sends the same bets each time and varies only the claimed quantity and amount. Here the issue
  // travels as "gameName" and the amount as a string in "firstBuyAmmount".
  auto order = [&](int64_t quantity, int64_t amount) {
    const fnd::Value answer = handler(fnd::Value::dictionary({{"service", "205"}, {"channelNum", "c1"}}),
                                      fnd::Value::dictionary({{"type", 4102},
                                                              {"gameName", lottery.openIssue(4)},
                                                              {"quantity", quantity},
                                                              {"multiple", 1},
                                                              {"followCount", 1},
                                                              {"firstBuyAmmount", std::to_string(amount)},
                                                              {"betDescription", bets}}));
    // An accepted order is recognised by an empty message, so a missing or non-string message is
    // turned into an empty string.
    return answer["header"]["msg"].isString() ? answer["header"]["msg"].str() : std::string();
  };
  // One note for 3 yuan is consistent in itself, but the bets hold 18 + 1 = 19 notes.
  EXPECT_EQ(order(1, 3), "注数有误") << "the quantity the client claims";
  EXPECT_EQ(order(19, 57), "金额有误") << "every note at the appended price";
  // The price follows each bet line's own IsAdd: 18 x 3 + 1 x 2 = 56.
  EXPECT_EQ(order(19, 56), "");
  // Only the accepted order is kept; the two refused ones leave no record.
  EXPECT_EQ(lottery.numberGameOrders().size(), 1u);
}

// The security items: the login password behind the withdrawal password is checked by the log-in
// service with failures counted; the old withdrawal password guards its change; the real name
// is taken once. The account information reports what the book holds.
TEST_F(LotteryBookOrders, SecurityItemsAreCheckedByTheBookAndReportedInTheAccount) {
  // Stands in for the log-in service. It accepts a single name and password, so the book must pass
  // on the account's name, "player", and not the user id.
  book().setPasswordCheck([](const std::string& name, const std::string& pwd) { return name == "player" && pwd == "login-ok"; });
  auto ask = [&](const fnd::Value& data) { return book().answer207(kUser, data); };
  auto account = [&] { return ask(fnd::Value::dictionary({{"type", "100"}})).data; };
  // Both are 32 hexadecimal digits, one in lower and one in upper case, and the book takes either.
  const std::string oldDigest = "e10adc3949ba59abbe56e057f20f883e", newDigest = "25F9E794323B453885F5181F1B624D0B";
  // With no withdrawal password set yet there is nothing to change, which is error "2" and not
  // "1", the answer to a wrong password.
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "126"}, {"oldPwd", oldDigest}, {"newPwd", newDigest}})).error, "2");
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "125"}, {"loginpwd", "wrong"}, {"pwd", oldDigest}})).error, "1");
  // The login password is right, so it is the form of the new password that is refused. The
  // account still reports it as unbound afterwards.
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "125"}, {"loginpwd", "login-ok"}, {"pwd", "plain"}})).error, "5");
  EXPECT_EQ(account()["IsDrawPwdBound"].intValue(), 0);
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "125"}, {"loginpwd", "login-ok"}, {"pwd", oldDigest}})).error, "0");
  EXPECT_EQ(account()["IsDrawPwdBound"].intValue(), 1);
  // Setting works once. Even with the right login password a second try is refused, so from then
  // on the password can be replaced only through "126" with the old one.
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "125"}, {"loginpwd", "login-ok"}, {"pwd", newDigest}})).error, "2");
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "126"}, {"oldPwd", newDigest}, {"newPwd", oldDigest}})).error, "1");
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "126"}, {"oldPwd", oldDigest}, {"newPwd", newDigest}})).error, "0");
  // After the change above, oldDigest is no longer the valid old password, so each of these tries
  // fails. The loop uses the book's own limit and so follows it if it changes.
  for (int i = 0; i < LotteryAccountBook::kMaxPasswordFailures; ++i)
    EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "126"}, {"oldPwd", oldDigest}, {"newPwd", oldDigest}})).error, "1");
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "126"}, {"oldPwd", newDigest}, {"newPwd", oldDigest}})).error, "3")
      << "too many wrong old passwords refuse even the right one";

  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "136"}, {"actualName", ""}, {"idCard", "11010519491231002X"}})).error, "1");
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "136"}, {"actualName", "张三"}, {"idCard", "1101051949"}})).error, "1");
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "136"}, {"actualName", "张三"}, {"idCard", "11010519491231002X"}})).error, "0");
  // The number has the 15-digit form and the name is filled in, so it is refused with "2" because
  // a name is already bound, not with the "1" of bad input.
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "136"}, {"actualName", "李四"}, {"idCard", "110105491231002"}})).error, "2");
  // Read after the second attempt, so it also shows that the refused name and number did not
  // replace the first ones.
  const fnd::Value a = account();
  EXPECT_EQ(a["IsIDCardBound"].intValue(), 1);
  EXPECT_EQ(a["ActualName"].str(), "张三");
  EXPECT_EQ(a["IdCardNo"].str(), "11010519491231002X");
}

// Payout accounts are of the book's banks and places; a withdrawal is checked like its fee, then
// by the withdrawal password, and lowers the cash by amount and fee.
TEST_F(LotteryBookOrders, WithdrawalsPayOutToBoundAccountsAndTakeAmountAndFee) {
  book().setPasswordCheck([](const std::string&, const std::string& pwd) { return pwd == "login-ok"; });
  auto ask = [&](const fnd::Value& data) { return book().answer207(kUser, data); };
  const std::string drawDigest = "e10adc3949ba59abbe56e057f20f883e";
  // Needed first, because withdrawals further down are checked against this password.
  ASSERT_EQ(ask(fnd::Value::dictionary({{"type", "125"}, {"loginpwd", "login-ok"}, {"pwd", drawDigest}})).error, "0");
  // The type is sent as an integer here and as a string elsewhere; the book answers both.
  const fnd::Value lists = ask(fnd::Value::dictionary({{"type", int64_t{129}}})).data;
  ASSERT_GT(lists["banks"].count(), 0u);
  ASSERT_GT(lists["provinces"].count(), 0u);
  // Code "1" binds a bank card. The calls below spoil one argument at a time, so each message
  // belongs to one check.
  auto card = [&](const char* bank, const char* province, const char* city, const char* number) {
    return ask(fnd::Value::dictionary({{"type", "123"}, {"code", "1"}, {"bankCode", bank}, {"areaProId", province},
                                       {"areaCityId", city}, {"bankNumber", number}}));
  };
  EXPECT_EQ(card("NOPE", "44", "4403", "6222020200112233").msg, "开户银行有误");
  EXPECT_EQ(card("ICBC", "44", "3301", "6222020200112233").msg, "开户银行所在地有误");
  EXPECT_EQ(card("ICBC", "44", "4403", "card 6222020200112233").msg, "银行卡号有误");
  EXPECT_EQ(card("ICBC", "11", "11", "6222020200112233").error, "0") << "a province without cities is its own city";
  // The same card again gives "2", and the count of two accounts below confirms that it was not
  // added twice.
  EXPECT_EQ(card("ICBC", "11", "11", "6222020200112233").error, "2");
  EXPECT_EQ(ask(fnd::Value::dictionary({{"type", "123"}, {"code", "2"}, {"account", "player@example.com"}})).error, "0");
  // Code "0" lists cards and other accounts together, in the order they were bound. The refused
  // cards do not appear.
  const fnd::Value accounts = ask(fnd::Value::dictionary({{"type", "122"}, {"code", "0"}})).data;
  ASSERT_EQ(accounts.count(), 2u);
  EXPECT_EQ(accounts[0]["BankName"].str(), "中国工商银行");
  EXPECT_EQ(accounts[0]["IsBank"].intValue(), 1);
  EXPECT_EQ(accounts[1]["BankName"].str(), "支付宝");
  const std::string bankId = accounts[0]["BankId"].str();

  // A default argument cannot use the local bankId, so an empty string stands for it.
  auto fee = [&](const char* amount, const std::string& bank = "") {
    return ask(fnd::Value::dictionary({{"type", "121"}, {"amount", amount}, {"bankid", bank.empty() ? bankId : bank}}));
  };
  EXPECT_EQ(fee("50").data["fee"].str(), "1.00") << "at least one yuan";
  EXPECT_EQ(fee("50").data["amt"].str(), "50.00");
  EXPECT_EQ(fee("0.5").error, "1");
  EXPECT_EQ(fee("12.345").error, "1");
  EXPECT_EQ(fee("-5").error, "1");
  // The minimum fee of 1 yuan makes this 100.50, so the fee has to be part of the check against
  // the cash.
  EXPECT_EQ(fee("99.50").error, "1") << "100 yuan in cash cannot pay 99.50 and its fee";
  EXPECT_EQ(fee("50", "B999").error, "1");
  auto withdraw = [&](const char* amount, const std::string& pwd) {
    return ask(fnd::Value::dictionary({{"type", "120"}, {"drawmoney", amount}, {"bankid", bankId}, {"drawpwd", pwd}}));
  };
  // The password sent has the right form but is not the one set, and the amount could be paid, so
  // only the password check can refuse it.
  EXPECT_EQ(withdraw("50", "25f9e794323b453885f5181f1b624d0b").msg, "提款密码错误");
  EXPECT_DOUBLE_EQ(book().cash(kUser), 100);
  const auto done = withdraw("50.5", drawDigest);
  EXPECT_EQ(done.error, "0");
  // 50.50 plus the minimum fee of 1.00. The fee comes on top of the amount and is not deducted
  // from what is paid out.
  EXPECT_EQ(done.data["amount"].str(), "51.50") << "taken with its fee";
  EXPECT_EQ(done.data["actualamount"].str(), "50.50") << "what reaches the card";
  EXPECT_DOUBLE_EQ(book().cash(kUser), 100 - 50.5 - 1);
  const fnd::Value moves = ask(fnd::Value::dictionary({{"type", "101"}, {"datatype", "3"}, {"pageNumber", "1"}, {"pageSize", "20"}})).data;
  // Amount and fee form one entry of -51.5, and the withdrawal refused for its password has none.
  ASSERT_EQ(moves["list"].count(), 1u);
  EXPECT_DOUBLE_EQ(moves["list"][0]["Amount"].doubleValue(), -51.5);
}

// A receive code gives the book's coins, once per user, while it has room.
TEST_F(LotteryBookOrders, ReceiveCodesGiveTheirCoinsOncePerUserWhileTheyLast) {
  // Ten coins for each user, with room for two users.
  book().addReceiveCode("GIFT1", 10, 2, "https://127.0.0.1/lottery/gift");
  book().openAccount("7002", "second", 0, 0);
  book().openAccount("7003", "third", 0, 0);
  auto take = [&](const char* user, const char* code) {
    // Users are found by "userId": the name sent is "x" for all of them and matches no account.
    return book().receive(fnd::Value::dictionary({{"type", "902"}, {"userId", user}, {"userName", "x"}, {"receiveCode", code}}));
  };
  EXPECT_EQ(take(kUser, "NOPE").error, "E3001");
  // The code is valid but the user unknown. This try must not use up room, as both places are
  // still needed below.
  EXPECT_EQ(take("9999", "GIFT1").error, "E3004");
  const auto first = take(kUser, "GIFT1");
  EXPECT_EQ(first.error, "0");
  EXPECT_EQ(first.data["receiveCount"].intValue(), 1);
  // The 5 coins from SetUp plus the code's 10.
  EXPECT_EQ(book().coins(kUser), 15u);
  EXPECT_EQ(take(kUser, "GIFT1").error, "E3002");
  EXPECT_EQ(book().coins(kUser), 15u) << "once";
  // Takes the second and last place, which shows that the repeated try by the first user did not
  // consume it.
  EXPECT_EQ(take("7002", "GIFT1").error, "0");
  EXPECT_EQ(take("7003", "GIFT1").error, "E3003") << "used up";
  EXPECT_EQ(book().coins("7003"), 0u);
}

}  // namespace LotteryServerAccount_test
}  // namespace quillon::peers
