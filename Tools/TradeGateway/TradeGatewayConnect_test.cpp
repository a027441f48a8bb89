// The southbound connect, new-share and voting desks: what each checks before it books, the risk
// confirmation of a connect order, and that a repeated request is answered from its record.

#include <gtest/gtest.h>

#include "TradeGatewayConnect.h"
#include "TradeGatewayNewShares.h"
#include "TradeGatewayVoting.h"

namespace quillon::tradegateway {
namespace TradeGatewayConnect_test {

// A missing tag reads as "-", so comparing with "-" checks that a field is absent, such as 21008
// in an answer that is no refusal.
std::string value(const Fields& f, const char* tag) { return valueOf(f, tag).value_or("-"); }

// Counts the 21002 fields, taking each record to carry one of them.
size_t records(const Fields& f) {
  return size_t(std::count_if(f.begin(), f.end(), [](const auto& field) { return field.first == "21002"; }));
}

GatewayAccount account() {
  // The connect account of type "17" stands last, so the desk has to search past the other two.
  // Those serve the new-share and voting tests and the wrong-holder case.
  GatewayAccount a;
  a.account = "880001";
  a.shareholders = {{"A123456789", "张三", "3", "1"}, {"0123456789", "张三", "2", "1"}, {"H880001017", "张三", "17", "1"}};
  return a;
}

// Each test gets a new desk, so it starts from the sample account with 200000.00 renminbi, 1250
// shares of 00100 and no orders of the day.
class ConnectDeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed clock makes the sample orders fall on 20251226 to 20251231 and the orders placed by
    // a test on 20260101.
    desk.setClock([] { return int64_t(1767225600); });  // 2026-01-01 08:00 Beijing
    desk.setPriceSource([](const std::string& code) -> std::optional<BookQuote> {
      // One listed code is enough: any other, the held 00700 included, has no quote.
      if (code != "HK00100") return std::nullopt;
      BookQuote q;
      q.name = "港湾控股";
      q.decimals = 3;
      // These prices already lie on the 0.200 tick of their band, so the desk gives them back
      // unrounded.
      q.last = 325400;
      q.prevClose = 320000;
      q.lot = 100;
      q.asks[0] = {325600, 4000};
      q.bids[0] = {325200, 3000};
      return q;
    });
  }
  // Sends an order for 00100 that differs just in the fields under test. The risk number is passed
  // in because it decides between a message and a placed order.
  Fields order(const char* side, const char* kind, const char* price, const char* quantity, const char* risk,
               const char* holder = "H880001017") {
    return desk.answer(12650, {{"1026", side}, {"1021", "17"}, {"1019", holder}, {"1036", "00100"}, {"1041", price},
                               {"1040", quantity}, {"6014", kind}, {"6015", "1"}, {"1396", risk}, {"2315", "3"}},
                       account());
  }
  TradeGatewayConnect desk;
};

TEST_F(ConnectDeskTest, StockInformationBandsAndQuantitiesComeFromTheQuoteAndTheAccount) {
  const Fields info = desk.answer(12670, {{"1036", "00100"}, {"1021", "17"}, {"2315", "3"}}, account());
  EXPECT_EQ(value(info, "1037"), "港湾控股");
  EXPECT_EQ(value(info, "1167"), "325.600");
  EXPECT_EQ(value(info, "1156"), "325.200");
  EXPECT_EQ(value(info, "1224"), "100");
  EXPECT_EQ(value(info, "6025"), TradeGatewayConnect::kBuyRate);
  // A code the exchange does not list: an empty list, no refusal.
  const Fields none = desk.answer(12670, {{"1036", "09999"}, {"1021", "17"}, {"2315", "3"}}, account());
  // No records and no 21008 together tell an empty list from a refusal, which would also hold no
  // records.
  EXPECT_EQ(records(none), 0u);
  EXPECT_EQ(value(none, "21008"), "-");
  // The request kind is checked before the handler runs, so a good code and type do not help.
  EXPECT_EQ(value(desk.answer(12670, {{"1036", "00100"}, {"1021", "17"}, {"2315", "0"}}, account()), "21008"), "-3");
  EXPECT_EQ(records(desk.answer(12678, {{"6028", "2"}, {"2315", "3"}}, account())), 11u);
  // 200000 renminbi at 325.600 a share and 0.892: 6 hands of 100; the holding of 1250: 12 hands and 50 odd.
  auto quantity = [&](const char* direction, const char* price) {
    // Selling does not read the price, which is why the "55" calls below leave it empty.
    return desk.answer(12124, {{"1021", "17"}, {"1019", "H880001017"}, {"1036", "00100"}, {"1041", price},
                               {"1028", "2"}, {"1026", direction}}, account());
  };
  EXPECT_EQ(value(quantity("54", "325.600"), "1462"), "600");
  EXPECT_EQ(value(quantity("55", ""), "1462"), "1200");
  EXPECT_EQ(value(quantity("55", ""), "6066"), "50");
}

TEST_F(ConnectDeskTest, OrdersAreCheckedThenConfirmedTwiceBeforeTheyArePlaced) {
  struct Case {
    const char *side, *kind, *price, *quantity, *holder, *code;
  };
  // The rows are sent with risk number 3, so one that slipped past its check would be placed and
  // show up in the orders below. The money row needs 290435.20 against 200000.00; the last one
  // asks for 1300 of 1250 shares.
  for (const Case& c : {Case{"0", "2", "325.600", "100", "A123456789", "-61"},
                        Case{"0", "3", "325.600", "50", "H880001017", "-63"},
                        Case{"0", "2", "325.650", "100", "H880001017", "-56"},  // off the 0.200 tick
                        Case{"0", "2", "nan", "100", "H880001017", "-55"},
                        Case{"0", "2", "325.600", "150", "H880001017", "-57"},
                        Case{"0", "2", "325.600", "1000", "H880001017", "-58"},
                        Case{"1", "3", "325.600", "60", "H880001017", "-57"},
                        Case{"1", "2", "325.600", "1300", "H880001017", "-59"}})
    EXPECT_EQ(value(order(c.side, c.kind, c.price, c.quantity, "3", c.holder), "21008"), c.code) << c.price << c.quantity;
  EXPECT_TRUE(desk.account("880001").orders.empty());
  // Risk numbers 1 and 2 are answered with a message and place nothing; 3 places the order.
  EXPECT_EQ(value(order("0", "2", "325.600", "100", "1"), "1208"), TradeGatewayConnect::kRateRisk);
  // Number 2 is sent again in full with the same fields, as the desk does not remember that 1 was
  // answered.
  EXPECT_EQ(value(order("0", "2", "325.600", "100", "2"), "1208"), TradeGatewayConnect::kLimitRisk);
  EXPECT_TRUE(desk.account("880001").orders.empty());
  const Fields placed = order("0", "2", "325.600", "100", "3");
  // Stops the test here when nothing was placed, since the frozen amount below would mean nothing.
  ASSERT_NE(value(placed, "1042"), "-");
  // A placed order has an entrust number and no message; the two confirmations have it the other
  // way round.
  EXPECT_EQ(value(placed, "1208"), "-");
  EXPECT_EQ(desk.account("880001").frozenCents, 2904352);  // 32560 HKD at 0.892
  // Odd shares sell under their own kind.
  EXPECT_NE(value(order("1", "3", "325.600", "50", "3"), "1042"), "-");
}

TEST_F(ConnectDeskTest, ACancellationArrivingTwiceCancelsOnceAndFreesTheMoney) {
  // The answer is not looked at here; the list of resting orders below shows whether the order was
  // placed.
  order("0", "2", "325.600", "100", "3");
  const Fields resting = desk.answer(12656, {{"1206", "0"}, {"1277", "15"}, {"1036", ""}, {"2315", "3"}}, account());
  ASSERT_EQ(records(resting), 1u);
  // The key is read from the list as a client would get it, not built by hand from the entrust
  // number.
  const std::string key = value(resting, "1800");
  const Fields first = desk.answer(12652, {{"1800", key}, {"2315", "3"}}, account());
  EXPECT_EQ(value(first, "1208"), "撤单请求已提交");
  // The second request finds the order cancelled and is refused. Were the money freed twice, the
  // frozen amount below would be negative instead of 0.
  EXPECT_EQ(value(desk.answer(12652, {{"1800", key}, {"2315", "3"}}, account()), "21008"), "-60");
  EXPECT_EQ(desk.account("880001").frozenCents, 0);
  // The history of the range, newest first; a begin after the end is refused.
  const Fields history =
      desk.answer(12662, {{"1206", "0"}, {"1277", "15"}, {"1022", "20251201"}, {"1023", "20260101"}, {"2315", "3"}},
                  account());
  // Six sample orders and the one just cancelled. 12662 filters by date alone, so cancelled orders
  // count, and both ends of the range are included.
  EXPECT_EQ(records(history), 7u);
  EXPECT_EQ(value(desk.answer(12662, {{"1206", "0"}, {"1277", "15"}, {"1022", "20260102"}, {"1023", "20260101"},
                                      {"2315", "3"}}, account()), "21008"), "-67");
}

TEST(NewSharesDeskTest, SubscriptionsAreCheckedAndARepeatIsAnsweredFromItsRecord) {
  TradeGatewayNewShares desk;
  EXPECT_EQ(records(desk.answer(12556, {{"1021", ""}, {"1019", ""}}, account())), 2u);
  auto issues = [&](const char* code) {
    return desk.answer(12924, {{"1036", code}, {"1972", "0"}, {"2315", "4"}, {"1022", ""}, {"1023", ""},
                               {"1206", "0"}, {"1277", "0"}}, account());
  };
  // An empty code lists the three issues, a known code its own, and a code that is no issue gives
  // an empty list.
  EXPECT_EQ(records(issues("")), 3u);
  EXPECT_EQ(records(issues("732101")), 1u);
  EXPECT_EQ(records(issues("600100")), 0u);
  EXPECT_EQ(value(desk.answer(11102, {{"1003", "0"}, {"1036", "301201"}}, account()), "1021"), "2");
  auto subscribe = [&](const char* code, const char* type, const char* holder, const char* price, const char* quantity) {
    return desk.answer(12508, {{"1021", type}, {"1019", holder}, {"1036", code}, {"1041", price}, {"1040", quantity}},
                       account());
  };
  struct Case {
    const char *code, *type, *holder, *price, *quantity, *refusal;
  };
  // The first six rows each change one field of the same request for 732101, so the expected code
  // points to a single check. The last row tries the quota with another issue.
  for (const Case& c : {Case{"600100", "3", "A123456789", "12.58", "1000", "-80"},
                        Case{"732101", "2", "A123456789", "12.58", "1000", "-61"},
                        Case{"732101", "3", "0123456789", "12.58", "1000", "-61"},
                        Case{"732101", "3", "A123456789", "12.50", "1000", "-55"},
                        Case{"732101", "3", "A123456789", "12.58", "1500", "-57"},
                        Case{"732101", "3", "A123456789", "12.58", "13000", "-81"},  // above the smaller 12000
                        Case{"301201", "2", "0123456789", "28.60", "6500", "-82"}})   // above the 6000 quota
    EXPECT_EQ(value(subscribe(c.code, c.type, c.holder, c.price, c.quantity), "21008"), c.refusal) << c.code;
  // 12000 is the largest quantity allowed, just as 13000 above was refused, so this also tests the
  // limit itself.
  const std::string contract = value(subscribe("732101", "3", "A123456789", "12.58", "12000"), "1042");
  // The same request again must bring back the first contract number; the single subscription
  // counted below shows that nothing was booked twice.
  EXPECT_EQ(value(subscribe("732101", "3", "A123456789", "12.58", "12000"), "1042"), contract);
  EXPECT_EQ(desk.subscriptions("880001").size(), 1u);
}

TEST(VotingDeskTest, MotionsAndVotesAreToldApartAndEachVoteCountsOnce) {
  TradeGatewayVoting desk;
  EXPECT_EQ(records(desk.answer(12880, {{"1206", "0"}, {"1277", "20"}, {"6075", ""}, {"1026", "1"}, {"6083", "1"},
                                        {"2315", "0"}}, account())), 3u);
  auto motions = [&] {
    // 12882 both lists and votes. With 6076 and 6077 empty it lists the motions; the vote helper
    // below fills them in and adds the shareholder and the amount.
    return desk.answer(12882, {{"1206", "0"}, {"1277", "1000"}, {"6075", "M2026001"}, {"6076", ""}, {"6077", ""},
                               {"1036", "600100"}, {"1026", "1"}, {"2315", "0"}}, account());
  };
  EXPECT_EQ(records(motions()), 13u);
  auto vote = [&](const char* motion, const char* type, const char* voteType, const char* amount) {
    return desk.answer(12882, {{"1021", "3"}, {"1019", "A123456789"}, {"6075", "M2026001"}, {"6076", motion},
                               {"6077", type}, {"1026", voteType}, {"1040", amount}, {"1036", "600100"},
                               {"2315", "0"}}, account());
  };
  struct Case {
    const char *motion, *type, *voteType, *amount, *refusal;
  };
  // None of these may leave a vote behind, because the count of three further down includes just
  // the accepted ones.
  for (const Case& c : {Case{"1.01", "2", "4", "", "-74"},   // "4" is a head's only
                        Case{"1.01", "1", "1", "", "-71"},
                        Case{"3.00", "2", "1", "", "-72"},   // voted at the counter before
                        Case{"4.00", "2", "1", "", "-73"},
                        Case{"5.01", "1", "", "abc", "-75"},
                        Case{"5.01", "1", "", "101", "-77"}})
    EXPECT_EQ(value(vote(c.motion, c.type, c.voteType, c.amount), "21008"), c.refusal) << c.motion;
  const std::string receipt = value(vote("1.01", "2", "1", ""), "1042");
  // A repeated vote returns the receipt of the first and is not counted again.
  EXPECT_EQ(value(vote("1.01", "2", "1", ""), "1042"), receipt);
  // Two persons to elect, 100 votes: 60 and 40 pass, a third candidate does not.
  EXPECT_NE(value(vote("5.01", "1", "", "60"), "1042"), "-");
  // 60 + 41 would be 101 of 100 votes. The next line takes 40 and reaches the limit exactly.
  EXPECT_EQ(value(vote("5.02", "1", "", "41"), "21008"), "-77");
  EXPECT_NE(value(vote("5.02", "1", "", "40"), "1042"), "-");
  // One more vote would also pass the 100, so -76 shows that the limit on persons is the one
  // reported.
  EXPECT_EQ(value(vote("5.03", "1", "", "1"), "21008"), "-76");
  // Motions 1.01, 5.01 and 5.02; the refused and repeated requests add nothing.
  EXPECT_EQ(desk.votes("880001").size(), 3u);
  // The list marks the motions voted.
  const Fields after = motions();
  int voted = 0;
  for (const auto& [tag, v] : after) voted += tag == "1946" && v == "1";
  // One more than the three votes recorded here, so a motion can be marked as voted without a vote
  // in this desk's record.
  EXPECT_EQ(voted, 4);
}

}  // namespace TradeGatewayConnect_test
}  // namespace quillon::tradegateway
