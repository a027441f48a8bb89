// The loopback open trading platform's trading and quote calls, answered from the trade
// gateway's book: the records by the platform's names, paging by position_str, the bearer
// tokens and their expiry, refusals and the fault of a reply that is no object. (The pages'
// side is tested with the affiliated broker's pages.)
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "Foundation/Json.h"
#include "HttpServer.h"
#include "PeerCrypto.h"
#include "SimExchange.h"
#include "TradeGateway.h"
#include "TradePeers.h"

namespace quillon::peers {
namespace TradePeersPlatform_test {

using tradegateway::TradeGatewayBook;

struct Answer {
  int status = 0;
  fnd::Value body;
  std::string text;
};

Answer post(uint16_t port, const std::string& path, const std::string& token, const std::string& form) {
  LoopbackClient client;
  if (!client.connect(port)) return {};
  client.send("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
              "Content-Type: application/x-www-form-urlencoded\r\n" +
              (token.empty() ? std::string() : "Authorization: Bearer " + token + "\r\n") +
              "Content-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form);
  std::string all;
  while (!client.ended()) {
    const fnd::Bytes some = client.receiveSome(10);
    if (some.empty()) break;
    all.append(some.begin(), some.end());
  }
  const size_t space = all.find(' ');
  const size_t bodyAt = all.find("\r\n\r\n");
  if (space == std::string::npos || bodyAt == std::string::npos) return {};
  Answer a;
  a.status = std::stoi(all.substr(space + 1, 3));
  a.text = all.substr(bodyAt + 4);
  a.body = fnd::json::parse(a.text);
  return a;
}

// A trading call's form with the sender id and the broker's company id.
std::string trading(const std::string& fields) {
  return fields + (fields.empty() ? "" : "&") + "sendercomp_id=" + TradePeers::kSenderCompId +
         "&targetcomp_id=" + TradePeers::kHsyTargetCompId;
}

std::string priceText(int64_t units, int decimals) {
  double v = static_cast<double>(units);
  for (int i = 0; i < decimals; ++i) v /= 10;
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  return buffer;
}

class PlatformTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peers.setExchange(exchange, [this] { return now; });
    ASSERT_TRUE(peers.start(0, nullptr, nullptr));
    token = peers.grantPlatformToken();
    quoteToken = peers.grantQuoteToken();
  }
  void TearDown() override { peers.stop(); }

  Answer call(const std::string& function, const std::string& fields = "") {
    return post(peers.webPort(), "/secu/v1/" + function, token, trading(fields));
  }
  fnd::Value data(const std::string& function, const std::string& fields = "") {
    const Answer a = call(function, fields);
    EXPECT_EQ(a.status, 200) << function << " " << a.text;
    EXPECT_FALSE(a.body.hasKey(fnd::Value("error_info"))) << function << " " << a.text;
    return a.body["data"];
  }

  // A trading morning of the exchange's calendar (10:00 Beijing time).
  int64_t now = 1767146400;
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  TradePeers peers;
  std::string token, quoteToken;
};

TEST_F(PlatformTest, TradingCallsAnswerFromTheGatewaysBookByThePlatformsNames) {
  const fnd::Value capital = data("balancefast_qry", "money_type=");
  ASSERT_TRUE(capital.isArray());
  ASSERT_GE(capital.count(), 1u);
  EXPECT_EQ(capital[size_t(0)].stringFor("money_type"), "0");
  EXPECT_FALSE(capital[size_t(0)].stringFor("enable_balance").empty());

  // Two positions, paged by position_str and request_num.
  const fnd::Value all = data("stockposition_qry", "exchange_type=&stock_account=&stock_code=&position_str=&request_num=");
  ASSERT_EQ(all.count(), 2u);
  for (const fnd::Value& r : all.items()) {
    SCOPED_TRACE(r.stringFor("stock_code"));
    EXPECT_EQ(r.stringFor("exchange_type"), r.stringFor("stock_code") == "600100" ? "1" : "2");
    EXPECT_EQ(r.stringFor("current_amount"), r.stringFor("stock_code") == "600100" ? "1000" : "500");
    EXPECT_FALSE(r.stringFor("market_value").empty());
  }
  const fnd::Value first = data("stockposition_qry", "position_str=&request_num=1");
  ASSERT_EQ(first.count(), 1u);
  const fnd::Value next = data("stockposition_qry", "position_str=" + first[size_t(0)].stringFor("position_str") + "&request_num=1");
  ASSERT_EQ(next.count(), 1u);
  EXPECT_EQ(next[size_t(0)].stringFor("stock_code"), all[size_t(1)].stringFor("stock_code"));

  // A buy at the day's limit-down price rests; it is listed as cancellable and cancelled once.
  const auto quote = TradePeers::bookQuote(*exchange, "600100", now);
  ASSERT_TRUE(quote);
  const std::string low = priceText(quote->limitDown, quote->decimals);
  const fnd::Value buyable = data("almostbuy_qry", "entrust_prop=0&entrust_price=" + low +
                                                       "&exchange_type=1&stock_account=&stock_code=600100.SS");
  EXPECT_GT(std::stoll(buyable[size_t(0)].stringFor("enable_amount")), 0);
  const fnd::Value placed = data("entrust_enter", "entrust_bs=1&entrust_prop=0&entrust_price=" + low +
                                                      "&exchange_type=1&stock_account=&stock_code=600100&entrust_amount=100");
  const std::string number = placed[size_t(0)].stringFor("entrust_no");
  EXPECT_EQ(call("entrust_enter", "entrust_bs=2&entrust_prop=0&entrust_price=" + low +
                                      "&exchange_type=1&stock_code=600100&entrust_amount=150")
                .body.stringFor("error_info"),
            "委托数量必须为100股的整数倍");
  ASSERT_FALSE(number.empty());
  auto listed = [&] {
    for (const fnd::Value& r : data("entrust_qry", "action_in=1").items())
      if (r.stringFor("entrust_no") == number) return r;
    return fnd::Value();
  };
  const fnd::Value order = listed();
  ASSERT_TRUE(order.isDictionary());
  EXPECT_EQ(order.stringFor("entrust_bs"), "1");
  EXPECT_EQ(order.stringFor("entrust_status"), "2");
  EXPECT_EQ(order.stringFor("entrust_amount"), "100");
  EXPECT_NE(order.stringFor("entrust_time").substr(0, 1), "0");
  EXPECT_EQ(data("withdraw_enter", "entrust_no=" + number + "&exchange_type=1&stock_account=&entrust_date=")[size_t(0)]
                .stringFor("entrust_no"),
            number);
  EXPECT_TRUE(call("withdraw_enter", "entrust_no=" + number).body.hasKey(fnd::Value("error_info")));
  EXPECT_TRUE(listed().isNil());
  EXPECT_EQ(peers.platformCalls("entrust_enter"), 2u);
}

// What a call is refused with: the token (401, error_description), the platform's own checks
// (200, error_info), an unknown call (404).
TEST_F(PlatformTest, RefusalsSayWhatWasWrong) {
  struct Case {
    const char* what;
    std::string path, token, form;
    int status;
    const char* key;
    std::string text;
  };
  const std::string sender = std::string("&targetcomp_id=") + TradePeers::kHsyTargetCompId;
  const Case cases[] = {
      {"no token", "/secu/v1/balancefast_qry", "", trading(""), 401, "error_description", TradePeers::kTokenExpiredText},
      {"an unknown token", "/secu/v1/balancefast_qry", "nope", trading(""), 401, "error_description",
       TradePeers::kTokenExpiredText},
      {"the quote token", "/secu/v1/balancefast_qry", quoteToken, trading(""), 401, "error_description",
       TradePeers::kTokenExpiredText},
      {"another sender", "/secu/v1/balancefast_qry", token, "sendercomp_id=1" + sender, 200, "error_info", "发送方编号错误"},
      {"an unknown call", "/secu/v1/margin_qry", token, trading(""), 404, "error_info", "不支持的功能"},
      {"a position that is no number", "/secu/v1/stockposition_qry", token, trading("position_str=1e3"), 200,
       "error_info", "定位串或请求行数不正确"},
      {"a code that is no code", "/secu/v1/entrust_enter", token,
       trading("entrust_bs=1&entrust_prop=0&entrust_price=1&stock_code=60010&entrust_amount=100"), 200, "error_info",
       "证券代码不正确"},
      {"a market that is not the code's", "/secu/v1/almostbuy_qry", token,
       trading("entrust_price=1&exchange_type=2&stock_code=600100"), 200, "error_info", "市场类别不正确"},
      {"the binding token on a quote", "/quote/v1/wizard", token, "prod_code=600100", 401, "error_description",
       TradePeers::kTokenExpiredText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Answer a = post(peers.webPort(), c.path, c.token, c.form);
    EXPECT_EQ(a.status, c.status) << a.text;
    EXPECT_EQ(a.body.stringFor(c.key), c.text) << a.text;
    EXPECT_FALSE(a.body.hasKey(fnd::Value("data")));
  }
  // A token lives its 7,200 seconds by the platform's clock, and no longer.
  now += TradePeers::kHsyTokenSeconds - 1;
  EXPECT_EQ(call("balancefast_qry").status, 200);
  now += 1;
  EXPECT_EQ(call("balancefast_qry").body.stringFor("error_description"), TradePeers::kTokenExpiredText);
  token = peers.grantPlatformToken();
  peers.expirePlatformTokens();
  EXPECT_EQ(call("balancefast_qry").status, 401);
  // A reply that is no object, when asked for.
  token = peers.grantPlatformToken();
  peers.setPlatformFault(TradePeers::PlatformFault::NotObject);
  const Answer odd = call("balancefast_qry");
  EXPECT_EQ(odd.status, 200);
  EXPECT_TRUE(odd.body.isArray());
}

// The dated lists from the book's earlier days (four orders 45, 20, 12 and 3 days back, three
// of them filled; allotments 40 and 6 days back, both winning), paged like the day's lists.
TEST_F(PlatformTest, DatedListsGiveTheBooksEarlierDaysByRangeAndPage) {
  auto day = [&](int days) { return TradeGatewayBook::dateOf(now + days * 86400); };
  auto range = [&](int from, const std::string& more = "") {
    return "start_date=" + day(from) + "&end_date=" + day(0) + "&position_str=&request_num=" + more;
  };
  struct Case {
    const char* function;
    int from;
    size_t records;
    const char* key;  // a field each record carries
  };
  for (const Case& c : {Case{"entrusthis_qry", -50, 4, "entrust_date"}, Case{"entrusthis_qry", -6, 1, "entrust_bs"},
                        Case{"businesshis_qry", -50, 3, "business_balance"}, Case{"businesshis_qry", -6, 1, "occur_amount"},
                        Case{"matchinfo_qry", -50, 2, "start_no"}, Case{"matchinfo_qry", -6, 1, "occur_amount"},
                        Case{"luckyinfo_qry", -50, 2, "occur_amount"}, Case{"luckyinfo_qry", -50, 2, "init_date"}}) {
    SCOPED_TRACE(std::string(c.function) + " " + std::to_string(c.from));
    const fnd::Value records = data(c.function, range(c.from));
    ASSERT_EQ(records.count(), c.records);
    for (const fnd::Value& r : records.items()) {
      EXPECT_FALSE(r.stringFor(c.key).empty()) << fnd::json::write(r);
      EXPECT_FALSE(r.stringFor("position_str").empty());
    }
  }
  // Three, then the rest after the third's position.
  const fnd::Value first = data("entrusthis_qry", range(-50, "3"));
  ASSERT_EQ(first.count(), 3u);
  const fnd::Value rest = data("entrusthis_qry", "start_date=" + day(-50) + "&end_date=" + day(0) + "&position_str=" +
                                                     first[size_t(2)].stringFor("position_str") + "&request_num=3");
  ASSERT_EQ(rest.count(), 1u);
  EXPECT_EQ(rest[size_t(0)].stringFor("entrust_no"), data("entrusthis_qry", range(-50))[size_t(3)].stringFor("entrust_no"));
  // A range the wrong way round, and a date that is none.
  EXPECT_EQ(call("businesshis_qry", "start_date=" + day(0) + "&end_date=" + day(-1)).body.stringFor("error_info"),
            "开始日期不能大于结束日期");
  EXPECT_EQ(call("matchinfo_qry", "start_date=2025-01-01&end_date=" + day(0)).body.stringFor("error_info"), "查询日期不正确");
}

// The linked banks of the gateway's transfers; what a transfer is refused with before any
// money moves (the sealed passwords are walked with the pages).
TEST_F(PlatformTest, BankCallsNameTheLinkedBanksAndRefuseWhatTheyCannotOpen) {
  const fnd::Value banks = data("bankaccout_qry");
  ASSERT_EQ(banks.count(), 2u);
  EXPECT_EQ(banks[size_t(0)].stringFor("bank_no"), "1001");
  EXPECT_EQ(banks[size_t(0)].stringFor("bank_name"), "工商银行");
  EXPECT_EQ(banks[size_t(0)].stringFor("money_type"), "0");
  EXPECT_EQ(banks[size_t(0)].stringFor("client_account"), TradePeers::kHsyAccount);
  EXPECT_EQ(banks[size_t(1)].stringFor("money_type"), "1");
  const std::string transfer = "bank_password=x&money_type=0&bank_no=1001&fund_password=&occur_balance=100&bank_account=";
  struct Case {
    const char* what;
    std::string function, form;
    const char* text;
  };
  for (const Case& c : {Case{"no key", "banktransfer", transfer + "&transfer_direction=1&client_account=", "密钥信息无效"},
                        Case{"a key that does not open", "bankbalance_qry",
                             "bank_password=x&money_type=0&bank_no=1001&secret_key_info=QUFBQQ==", "密钥信息无效"},
                        Case{"another account", "banktransfer",
                             transfer + "&transfer_direction=1&client_account=hsy8002", "资金账号不正确"},
                        Case{"a position that is no number", "banktransfer_qry", "position_str=-1", "定位串或请求行数不正确"}}) {
    SCOPED_TRACE(c.what);
    const Answer a = call(c.function, c.form);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body.stringFor("error_info"), c.text) << a.text;
  }
  EXPECT_TRUE(peers.gateway().transfers().transfers(TradePeers::kHsyAccount).empty());
  EXPECT_EQ(data("banktransfer_qry", "bank_no=&request_num=&position_str=").count(), 0u);
}

// The quote calls with the quote token: the code wizard names the product of its exchange, the
// real-time quote gives the exchange's prices in the order of the fields asked.
TEST_F(PlatformTest, QuotesGiveTheExchangesPricesUnderTheProductCode) {
  auto wizard = [&](const std::string& code) {
    const Answer a = post(peers.webPort(), "/quote/v1/wizard", quoteToken, "prod_code=" + code + "&en_finance_mic=SS,SZ");
    EXPECT_EQ(a.status, 200) << a.text;
    const fnd::Value found = a.body["data"];
    return found.count() ? found[size_t(0)].stringFor("prod_code") : std::string();
  };
  EXPECT_EQ(wizard("600100"), "600100.SS");
  EXPECT_EQ(wizard("000100"), "000100.SZ");
  EXPECT_EQ(wizard("999999"), "");

  const Answer real = post(peers.webPort(), "/quote/v1/real", quoteToken,
                           "en_prod_code=600100.SS&fields=prod_name,up_px,down_px,last_px,preclose_px,volume");
  ASSERT_EQ(real.status, 200) << real.text;
  const fnd::Value snapshot = real.body["data"]["snapshot"];
  ASSERT_EQ(snapshot["fields"].count(), 6u);
  const fnd::Value values = snapshot["600100.SS"];
  ASSERT_EQ(values.count(), 6u);
  const auto quote = TradePeers::bookQuote(*exchange, "600100", now);
  ASSERT_TRUE(quote);
  EXPECT_EQ(values[size_t(0)].stringValue(), quote->name);
  auto same = [&](const fnd::Value& v, int64_t units) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", quote->decimals, v.doubleValue());
    return std::string(buffer) == priceText(units, quote->decimals);
  };
  EXPECT_TRUE(same(values[size_t(1)], quote->limitUp));
  EXPECT_TRUE(same(values[size_t(2)], quote->limitDown));
  EXPECT_TRUE(same(values[size_t(3)], quote->last));
  EXPECT_TRUE(same(values[size_t(4)], quote->prevClose));
  EXPECT_TRUE(values[size_t(5)].isNil());
  // A product code of the wrong exchange is not answered.
  EXPECT_FALSE(post(peers.webPort(), "/quote/v1/real", quoteToken, "en_prod_code=600100.SZ&fields=last_px")
                   .body["data"]["snapshot"]
                   .hasKey(fnd::Value("600100.SZ")));
}

// A run's first platform call seeds the account's positions while the account trades elsewhere
// (another session on the gateway's book): every order that was answered is on the book
// afterwards (the seeding once wrote back a copy of the book taken before them). The market is
// slow to quote 000100, so the seeding takes a while. Each round is a fresh run on a fresh
// exchange, since only a run's first call seeds.
TEST_F(PlatformTest, SeedingTheAccountKeepsWhatItTradesMeanwhile) {
  for (int round = 0; round < 6; ++round) {
    SCOPED_TRACE(round);
    auto market = std::make_shared<SimExchange>();
    const auto quote = TradePeers::bookQuote(*market, "600100", now);
    ASSERT_TRUE(quote);
    const std::string price = priceText(quote->limitDown, quote->decimals);
    TradePeers run;
    run.setExchange(market, [this] { return now; });
    ASSERT_TRUE(run.start(0, nullptr, nullptr));
    run.gateway().book().setPriceSource([this, market](const std::string& code) {
      auto q = TradePeers::bookQuote(*market, code, now);
      for (int i = 0; code == "000100" && i < 200; ++i) q = TradePeers::bookQuote(*market, code, now);
      return q;
    });
    const tradegateway::GatewayAccount account = *run.gateway().model().account(TradePeers::kHsyAccount);
    const tradegateway::Fields buy = {{"1026", "0"}, {"1019", "A136001360"}, {"1036", "600100"},
                                      {"1041", price},   {"1040", "100"},        {"1515", "1"}};
    // The other session places a buy and cancels it, again and again, until the seeding is over.
    std::atomic<bool> seeded{false};
    std::atomic<int> trades{0};
    std::vector<std::string> cancelled;
    std::thread elsewhere([&] {
      // However the thread ends, the wait for its first trades below ends too.
      struct Done {
        std::atomic<int>& trades;
        ~Done() {
          trades.fetch_add(1 << 20);
          trades.notify_all();
        }
      } done{trades};
      for (int n = 0; n < 5000 && !(seeded.load() && n >= 8); ++n) {
        const auto placed = tradegateway::readAnswer(run.gateway().book().answer(11116, buy, account));
        ASSERT_FALSE(placed.refused) << placed.message;
        const std::string number = placed.records.at(0).at("1042");
        const auto cancel = tradegateway::readAnswer(run.gateway().book().answer(11114, {{"1042", number}}, account));
        ASSERT_FALSE(cancel.refused) << cancel.message;
        cancelled.push_back(number);
        trades.fetch_add(1);
        trades.notify_all();
      }
    });
    for (int seen = trades.load(); seen < 4; seen = trades.load()) trades.wait(seen);
    // The platform's first call, while the other session trades.
    const fnd::Value first = post(run.webPort(), "/secu/v1/entrust_enter", run.grantPlatformToken(),
                                  trading("entrust_bs=1&entrust_prop=0&entrust_price=" + price +
                                          "&exchange_type=1&stock_account=&stock_code=600100&entrust_amount=100"))
                                 .body["data"];
    seeded.store(true);
    elsewhere.join();
    const std::string resting = first[size_t(0)].stringFor("entrust_no");
    ASSERT_FALSE(resting.empty());
    std::map<std::string, tradegateway::BookOrder::State> states;
    for (const tradegateway::BookOrder& o : run.gateway().book().account(TradePeers::kHsyAccount).orders)
      states[o.entrustNumber] = o.state;
    EXPECT_EQ(states[resting], tradegateway::BookOrder::Resting);
    for (const std::string& number : cancelled) {
      ASSERT_TRUE(states.count(number)) << number << " is gone";
      EXPECT_EQ(states[number], tradegateway::BookOrder::Cancelled) << number;
    }
    EXPECT_EQ(run.gateway().book().account(TradePeers::kHsyAccount).positions.size(), 2u);
    run.stop();
  }
}

}  // namespace TradePeersPlatform_test
}  // namespace quillon::peers
