// Funds of the simulated exchange: net values, incomes and graded figures derived from the
// model's quotes and K-lines, the reported shares, holders and holdings, the lists and the
// handling of bad requests.
#include "SimExchangeFunds.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace SimExchangeFunds_test {

using namespace quillon::peers;
using yrk::DLCommonFunc;

class SimExchangeFundsTest : public ::testing::Test {
 protected:
  std::string codeOfKind(int8_t kind) const {
    for (const auto& sec : ex.securities())
      if (sec.kind == kind) return sec.code;
    return {};
  }
  static fnd::Bytes codeRequest(std::string_view code) {
    fnd::Bytes b;
    DLCommonFunc::writeString(b, code);
    return b;
  }

  SimExchange ex;
  int64_t at = SimExchange::beijingTime(2024, 3, 13, 10, 15);  // a Wednesday, mid-morning
  int64_t afterClose = SimExchange::beijingTime(2024, 3, 13, 15, 30);
};

TEST_F(SimExchangeFundsTest, NetValuesFollowTheFundsQuotesAndDayBars) {
  // Open and money funds: the value of every day shown, today's included.
  for (int8_t kind : {kSimOpenFund, kSimMoneyFund}) {
    const std::string code = codeOfKind(kind);
    SCOPED_TRACE(code);
    const auto values = SimExchangeFunds::netValues(ex, code, at);
    const auto bars = ex.klines(code, kSimDay, 1000, at);
    ASSERT_EQ(values.size(), bars.size());
    ASSERT_GT(values.size(), 40u);
    for (size_t i = 0; i < values.size(); ++i) {
      EXPECT_EQ(values[i].date, bars[i].time);
      EXPECT_EQ(values[i].value, bars[i].close);
      EXPECT_GE(values[i].total, values[i].value);
    }
    EXPECT_EQ(values.back().value, ex.quote(code, at)->last);
  }
  // A listed fund (prices in thousandths): only closed days; after the close today's too.
  const std::string listed = codeOfKind(kSimListedFund);
  const auto q = ex.quote(listed, at);
  const auto during = SimExchangeFunds::netValues(ex, listed, at);
  ASSERT_FALSE(during.empty());
  EXPECT_LT(during.back().date, q->tradingDay);
  EXPECT_EQ(during.back().value, q->prevClose * 10);
  const auto after = SimExchangeFunds::netValues(ex, listed, afterClose);
  EXPECT_EQ(after.back().date, q->tradingDay);
  EXPECT_EQ(after.back().value, ex.quote(listed, afterClose)->last * 10);
  EXPECT_EQ(after.size(), during.size() + 1);
  // No more than one reply's worth of points, the latest ones.
  const auto late = SimExchangeFunds::netValues(ex, listed, SimExchange::beijingTime(2025, 6, 3, 10, 0));
  ASSERT_EQ(late.size(), SimExchangeFunds::kMaxPoints);
  EXPECT_EQ(late.back().date, 20250602);
}

TEST_F(SimExchangeFundsTest, MoneyIncomesAreTheValueChanges) {
  const std::string code = codeOfKind(kSimMoneyFund);
  const auto values = SimExchangeFunds::netValues(ex, code, at);
  const auto incomes = SimExchangeFunds::moneyIncomes(ex, code, at);
  ASSERT_EQ(incomes.size(), values.size());
  for (size_t i = 5; i < incomes.size(); ++i) {
    EXPECT_EQ(incomes[i].date, values[i].date);
    EXPECT_EQ(incomes[i].income10000, (values[i].value - values[i - 1].value) * 10000) << i;
    const double yield = (values[i].value - values[i - 5].value) * 365.0 * 1e6 / (7.0 * values[i - 5].value);
    EXPECT_NEAR(incomes[i].yield7, yield, 0.5) << i;
  }
  // The first day's income is against the starting value.
  EXPECT_EQ(incomes[0].income10000, (values[0].value - ex.security(code)->basePrice) * 10000);
  EXPECT_TRUE(SimExchangeFunds::moneyIncomes(ex, codeOfKind(kSimOpenFund), at).empty());
}

TEST_F(SimExchangeFundsTest, GradedFiguresAgreeWithTheIndexAndTheShares) {
  const auto a = SimExchangeFunds::gradedFund(ex, SimGradedFund::kA, at);
  const auto b = SimExchangeFunds::gradedFund(ex, SimGradedFund::kB, at);
  const auto base = SimExchangeFunds::gradedFund(ex, SimGradedFund::kBase, at);
  ASSERT_TRUE(a && b && base);
  const auto qa = ex.quote(a->code, at), qb = ex.quote(b->code, at);
  const auto qi = ex.quote(SimExchangeFunds::kTrackingIndex, at);
  const SimSecurity* index = ex.security(SimExchangeFunds::kTrackingIndex);

  // The base's estimate follows the index; yesterday's value is the base's last published one.
  EXPECT_NEAR(base->baseNet, 10000.0 * qi->last / index->basePrice, 0.5);
  const auto published = SimExchangeFunds::netValues(ex, SimExchangeFunds::kBaseCode, at);
  EXPECT_EQ(b->lastBaseNet, published.back().value);
  EXPECT_EQ(base->indexChange, static_cast<int16_t>(std::lround((qi->last - qi->prevClose) * 10000.0 / qi->prevClose)));
  // The B share's published value is twice the base's less the A share's.
  const auto valuesA = SimExchangeFunds::netValues(ex, a->code, at);
  const auto valuesB = SimExchangeFunds::netValues(ex, b->code, at);
  ASSERT_EQ(valuesB.size(), published.size());
  EXPECT_EQ(valuesB.back().value, 2 * published.back().value - valuesA.back().value);

  // The base's prices are the shares' means, its trading their sum.
  EXPECT_EQ(base->newprice, (qa->last + qb->last) / 2);
  EXPECT_EQ(base->lastclose, (qa->prevClose + qb->prevClose) / 2);
  EXPECT_EQ(base->amount, qa->amount + qb->amount);
  EXPECT_LE(base->low, base->newprice);
  EXPECT_GE(base->high, base->newprice);
  // One premium for all three: the mean price over the base's estimate (thousandths of a %).
  EXPECT_NEAR(a->premium, ((qa->last + qb->last) / 2 * 10.0 - base->baseNet) * 100000.0 / base->baseNet, 0.5);
  EXPECT_EQ(a->premium, b->premium);
  EXPECT_EQ(a->premium, base->premium);
  // Leverage and conversions.
  EXPECT_NEAR(b->priceLever, 2000.0 * b->baseNet / (qb->last * 10.0), 0.5);
  EXPECT_EQ(b->beginLever, 2000);
  EXPECT_NEAR(b->discount, (15000.0 - b->baseNet) * 10000 / b->baseNet, 0.5);
  EXPECT_LT(b->foldDown, 0);
  EXPECT_GT(a->impliedIncome, 0);
  EXPECT_EQ(a->agreedIncome, SimExchangeFunds::kAgreedIncome);
}

TEST_F(SimExchangeFundsTest, ReportedSharesHoldersAndHoldingsAgree) {
  const std::string code = codeOfKind(kSimOpenFund);
  const auto reported = SimExchangeFunds::shares(ex, code, at);
  ASSERT_EQ(reported.size(), 8u);
  EXPECT_EQ(reported.back().date, 20231231);
  EXPECT_EQ(reported.front().date, 20220331);
  for (size_t i = 1; i < reported.size(); ++i)
    EXPECT_EQ(reported[i].shares, reported[i - 1].shares + reported[i].purchase - reported[i].redemption) << i;

  const auto holders = SimExchangeFunds::holders(ex, code, at);
  ASSERT_EQ(holders.size(), 4u);
  for (const SimFundHolders& h : holders) {
    SCOPED_TRACE(h.date);
    const auto same = std::find_if(reported.begin(), reported.end(), [&](const auto& s) { return s.date == h.date; });
    ASSERT_NE(same, reported.end());
    EXPECT_EQ(h.organShares + h.userShares, same->shares);
    EXPECT_NEAR(static_cast<double>(h.holders) * h.averageShares, same->shares * 10000.0, h.holders);
  }

  // Ten A shares, heaviest first, worth less than the fund.
  const auto held = SimExchangeFunds::holdings(ex, code, at);
  ASSERT_EQ(held.size(), 10u);
  int32_t weight = 0;
  for (size_t i = 0; i < held.size(); ++i) {
    const SimSecurity* stock = ex.security(held[i].code);
    ASSERT_TRUE(stock);
    EXPECT_EQ(stock->kind, kSimStock);
    EXPECT_EQ(held[i].shares % 100, 0);
    EXPECT_NEAR(held[i].fundstock, held[i].shares * 10000.0 / stock->circulatedShares(), 0.5);
    weight += held[i].fundper;
  }
  EXPECT_LT(weight, 10000);
  EXPECT_TRUE(SimExchangeFunds::holdings(ex, codeOfKind(kSimMoneyFund), at).empty());
}

TEST_F(SimExchangeFundsTest, OpenFundListsByKind) {
  struct Case {
    int8_t kind;
    std::vector<int8_t> simKinds;
  };
  for (const Case& c : {Case{1, {kSimListedFund}}, Case{3, {kSimOpenFund}}, Case{5, {kSimMoneyFund}},
                        Case{0, {kSimListedFund, kSimOpenFund}}, Case{2, {}}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    size_t want = 0;
    for (const auto& sec : ex.securities())
      if (std::count(c.simKinds.begin(), c.simKinds.end(), sec.kind)) ++want;
    const auto rows = SimExchangeFunds::fundList(ex, c.kind, at);
    EXPECT_EQ(rows.size(), want);
  }
  // A row's figures come from its trend.
  const std::string code = codeOfKind(kSimOpenFund);
  const auto values = SimExchangeFunds::netValues(ex, code, at);
  const auto rows = SimExchangeFunds::fundList(ex, 3, at);
  ASSERT_EQ(rows.size(), 1u);
  const auto& r = rows[0];
  const size_t n = values.size();
  EXPECT_EQ(r.date, values[n - 1].date);
  EXPECT_EQ(r.value, values[n - 1].value);
  EXPECT_EQ(r.prevValue, values[n - 2].value);
  EXPECT_EQ(r.prevDate, values[n - 2].date);
  EXPECT_NEAR(r.dayRate, (values[n - 1].value - values[n - 2].value) * 10000.0 / values[n - 2].value, 0.5);
  EXPECT_NEAR(r.weekRate, (values[n - 1].value - values[n - 6].value) * 10000.0 / values[n - 6].value, 0.5);
  // The trend is shorter than a year: the year's change is against the starting value.
  const int32_t start = ex.security(code)->basePrice;
  EXPECT_NEAR(r.yearRate, (values[n - 1].value - start) * 10000.0 / start, 0.5);
}

TEST_F(SimExchangeFundsTest, SameSeedSameFundsOtherSeedOthers) {
  const std::string code = codeOfKind(kSimOpenFund);
  SimExchange same, other(7);
  for (int16_t type : {2311, 2312, 2313, 2314}) {
    SCOPED_TRACE(type);
    const fnd::Bytes body = SimExchangeFunds::codeBody(ex, type, code, at);
    EXPECT_FALSE(body.empty());
    EXPECT_EQ(SimExchangeFunds::codeBody(same, type, code, at), body);
    EXPECT_NE(SimExchangeFunds::codeBody(other, type, code, at), body);
  }
}

TEST_F(SimExchangeFundsTest, BadRequestsAndCodesGetEmptyAnswers) {
  // Bodies cut short are not requests.
  EXPECT_FALSE(SimExchangeFunds::readCodeRequest({}));
  EXPECT_FALSE(SimExchangeFunds::readCodeRequest({5, 0, 'O', 'F'}));
  EXPECT_FALSE(SimExchangeFunds::readCodeRequest({0xFF, 0xFF}));
  EXPECT_EQ(SimExchangeFunds::readCodeRequest(codeRequest("OF000100")), "OF000100");
  EXPECT_FALSE(SimExchangeFunds::readListRequest(fnd::Bytes(8, 0)));
  EXPECT_FALSE(SimExchangeFunds::readGradedRequest(fnd::Bytes(5, 0)));
  const auto list = SimExchangeFunds::readListRequest({0, 0, 3, 0, 9, 0, 2, 1, 5});
  ASSERT_TRUE(list);
  EXPECT_EQ(list->pos, 3);
  EXPECT_EQ(list->num, 9);
  EXPECT_EQ(list->sortField, 2);
  EXPECT_EQ(list->sortType, 1);
  EXPECT_EQ(list->fundKind, 5);

  // Codes that are not funds, and 2994 for a fund that is not graded.
  for (int16_t type : {2310, 2311, 2312, 2313, 2314, 2315, 2316, 2994}) {
    SCOPED_TRACE(type);
    EXPECT_TRUE(SimExchangeFunds::codeBody(ex, type, "SH600100", at).empty());
    EXPECT_TRUE(SimExchangeFunds::codeBody(ex, type, "", at).empty());
  }
  EXPECT_TRUE(SimExchangeFunds::codeBody(ex, 2994, codeOfKind(kSimOpenFund), at).empty());
  // A fund without such data: an empty list, not an empty packet.
  EXPECT_EQ(SimExchangeFunds::codeBody(ex, 2316, codeOfKind(kSimOpenFund), at), (fnd::Bytes{0, 0}));
  // Before the first trading day nothing is known.
  const int64_t before = SimExchange::beijingTime(2023, 12, 29, 10, 0);
  EXPECT_EQ(SimExchangeFunds::codeBody(ex, 2311, codeOfKind(kSimOpenFund), before), (fnd::Bytes{0, 0}));
  EXPECT_FALSE(SimExchangeFunds::gradedFund(ex, SimGradedFund::kB, before));
  // A page past the end is empty but keeps the total.
  const fnd::Bytes page = SimExchangeFunds::gradedListBody(ex, 2992, {1, 1, 5, 10}, at);
  EXPECT_EQ(page, (fnd::Bytes{1, 0, 0, 0}));
}

}  // namespace SimExchangeFunds_test
