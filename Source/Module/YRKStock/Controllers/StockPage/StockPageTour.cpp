#include "StockPageTour.h"

#include "MarketTabTour.h"
#include "SegmentBarsTour.h"
#include "UIKit/Screen.h"
#include "UIKit/Window.h"
#include "YRKKLineViewController.h"
#include "YRKMinuteViewController.h"
#include "YRKTradeLightningOrders.h"
#include "YRKTrendContainerViewController.h"
#include "YRKTrendViewController.h"

namespace yrk {

namespace stock_page_tour_detail {

// The quote detail card's overlay on the window.
constexpr int64_t kOverlayTag = 9199;

bool tapSegment(YRKTourWalker& walker, const std::string& title) {
  auto trend = shownStockPageTrend(walker);
  if (!trend || !trend->segmentView()) return false;
  return tapSegmentTitled(walker, *trend->segmentView(), title);
}

std::string chartMissing(YRKTourWalker& walker, bool kline) {
  if (auto missing = stockPageMissing(walker); !missing.empty()) return missing;
  auto trend = shownStockPageTrend(walker);
  if (kline) {
    if (!trend->klineController() || trend->klineController()->datas().empty()) return "the K-line chart has no data";
  }
  return {};
}

}  // namespace stock_page_tour_detail

std::shared_ptr<YRKTrendContainerViewController> shownStockPage(YRKTourWalker& walker) {
  return std::dynamic_pointer_cast<YRKTrendContainerViewController>(walker.page());
}

std::shared_ptr<YRKTrendViewController> shownStockPageTrend(YRKTourWalker& walker) {
  auto container = shownStockPage(walker);
  return container ? container->curTrend() : nullptr;
}

bool openStockPageFromMarket(YRKTourWalker& walker) {
  if (!openMarketPage(walker, "沪深", "沪深")) return false;
  // The stock rows lie under the index boards and the plates.
  return openMarketRow(walker, "CMStockListViewCell", [&] { return bool(shownStockPage(walker)); });
}



std::string stockPageMissing(YRKTourWalker& walker) {
  if (auto wrong = YRKTourChecks::pageIs(walker.page(), "YRKTrendContainerViewController"); !wrong.empty()) return wrong;
  auto trend = shownStockPageTrend(walker);
  if (!trend) return "the stock page shows no security";
  const std::string price = trend->priceRowText();
  if (!YRKTourChecks::isFigure(price)) return "the price shows \"" + price + "\"";
  if (!trend->minuteController() || trend->minuteController()->datas().empty()) return "the minute chart has no data";
  return {};
}

void registerStockPageTourSteps(YRKTour& tour) {
  namespace d = stock_page_tour_detail;
  tour.add({"stock-minute", 400, openStockPageFromMarket, stockPageMissing});
  tour.add({"stock-kline", 401,
            [](YRKTourWalker& walker) { return openStockPageFromMarket(walker) && d::tapSegment(walker, "K线"); },
            [](YRKTourWalker& walker) { return d::chartMissing(walker, true); }});
  tour.add({"stock-landscape", 402,
            [](YRKTourWalker& walker) {
              if (!openStockPageFromMarket(walker)) return false;
              walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
              walker.driver().rotate(ui::DeviceOrientation::LandscapeLeft);
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto container = shownStockPage(walker);
              if (!container || !container->isHorizon()) return "the stock page did not turn";
              return d::chartMissing(walker, false);
            }});
  tour.add({"stock-handicap", 403, openStockPageFromMarket,
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = stockPageMissing(walker); !missing.empty()) return missing;
              // Five levels, or ten for a user with Level-2 rights.
              auto panel = walker.find("CMMinuteRightPanView");
              if (!panel) panel = walker.find("CMLevel2MinuteRightPanView");
              return YRKTourChecks::showsFigures(panel, 10, "the order book");
            }});
  // The tool bar's trade button: the lightning menu over the minute chart (without a trade login
  // its buy and sell lead to the trade tab).
  tour.add({"stock-lightning-menu", 409,
            [](YRKTourWalker& walker) {
              if (!openStockPageFromMarket(walker)) return false;
              walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
              auto container = shownStockPage(walker);
              auto bar = container ? container->marqueeView() : nullptr;
              auto trade = bar ? ui::test::find(*bar, ui::test::Query::withText("交易")) : nullptr;
              if (!trade || !walker.driver().tap(*trade)) return false;
              return walker.waitUntil([&] {
                auto window = YRKTradeLightningOrders::window();
                return window && window->viewWithTag(YRKTradeLightningOrders::kMenuTag);
              }, 5);
            },
            [](YRKTourWalker& walker) -> std::string {
              if (auto missing = stockPageMissing(walker); !missing.empty()) return missing;
              auto window = YRKTradeLightningOrders::window();
              auto menu = window ? window->viewWithTag(YRKTradeLightningOrders::kMenuTag) : nullptr;
              if (!menu) return "no lightning menu over the chart";
              for (const char* text : {"闪电买入", "闪电卖出", "撤单/查询", "去交易下单"})
                if (!ui::test::find(*menu, ui::test::Query::withText(text))) return std::string("the menu lacks ") + text;
              return {};
            }});
  tour.add({"stock-quote-detail", 404,
            [](YRKTourWalker& walker) {
              if (!openStockPageFromMarket(walker)) return false;
              walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
              return walker.tapIdentifier("trend-price");
            },
            [](YRKTourWalker& walker) -> std::string {
              auto window = walker.page() && walker.page()->isViewLoaded() ? walker.page()->view()->window() : nullptr;
              auto card = window ? window->viewWithTag(d::kOverlayTag) : nullptr;
              return YRKTourChecks::showsFigures(card, 6, "the quote detail card");
            }});
}

}  // namespace yrk
