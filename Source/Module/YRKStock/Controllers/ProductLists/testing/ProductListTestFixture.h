#pragma once
// Test fixture of the product, commodity, Hong Kong and fund list pages: the quote list page
// fixture (simulated exchange on loopback, virtual clock, navigation shell) with the exchange's
// product (2938), indicator (2989) and fund (2331, 2991-2993) answers and their reply classes,
// an option chain of 42 contracts (product class 201), a root page in the navigation controller, and helpers to read what the exchange received.
//
// For test programs (header only; uses GoogleTest).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DLCommonFunc.h"
#include "UIKit/Button.h"
#include "SimExchangeFunds.h"
#include "SimExchangeIndicators.h"
#include "SimExchangeLists.h"
#include "SimExchangeProducts.h"
#include "YRKFundsReplyClasses.h"
#include "YRKIndicatorsReplyClasses.h"
#include "YRKProductsReplyClasses.h"
#include "YRKQuoteMarketFactory.h"
#include "testing/QuoteListPageTestFixture.h"

namespace yrk::test {

class ProductListPageTest : public QuoteListPageTest {
 protected:
  explicit ProductListPageTest(int32_t extraShares = 0) : QuoteListPageTest(extraShares) {}

  void SetUp() override {
    // An option chain of 42 contracts: a product class long enough to sort and page.
    exchange->addOptionChain("SH510050", "50ETF", "50ETF", 2500, {2300, 2400, 2500, 2600, 2700, 2800, 2900},
                             {1, 2, 3});
    auto now = [this] { return at; };
    quillon::peers::SimExchangeProducts::install(market, exchange, now);
    quillon::peers::installIndicators(market, exchange, now);
    quillon::peers::installFunds(market, exchange, now);
    QuoteListPageTest::SetUp();
    registerProductsReplyClasses(fnd::ClassRegistry::shared());
    registerIndicatorsReplyClasses(fnd::ClassRegistry::shared());
    registerFundsReplyClasses(fnd::ClassRegistry::shared());
    showInNavigation(CMViewController::create<YRKStockBaseViewController>());
  }

  template <class Page>
  std::shared_ptr<Page> push(std::shared_ptr<Page> page) {
    shell->nav->pushViewController(page, false);
    driver.advance(1);
    return page;
  }

  // The bodies of the packets of `type` received since the last call.
  std::vector<fnd::Bytes> newRequests(int16_t type) {
    std::vector<fnd::Bytes> out;
    const auto packets = market.receivedPackets();
    for (size_t i = seen_; i < packets.size(); ++i)
      if (packets[i].type == type) out.push_back(packets[i].body);
    seen_ = packets.size();
    return out;
  }
  // Waits (network threads, main queue) until `condition` holds.
  bool waitFor(const std::function<bool()>& condition) {
    return waitUntil(condition, 60) && waitUntil([] { return fnd::DispatchQueue::allIdle(); }, 60) &&
           driver.runUntilIdle();
  }
  // Taps a header cell of the table scrolled back to its first columns.
  template <class Page>
  bool tapHeader(Page& page, int64_t column) {
    page.stockList()->contentScroll()->setContentOffset({0, 0});
    driver.runUntilIdle();
    return driver.tap(*page.stockList()->columnHeaders().at(column));
  }

  // Taps item `index` of an open pop-up (its buttons are tagged with the item numbers).
  bool tapPopItem(ui::View& pop, int64_t index) {
    driver.runUntilIdle();
    for (const auto& v : pop.subviews())
      if (dynamic_cast<ui::Button*>(v.get()) && v->tag() == index) return driver.tap(*v) && driver.runUntilIdle();
    return false;
  }

  // The codes of the exchange's 2955 answer to `body`, and its total.
  std::pair<std::vector<std::string>, int64_t> exchangeQuoteCodes(const fnd::Bytes& body) const {
    auto q = quillon::peers::SimExchangeLists::readRequest(body, false);
    EXPECT_TRUE(q);
    if (!q) return {};
    const fnd::Bytes reply = quillon::peers::SimExchangeLists::stockListBody(*exchange, *q, at);
    std::vector<std::string> codes;
    int32_t pos = 2;
    const int32_t mask = DLCommonFunc::readUnsignedShortNumPpos(reply, pos);
    const int64_t total = DLCommonFunc::readShort(reply, pos);
    const int16_t n = DLCommonFunc::readShort(reply, pos);
    for (int16_t i = 0; i < n; ++i) {
      auto row = YRKStockListItem::readQuoteListRow(reply, pos, int16_t(q->listId), mask);
      if (!row) break;
      codes.push_back(row->code());
    }
    return {codes, total};
  }

  size_t seen_ = 0;
};

}  // namespace yrk::test
