#include "StockPageTour.h"

#include "CMDodEdarCarouselView.h"
#include "CMDodEdarGuideOverlay.h"
#include "CMStockBoard.h"
#include "MRDPackageData2939.h"
#include "MarketTabTour.h"
#include "SegmentBarsTour.h"
#include "UIKit/Button.h"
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

// The page's live rooms, when it asks for them, come soon after it shows; the first ever shown
// bring their guide over the window, which a person reads and sends away with two touches (the
// first opens the carousel to all its anchors, the second ends the guide). Later touches on the
// page then reach the page.
void passLiveRoomGuide(YRKTourWalker& walker) {
  auto trend = shownStockPageTrend(walker);
  if (!trend || !trend->needReqRb()) return;
  walker.waitUntil([&] { return trend->rbView() && !trend->rbView()->itemDatas().empty(); }, 10);
  walker.settle();
  for (int touch = 0; touch < 2; ++touch) {
    auto guide = ui::test::find(ui::test::Query::withTag(CMDodEdarGuideOverlay::kTag));
    if (!std::dynamic_pointer_cast<CMDodEdarGuideOverlay>(guide) || !walker.driver().tap(*guide)) break;
    walker.settle();
  }
}

// The live-room carousel's anchor in the slot next to its handle, where a finger reaches it.
std::shared_ptr<ui::View> liveRoomItem(YRKTourWalker& walker) {
  auto trend = shownStockPageTrend(walker);
  auto strip = trend ? trend->rbView() : nullptr;
  if (!strip || strip->isHidden() || strip->placedViews().empty()) return nullptr;
  std::shared_ptr<ui::View> first;
  for (const auto& item : strip->placedViews())
    if (!first || item->frame().x() < first->frame().x()) first = item;
  return first;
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
  if (!openMarketRow(walker, "CMStockListViewCell", [&] { return bool(shownStockPage(walker)); })) return false;
  stock_page_tour_detail::passLiveRoomGuide(walker);
  return true;
}


bool openIndexPageFromMarket(YRKTourWalker& walker, const std::string& code) {
  if (!openMarketPage(walker, "沪深", "沪深")) return false;
  auto board = scrollMarketPageTo(walker, [&]() -> ui::ViewPtr {
    auto page = shownMarketPage(walker);
    if (!page) return nullptr;
    for (const auto& view : ui::test::findAll(*page, ui::test::Query::ofClass("CMStockBoard")))
      if (auto tile = std::dynamic_pointer_cast<CMStockBoard>(view); tile && tile->code() == code) return tile;
    return nullptr;
  });
  if (!board || !walker.tapView(*board)) return false;
  if (!walker.waitUntil([&] {
        auto trend = shownStockPageTrend(walker);
        return trend && trend->code() == code;
      }, 5))
    return false;
  stock_page_tour_detail::passLiveRoomGuide(walker);
  return true;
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
  // A fund: the first fund of the fund page. Its row carries the fund list's kind (a B fund's
  // 28), not the security's type: the page learns the type from the fund's static data, builds
  // itself again under it and loads once more, showing dashes meanwhile. The step waits for that
  // second load, not for what the first one showed.
  tour.add({"fund", 420,
            [](YRKTourWalker& walker) {
              return openMarketPage(walker, "基金期货", "基金") &&
                     openMarketRow(walker, "CMMatrixRowCell", [&] {
                       auto page = walker.page();
                       return page && !page->isKindOf("MarketViewController");
                     });
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = walker.page();
              if (!page || page->isKindOf("MarketViewController")) return "no fund page shows";
              if (shownStockPage(walker)) {
                auto trend = shownStockPageTrend(walker);
                auto item = trend ? trend->stockItem() : nullptr;
                if (!item || !trend->staticData() || trend->staticData()->type() != item->type())
                  return "the fund page has not loaded under the fund's own type";
              }
              return YRKTourChecks::showsFigures(page->view(), 6, std::string("the fund page ") + std::string(page->className()));
            }});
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
  // The bar's more button: the minute actions over the page.
  tour.add({"stock-minute-actions", 410,
            [](YRKTourWalker& walker) {
              if (!openStockPageFromMarket(walker)) return false;
              walker.waitUntil([&] { return stockPageMissing(walker).empty(); });
              if (!walker.tapIdentifier("trend-minute-actions")) return false;
              walker.settle();
              return true;
            },
            [](YRKTourWalker& walker) -> std::string {
              auto container = shownStockPage(walker);
              auto actions = container ? container->minuteActions() : nullptr;
              if (!actions || !actions->superview()) return "no minute actions over the stock page";
              for (const char* text : {"分享好友", "添至桌面"})
                if (!ui::test::find(*actions, ui::test::Query::withText(text))) return std::string("the actions lack ") + text;
              const std::string first = actions->stockAddLabel()->text();
              if (first != "添加自选" && first != "删除自选") return "the self-stock action reads \"" + first + "\"";
              return {};
            }});
  // The live-room carousel over the right end of the price row: a touch on its room opens the
  // room (walked with the live rooms).
  tour.add({"live-room-stock", 823,
            [](YRKTourWalker& walker) {
              if (!openStockPageFromMarket(walker)) return false;
              // The guide opened the carousel the first time: its control tucks it, and a second
              // touch brings it back to rest.
              auto trend = shownStockPageTrend(walker);
              for (int touch = 0; touch < 2 && trend && trend->rbView() && trend->rbView()->status() != 0; ++touch) {
                auto control = ui::test::find(*trend->rbView(), ui::test::Query::withIdentifier("rb-control"));
                if (!control || !walker.driver().tap(*control)) return false;
                walker.settle();
              }
              auto item = d::liveRoomItem(walker);
              return item && walker.driver().tap(*item);
            },
            [](YRKTourWalker& walker) -> std::string {
              auto page = walker.page();
              if (!page || !page->isKindOf("YRKDodEdarViewController")) return "the carousel's live room is not on screen";
              return {};
            }});
}

}  // namespace yrk
