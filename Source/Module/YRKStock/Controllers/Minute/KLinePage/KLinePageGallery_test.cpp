// Gallery pages of the K-line page: the day and the 1-minute bars of a stock of the simulated
// exchange, in portrait (with the Level-2 pane) and landscape, both themes. The replies are built
// from the exchange's bars and handed to the page as its request centre would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "MRDPackageData2939.h"
#include "MRDPackageData2944.h"
#include "ReplyTestSupport.h"
#include "SimExchange.h"
#include "TestSupport/SourcePath.h"
#include "YRKAppContext.h"
#include "YRKKLineViewController.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace KLinePageGallery_test {

using quillon::peers::SimExchange;

// The pages outlive their gallery window (the harness keeps only the view); never destroyed, so
// none goes after the shared centres it observes at exit.
std::vector<std::shared_ptr<YRKKLineViewController>>& keptPages() {
  static auto* pages = new std::vector<std::shared_ptr<YRKKLineViewController>>();
  return *pages;
}

fnd::Value replies(const SimExchange& exchange, const std::string& code, int period) {
  const int64_t at = SimExchange::beijingTime(2024, 9, 5, 14, 0);
  const auto* sec = exchange.security(code);
  auto stat = std::make_shared<MRDPackageData2939>();
  stat->setCode(code);
  stat->setName(sec->name);
  stat->setDecimal(int8_t(sec->decimal));
  stat->setCirculatedCapital(100000000);
  std::vector<YRKKLineItem> bars;
  for (const auto& b : exchange.klines(code, period, 150, at)) {
    YRKKLineItem k;
    k.setTime(b.time);
    k.setOpenprice(b.open);
    k.setHighprice(b.high);
    k.setLowprice(b.low);
    k.setCloseprice(b.close);
    k.setVol(b.volume);
    k.setAmount(int32_t(b.amount / 10000));
    bars.push_back(k);
  }
  auto kline = std::make_shared<MRDPackageData2944>();
  kline->setKlines(std::move(bars));
  kline->setReqTag(period);
  return fnd::Value::dictionary({{"2939", fnd::Value(std::shared_ptr<fnd::Object>(stat))},
                                 {"2944", fnd::Value(std::shared_ptr<fnd::Object>(kline))}});
}

quillon::gallery::PageBuilder klinePage(int period, bool landscape) {
  return quillon::gallery::galleryViewPage([period, landscape](const gfx::Rect& bounds) -> ui::ViewPtr {
    static SimExchange exchange;
    const std::string code = test::firstSecurity(exchange, quillon::peers::kSimStock);
    YRKAppContext::sharedInstance().setStockKLineLevel2Type(7);
    YRKAppContext::sharedInstance().setExRightType(2);
    auto config = std::make_shared<YRKIntrospectionModel>();
    config->setKlineAxisWidth(45);
    config->setKlineLevel2Type(1);
    config->setShowExRight(true);
    config->setDisableAutoRefresh(true);
    auto page = CMViewController::create<YRKKLineViewController>();
    keptPages().push_back(page);
    page->setTrendConfig(config);
    page->view()->setFrame(bounds);
    page->setHorizon(landscape);
    page->setStockType(1);
    page->setMarketType(1);
    page->resetWithCode(code, 1, 1);
    if (period != 7) page->switchKLineCycle(period);
    page->didReceiveData(replies(exchange, code, period), "");
    return page->view();
  }, YRKMarketViewController::kBackgroundColorID);
}

QUILLON_GALLERY_PAGE_SIZED(KLinePage, DayPortrait, 375, 460, klinePage(7, false));
QUILLON_GALLERY_PAGE_SIZED(KLinePage, MinutePortrait, 375, 460, klinePage(1, false));
QUILLON_GALLERY_PAGE_SIZED(KLinePage, DayLandscape, 667, 375, klinePage(7, true));
QUILLON_GALLERY_PAGE_SIZED(KLinePage, MinuteLandscape, 667, 375, klinePage(1, true));

}  // namespace KLinePageGallery_test
}  // namespace yrk
