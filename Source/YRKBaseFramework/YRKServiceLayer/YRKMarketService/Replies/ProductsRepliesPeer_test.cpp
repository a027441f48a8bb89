// Product, plate and option list requests through the real market channel to the simulated
// exchange on loopback: the parsed replies agree with the exchange's own model.
#include "ReplyTestSupport.h"
#include "MRDPackageData2938.h"
#include "MRDPackageData2981.h"
#include "MRDPackageData2984.h"
#include "MRDPackageData2987.h"
#include "MRDPackageData2990.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "SimExchangeProducts.h"
#include "YRKListReplyClasses.h"
#include "YRKMarketDataInterface+List.h"
#include "YRKMarketDataInterface+Products.h"
#include "YRKMarketDataManagement.h"
#include "YRKProductsReplyClasses.h"

#include "DLCommonFunc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace ProductsRepliesPeer_test {

using fnd::Value;
using quillon::peers::MarketServer;
using quillon::peers::SimExchange;
using quillon::peers::SimExchangeLists;
using quillon::peers::SimExchangeProducts;
using namespace yrk;
namespace P = yrk::YRKMarketDataInterfaceProducts;

class ProductsRepliesPeer : public ::testing::Test, protected test::ReplyPeer {
 protected:
  void SetUp() override {
    registerProductsReplyClasses(fnd::ClassRegistry::shared());
    registerListReplyClasses(fnd::ClassRegistry::shared());
    at = SimExchange::beijingTime(2024, 3, 13, 10, 15);
    quillon::peers::installProducts(server, exchange, clock());
    SimExchangeLists::install(server, exchange, clock());
    ASSERT_TRUE(connect("products-peer-test"));
  }
  void TearDown() override { disconnect(); }

};

int64_t riseOf(const quillon::peers::SimQuote& q) {
  return q.prevClose > 0 ? (int64_t(q.last) - q.prevClose) * 1000000 / q.prevClose : 0;
}

// The class tree, then every product class's list with and without its order-book levels.
TEST_F(ProductsRepliesPeer, ClassTreeAndProductListsMatchTheModel) {
  auto tree = ask<MRDPackageData2981>(P::makeRequestProductMarketInfo(true));
  ASSERT_TRUE(tree);
  // The commodity markets first, then the model's own families.
  auto want = SimExchangeProducts::commodityCatalogue();
  for (const auto& node : SimExchangeProducts::classTree(*exchange)) want.push_back(node);
  const auto nodes = tree->nodes();
  ASSERT_EQ(nodes.size(), want.size());
  EXPECT_EQ(tree->nodeNum(), static_cast<int16_t>(want.size()));
  int leaves = 0;
  for (size_t i = 0; i < nodes.size(); ++i) {
    SCOPED_TRACE(nodes[i].className);
    EXPECT_EQ(nodes[i].className, want[i].name);
    EXPECT_EQ(nodes[i].dspType, want[i].dspType);
    EXPECT_EQ(nodes[i].kindID, want[i].kindId);
    EXPECT_EQ(nodes[i].firstCodeID, want[i].firstCodeId);
    EXPECT_EQ(nodes[i].nodeType, want[i].nodeType);
    EXPECT_EQ(nodes[i].classID, want[i].classId);
    if (nodes[i].nodeType != 1) continue;
    ++leaves;

    const auto members = SimExchangeProducts::classMembers(*exchange, nodes[i].classID);
    ASSERT_FALSE(members.empty());
    for (int8_t levels : {0, 1}) {
      auto page = ask<MRDPackageData2938>(
          P::makeRequestProductList(nodes[i].classID, 0, SimExchangeProducts::kProductSortNone, 0, 50, levels, 3, true));
      ASSERT_TRUE(page);
      EXPECT_EQ(page->reqTag(), 3);
      EXPECT_EQ(page->total(), static_cast<int16_t>(members.size()));
      const auto rows = page->rows();
      ASSERT_EQ(rows.size(), members.size());
      for (const auto& row : rows) {
        const auto* sec = exchange->security(row->code());
        const auto q = exchange->quote(row->code(), at);
        ASSERT_TRUE(sec && q);
        EXPECT_EQ(sec->kind, nodes[i].kindID);
        EXPECT_EQ(row->type(), 17);
        EXPECT_EQ(row->market(), DLCommonFunc::converMarket(row->code().substr(0, 2)));
        EXPECT_EQ(row->name(), sec->name);
        EXPECT_EQ(row->medain(), sec->decimal);
        EXPECT_EQ(row->newprice(), q->last);
        EXPECT_EQ(row->lastclose(), q->prevClose);
        EXPECT_EQ(row->volume(), std::min<int64_t>(q->volume, INT32_MAX));
        EXPECT_EQ(row->highprice(), q->high);
        EXPECT_EQ(row->openprice(), q->open);
        EXPECT_EQ(row->amount(), std::min<int64_t>(q->amount, INT32_MAX));
        EXPECT_EQ(row->settlement(), q->settlement);
        EXPECT_EQ(row->ysettlement(), q->prevSettlement);
        EXPECT_EQ(row->position(), q->position);
        EXPECT_EQ(row->yposition(), q->prevPosition);
        const auto book = exchange->orderBook(row->code(), at, 5);
        if (levels == 0) {
          EXPECT_TRUE(row->buysellitems().empty());
          continue;
        }
        ASSERT_EQ(row->buysellitems().size(), book.asks.size() + book.bids.size());
        ASSERT_FALSE(book.asks.empty());
        // Asks farthest first, then bids best first: the best ask sits just before the best bid.
        const auto& items = row->buysellitems();
        EXPECT_EQ(items[book.asks.size() - 1]->price(), book.asks.front().price);
        EXPECT_EQ(items[book.asks.size()]->price(), book.bids.front().price);
        EXPECT_EQ(items.back()->volume(), book.bids.back().volume);
      }
    }
  }
  // Every leaf was asked: the commodity catalogue's, the A50 futures, then the model's own
  // (futures, options).
  EXPECT_EQ(leaves, std::count_if(want.begin(), want.end(), [](const auto& node) { return node.nodeType == 1; }));
  EXPECT_GE(leaves, 9 + 1 + 2);

  // An unknown class has no product.
  auto none = ask<MRDPackageData2938>(P::makeRequestProductList(999, 0, 0, 0, 50, 0, 4, true));
  ASSERT_TRUE(none);
  EXPECT_EQ(none->total(), 0);
  EXPECT_TRUE(none->rows().empty());
}

// The plate ranking as the market pages ask for it: both ends, three plates each; prices agree
// with the plate list 2990 and leaders with the members' quotes.
TEST_F(ProductsRepliesPeer, PlateRankingEndsMatchTheModel) {
  const auto codes = SimExchangeLists::plateCodes(*exchange);
  ASSERT_GE(codes.size(), 6u);
  auto list = ask<MRDPackageData2990>(
      YRKMarketDataInterfaceList::makeRequestExtendStockListInfo(113, 0, 0, 0, 0, 100, {}, 0, 1, true));
  ASSERT_TRUE(list);
  std::map<std::string, int32_t> listPrice;
  for (const auto& p : list->plates()) listPrice[p->code()] = p->newprice();
  ASSERT_EQ(listPrice.size(), codes.size());

  std::vector<std::shared_ptr<YRKPlateItemInfo>> ends[2];
  for (int8_t direct : {0, 1}) {
    auto page = ask<MRDPackageData2984>(P::makeRequestPlateListInfo(P::kPlateRankSortField, direct, direct, 0, 0,
                                                                    P::kPlateRankRows, 9, true));
    ASSERT_TRUE(page);
    EXPECT_EQ(page->total(), static_cast<int16_t>(codes.size()));
    ends[direct] = page->rows();
    ASSERT_EQ(ends[direct].size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      const YRKPlateItemInfo& p = *ends[direct][i];
      SCOPED_TRACE(p.code());
      EXPECT_EQ(p.newprice(), listPrice[p.code()]);
      EXPECT_EQ(p.plantZF(), (p.newprice() - 100000) / 10);
      EXPECT_EQ(codes[static_cast<size_t>(p.pid() - 1)], p.code());
      if (i > 0) {
        const int32_t before = ends[direct][i - 1]->plantZF();
        EXPECT_TRUE(direct == 0 ? before >= p.plantZF() : before <= p.plantZF());
      }
      // The leader: the highest rise of the members (lowest for stock direction 1).
      int64_t best = direct == 0 ? INT64_MIN : INT64_MAX;
      for (const auto& sec : exchange->securities()) {
        if (sec.kind != quillon::peers::kSimStock || sec.plate != p.name()) continue;
        const int64_t rise = riseOf(*exchange->quote(sec.code, at));
        best = direct == 0 ? std::max(best, rise) : std::min(best, rise);
      }
      const auto lq = exchange->quote(p.chengfenCode(), at);
      ASSERT_TRUE(lq);
      EXPECT_EQ(exchange->security(p.chengfenCode())->plate, p.name());
      EXPECT_EQ(riseOf(*lq), best);
      EXPECT_EQ(p.chengfenName(), exchange->security(p.chengfenCode())->name);
      EXPECT_EQ(p.chengfenNewPrice(), lq->last);
      EXPECT_EQ(p.chengfenZF(), static_cast<int32_t>(best / 100));
      EXPECT_EQ(p.chengfenBit(), 2);
    }
  }
  // With six plates or more the two ends share no plate, and every top plate rises at least as
  // much as every bottom one.
  for (const auto& top : ends[0])
    for (const auto& bottom : ends[1]) {
      EXPECT_NE(top->code(), bottom->code());
      EXPECT_GE(top->plantZF(), bottom->plantZF());
    }
}

// The options of the underlying with every field group, and one option by code with the market
// data centre's mask.
TEST_F(ProductsRepliesPeer, OptionListsMatchTheModel) {
  at = SimExchange::beijingTime(2024, 1, 10, 14, 0);  // the option near the money
  std::string option;
  for (const auto& sec : exchange->securities())
    if (sec.kind == quillon::peers::kSimOption) option = sec.code;
  ASSERT_FALSE(option.empty());
  const auto terms = SimExchangeProducts::optionTerms(*exchange, option);
  const auto figures = SimExchangeProducts::optionFigures(*exchange, option, at);
  const auto q = exchange->quote(option, at);
  ASSERT_TRUE(terms && figures && q);

  auto page = ask<MRDPackageData2987>(
      P::makeRequestOptionData(P::kOptionListUnderlying, -1, {terms->underlying}, 0, 0, 0, 20, 0, 5, true));
  ASSERT_TRUE(page);
  EXPECT_EQ(page->reqTag(), 0);  // the option request carries no tag
  EXPECT_EQ(page->fieldType(), -1);
  EXPECT_EQ(page->totalCount(), 1);
  ASSERT_EQ(page->rows().size(), 1u);
  const OptionListItem& o = *page->rows()[0];
  const auto value = [](int32_t v, int8_t decimals) { return v / std::pow(10.0, decimals); };
  EXPECT_EQ(o.code(), option);
  EXPECT_EQ(o.type(), quillon::peers::kSimOption);
  EXPECT_EQ(o.lastclose(), q->prevClose);
  EXPECT_EQ(o.newprice(), q->last);
  EXPECT_EQ(o.highPrice(), q->high);
  EXPECT_EQ(o.volume(), std::min<int64_t>(q->volume, INT32_MAX));
  EXPECT_EQ(o.position(), q->position);
  EXPECT_EQ(o.lastSettlement(), q->prevSettlement);
  EXPECT_EQ(o.executeValue(), terms->strike);
  EXPECT_EQ(o.executeValueBit(), terms->strikeDecimal);
  EXPECT_EQ(o.executeDay(), terms->exerciseDay);
  EXPECT_EQ(o.optionType(), terms->call ? 1 : 2);
  const auto book = exchange->orderBook(option, at, 1);
  EXPECT_EQ(o.buyone(), book.bids.front().price);
  EXPECT_EQ(o.sellone(), book.asks.front().price);
  // Values: the time value and the intrinsic value make up the price; the implied volatility
  // reprices the last price; the sensitivities are those of a call or a put.
  const double price = value(q->last, o.bit());
  EXPECT_NEAR(value(o.timeValue(), o.timeValueBit()) + value(o.internalValue(), static_cast<int8_t>(o.internalValueBit())),
              price, 2e-4);
  const double iv = value(o.impliedVolatility(), o.impliedVolatilityBit());
  ASSERT_GT(iv, 0);
  const double s = figures->underlyingPrice, k = value(o.executeValue(), o.executeValueBit());
  const double t = value(o.yearDueTimeRate(), o.yearDueTimeRateBit());
  const double r = value(o.riskfreeInterest(), o.riskfreeInterestBit());
  EXPECT_NEAR(SimExchangeProducts::blackScholes(terms->call, s, k, t, r, iv), price, 2e-3);
  const double delta = value(o.priceSensitivity(), o.priceSensitivityBit());
  EXPECT_TRUE(terms->call ? delta > 0 && delta < 1 : delta < 0 && delta > -1) << delta;
  EXPECT_GT(o.priceTwSensitivity(), 0);
  EXPECT_LT(o.timeSensitivity(), 0);
  EXPECT_NEAR(value(o.leverage(), o.leverageBit()), s / price, 0.01);
  EXPECT_NEAR(value(o.validLeverage(), o.validLeverageBit()), std::abs(delta) * s / price, 0.02);

  // By code, the market data centre's mask; a code that is no option is left out.
  auto one = ask<MRDPackageData2987>(P::makeRequestOptionData(P::kOptionListCodes, P::kOptionQuoteFields,
                                                              {"SH600100", option}, 0, 0, 0, 0, 0, 6, true));
  ASSERT_TRUE(one);
  EXPECT_EQ(one->fieldType(), P::kOptionQuoteFields);
  ASSERT_EQ(one->rows().size(), 1u);
  const OptionListItem& c = *one->rows()[0];
  EXPECT_EQ(c.newprice(), q->last);
  EXPECT_EQ(c.lowPrice(), q->low);
  EXPECT_EQ(c.amount(), std::min<int64_t>(q->amount, INT32_MAX));
  EXPECT_EQ(c.executeValue(), terms->strike);
  EXPECT_EQ(c.executeDay(), terms->exerciseDay);
  EXPECT_EQ(c.volume(), 0);            // bit 4 not asked
  EXPECT_EQ(c.impliedVolatility(), 0);  // bit 6 not asked
}

}  // namespace ProductsRepliesPeer_test
