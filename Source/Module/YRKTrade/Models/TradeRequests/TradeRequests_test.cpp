// The trade request helper and the family models on the loopback trade gateway, logged in with
// the demonstration account 880001: answers turned into rows and values as the gateway's book
// holds them, the trade alert on a refused request (and none for a quiet one), the progress
// display shown while a request is out and hidden before its answer is handled, and nothing
// handled once the page is gone.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "CMViewController.h"
#include "Foundation/RunLoop.h"
#include "TradeCollectionPlanModel.h"
#include "TradeEntrustModel.h"
#include "TradeFundModel.h"
#include "TradeQueryModel.h"
#include "TradeRequestHelper.h"
#include "TradeStructuredFundModel.h"
#include "UIKit/AlertView.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "WTDataHelper.h"
#include "testing/TradeGatewayTestSupport.h"
#include "testing/TradeRequestsTestSupport.h"

namespace yrk {
namespace TradeRequests_test {

namespace HUD = UIViewController_HUD;
using quillon::tradegateway::BookQuote;

// All models and the tests' own sends go through the one sender of `road`, logged in once per
// test. settle() depends on that: its probe can only prove the earlier requests answered when it
// travels the same connection. A model built on a sender of its own would break this.
class TradeRequestsTest : public ::testing::Test {
 protected:
  // The price source is in place before the login, so that whatever the gateway works out for the
  // account finds a price. Prices are whole hundredths: 1000 is 10.00, and the day's limits of
  // 1100 and 900 are 11.00 and 9.00. The tests lean on these numbers, so changing them moves the
  // buyable amount, the capital figures and which order prices are refused.
  void SetUp() override {
    road.gateway.book().setPriceSource([](const std::string& code) -> std::optional<BookQuote> {
      // Only these two codes have a quote. The tests use "999999" as the code nobody knows.
      if (code != "600100" && code != "000100") return std::nullopt;
      BookQuote q;
      q.name = code == "600100" ? "江岳银行" : "瑞博生物";
      q.last = 1000;
      q.prevClose = 1000;
      q.limitUp = 1100;
      q.limitDown = 900;
      // Five levels on each side, one hundredth apart: bids run 1000, 999 ... 996 and asks 1001,
      // 1002 ... 1005, so the best bid stays below the best ask.
      for (int i = 0; i < 5; ++i) {
        q.bids[i] = {1000 - i, 10};
        q.asks[i] = {1001 + i, 10};
      }
      return q;
    });
    // A failed login ends the test here, since no request could be answered without it.
    ASSERT_EQ(road.login("880001", "111111").kind, "success");
    // The registry is emptied before the window is made, so that windows left by an earlier test
    // do not count in this one.
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(ui::Screen::main().bounds());
    window->makeKeyAndVisible();
    page = CMViewController::create<CMViewController>();
    ui::setRootViewController(*window, page);
    HUD::initHUD(*page);
  }
  void TearDown() override {
    // The page may be gone already: the test about a vanished page destroys its display and
    // releases it itself.
    if (page) HUD::destroyHUD(*page);
    ui::setRootViewController(*window, nullptr);
    page.reset();
    window.reset();
    // Blocks still queued on the dispatch queues get a bounded chance to run out here, so that
    // they do not fire in the middle of the next test. This comes after the page is released, when
    // page-bound handlers no longer run.
    fnd::RunLoop::main().runUntil([] { return fnd::DispatchQueue::allIdle(); }, 1);
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }

  // Runs the main loop (and the virtual clock) until `done` holds.
  bool until(const std::function<bool()>& done) {
    // Two things have to move for an answer to be handled: the road, which brings it, and the main
    // loop, on whose queue the handlers run. The predicate therefore gives the main loop a short
    // turn each time before it looks at `done`. Advancing the road alone would deliver answers
    // that nobody handles.
    return road.advanceUntil([&] {
      fnd::RunLoop::main().runUntil(done, 0.01);
      return done();
    });
  }
  // Every answer under way has arrived and been handled: the connection answers in order, so
  // once a request sent after them is answered, so are they.
  void settle() { EXPECT_EQ(road.send(YRKTradeDataInterface::makeRequestStockPrice("600100")).kind, "success"); }
  // The progress display shows: its show, queued on the main queue as the request went, runs
  // before any answer can come back over the connection.
  bool progressShowsFirst() { return fnd::RunLoop::main().runUntil([&] { return progressShows(); }, 1); }
  // False once the page is released, so it can be asked at any point of a test.
  bool progressShows() const { return page && HUD::showing(*page); }
  // The texts come with the alert's title first and its message after it, which is the order the
  // tests compare.
  static std::vector<std::string> alertTexts() { return traderequests_test::alertTexts(); }

  // `road` must stay declared above the models: members are initialised in order of declaration,
  // and each model's initialiser reads `road.sender`.
  test::TradeRoad road;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<CMViewController> page;
  TradeEntrustModel entrust{road.sender};
  TradeQueryModel query{road.sender};
  TradeFundModel funds{road.sender};
  TradeCollectionPlanModel plans{road.sender};
  TradeStructuredFundModel structured{road.sender};
};

// The expected values are read from the gateway's own book rather than written out here, so the
// test keeps holding when the demonstration positions change.
TEST_F(TradeRequestsTest, AListAnswerBecomesTheRowsOfTheBookWithProgressAroundIt) {
  std::optional<TradeRows> rows;
  // The hide the answer asks for is queued behind this handler, so the display is still up here.
  bool progressUpAsRowsCame = false;
  entrust.requestHoldings(*page, 0, 20, [&](const TradeRows& r) {
    rows = r;
    progressUpAsRowsCame = progressShows();
  });
  // The show is waited for before until() is called, because once the road moves the answer may
  // come and take the display down again.
  ASSERT_TRUE(progressShowsFirst());
  ASSERT_TRUE(until([&] { return rows.has_value(); }));
  EXPECT_TRUE(progressUpAsRowsCame);
  // Waited for rather than checked at once, as the hide only runs on a later turn of the main
  // queue.
  EXPECT_TRUE(until([&] { return !progressShows(); }));

  const auto book = road.gateway.book().account("880001");
  // Asserted and not just expected, since the total and the record checks below say little about a
  // list of the wrong length.
  ASSERT_EQ(rows->records.count(), book.positions.size());
  EXPECT_EQ(rows->totalCount, static_cast<int32_t>(book.positions.size()));
  for (const fnd::Value& record : rows->records.items()) {
    const std::string code = TradeEntrustModel::holdingCode(record);
    // This must stop the test on an unknown code, because the at() below would throw for it.
    ASSERT_TRUE(book.positions.count(code)) << code;
    EXPECT_EQ(WTDataHelper::recordText(record["1061"]), std::to_string(book.positions.at(code).available));
  }
  EXPECT_TRUE(alertTexts().empty());
}

TEST_F(TradeRequestsTest, ARefusedRequestShowsTheTradeAlertAndHidesTheProgress) {
  // The refusal is laid down before the request goes, for the function number that the holdings
  // request carries (11146). It is used up by the next such request.
  road.gateway.refuseNext(11146, "-99", "系统繁忙");
  bool handled = false;
  entrust.requestHoldings(*page, 0, 20, [&](const TradeRows&) { handled = true; });
  ASSERT_TRUE(progressShowsFirst());
  ASSERT_TRUE(until([&] { return !alertTexts().empty(); })) << "no alert";
  EXPECT_EQ(alertTexts(), (std::vector<std::string>{"提示信息", "系统繁忙"}));
  EXPECT_TRUE(until([&] { return !progressShows(); }));
  // A refusal reaches the failure handler only; the rows handler is not called with empty rows
  // instead.
  EXPECT_FALSE(handled);
}

// Four requests are out together here, and each writes a variable of its own, so the test does not
// depend on which answer is handled first.
TEST_F(TradeRequestsTest, QuietRequestsReadTheirValuesAndStaySilentOnRefusal) {
  std::shared_ptr<TRDPackageData11102> quote;
  std::optional<std::string> held, notHeld, buyable;
  entrust.requestQuote(*page, "600100", [&](const std::shared_ptr<TRDPackageData11102>& q) { quote = q; });
  EXPECT_FALSE(progressShows());
  entrust.requestSellableAmount(*page, "", "000100", 20, [&](const std::string& a) { held = a; });
  // 300400 is not among the account's positions. That is no refusal: the handler still runs and is
  // given "0", which a page can show as it is.
  entrust.requestSellableAmount(*page, "", "300400", 20, [&](const std::string& a) { notHeld = a; });
  entrust.requestBuyableAmount(*page, "3", "A123456789", "600100", "10.00", [&](const std::string& a) { buyable = a; });
  ASSERT_TRUE(until([&] { return quote && held && notHeld && buyable; }));
  EXPECT_EQ(quote->stockName.value_or(""), "江岳银行");
  EXPECT_EQ(*held, std::to_string(road.gateway.book().account("880001").positions.at("000100").available));
  EXPECT_EQ(*notHeld, "0");
  EXPECT_EQ(*buyable, "50000");  // 500,000.00 at 10.00, whole lots of 100

  // An unknown code is refused: a quiet request shows no alert and hands nothing on.
  bool quoted = false;
  entrust.requestQuote(*page, "999999", [&](const std::shared_ptr<TRDPackageData11102>&) { quoted = true; });
  // No handler is expected to run, so there is nothing to wait on. Without settle() the two checks
  // below would pass simply because the answer had not come yet.
  settle();
  EXPECT_FALSE(quoted);
  EXPECT_TRUE(alertTexts().empty()) << ::testing::PrintToString(alertTexts());
}

// The same call is made twice, once with a price inside the day's limits and once outside them,
// with the handler that must not run failing the test in each case.
TEST_F(TradeRequestsTest, AnOrderHandsOverItsResultOrItsFailureText) {
  WTEntrustOrder order{"3", "A123456789", "3", "600100", "10.00", "100"};
  std::shared_ptr<TRDPackageData11116> result;
  entrust.submitOrder(*page, TradeEntrustModel::Direction::Buy, order, "0", "1",
                      [&](const std::shared_ptr<TRDPackageData11116>& r) { result = r; },
                      [](const std::string& text) { ADD_FAILURE() << text; });
  ASSERT_TRUE(progressShowsFirst());
  ASSERT_TRUE(until([&] { return result != nullptr; }));
  // The account starts without orders in the book, so the one found is the order just sent; the
  // size is asserted because element 0 is read next.
  ASSERT_EQ(road.gateway.book().account("880001").orders.size(), 1u);
  EXPECT_EQ(result->entrustNumber().value_or(""), road.gateway.book().account("880001").orders[0].entrustNumber);

  // A price past the day's limit is refused; the page words the text (no trade alert).
  order.price = "12.00";
  std::optional<std::string> failure;
  entrust.submitOrder(*page, TradeEntrustModel::Direction::Buy, order, "0", "1",
                      [](const std::shared_ptr<TRDPackageData11116>&) { ADD_FAILURE() << "placed"; },
                      [&](const std::string& text) { failure = text; });
  ASSERT_TRUE(until([&] { return failure.has_value(); }));
  EXPECT_FALSE(failure->empty());
  // An alert would be raised on the main queue after the answer, so the queue gets time to run
  // before the absence of one is checked.
  settle();
  EXPECT_TRUE(alertTexts().empty());
  EXPECT_FALSE(progressShows());
}

// One request is set up to be refused and the other to succeed, so both the failure path, with its
// alert, and the reply path meet a page that no longer exists.
TEST_F(TradeRequestsTest, NothingIsHandledOnceThePageIsGone) {
  bool handled = false;
  road.gateway.refuseNext(11146, "-99", "系统繁忙");
  entrust.requestHoldings(*page, 0, 20, [&](const TradeRows&) { handled = true; });
  entrust.requestQuote(*page, "600100", [&](const std::shared_ptr<TRDPackageData11102>&) { handled = true; });
  // The display goes first, while there is still a page to take it from. Both the window's root
  // and the `page` member are then let go, as either one would keep the page alive. The main loop
  // has not run since the sends, so neither answer can have been handled before this.
  HUD::destroyHUD(*page);
  ui::setRootViewController(*window, nullptr);
  page.reset();
  settle();
  EXPECT_FALSE(handled);
  EXPECT_TRUE(alertTexts().empty());
}

// The figures rest on the price source: shares valued at its 10.00 give 2,500 x 10.00 = 25,000.00,
// and with 500,000.00 in money the total is 525,000.00. The profit is zero because the last price
// equals the cost.
TEST_F(TradeRequestsTest, TheCapitalReadsByCurrencyWithTheFiguresOfTheBook) {
  std::optional<fnd::Value> records;
  query.requestCapital(*page, [&](const fnd::Value& r) { records = r; }, [](const std::string& t) { ADD_FAILURE() << t; });
  EXPECT_FALSE(progressShows());
  ASSERT_TRUE(until([&] { return records.has_value(); }));
  const fnd::Value byCurrency = TradeQueryModel::capitalByCurrency(*records);
  // Each of the three currency keys must lead to a dictionary.
  for (const char* currency : {"0", "1", "2"}) EXPECT_TRUE(byCurrency[currency].isDictionary()) << currency;
  // 500,000.00 in money and 2,500 shares at 10.00 bought at the same price.
  const TradeQueryModel::CapitalFigures figures = TradeQueryModel::capitalFigures(byCurrency["0"]);
  EXPECT_EQ(figures.totalAssets, "525000.00");
  EXPECT_EQ(figures.marketValue, "25000.00");
  EXPECT_EQ(figures.available, "500000.00");
  EXPECT_EQ(figures.profit, "0.00");
}

// The record taken from the list is kept and used for both cancellations, the second time when the
// order it names is no longer open.
TEST_F(TradeRequestsTest, AnOrderIsListedCancelledByItsRecordAndCancelledOnlyOnce) {
  std::shared_ptr<TRDPackageData11116> placed;
  entrust.submitOrder(*page, TradeEntrustModel::Direction::Buy, {"3", "A123456789", "3", "600100", "9.50", "100"}, "0",
                      "1", [&](const std::shared_ptr<TRDPackageData11116>& r) { placed = r; }, nullptr);
  ASSERT_TRUE(until([&] { return placed != nullptr; }));

  // Asks for the list and waits for it, so it can be called before and after the cancellation. It
  // returns a value and therefore cannot use ASSERT; when no answer comes it records a failure and
  // gives empty rows.
  auto cancellable = [&] {
    std::optional<TradeRows> rows;
    query.requestList(*page, TradeQueryModel::listRequest(2, 0, 15, "", ""), [&](const TradeRows& r) { rows = r; });
    EXPECT_TRUE(until([&] { return rows.has_value(); }));
    return rows.value_or(TradeRows{});
  };
  const TradeRows rows = cancellable();
  ASSERT_EQ(rows.records.count(), 1u);
  // Tag 1042 carries the order's number. The fallback "-" keeps a missing number from matching an
  // empty text in the record.
  EXPECT_EQ(WTDataHelper::recordText(rows.records[0]["1042"]), placed->entrustNumber().value_or("-"));

  std::optional<std::string> message, failure;
  query.cancelOrder(*page, rows.records[0], [&](const std::string& m) { message = m; },
                    [&](const std::string& t) { failure = t; });
  // Waiting for either outcome ends the wait at once on a refusal, and the text of that refusal is
  // then printed with the failed comparison.
  ASSERT_TRUE(until([&] { return message || failure; }));
  EXPECT_EQ(message.value_or(""), "撤单请求已提交") << failure.value_or("");
  EXPECT_EQ(cancellable().records.count(), 0u);

  // The same record again: refused, the text goes to the page (no trade alert).
  message.reset();
  query.cancelOrder(*page, rows.records[0], [&](const std::string& m) { message = m; },
                    [&](const std::string& t) { failure = t; });
  ASSERT_TRUE(until([&] { return message || failure; }));
  EXPECT_FALSE(message.has_value());
  EXPECT_FALSE(failure->empty());
  settle();
  EXPECT_TRUE(alertTexts().empty()) << ::testing::PrintToString(alertTexts());
}

// For these types listRequest gives nil, and sending nil does nothing: no handler, no display. A
// page can therefore pass the result on without looking at the type first.
TEST_F(TradeRequestsTest, AListTypeWithoutARequestAsksNothing) {
  for (int32_t type : {0, 1, 8}) EXPECT_TRUE(TradeQueryModel::listRequest(type, 0, 15, "", "").isNil()) << type;
  bool handled = false;
  query.requestList(*page, TradeQueryModel::listRequest(1, 0, 15, "", ""), [&](const TradeRows&) { handled = true; });
  settle();
  EXPECT_FALSE(handled);
  EXPECT_FALSE(progressShows());
}

// Hundredths of a share as the gateway writes them.
std::string sharesText(int64_t hundredths) {
  // Adding 100 and dropping the first digit keeps the leading zero of the cents: 12305 leaves 5,
  // which becomes 105 and then "05", giving "123.05". It is meant for amounts of zero or more.
  const std::string cents = std::to_string(100 + hundredths % 100).substr(1);
  return std::to_string(hundredths / 100) + "." + cents;
}

TEST_F(TradeRequestsTest, AFundReadsAsItsCatalogueEntryAndItsSharesAsHeld) {
  const auto held = road.gateway.funds().shares("880001");
  ASSERT_FALSE(held.empty());
  const auto fund = road.gateway.funds().fund(held.begin()->first);
  ASSERT_TRUE(fund);

  // The outer optional tells whether the handler ran at all, the inner one whether it was given a
  // fund. With a single optional, an answer without a fund would look like no answer.
  std::optional<std::optional<TradeFundModel::FundInfo>> info;
  std::optional<std::string> shares;
  funds.lookUpFund(*page, fund->code, [&](const std::optional<TradeFundModel::FundInfo>& i) { info = i; });
  funds.requestAvailableShares(*page, fund->code, [&](const std::string& s) { shares = s; });
  ASSERT_TRUE(until([&] { return info && shares; }));
  ASSERT_TRUE(info->has_value());
  const TradeFundModel::FundInfo& got = **info;
  EXPECT_EQ(got.name, fund->name);
  EXPECT_EQ(got.netValue, fund->netValue);
  EXPECT_EQ(got.state, fund->state);
  EXPECT_EQ(got.chargeTypes, fund->chargeModes);
  EXPECT_EQ(got.companyCode, fund->companyCode);
  EXPECT_EQ(got.company, fund->companyName);
  // The book keeps shares in hundredths while the model hands on a text with two decimals, hence
  // the conversion.
  EXPECT_EQ(*shares, sharesText(held.begin()->second));

  // An unknown code is refused quietly.
  bool looked = false;
  funds.lookUpFund(*page, "999999", [&](const std::optional<TradeFundModel::FundInfo>&) { looked = true; });
  settle();
  EXPECT_FALSE(looked);
  EXPECT_TRUE(alertTexts().empty()) << ::testing::PrintToString(alertTexts());
}

// The same subscription is sent twice and only the enforce mark differs. With "0" the answer is
// the risk message and no contract number; with "1" the order is placed and the number comes
// without a message.
TEST_F(TradeRequestsTest, AFundOrderReadsItsRiskMessageAndContractNumber) {
  const auto catalogue = road.gateway.funds().funds();
  // The fund must have a risk level above 1, otherwise the first order would not draw the risk
  // message.
  const auto risky = std::find_if(catalogue.begin(), catalogue.end(), [](const auto& f) { return f.riskLevel > 1; });
  ASSERT_NE(risky, catalogue.end());
  auto order = [&](const std::string& enforce) {
    std::optional<TradeFundModel::FundOrderResult> result;
    funds.sendOrder(*page, TradeFundModel::subscriptionRequest(risky->code, "1000.00", "", enforce, ""),
                    [&](const TradeFundModel::FundOrderResult& r) { result = r; },
                    [](const std::string& text) { ADD_FAILURE() << text; });
    EXPECT_TRUE(until([&] { return result.has_value(); }));
    // The "-" texts stand for no answer: they match neither the risk message nor the empty message
    // expected below, so a time-out cannot pass as a result.
    return result.value_or(TradeFundModel::FundOrderResult{"-", "-", true});
  };
  const TradeFundModel::FundOrderResult warned = order("0");
  EXPECT_EQ(warned.message, quillon::tradegateway::TradeGatewayFunds::kSubscriptionRisk);
  EXPECT_EQ(warned.contractNumber, "");
  const TradeFundModel::FundOrderResult placed = order("1");
  EXPECT_EQ(placed.message, "");
  EXPECT_FALSE(placed.contractNumber.empty());
  EXPECT_TRUE(until([&] { return !progressShows(); }));
}

// The side decides the unit of the answer: a subscription is paid in money and reads with two
// decimals, a redemption gives up shares and reads as a whole number. A code that is not held
// gives "0" for a redemption.
TEST_F(TradeRequestsTest, AListedFundsAvailableAmountIsMoneyOrShares) {
  std::optional<std::string> money, shares, none;
  using Side = TradeFundModel::ListedSide;
  funds.requestListedAvailable(*page, Side::Subscription, "", "600100", [&](const std::string& a) { money = a; });
  funds.requestListedAvailable(*page, Side::Redemption, "A123456789", "600100", [&](const std::string& a) { shares = a; });
  funds.requestListedAvailable(*page, Side::Redemption, "A123456789", "300400", [&](const std::string& a) { none = a; });
  ASSERT_TRUE(until([&] { return money && shares && none; }));
  EXPECT_EQ(*money, "500000.00");
  EXPECT_EQ(*shares, std::to_string(road.gateway.book().account("880001").positions.at("600100").available));
  EXPECT_EQ(*none, "0");
}

TEST_F(TradeRequestsTest, EveryPlanProductReadsAsTheDeskHoldsItWithItsAccountAndProtocols) {
  using quillon::tradegateway::TradeGatewayCollectionPlans;
  // The desk also holds the broker's OTC products, which the plan requests do not list.
  std::vector<quillon::tradegateway::PlanProduct> products;
  for (const auto& product : TradeGatewayCollectionPlans::demoProducts())
    if (!product.otc) products.push_back(product);
  ASSERT_FALSE(products.empty());
  // Each product is asked for in turn and its three answers are awaited before the next, because
  // the handlers write to variables that live for one round only.
  for (const auto& expected : products) {
    SCOPED_TRACE(expected.code);
    std::optional<std::optional<TradeCollectionPlanModel::Product>> product;
    std::optional<bool> open;
    // Three outcomes are kept apart: not answered yet, answered without a protocol, and answered
    // with one. The wait looks at the outer optional and the checks below at the inner one.
    std::optional<std::optional<fnd::Value>> protocol;
    plans.requestProduct(*page, expected.code, [&](const auto& p) { product = p; },
                         [](const std::string& t) { ADD_FAILURE() << t; });
    plans.requestAccountOpen(*page, expected.company, [&](bool o) { open = o; },
                             [](const std::string& t) { ADD_FAILURE() << t; });
    plans.requestProtocol(*page, expected.code, [&](const auto& p) { protocol = p; });
    ASSERT_TRUE(until([&] { return product && open && protocol; }));
    ASSERT_TRUE(product->has_value());
    EXPECT_EQ((*product)->name, expected.name);
    EXPECT_EQ((*product)->netValue, expected.netValue);
    EXPECT_EQ((*product)->companyCode, expected.company);
    // The demonstration account holds a fund account at the first company only.
    EXPECT_EQ(*open, expected.company == products.front().company);
    // A product without protocols is still answered; its handler gets an empty optional, and the
    // reading of links and marks is skipped.
    EXPECT_EQ(protocol->has_value(), !expected.protocols.empty());
    if (*protocol) {
      EXPECT_EQ(TradeCollectionPlanModel::protocolCompany(**protocol, "-"), expected.company);
      EXPECT_EQ(TradeCollectionPlanModel::callbackMark(**protocol), expected.callback);
      const auto links = TradeCollectionPlanModel::protocolLinks(**protocol);
      ASSERT_TRUE(links);
      EXPECT_NE(links->find(expected.protocols.front().name), std::string::npos);
    }
  }
  // A record without the tags gives no links, and the company falls back to the one the caller
  // names.
  EXPECT_FALSE(TradeCollectionPlanModel::protocolLinks(fnd::Value::dictionary()));
  EXPECT_EQ(TradeCollectionPlanModel::protocolCompany(fnd::Value::dictionary(), "fallback"), "fallback");
}

TEST_F(TradeRequestsTest, APlanHoldingReadsAsHeldAndTheHoldingsListAsRows) {
  using quillon::tradegateway::TradeGatewayCollectionPlans;
  // The set of OTC codes comes from the products and is used to sort out the holdings, so that the
  // expected list has the same scope as the plan requests.
  std::set<std::string> otc;
  for (const auto& product : TradeGatewayCollectionPlans::demoProducts())
    if (product.otc) otc.insert(product.code);
  std::vector<quillon::tradegateway::PlanHolding> held;
  for (const auto& holding : TradeGatewayCollectionPlans::demoHoldings())
    if (!otc.count(holding.code)) held.push_back(holding);
  ASSERT_FALSE(held.empty());
  std::optional<TradeCollectionPlanModel::PlanHolding> holding;
  std::optional<TradeRows> rows;
  plans.requestHolding(*page, held.front().code, [&](const auto& h) { holding = h; });
  plans.requestHoldings(*page, 0, 15, [&](const TradeRows& r) { rows = r; });
  ASSERT_TRUE(until([&] { return holding && rows; }));
  EXPECT_EQ(holding->shares, sharesText(held.front().shares));
  ASSERT_EQ(rows->records.count(), held.size());
  // The rows keep the order of the desk's holdings, so the first row is the first holding that is
  // not OTC.
  EXPECT_EQ(TradeCollectionPlanModel::productCode(rows->records[0]), held.front().code);
  EXPECT_TRUE(until([&] { return !progressShows(); }));
}

TEST_F(TradeRequestsTest, StructuredPositionsReadTheirKindsAndARestingOrderIsCancelledOnce) {
  std::optional<TradeStructuredFundModel::Positions> positions;
  structured.requestPositions(*page, 0, [&](const auto& p) { positions = p; });
  ASSERT_TRUE(until([&] { return positions.has_value(); }));
  using Kind = TradeStructuredFundModel::FundKind;
  // The whole map is compared, so a fund that is missing, one too many or one of the wrong kind
  // fails the test alike.
  const std::map<std::string, Kind> expected = {{"161100", Kind::ShenzhenParent}, {"150100", Kind::Child},
                                                {"150101", Kind::Child}, {"502010", Kind::ShanghaiParent},
                                                {"502012", Kind::Child}};
  std::map<std::string, Kind> kinds;
  for (const fnd::Value& record : positions->records.items())
    kinds[TradeStructuredFundModel::fundCode(record)] = TradeStructuredFundModel::kindOf(record);
  EXPECT_EQ(kinds, expected);

  auto cancellable = [&] {
    std::optional<TradeRows> rows;
    structured.requestCancellable(*page, 0, [&](const TradeRows& r) { rows = r; });
    EXPECT_TRUE(until([&] { return rows.has_value(); }));
    return rows.value_or(TradeRows{});
  };
  const TradeRows resting = cancellable();
  // The demonstration account begins with exactly one structured fund order that can still be
  // cancelled; cancelling it leaves the list empty.
  ASSERT_EQ(resting.records.count(), 1u);
  std::optional<std::string> message;
  // No failure handler is passed, so a refusal ends in the trade alert, unlike the query model's
  // cancellation, where the page gets the text.
  structured.cancelOrder(*page, resting.records[0], [&](const std::string& m) { message = m; });
  ASSERT_TRUE(until([&] { return message.has_value(); }));
  EXPECT_EQ(*message, "撤单请求已提交");
  EXPECT_EQ(cancellable().records.count(), 0u);

  // Again: refused, in the trade alert.
  structured.cancelOrder(*page, resting.records[0], [](const std::string& m) { ADD_FAILURE() << m; });
  ASSERT_TRUE(until([&] { return !alertTexts().empty(); }));
  EXPECT_EQ(alertTexts().front(), "提示信息");
}

TEST_F(TradeRequestsTest, AnAnswerHandlerRunsFirstOnEveryAnswerAndAnUnboundSendNeedsNoPage) {
  TradeRequestHelper helper(road.sender);
  std::vector<std::string> order;
  // Each handler adds its name to `order`, so one vector shows both which handlers ran and in what
  // sequence. The waits for two entries end when the answer handler and one outcome have run.
  auto answering = [&](TradeProgress progress) {
    helper.sendAnswering(
        *page, YRKTradeDataInterface::makeRequestStockPrice("600100"), progress, [&] { order.push_back("answer"); },
        [&](const fnd::Value&) { order.push_back("reply"); },
        [&](const std::string& text) { order.push_back("failure " + text); });
  };
  // A display the page showed itself goes at once; the answer handler runs before the reply's.
  HUD::showHudWithAnimation(*page, true);
  ASSERT_TRUE(progressShowsFirst());
  answering(TradeProgress::HiddenAtOnceOnAnswer);
  ASSERT_TRUE(until([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"answer", "reply"}));
  EXPECT_TRUE(until([&] { return !progressShows(); }));
  // A refusal: the answer handler, then the failure's (and no trade alert of the helper's own).
  order.clear();
  // 11102 is the function number of the stock price request, so the refusal meets the very next
  // one.
  road.gateway.refuseNext(11102, "-99", "系统繁忙");
  answering(TradeProgress::None);
  ASSERT_TRUE(until([&] { return order.size() == 2; }));
  EXPECT_EQ(order, (std::vector<std::string>{"answer", "failure 系统繁忙"}));
  EXPECT_TRUE(alertTexts().empty());

  // A sender that is no page: its handlers run whenever the answer comes.
  std::optional<std::string> failure;
  bool replied = false;
  road.gateway.refuseNext(11102, "-99", "系统繁忙");
  // (One after the other: two requests posted together may reach the connection in either order.)
  helper.sendUnbound(nullptr, YRKTradeDataInterface::makeRequestStockPrice("600100"), TradeProgress::Shown,
                     [&](const fnd::Value&) { replied = true; }, [&](const std::string& text) { failure = text; });
  ASSERT_TRUE(until([&] { return failure.has_value(); }));
  EXPECT_EQ(*failure, "系统繁忙");
  EXPECT_FALSE(replied);
  helper.sendUnbound(nullptr, YRKTradeDataInterface::makeRequestStockPrice("600100"), TradeProgress::Shown,
                     [&](const fnd::Value&) { replied = true; }, nullptr);
  ASSERT_TRUE(until([&] { return replied; }));
  // Progress was asked for with Shown, but no page was named, so the fixture's page never gets a
  // display.
  EXPECT_FALSE(progressShows());
}

// These are static functions that need neither gateway nor window, hence a plain TEST. A value of
// the wrong kind is no error to them: it reads as an empty text or as empty rows with a total of
// 0. An empty text raises no alert, and the null result tells the caller so.
TEST(TradeRequestHelperTest, FailureTextsAndRowsOfOtherValues) {
  EXPECT_EQ(TradeRequestHelper::failureText(fnd::Value("网络中断")), "网络中断");
  EXPECT_EQ(TradeRequestHelper::failureText(fnd::Value::dictionary()), "");
  const TradeRows none = TradeRequestHelper::rowsOf(fnd::Value("not a list"));
  EXPECT_EQ(none.records.count(), 0u);
  EXPECT_EQ(none.totalCount, 0);
  EXPECT_EQ(TradeRequestHelper::showAlert(""), nullptr);
}

}  // namespace TradeRequests_test
}  // namespace yrk
