#pragma once
// Test support of the market overviews: a fixture with the whole simulated exchange on the market
// channel, a request centre and a navigation shell the router pushes on; the uses of an
// operation code recorded so far; a market pages view fed by the request centre; and the 2955
// list requests the market server received, decoded by the simulated exchange's own reader.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <ostream>
#include <tuple>
#include <string>
#include <vector>

#include "MarketDataCenterTestSupport.h"
#include "MarketServer.h"
#include "SimExchange.h"
#include "SimExchangeLists.h"
#include "SimExchangeMarket.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarketListDataCenter.h"
#include "YRKProjectContext.h"
#include "YRKQuoteMarketFactory.h"
#include "YrkHSMarketView.h"
#include "YrkMarketPagesView.h"
#include "subType103Item.h"
#include "testing/MarketPagesTestSupport.h"

namespace yrk::test {

class OverviewNavigationShell : public YRKProjectShell {
 public:
  std::shared_ptr<ui::NavigationController> navigationViewController(int32_t) const override { return nav; }
  std::shared_ptr<ui::NavigationController> nav =
      std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
};

// How often `funcId` was recorded (the shared operation log).
inline int64_t operationUses(int64_t funcId) {
  int64_t uses = 0;
  const fnd::Value list = YRKCommonRequestModule::sharedInstance().accountCommList();
  for (const auto& value : list.items()) {
    auto item = value.objectAs<subType103Item>();
    if (item && item->funcId() == int16_t(funcId) && item->stkCode().empty()) uses += item->usetimes();
  }
  return uses;
}

// A list request as sent: list type, sort field, direction, count and codes.
struct ListRequest {
  uint16_t listType = 0;
  int8_t sortField = 0, sortType = 0;
  int16_t count = 0;
  std::vector<std::string> codes;
  bool operator==(const ListRequest&) const = default;
  bool operator<(const ListRequest& other) const {
    return std::tie(listType, sortField, sortType, count, codes) <
           std::tie(other.listType, other.sortField, other.sortType, other.count, other.codes);
  }
  friend std::ostream& operator<<(std::ostream& out, const ListRequest& r) {
    out << "(" << r.listType << ", " << int(r.sortField) << ", " << int(r.sortType) << ", " << r.count;
    for (const auto& code : r.codes) out << ", " << code;
    return out << ")";
  }
};

// The groups of a batch travel side by side: what arrives is compared in a fixed order.
template <typename T>
std::vector<T> sorted(std::vector<T> items) {
  std::sort(items.begin(), items.end());
  return items;
}

// The 2955 requests received from packet `from` on, in arrival order.
inline std::vector<ListRequest> listRequests(const quillon::peers::MarketServer& market, size_t from = 0) {
  std::vector<ListRequest> out;
  const auto packets = market.receivedPackets();
  for (size_t i = from; i < packets.size(); ++i) {
    if (packets[i].type != 2955) continue;
    const auto query = quillon::peers::SimExchangeLists::readRequest(packets[i].body, false);
    if (!query) {
      out.push_back({0xFFFF, 0, 0, 0, {"unreadable"}});
      continue;
    }
    const bool codeList = quillon::peers::SimExchangeLists::isCodeListId(query->listId);
    out.push_back({query->listId, codeList ? int8_t(0) : query->sortField, codeList ? int8_t(0) : query->sortType,
                   codeList ? int16_t(query->codes.size()) : query->reqCount, query->codes});
  }
  return out;
}

// The request pair of a ranking: its top three by rise, descending then ascending.
inline std::vector<ListRequest> pairOf(uint16_t listType) { return {{listType, 1, 0, 3, {}}, {listType, 1, 1, 3, {}}}; }

// A market pages view of one tab whose reply groups come back to it through `forward`.
inline std::shared_ptr<YrkMarketPagesView> pagesWith(const fnd::Value& entries, YRKMarketListDataCenter& center,
                                                     const std::shared_ptr<PagesForward>& forward) {
  center.setDelegate(forward);
  auto pages = CMView::create<YrkMarketPagesView>(gfx::Rect{0, 0, 375, 560}, std::weak_ptr<fnd::Object>());
  pages->setDataCenter(center);
  forward->pages = pages;
  pages->buildMarketMenu(entries);
  return pages;
}

// The exchange answers at 10:15 on a trading day; the overviews are registered in the pages view.
class OverviewExchangeTest : public MarketDataCenterTest {
 protected:
  void SetUp() override {
    ui::Screen::setMetrics({375, 667}, 1);
    quillon::peers::installWholeExchange(market, exchange,
                                         [] { return quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15); });
    MarketDataCenterTest::SetUp();
    YRKProjectContext::sharedInstance().setShell(shell);
    registerMarketOverviews();
    registerQuoteListRoutes();
  }
  void TearDown() override {
    YRKQuoteListRoutes::setShared(nullptr);
    for (int64_t id : {12, 20, 7}) YrkMarketPagesView::setOverviewMaker(id, nullptr);
    YRKProjectContext::sharedInstance().setShell(nullptr);
    pages.reset();
    center.reset();
    MarketDataCenterTest::TearDown();
  }
  // Lets `seconds` pass on the virtual clock, running what comes due.
  void advance(double seconds) {
    double moved = 0;
    waitUntil([&] {
      if (moved >= seconds - 1e-9) return fnd::DispatchQueue::allIdle();
      clock->clock().advance(0.05);
      moved += 0.05;
      return false;
    });
  }

  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  std::unique_ptr<YRKMarketListDataCenter> center = std::make_unique<YRKMarketListDataCenter>();
  std::shared_ptr<PagesForward> forward = std::make_shared<PagesForward>();
  std::shared_ptr<YrkMarketPagesView> pages;
  std::shared_ptr<OverviewNavigationShell> shell = std::make_shared<OverviewNavigationShell>();
};

}  // namespace yrk::test
