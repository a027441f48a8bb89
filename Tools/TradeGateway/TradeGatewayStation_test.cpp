// The account-analysis station: its own check of the common block, a session bound to the account
// logged in on the trade port, signing and alignment per account, and figures that follow the
// account's deals on the book.

#include "TradeGatewayStation.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "TradeGatewayBook.h"
#include "TradeGatewayModel.h"

namespace quillon::tradegateway {
namespace TradeGatewayStation_test {

class TradeGatewayStationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GatewayAccount a;
    a.account = "T1";
    a.departmentCode = "0101";
    a.salt = "s";
    a.passwordHash = TradeGatewayModel::hashPassword("s", "135790");
    a.shareholders = {{"A1", "甲", "3", "1"}};
    model.accounts.push_back(a);
    a.account = "T2";
    model.accounts.push_back(a);
    // T1 is logged in on the trade port from terminal M and device U.
    station.setTradeLogins([this](const std::string& account, const std::string& terminal, const std::string& device) {
      return tradeLogins.count({account, terminal, device}) > 0;
    });
    book.setClock([] { return int64_t(1782302400); });  // 2026-06-24 12:00 UTC, a Wednesday
    book.setPriceSource([this](const std::string& code) -> std::optional<BookQuote> {
      if (code != "600100") return std::nullopt;
      BookQuote q;
      q.name = "江岳银行";
      q.last = last;
      q.prevClose = 1000;
      q.limitUp = 1200;
      q.limitDown = 900;
      return q;
    });
    BookAccount start;
    start.moneyCents = 10000000;
    book.setAccount("T1", start);
  }
  // A request as the client sends it: head, the common block of `account` and `department`, an
  // empty field, the parameters.
  Fields request(int function, Fields params, const std::string& account = "T1", const std::string& department = "0101",
                 const std::string& device = "U") {
    Fields f = {{"8", "YRK1.0"}, {"21004", std::to_string(function)}, {"2003", "L"}, {"1017", account},
                {"1552", "0"},   {"1005", department},                {"2002", "M"}, {"1205", "10"},
                {"1203", "M"},   {"9006", device},                    {"6129", "10000"}, {"1202", "ios 1.0"},
                {"6130", device}, {"6131", device},                   {"", ""}};
    f.insert(f.end(), params.begin(), params.end());
    return f;
  }
  Fields ask(int function, Fields params = {}) {
    return station.answer(function, request(function, params), model, book, session);
  }
  void trade(int side, const char* price, const char* quantity) {
    const Fields placed = book.answer(
        11116, {{"1026", std::to_string(side)}, {"1019", "A1"}, {"1036", "600100"}, {"1041", price}, {"1040", quantity}, {"1515", "0"}},
        model.accounts.front());
    ASSERT_FALSE(readAnswer(placed).refused) << readAnswer(placed).message;
  }
  static AnswerRecords read(const Fields& f) { return readAnswer(f); }

  TradeGatewayModel model;
  TradeGatewayBook book;
  TradeGatewayStation station;
  TradeGatewayStation::Session session;
  std::set<std::array<std::string, 3>> tradeLogins = {{"T1", "M", "U"}};
  int64_t last = 1000;
};

TEST_F(TradeGatewayStationTest, TheCommonBlockIsCheckedByTheStationItself) {
  struct Case {
    const char* what;
    Fields fields;
  };
  const Case cases[] = {
      {"unknown account", request(18802, {}, "T9")},
      {"department not the account's", request(18802, {}, "T1", "0999")},
      {"no block", {{"8", "YRK1.0"}, {"21004", "18802"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const AnswerRecords r = read(station.answer(18802, c.fields, model, book, session));
    EXPECT_TRUE(r.refused);
    EXPECT_EQ(r.code, "-30");
  }
  station.setSessionError("20001");
  EXPECT_EQ(read(ask(18802)).code, "20001");
}

TEST_F(TradeGatewayStationTest, ASessionAnswersOnlyTheAccountLoggedInOnTheTradePort) {
  tradeLogins.insert({"T2", "M", "V"});
  struct Case {
    const char* what;
    Fields fields;
  };
  const Case cases[] = {
      {"an account with no trade login", request(18802, {}, "T2")},
      {"a trade login from another device", request(18802, {}, "T1", "0101", "V")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TradeGatewayStation::Session fresh;
    EXPECT_EQ(read(station.answer(18802, c.fields, model, book, fresh)).code, "-30");
    EXPECT_TRUE(fresh.account.empty());
  }
  ASSERT_FALSE(read(ask(18800, {{"1026", "0"}})).refused);
  EXPECT_EQ(session.account, "T1");
  // Bound to T1: T2's own trade login does not let this session answer for T2.
  const Fields signT2 = request(18800, {{"1026", "0"}}, "T2", "0101", "V");
  EXPECT_EQ(read(station.answer(18800, signT2, model, book, session)).code, "-30");
  EXPECT_FALSE(station.signedUp("T2"));
  // Once T1's trade login ends, its session answers nothing more.
  tradeLogins.erase({"T1", "M", "U"});
  EXPECT_EQ(read(ask(18802)).code, "-30");
}

TEST_F(TradeGatewayStationTest, SigningThenAlignmentWithTheAccountsOwnPassword) {
  ASSERT_EQ(read(ask(18802)).records.at(0).at("1863"), "0");
  EXPECT_EQ(read(ask(18804, {{"1030", "135790"}})).code, "-33") << "alignment before signing";
  EXPECT_EQ(read(ask(18800, {{"1026", "1"}})).code, "-32");
  ASSERT_FALSE(read(ask(18800, {{"1026", "0"}})).refused);
  EXPECT_EQ(read(ask(18802)).records.at(0).at("1863"), "1");
  EXPECT_EQ(read(ask(18806)).records.at(0).at("3084"), "0");
  EXPECT_EQ(read(ask(18808, {{"1022", "20260601"}, {"1023", "20260624"}})).records.size(), 0u) << "not aligned";
  EXPECT_EQ(read(ask(18804, {{"1030", "000000"}})).code, "-31");
  ASSERT_FALSE(read(ask(18804, {{"1030", "135790"}})).refused);
  const AnswerRecords state = read(ask(18806));
  EXPECT_EQ(state.records.at(0).at("3084"), "1");
  EXPECT_EQ(state.records.at(0).at("1215"), "2026-06-24 20:00:00") << "Beijing time of the book's clock";
}

TEST_F(TradeGatewayStationTest, FiguresFollowTheAccountsDeals) {
  ask(18800, {{"1026", "0"}});
  ask(18804, {{"1030", "135790"}});
  trade(0, "10.00", "200");  // fills at once at 10.00
  last = 1100;
  trade(1, "11.00", "100");  // fills at 11.00
  const Fields range = {{"1022", "20260601"}, {"1023", "20260624"}, {"1206", "0"}, {"1277", "0"}};
  Fields realisedAsk = range;
  realisedAsk.push_back({"1026", "1"});
  const AnswerRecords realised = read(ask(18810, realisedAsk));
  ASSERT_EQ(realised.records.size(), 1u);
  // 1,100.00 sold less 100 at the average buy price of 10.00, less 5.00 costs per deal.
  EXPECT_EQ(realised.records[0].at("3104"), "90.00");
  EXPECT_EQ(realised.records[0].at("1894"), "10.00");
  EXPECT_EQ(realised.records[0].at("1037"), "江岳银行");
  Fields totalAsk = range;
  totalAsk.push_back({"1026", "0"});
  const AnswerRecords total = read(ask(18810, totalAsk));
  const AnswerRecords held = read(book.answer(11146, {{"1206", "0"}, {"1277", "0"}}, model.accounts.front()));
  ASSERT_EQ(held.records.size(), 1u);
  const double expected = 90.0 + std::stod(held.records[0].at("1064"));
  EXPECT_NEAR(std::stod(total.records.at(0).at("3104")), expected, 0.005);

  // The curve: one point per weekday up to today, ending at the range's total.
  const AnswerRecords curve = read(ask(18808, range));
  ASSERT_EQ(curve.records.size(), 18u) << "1-24 June 2026 has 18 weekdays";
  EXPECT_EQ(curve.records.front().at("1215"), "20260601");
  EXPECT_EQ(curve.records.back().at("1215"), "20260624");
  EXPECT_NEAR(std::stod(curve.records.back().at("2378")), expected, 0.01);
  EXPECT_EQ(read(ask(18808, {{"1022", "20260625"}, {"1023", "20260601"}})).code, "-34");
}

}  // namespace TradeGatewayStation_test
}  // namespace quillon::tradegateway
