// The gateway's capital accounts: the list with its main flags (second account first), the
// internal transfer's refusals in order and its move on both books, the collection of a
// currency's other accounts, and the day's and dated lists of the moves.

#include "TradeGatewayCapitalAccounts.h"

#include <gtest/gtest.h>

namespace quillon::tradegateway {
namespace TradeGatewayCapitalAccounts_test {

// Gives each test a fresh model, book and desk with one customer, T1. Requests go straight to
// desk.answer, so the session condition set in install plays no part here.
class CapitalAccountsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The fixed clock dates every move 20250305, which the date range test depends on.
    book.setClock([] { return int64_t{1741141800}; });  // 2025-03-05 10:30 Beijing time
    GatewayAccount a;
    a.account = "T1";
    account = model.addAccount(a, "111111");
    // The frozen amount makes available money differ from the total: 1000000 - 100000 leaves
    // 900000 cents, or 9000.00.
    BookAccount start;
    start.moneyCents = 1000000;  // 10,000.00
    start.frozenCents = 100000;  // 1,000.00 held by a resting buy
    start.foreignCents = {{"1", 50000}, {"2", 0}};
    book.setAccount("T1", start);
  }
  // Always asks as T1, whatever account numbers the parameters name.
  AnswerRecords ask(int function, Fields params) {
    GatewayRequest r{function, params, session, model};
    return readAnswer(desk.answer(function, r, account));
  }
  // The password defaults to the right one, so a test names it only when the password itself is
  // being tested.
  AnswerRecords transfer(const std::string& from, const std::string& to, const std::string& amount,
                         const std::string& currency, const std::string& password = "111111") {
    return ask(12094, {{"1405", from}, {"1406", to}, {"1192", amount}, {"1028", currency}, {"1031", password}});
  }

  TradeGatewayModel model;
  GatewayAccount account;
  GatewaySession session;
  // Must stay declared before desk, which keeps a reference to it; members are destroyed in
  // reverse order, so desk goes first.
  TradeGatewayBook book;
  TradeGatewayCapitalAccounts desk{book};
};

// Main rows must follow the cash book set in SetUp, while second rows show the amounts that
// accountsOf starts with.
TEST_F(CapitalAccountsTest, ListsTwoAccountsPerCurrencyWithTheMainOnesOnTheCashBook) {
  const auto list = ask(12092, {});
  ASSERT_FALSE(list.refused);
  struct Row {
    const char *number, *currency, *available, *main;
  };
  // T101 shows 9000.00 and not 10000.00 because frozen money is left out. T102 comes from 2050000
  // cents.
  const Row rows[] = {{"T102", "0", "20500.00", "0"}, {"T101", "0", "9000.00", "1"}, {"T112", "1", "700.00", "0"},
                      {"T111", "1", "500.00", "1"},   {"T122", "2", "3025.00", "0"}, {"T121", "2", "0.00", "1"}};
  // Must be an assertion that stops the test, since the loop indexes the records by row.
  ASSERT_EQ(list.records.size(), std::size(rows));
  for (size_t i = 0; i < std::size(rows); ++i) {
    SCOPED_TRACE(rows[i].number);
    auto r = list.records[i];
    EXPECT_EQ(r["1017"], rows[i].number);
    EXPECT_EQ(r["1028"], rows[i].currency);
    EXPECT_EQ(r["1078"], rows[i].available);
    EXPECT_EQ(r["1079"], rows[i].available);
    EXPECT_EQ(r["1415"], rows[i].main);
    EXPECT_FALSE(r["1187"].empty());
  }
}

TEST_F(CapitalAccountsTest, AnInternalTransferIsRefusedInOrderAndMovesMoneyOnce) {
  struct Refusal {
    const char *from, *to, *amount, *currency, *password, *code;
  };
  // Each row passes the checks before the one it names, which pins their order. The fourth has two
  // renminbi accounts but asks for dollars, and the last is below the total of 10000.00 but one
  // fen above the available 9000.00.
  const Refusal refusals[] = {
      {"T109", "T101", "1", "0", "111111", "-80"},       {"T101", "T101", "1", "0", "111111", "-81"},
      {"T101", "T111", "1", "0", "111111", "-82"},       {"T101", "T102", "1", "1", "111111", "-82"},
      {"T101", "T102", "0", "0", "111111", "-72"},       {"T101", "T102", "1.005", "0", "111111", "-72"},
      {"T101", "T102", "1e3", "0", "111111", "-72"},     {"T101", "T102", "1", "0", "", "-74"},
      {"T101", "T102", "9000.01", "0", "111111", "-76"},  // the frozen money cannot move
  };
  for (const Refusal& r : refusals) {
    auto answer = transfer(r.from, r.to, r.amount, r.currency, r.password);
    EXPECT_TRUE(answer.refused) << r.from << ">" << r.to << " " << r.amount;
    EXPECT_EQ(answer.code, r.code) << r.from << ">" << r.to << " " << r.amount;
  }
  // None of the refusals may leave a recorded move or change the cash book.
  EXPECT_TRUE(desk.moves("T1").empty());
  EXPECT_EQ(book.account("T1").moneyCents, 1000000);

  // Exactly the available amount must be accepted, which tests the boundary next to the refused
  // 9000.01.
  auto done = transfer("T101", "T102", "9000.00", "0");
  ASSERT_FALSE(done.refused) << done.message;
  ASSERT_EQ(done.records.size(), 1u);
  EXPECT_EQ(done.records[0]["1208"], "内转成功，流水号为" + done.records[0]["1042"]);
  // 1000000 - 900000 leaves the 100000 cents that are frozen.
  EXPECT_EQ(book.account("T1").moneyCents, 100000);
  // 2050000 + 900000, held by the desk and not by the cash book.
  EXPECT_EQ(desk.centsOf("T1", "T102"), 2950000);
  // Back from the second account to the main one, in dollars.
  ASSERT_FALSE(transfer("T112", "T111", "700", "1").refused);
  // 50000 + 70000: the main dollar account is the book's foreign money.
  EXPECT_EQ(book.account("T1").foreignCents["1"], 120000);
  EXPECT_EQ(desk.centsOf("T1", "T112"), 0);
  EXPECT_EQ(desk.moves("T1").size(), 2u);
}

// Another customer's capital account is no account of this login: neither side of a move, nor a
// collection's target, and its money stays where it is.
TEST_F(CapitalAccountsTest, AnotherCustomersCapitalAccountIsUnknownToTheLogin) {
  GatewayAccount b;
  b.account = "T2";
  const GatewayAccount other = model.addAccount(b, "222222");
  BookAccount start;
  start.moneyCents = 500000;
  book.setAccount("T2", start);
  GatewayRequest list{12092, {}, session, model};
  // Shows that T2 is served under its own login, so the refusals below come from asking as T1.
  ASSERT_FALSE(readAnswer(desk.answer(12092, list, other)).refused);
  const int64_t before = desk.centsOf("T2", "T202");
  ASSERT_GT(before, 0);
  // The search covers only T1's list, so a real number of T2 is as unknown as an invented one.
  EXPECT_EQ(transfer("T202", "T101", "1", "0").code, "-80");
  EXPECT_EQ(transfer("T101", "T201", "1", "0").code, "-80");
  EXPECT_EQ(ask(12100, {{"1031", "111111"}, {"1406", "T201"}, {"1028", "0"}}).code, "-80");
  EXPECT_EQ(desk.centsOf("T2", "T202"), before);
  EXPECT_EQ(book.account("T2").moneyCents, 500000);
  EXPECT_EQ(book.account("T1").moneyCents, 1000000);
  EXPECT_TRUE(desk.moves("T2").empty());
}

TEST_F(CapitalAccountsTest, ACollectionGathersTheOtherAccountsOfTheCurrencyOnly) {
  // T101 is a renminbi account, so naming dollars fails before the password is looked at.
  EXPECT_EQ(ask(12100, {{"1031", "111111"}, {"1406", "T101"}, {"1028", "1"}}).code, "-82");
  EXPECT_EQ(ask(12100, {{"1031", "1"}, {"1406", "T101"}, {"1028", "0"}}).code, "-74");
  EXPECT_EQ(ask(12100, {{"1031", "111111"}, {"1406", "T1x"}, {"1028", "0"}}).code, "-80");
  auto done = ask(12100, {{"1031", "111111"}, {"1406", "T101"}, {"1028", "0"}});
  ASSERT_FALSE(done.refused) << done.message;
  EXPECT_EQ(done.records[0]["1208"], "归集成功，归集金额20500.00");
  // The whole balance of T102 arrives, and the frozen 100000 cents stay part of the total.
  EXPECT_EQ(book.account("T1").moneyCents, 1000000 + 2050000);
  EXPECT_EQ(desk.centsOf("T1", "T102"), 0);
  EXPECT_EQ(desk.centsOf("T1", "T112"), 70000);  // dollars stay
  // Nothing left to gather: a success of 0.00 that books nothing.
  auto again = ask(12100, {{"1031", "111111"}, {"1406", "T101"}, {"1028", "0"}});
  EXPECT_EQ(again.records[0]["1208"], "归集成功，归集金额0.00");
  EXPECT_EQ(desk.moves("T1").size(), 1u);
}

// Makes three moves on one day, in three currencies and of both kinds, and then lists them through
// each filter.
TEST_F(CapitalAccountsTest, TheMovesAreListedForTheDayAndForADateRangeByCurrency) {
  ASSERT_FALSE(transfer("T101", "T102", "100", "0").refused);
  ASSERT_FALSE(transfer("T112", "T111", "50", "1").refused);
  // Gathers T122's 302500 cents into T121, which gives the third record its 3025.00.
  ASSERT_FALSE(ask(12100, {{"1031", "111111"}, {"1406", "T121"}, {"1028", "2"}}).refused);
  auto today = ask(12098, {{"1028", "9"}, {"1206", "0"}, {"1277", "15"}});
  ASSERT_EQ(today.records.size(), 3u);
  EXPECT_EQ(today.records[0]["1405"], "T101");
  EXPECT_EQ(today.records[0]["1406"], "T102");
  EXPECT_EQ(today.records[0]["1192"], "100.00");
  EXPECT_EQ(today.records[0]["1083"], "资金内转");
  EXPECT_EQ(today.records[2]["1083"], "资金归集");
  EXPECT_EQ(today.records[2]["1192"], "3025.00");
  // Only the move from T112 to T111 is in dollars.
  EXPECT_EQ(ask(12098, {{"1028", "1"}, {"1206", "0"}, {"1277", "15"}}).records.size(), 1u);
  // Starting at position 2 skips the first two of three moves.
  EXPECT_EQ(ask(12098, {{"1028", "9"}, {"1206", "2"}, {"1277", "15"}}).records.size(), 1u);
  struct Range {
    const char *begin, *end;
    size_t count;
    const char* code;
  };
  // The first range ends on the day of the moves, so the end date is inclusive, and the second
  // begins a day later. The third is reversed and the fourth has a begin date of seven digits.
  const Range ranges[] = {{"20250227", "20250305", 3, ""}, {"20250306", "20250310", 0, ""},
                          {"20250305", "20250227", 0, "-52"}, {"2025035", "20250305", 0, "-53"}};
  for (const Range& r : ranges) {
    auto list = ask(12096, {{"1028", "9"}, {"1022", r.begin}, {"1023", r.end}, {"1206", "0"}, {"1277", "15"}});
    // An accepted list has an empty code even when it holds no records.
    EXPECT_EQ(list.code, r.code) << r.begin;
    EXPECT_EQ(list.records.size(), r.count) << r.begin;
  }
}

}  // namespace TradeGatewayCapitalAccounts_test
}  // namespace quillon::tradegateway
