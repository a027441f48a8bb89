// Fund requests through the real market channel to the simulated exchange on loopback: the
// parsed replies agree with the exchange's model.
#include "ReplyTestSupport.h"
#include "MRDPackageData2310.h"
#include "MRDPackageData2331.h"
#include "MRDPackageData2991.h"
#include "MRDPackageData2994.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeFunds.h"
#include "YRKFundsReplyClasses.h"
#include "YRKMarketDataInterface+Funds.h"
#include "YRKMarketDataManagement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>

namespace FundsRepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeFunds;
using quillon::peers::SimGradedFund;
using namespace yrk;
namespace Funds = yrk::YRKMarketDataInterfaceFunds;

// Fixture that runs a fund request through a live connection. Each test sends requests with ask
// and compares the typed reply with figures computed directly from the exchange's model for the
// same moment at, so expected numbers are not written out by hand.
class FundsRepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  void SetUp() override {
    // The reply classes and the fund handlers are both installed before the connection opens, so
    // they are in place for the first request.
    registerFundsReplyClasses(fnd::ClassRegistry::shared());
    // A fixed moment, a Wednesday during the morning session, keeps the expected figures
    // independent of the day the tests run.
    at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
    quillon::peers::installFunds(server, exchange, clock());
    // A fatal failure in SetUp makes the test framework skip the test body, so no request is sent
    // without a connection.
    ASSERT_TRUE(connect("funds-peer-test"));
  }
  // The framework also calls this after a failed SetUp, so it can run when connect did not
  // succeed.
  void TearDown() override { disconnect(); }

  // Sends one request and returns its parsed reply as R. A wrong flag is only recorded, since
  // ASSERT cannot be used in a function that returns a value; callers therefore check the pointer
  // before they use it.
  template <class R>
  std::shared_ptr<R> ask(const Value& request) {
    const Value rsp = send(request);
    EXPECT_EQ(rsp["responseFlag"].intValue(), 1);
    return rsp["RspMetaData"].objectAs<R>();
  }
};

TEST_F(FundsRepliesPeer, OpenFundPageMatchesTheExchange) {
  const std::string code = "OF000100";
  // The number after the code is the request tag; it goes up by one with each request of this
  // page.
  auto basic = ask<MRDPackageData2310>(Funds::makeRequestOpenFundBasicInfo(code, 1, true));
  ASSERT_TRUE(basic);
  EXPECT_EQ(basic->code(), code);
  EXPECT_EQ(basic->name(), exchange->security(code)->name);
  EXPECT_EQ(basic->type(), quillon::peers::kSimOpenFund);
  EXPECT_EQ(basic->decimal(), 4);

  // The trend ends on the value the fund's quote shows.
  const auto values = SimExchangeFunds::netValues(*exchange, code, at);
  // The same code and moment went into netValues above, so the reply and the model must agree row
  // by row.
  auto trend = ask<MRDPackageData2311>(Funds::makeRequestOpenFundTrendInfo(code, 2, true));
  ASSERT_TRUE(trend);
  ASSERT_EQ(trend->rows().size(), values.size());
  // back() on an empty vector is undefined, so emptiness has to be ruled out before the checks
  // after the loop.
  ASSERT_FALSE(values.empty());
  for (size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(trend->rows()[i]->date(), values[i].date) << i;
    EXPECT_EQ(trend->rows()[i]->value(), values[i].value) << i;
    // lastValue is compared with the model's total, not with the value of an earlier day.
    EXPECT_EQ(trend->rows()[i]->lastValue(), values[i].total) << i;
  }
  EXPECT_EQ(trend->rows().back()->value(), exchange->quote(code, at)->last);
  EXPECT_EQ(trend->rows().back()->date(), exchange->quote(code, at)->tradingDay);

  const auto held = SimExchangeFunds::holdings(*exchange, code, at);
  auto holdings = ask<MRDPackageData2312>(Funds::makeRequestOpenFundShareholdingList(code, 3, true));
  ASSERT_TRUE(holdings);
  ASSERT_EQ(holdings->rows().size(), held.size());
  // The fixed number keeps two empty lists from passing as equal.
  ASSERT_EQ(held.size(), 10u);
  for (size_t i = 0; i < held.size(); ++i) {
    const auto& got = *holdings->rows()[i];
    EXPECT_EQ(got.code(), held[i].code);
    EXPECT_EQ(got.name(), held[i].name);
    EXPECT_EQ(got.prevShares(), held[i].prevShares);
    EXPECT_EQ(got.shares(), held[i].shares);
    EXPECT_EQ(got.fundper(), held[i].fundper);
    EXPECT_EQ(got.fundstock(), held[i].fundstock);
  }

  const auto reported = SimExchangeFunds::shares(*exchange, code, at);
  // Sizes are asserted before the loop, because the loop runs over the model's rows and indexes
  // the reply with the same i.
  auto shares = ask<MRDPackageData2313>(Funds::makeRequestOpenFundSharesList(code, 4, true));
  ASSERT_TRUE(shares);
  ASSERT_EQ(shares->rows().size(), reported.size());
  for (size_t i = 0; i < reported.size(); ++i) {
    EXPECT_EQ(shares->rows()[i]->date(), reported[i].date);
    EXPECT_EQ(shares->rows()[i]->sharesNum(), reported[i].shares);
    EXPECT_EQ(shares->rows()[i]->purchaseNum(), reported[i].purchase);
    EXPECT_EQ(shares->rows()[i]->redemptionNum(), reported[i].redemption);
  }

  const auto structure = SimExchangeFunds::holders(*exchange, code, at);
  auto holders = ask<MRDPackageData2314>(Funds::makeRequestOpenFundHolderStructureList(code, 5, true));
  ASSERT_TRUE(holders);
  ASSERT_EQ(holders->rows().size(), structure.size());
  for (size_t i = 0; i < structure.size(); ++i) {
    EXPECT_EQ(holders->rows()[i]->date(), structure[i].date);
    EXPECT_EQ(holders->rows()[i]->holderNum(), structure[i].holders);
    // The reply and the model name this figure differently: userAveShares is the model's
    // averageShares.
    EXPECT_EQ(holders->rows()[i]->userAveShares(), structure[i].averageShares);
    EXPECT_EQ(holders->rows()[i]->organShares(), structure[i].organShares);
    EXPECT_EQ(holders->rows()[i]->userShares(), structure[i].userShares);
  }

  auto text = ask<MRDPackageData2315>(Funds::makeRequestOpenFundBasicDescription(code, 6, true));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->basicInfo(), SimExchangeFunds::description(*exchange, code));
  // The fund's own code must appear in the text, so two equal but empty or unrelated descriptions
  // would not pass.
  EXPECT_NE(text->basicInfo().find(code), std::string::npos);
}

TEST_F(FundsRepliesPeer, MoneyFundTrendAndListMatchTheExchange) {
  const std::string code = "OF000200";
  const auto incomes = SimExchangeFunds::moneyIncomes(*exchange, code, at);
  // The list checks below read the last two entries, so at least two days have to exist.
  ASSERT_GT(incomes.size(), 5u);
  auto trend = ask<MRDPackageData2316>(Funds::makeRequestOpenMoneyFundTrendInfo(code, 1, true));
  ASSERT_TRUE(trend);
  ASSERT_EQ(trend->rows().size(), incomes.size());
  for (size_t i = 0; i < incomes.size(); ++i) {
    EXPECT_EQ(trend->rows()[i]->date(), incomes[i].date);
    // For a money fund the income arrives in lastValue, and value stays 0.
    EXPECT_EQ(trend->rows()[i]->lastValue(), incomes[i].income10000);
    EXPECT_EQ(trend->rows()[i]->value(), 0);
  }

  // The money-fund list: tag 5, money-fund rows; the row's figures are the trend's last two.
  auto list = ask<MRDPackageData2331>(Funds::makeRequestOpenFundList(0, 0, 20, 1, 1, 5, 0, true));
  ASSERT_TRUE(list);
  // The request asked for fund kind 5, and the reply's tag selects the money-fund row layout.
  EXPECT_TRUE(list->isMoneyFundList());
  EXPECT_EQ(list->total(), 1);
  // Exactly one row is required before rows()[0] is dereferenced.
  ASSERT_EQ(list->rows().size(), 1u);
  const YRKOpenFundListItem& row = *list->rows()[0];
  EXPECT_EQ(row.code(), code);
  EXPECT_EQ(row.date(), incomes.back().date);
  EXPECT_EQ(row.income10000(), incomes.back().income10000);
  EXPECT_EQ(row.incomeIncRate7(), incomes.back().yield7);
  // The latest day is the last entry, so the day before it is at size() - 2; with six days those
  // are entries 5 and 4.
  EXPECT_EQ(row.prevDate(), incomes[incomes.size() - 2].date);
  EXPECT_EQ(row.prevIncome10000(), incomes[incomes.size() - 2].income10000);
  EXPECT_EQ(row.prevIncomeIncRate7(), incomes[incomes.size() - 2].yield7);
}

TEST_F(FundsRepliesPeer, OpenFundListIsSortedAndPaged) {
  // Kind 0: the listed and open funds; sort type 1 is descending by value.
  auto rows = SimExchangeFunds::fundList(*exchange, 0, at);
  ASSERT_EQ(rows.size(), 3u);
  // The expected order is built here by sorting the model's rows downwards by value, matching sort
  // type 1 in the request.
  std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.value > b.value; });
  // Position 1 and number 5 skip the top fund and ask for more rows than are left: 3 - 1 = 2 come
  // back.
  auto page = ask<MRDPackageData2331>(Funds::makeRequestOpenFundList(0, 1, 5, 1, 1, 0, 1, true));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->tag(), 0);
  // The total counts all matching funds, not just the rows of this page.
  EXPECT_EQ(page->total(), 3);
  ASSERT_EQ(page->rows().size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    const YRKOpenFundListItem& got = *page->rows()[i];
    // The page starts at position 1, so its row 0 is the second row of the sorted model.
    const auto& want = rows[i + 1];
    EXPECT_EQ(got.code(), want.code);
    EXPECT_EQ(got.value(), want.value);
    EXPECT_EQ(got.lastValue(), want.total);
    EXPECT_EQ(got.prevDate(), want.prevDate);
    EXPECT_EQ(got.prevValue(), want.prevValue);
    EXPECT_EQ(got.dayIncRate(), want.dayRate);
    EXPECT_EQ(got.weekIncRate(), want.weekRate);
    EXPECT_EQ(got.monthIncRate(), want.monthRate);
    EXPECT_EQ(got.yearIncRate(), want.yearRate);
  }
  // Ascending puts the lowest value first.
  auto low = ask<MRDPackageData2331>(Funds::makeRequestOpenFundList(0, 0, 1, 1, 0, 0, 2, true));
  ASSERT_TRUE(low);
  ASSERT_EQ(low->rows().size(), 1u);
  // rows is still sorted downwards, so its last entry has the lowest value.
  EXPECT_EQ(low->rows()[0]->code(), rows.back().code);
}

TEST_F(FundsRepliesPeer, GradedListsAndExtendedFiguresMatchTheExchange) {
  // The share tells the model which fund to compute; the type only labels the trace.
  struct Case {
    int16_t type;
    SimGradedFund::Share share;
    Value request;
  };
  // Each request sorts by field 1 with sort type 1 and asks for up to 20 rows from position 0.
  const Case cases[] = {
      {2991, SimGradedFund::kB, Funds::makeRequestBFundList(1, 1, 0, 20, 0, true)},
      {2992, SimGradedFund::kA, Funds::makeRequestAFundList(1, 1, 0, 20, 0, true)},
      {2993, SimGradedFund::kBase, Funds::makeRequestBaseFundList(1, 1, 0, 20, 0, true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    const auto want = SimExchangeFunds::gradedFund(*exchange, c.share, at);
    // want is dereferenced all through the loop, so a missing model fund has to end the test here.
    ASSERT_TRUE(want);
    // The three list replies share this base class, which lets one loop read them all.
    auto list = ask<MRDGradingFundListReply>(c.request);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->total(), 1);
    ASSERT_EQ(list->rows().size(), 1u);
    const GradingFundItem& g = *list->rows()[0];
    EXPECT_EQ(g.code(), want->code);
    EXPECT_EQ(g.name(), want->name);
    EXPECT_EQ(g.lastclose(), want->lastclose);
    EXPECT_EQ(g.newprice(), want->newprice);
    EXPECT_EQ(g.high(), want->high);
    EXPECT_EQ(g.low(), want->low);
    // The model's amount goes through expandWord first, because the parsed row holds the expanded
    // figure; volume is compared as it stands.
    EXPECT_EQ(g.amount(), static_cast<int32_t>(quillon::peers::SimExchangeServer::expandWord(want->amount)));
    EXPECT_EQ(g.volume(), want->volume);
    EXPECT_EQ(g.premium(), want->premium);
    // The A list's rows carry neither an index nor a base net value, so these are compared for the
    // other two only.
    if (c.share != SimGradedFund::kA) {
      EXPECT_EQ(g.trackingIndex(), want->trackingIndex);
      EXPECT_EQ(g.indexChange(), want->indexChange);
      EXPECT_EQ(g.baseNet(), want->baseNet);
    }
    if (c.share == SimGradedFund::kB) {
      EXPECT_EQ(g.priceLever(), want->priceLever);
      EXPECT_EQ(g.lastBaseNet(), want->lastBaseNet);
      EXPECT_EQ(g.discount(), want->discount);
      EXPECT_EQ(g.foldDown(), want->foldDown);
    }
    // Only A rows carry the two income figures.
    if (c.share == SimGradedFund::kA) {
      EXPECT_EQ(g.baseCode(), want->baseCode);
      EXPECT_EQ(g.impliedIncome(), want->impliedIncome);
      EXPECT_EQ(g.agreedIncome(), want->agreedIncome);
    }
    if (c.share == SimGradedFund::kBase) {
      EXPECT_EQ(g.purchaseFee(), want->purchaseFee);
      EXPECT_EQ(g.redemptionIncome(), want->redemptionIncome);
    }

    // The fund's own extended figures agree with its list row.
    auto extend = ask<MRDPackageData2994>(Funds::makeRequestFundExtendData(want->code, 9, true));
    ASSERT_TRUE(extend);
    // The model's share numbers double as the fund type sent on the wire.
    EXPECT_EQ(extend->fundType(), static_cast<int8_t>(c.share));
    EXPECT_EQ(extend->premium(), want->premium);
    EXPECT_EQ(extend->baseNet(), want->baseNet);
    EXPECT_EQ(extend->discount(), want->discount);
    EXPECT_EQ(extend->foldDown(), want->foldDown);
    // Leverage is expected for a B share alone and implied income for an A share alone; for any
    // other share the getter must give 0 even if the model has a figure.
    EXPECT_EQ(extend->priceLever(), c.share == SimGradedFund::kB ? want->priceLever : 0);
    EXPECT_EQ(extend->impliedIncome(), c.share == SimGradedFund::kA ? want->impliedIncome : 0);
  }
}

TEST_F(FundsRepliesPeer, CodeThatIsNoFundIsRefused) {
  // Three ways to miss: a stock's code, a code that does not exist, and an open fund asked for
  // graded-fund figures.
  for (const Value& request : {Funds::makeRequestOpenFundBasicInfo("SH600100", 1, true),
                               Funds::makeRequestOpenFundTrendInfo("NOPE", 1, true),
                               Funds::makeRequestFundExtendData("OF000100", 1, true)}) {
    SCOPED_TRACE(request["reqType"].intValue());
    // send is used directly because ask would record a failure for any flag other than 1.
    EXPECT_EQ(send(request)["responseFlag"].intValue(), 0);
  }
}

}  // namespace FundsRepliesPeer_test
