// The lottery's card pay page: r=pay issues a one-time order bound to the lottery account of the
// session and the amount; r=paid pays only such an order, once, whatever its query names besides.
#include "LotteryPayPage.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "HttpServer.h"
#include "LotteryServerAccount.h"

namespace quillon::peers {
namespace LotteryPayPage_test {

LotteryAccountBook::Options bookOptions() {
  LotteryAccountBook::Options options;
  options.now = [] { return int64_t{1735700000}; };
  return options;
}

struct LotteryPayPageTest : ::testing::Test {
  LotteryPayPageTest()
      : book(bookOptions()),
        page(book, [](const std::string& token) -> std::optional<LotteryPayPage::Session> {
          if (token == "tok-ann") return LotteryPayPage::Session{"ann", "7"};
          if (token == "tok-bob") return LotteryPayPage::Session{"bob", "8"};
          return std::nullopt;
        }) {
    book.openAccount("7", "ann", 10, 0);
    book.openAccount("8", "bob", 10, 0);
  }
  HttpResponse get(const std::string& query) {
    HttpRequest request;
    request.method = "GET";
    request.target = "/lottery/index.php?" + query;
    return page.handle(request);
  }
  static std::string header(const HttpResponse& r, const std::string& name) {
    for (const auto& [n, v] : r.headers)
      if (n == name) return v;
    return {};
  }
  static std::string text(const HttpResponse& r) { return std::string(r.body.begin(), r.body.end()); }
  // The order of a fresh pay page for ann.
  std::string issue(const std::string& money = "50", const std::string& token = "tok-ann") {
    const auto r = get("r=pay&yrkaccount=ann&paymoney=" + money + "&paytype=3&callbackurl=quillon&token=" + token);
    EXPECT_EQ(r.status, 200);
    const std::string body = text(r);
    const size_t at = body.find("r=paid&amp;order=");
    if (at == std::string::npos) return {};
    const size_t from = at + std::string("r=paid&amp;order=").size();
    return body.substr(from, body.find('"', from) - from);
  }

  LotteryAccountBook book;
  LotteryPayPage page;
};

// Whose account an order fills is the session's: the name in the query is anybody's to write.
TEST_F(LotteryPayPageTest, AnOrderIsForTheSessionsAccountAndNoneWithoutASession) {
  const char* sessionless[] = {
      "r=pay&yrkaccount=ann&paymoney=50&paytype=3&callbackurl=quillon",
      "r=pay&yrkaccount=ann&paymoney=50&paytype=3&callbackurl=quillon&token=",
      "r=pay&yrkaccount=ann&paymoney=50&paytype=3&callbackurl=quillon&token=NoToken",
      "r=pay&yrkaccount=ann&paymoney=50&paytype=3&callbackurl=quillon&token=tok-eve",
  };
  for (const char* query : sessionless) {
    const auto r = get(query);
    EXPECT_EQ(r.status, 401) << query;
    EXPECT_EQ(text(r).find("r=paid"), std::string::npos) << query;
  }
  // bob's session asking in ann's name: the order is bob's.
  const auto asked = get("r=pay&yrkaccount=ann&paymoney=20&paytype=2&callbackurl=quillon&token=tok-bob");
  ASSERT_EQ(asked.status, 200);
  EXPECT_NE(text(asked).find("账户：bob"), std::string::npos) << text(asked);
  EXPECT_EQ(text(asked).find("ann"), std::string::npos) << text(asked);
  const std::string body = text(asked);
  const size_t at = body.find("r=paid&amp;order=") + std::string("r=paid&amp;order=").size();
  EXPECT_EQ(get("r=paid&order=" + body.substr(at, 32)).status, 302);
  EXPECT_DOUBLE_EQ(book.cash("7"), 10);
  EXPECT_DOUBLE_EQ(book.cash("8"), 30);
}

// The page keeps its newest orders only: however many pages are asked for, the table stays
// bounded, and an order it let go of pays nothing.
TEST_F(LotteryPayPageTest, TheOrderTableKeepsTheNewestOrders) {
  const std::string oldest = issue("1");
  ASSERT_FALSE(oldest.empty());
  for (size_t i = 1; i < LotteryPayPage::kKeptOrders; ++i) issue("1");
  const std::string kept = issue("1");  // one past the table: the oldest goes
  EXPECT_EQ(get("r=paid&order=" + oldest).status, 400);
  EXPECT_DOUBLE_EQ(book.cash("7"), 10);
  EXPECT_EQ(get("r=paid&order=" + kept).status, 302);
  EXPECT_DOUBLE_EQ(book.cash("7"), 11);
}

TEST_F(LotteryPayPageTest, ABareOrUnknownPaidStepIsRefusedAndPaysNothing) {
  const std::string issued = issue();
  ASSERT_FALSE(issued.empty());
  const char* refused[] = {
      "r=paid&yrkaccount=ann&paymoney=50&paytype=3&callbackurl=quillon",  // the account named, no order
      "r=paid&order=&yrkaccount=ann&paymoney=50&paytype=3&callbackurl=quillon",
      "r=paid&order=0123456789abcdef0123456789abcdef",
      "r=cancel&yrkaccount=ann&paymoney=50&paytype=3&callbackurl=quillon",
  };
  for (const char* query : refused) {
    EXPECT_EQ(get(query).status, 400) << query;
    EXPECT_EQ(get(std::string(query) + "x").status, 400) << query;
  }
  EXPECT_DOUBLE_EQ(book.cash("7"), 10);
  EXPECT_DOUBLE_EQ(book.cash("8"), 10);
}

TEST_F(LotteryPayPageTest, AnOrderPaysItsOwnAccountAndAmountOnceAndARepeatAnswersTheFirstResult) {
  const std::string order = issue("50");
  ASSERT_EQ(order.size(), 32u);
  // The query's other values are not the order's: bob and 50000 are not read.
  const auto paid = get("r=paid&order=" + order + "&yrkaccount=bob&paymoney=50000&paytype=2&callbackurl=evil");
  ASSERT_EQ(paid.status, 302);
  const std::string location = header(paid, "Location");
  EXPECT_EQ(location.rfind("quillon://lottery?r=pay&result=pay.success&depositId=D", 0), 0u) << location;
  EXPECT_NE(location.find("&ltRechargeResult=0"), std::string::npos) << location;
  EXPECT_DOUBLE_EQ(book.cash("7"), 60);
  EXPECT_DOUBLE_EQ(book.cash("8"), 10);
  for (int i = 0; i < 3; ++i) {
    const auto again = get("r=paid&order=" + order);
    EXPECT_EQ(again.status, 302);
    EXPECT_EQ(header(again, "Location"), location) << "a repeat answers the first result";
  }
  EXPECT_DOUBLE_EQ(book.cash("7"), 60) << "paid once";
  EXPECT_EQ(get("r=cancel&order=" + order).status, 409) << "a paid order is not cancelled";

  // Two orders are two deposits.
  const auto second = get("r=paid&order=" + issue("5"));
  EXPECT_NE(header(second, "Location"), location);
  EXPECT_DOUBLE_EQ(book.cash("7"), 65);
}

TEST_F(LotteryPayPageTest, ACancelledOrderIsNotPaidAndAnOrderDeliveredAtOnceFromManyPaysOnce) {
  const std::string cancelled = issue();
  const auto cancel = get("r=cancel&order=" + cancelled);
  ASSERT_EQ(cancel.status, 302);
  EXPECT_EQ(header(cancel, "Location"), "quillon://lottery?ltRechargeResult=1");
  EXPECT_EQ(get("r=paid&order=" + cancelled).status, 409);
  EXPECT_DOUBLE_EQ(book.cash("7"), 10);

  for (int round = 0; round < 20; ++round) {
    const std::string order = issue("1");
    std::vector<std::thread> threads;
    std::vector<std::string> locations(8);
    for (size_t t = 0; t < locations.size(); ++t)
      threads.emplace_back([&, t] { locations[t] = header(get("r=paid&order=" + order), "Location"); });
    for (auto& t : threads) t.join();
    for (const auto& l : locations) EXPECT_EQ(l, locations[0]);
  }
  EXPECT_DOUBLE_EQ(book.cash("7"), 30) << "twenty orders of one yuan, each paid once";
}

}  // namespace LotteryPayPage_test
}  // namespace quillon::peers
