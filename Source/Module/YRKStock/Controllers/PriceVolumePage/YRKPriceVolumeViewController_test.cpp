// The price-volume page through the real market channel against the simulated exchange: the
// static data once and the last 21 ticks every 5 seconds of the virtual clock, rows as the
// exchange's deals with their natures, the refresh going on under a covering page and ending
// however the page is left, the pop menu's entries. The natures, times and the reply rules on
// replies made here. Goldens of the page filled from packets, both themes.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "testing/CMPopTypeMenuTestSupport.h"
#include "DLCommonFunc.h"
#include "Foundation/ClassRegistry.h"
#include "NSObject+CMDeallocating.h"
#include "NumberFormat.h"
#include "ReplyTestSupport.h"
#include "SimExchangeTicks.h"
#include "StockSubPagePeer.h"
#include "YRKCommonRequestModule.h"
#include "YRKPriceVolumeViewController.h"
#include "subType103Item.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKPriceVolumeViewController_test {

using quillon::peers::SimExchange;
using quillon::peers::SimExchangeTicks;
using PV = YRKPriceVolumeViewController;

// --- Rules on replies made here

std::shared_ptr<MRDPackageData2941> tickReply(const std::vector<std::array<int32_t, 4>>& rows) {
  // time, price (negative: at the ask), volume, open interest
  std::vector<YRKStkStrikeDetailItem> ticks;
  int32_t previous = 0;
  for (const auto& r : rows) {
    YRKStkStrikeDetailItem t;
    t.setTime(r[0]);
    t.setDealPrice(std::abs(r[1]));
    t.setIsOuterPan(r[1] < 0);
    t.setDealVol(r[2]);
    t.setHoldVol(r[3]);
    MRDPackageData2941::classifyDeal(t, previous);
    previous = r[3];
    ticks.push_back(t);
  }
  auto reply = std::make_shared<MRDPackageData2941>();
  reply->setTicks(ticks);
  return reply;
}

std::shared_ptr<MRDPackageData2939> futuresStatic() {
  auto s = std::make_shared<MRDPackageData2939>();
  s->setCode("SF2405");
  s->setName("沪铜2405");
  s->setType(7);
  s->setDecimal(1);
  s->setCloseprice(701200);
  return s;
}

TEST(PriceVolumeRules, TradeNatures) {
  struct Case {
    bool outer;
    int64_t volume, position, previous;
    const char* nature;
  } cases[] = {
      {false, 3, 110, 100, "多开仓"},  // the change exceeds the volume, whatever the side
      {true, 3, 90, 100, "多开仓"},
      {true, 2, 98, 100, "双平仓"},    // d + v = 0, c = 2
      {false, 3, 98, 100, "双平仓"},   // d + v = 1, o = 0
      {true, 4, 104, 100, "双开仓"},   // o = 4
      {true, 10, 104, 100, "多开仓"},  // o = 7 > c = 3
      {false, 10, 104, 100, "空开仓"},
      {true, 10, 96, 100, "空平仓"},   // o = 3 < c = 7
      {false, 10, 96, 100, "多平仓"},
      {true, 10, 100, 100, "多换手"},  // o = c = 5
      {false, 10, 100, 100, "空换手"},
      {false, 0, 100, 100, "空换手"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PV::getStockType(c.outer, c.volume, c.position, c.previous), c.nature)
        << c.outer << " v " << c.volume << " p " << c.position << " q " << c.previous;
  EXPECT_EQ(PV::types().size(), 8u);
  EXPECT_EQ(PV::timeText(93005), "09:30:05");
  EXPECT_EQ(PV::timeText(131500), "13:15:00");
  EXPECT_EQ(PV::timeText(5), "00:00:05");
}

TEST(PriceVolumeRules, TwentyOneTicksShowTwentyComparedWithTheHiddenFirst) {
  std::vector<std::array<int32_t, 4>> rows;
  for (int i = 0; i < 21; ++i) rows.push_back({93000 + i, (i % 2 ? -1 : 1) * (701200 + 10 * (i - 5)), 4, 500 + 2 * i});
  const auto stat = futuresStatic();
  const auto shown = PV::recordsFromTicks(*tickReply(rows), stat.get());
  ASSERT_EQ(shown.size(), 20u);
  EXPECT_EQ(shown.front().time, "09:30:01");
  // The first shown tick opened 2 against the hidden tick's 500 (o = 3 > c = 1, at the ask).
  EXPECT_EQ(shown.front().type, "多开仓");
  EXPECT_EQ(shown.front().incVolume, "2");
  EXPECT_EQ(shown.front().price, "70116.0");
  EXPECT_EQ(shown.front().priceColor, 408u);
  EXPECT_EQ(shown.front().volumeColor, 402u);
  EXPECT_EQ(shown[4].price, "70120.0");
  EXPECT_EQ(shown[4].priceColor, 15u) << "at the close";
  EXPECT_EQ(shown[5].priceColor, 402u);

  // Twenty or fewer: all shown, the first against an open interest of 0 (so it opened its
  // whole interest: the change exceeds the volume).
  rows.pop_back();
  const auto all = PV::recordsFromTicks(*tickReply(rows), stat.get());
  ASSERT_EQ(all.size(), 20u);
  EXPECT_EQ(all.front().time, "09:30:00");
  EXPECT_EQ(all.front().type, "多开仓");
  EXPECT_EQ(all.front().incVolume, "0") << "the reply knows no earlier interest";

  // Ticks of time 0 are skipped and leave the previous interest as it was.
  const auto skipped = PV::recordsFromTicks(*tickReply({{93000, 701200, 2, 100}, {0, 701200, 9, 300}, {93002, 701200, 2, 98}}), stat.get());
  ASSERT_EQ(skipped.size(), 2u);
  EXPECT_EQ(skipped[1].type, "双平仓");
}

TEST(PriceVolumeRules, WithoutStaticDataPricesAreNotGuessed) {
  const auto rows = PV::recordsFromTicks(*tickReply({{93000, -701200, 2, 100}}), nullptr);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].price, "--") << "not the raw integer with precision 0";
  EXPECT_EQ(rows[0].priceColor, 15u) << "not compared with a close of 0";
  EXPECT_EQ(rows[0].volume, "2");
  EXPECT_EQ(rows[0].volumeColor, 402u);
}

// --- Through the simulated exchange

class PriceVolumePagePeer : public test::StockSubPagePeer {
 protected:
  void SetUp() override {
    StockSubPagePeer::SetUp();
    code = test::firstSecurity(*exchange, quillon::peers::kSimFutures);
    ASSERT_FALSE(code.empty());
  }
  void releasePage() override { page.reset(); }

  void openPage() {
    page = CMViewController::create<PV>();
    page->setCode(code);
    page->setName("");
    push(page);
  }
  // Start position and count of every 2941 request for the code.
  std::vector<std::pair<int32_t, int16_t>> tickRequests() const {
    std::vector<std::pair<int32_t, int16_t>> requests;
    for (const auto& body : requestBodies(2941, code)) {
      int32_t pos = 0;
      const int32_t begin = DLCommonFunc::readInt(body, pos);
      requests.push_back({begin, DLCommonFunc::readShort(body, pos)});
    }
    return requests;
  }
  size_t tickCount() const { return market.receivedCount(2941); }

  std::string code;
  std::shared_ptr<PV> page;
};

TEST_F(PriceVolumePagePeer, EveryFiveSecondsTheLastTradesOfTheExchange) {
  openPage();
  ASSERT_TRUE(test::waitUntil([&] { return !page->datas().empty(); }));
  EXPECT_EQ(tickRequests(), (std::vector<std::pair<int32_t, int16_t>>{{-1, -21}}));
  EXPECT_EQ(market.receivedCount(2939), 1u);
  EXPECT_EQ(page->titleView()->titleS()->text(), "--");
  EXPECT_EQ(page->titleView()->titleD()->text(), code.substr(2));

  // The rows are the exchange's last 20 deals, the 21st before them giving the first's change.
  const auto deals = SimExchangeTicks::ticks(*exchange, code, at.load());
  ASSERT_GT(deals.size(), 21u);
  const auto sec = *exchange->security(code);
  const int32_t close = page->staticData()->closeprice();
  ASSERT_EQ(page->datas().size(), 20u);
  for (size_t i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    const auto& deal = deals[deals.size() - 20 + i];
    const auto& prev = deals[deals.size() - 21 + i];
    const auto& row = page->datas()[i];
    EXPECT_EQ(row.time, PV::timeText(deal.time));
    EXPECT_EQ(row.price, NumberFormat::format_stringWithFloatValuePrecision(
                             float(deal.price) * std::pow(0.1f, float(sec.decimal)), sec.decimal));
    EXPECT_EQ(row.priceColor, deal.price > close ? 402u : deal.price < close ? 408u : 15u);
    EXPECT_EQ(row.volume, std::to_string(deal.volume));
    EXPECT_EQ(row.incVolume, std::to_string(deal.position - prev.position));
    EXPECT_EQ(row.type, PV::getStockType(deal.outer, deal.volume, deal.position, prev.position));
  }
  // The table shows them.
  EXPECT_EQ(page->stockList()->maxRowCount(), 20);

  // Five seconds later the ticks again, the static data not.
  at = SimExchange::beijingTime(2024, 3, 5, 10, 3);
  clock->clock().advance(4.9);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(tickCount(), 1u);
  clock->clock().advance(0.2);
  ASSERT_TRUE(test::waitUntil([&] { return page->datas().back().time == PV::timeText(
                                               SimExchangeTicks::ticks(*exchange, code, at.load()).back().time); }));
  EXPECT_EQ(tickCount(), 2u);
  EXPECT_EQ(market.receivedCount(2939), 1u);
}

TEST_F(PriceVolumePagePeer, ACoveringPageDoesNotStopTheRefreshLeavingEndsIt) {
  openPage();
  ASSERT_TRUE(test::waitUntil([&] { return !page->datas().empty(); }));
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  fnd::RunLoop::main().runUntilIdle();
  const size_t before = tickCount();
  clock->clock().advance(5.1);
  ASSERT_TRUE(test::waitUntil([&] { return tickCount() == before + 1; })) << "still refreshing under the cover";
  nav->popViewController(false);
  fnd::RunLoop::main().runUntilIdle();

  const char* ways[] = {"back button with the menu open", "pop to the root from elsewhere", "the stack replaced"};
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(ways[way]);
    if (way > 0) {
      openPage();
      ASSERT_TRUE(test::waitUntil([&] { return !page->datas().empty(); }));
    }
    std::weak_ptr<PV> weak = page;
    if (way == 0) {
      ASSERT_TRUE(tapBarButton(*page, false));
      ASSERT_TRUE(page->popMenu()->isShown());
      ASSERT_TRUE(tapBarButton(*page, true));
      EXPECT_FALSE(page->popMenu()->isShown()) << "back closes the menu";
    }
    if (way == 1) nav->popToRootViewController(false);
    if (way == 2) nav->setViewControllers({std::make_shared<ui::ViewController>()}, false);
    clock->clock().advance(1);
    ASSERT_TRUE(test::waitUntil([] { return fnd::DispatchQueue::allIdle(); }));
    EXPECT_EQ(page->dataTimer(), nullptr);
    page.reset();
    const size_t asked = tickCount();
    pass(15);
    EXPECT_EQ(tickCount(), asked) << "no refresh after leaving";
    EXPECT_TRUE(weak.expired());
  }
}

TEST_F(PriceVolumePagePeer, PopMenuAndButtons) {
  openPage();
  ASSERT_TRUE(test::waitUntil([&] { return !page->datas().empty(); }));
  const auto menu = page->popMenu();
  EXPECT_EQ(menu->stockType(), 7);
  EXPECT_EQ(menu->marketType(), YRKStockModel::marketTypeForPrefix(code.substr(0, 2)));
  const size_t asked = tickCount();
  popmenu_test::ScopedPopMenuPages pages;
  menu->chooseEntry(2, "量价");
  EXPECT_TRUE(pages.opened().empty()) << "the page's own entry does nothing";
  EXPECT_EQ(tickCount(), asked);
  menu->chooseEntry(0, "刷新");
  ASSERT_TRUE(test::waitUntil([&] { return tickCount() == asked + 1; })) << "refreshed at once";
  // The uses of an operation with the contract's code in the shared usage log.
  auto uses = [&](int64_t funcId) {
    int64_t n = 0;
    for (const auto& v : YRKCommonRequestModule::sharedInstance().accountCommList().items())
      if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == funcId && item->stkCode() == code)
        n += item->usetimes();
    return n;
  };
  const int64_t menuUses = uses(PV::kMenuOperation), searchUses = uses(PV::kSearchOperation);
  ASSERT_TRUE(tapBarButton(*page, false));
  EXPECT_TRUE(menu->isShown());
  EXPECT_EQ(uses(PV::kMenuOperation), menuUses + 1);
  ASSERT_TRUE(tapBarButton(*page, false));
  EXPECT_FALSE(menu->isShown()) << "a second press only closes it";
  EXPECT_EQ(uses(PV::kMenuOperation), menuUses + 1);
  // Search with the menu open: the menu goes, the search counts, the search page comes.
  ASSERT_TRUE(tapBarButton(*page, false));
  ASSERT_TRUE(menu->isShown());
  const auto right = YRKStockBaseViewController_CustomNavigationItem::rightBarButtonItems(*page);
  ASSERT_EQ(right.size(), 2u) << "search, then the menu";
  ASSERT_TRUE(right.front()->customView());
  ASSERT_TRUE(ui::test::Driver().tap(*right.front()->customView()));
  pass(1);  // the presentation's animation
  ASSERT_TRUE(nav->presentedViewController()) << "the search page";
  EXPECT_FALSE(menu->isShown());
  EXPECT_EQ(uses(PV::kSearchOperation), searchUses + 1);
  nav->dismissViewController(false);
  menu->chooseEntry(1, "盘口信息");
  EXPECT_EQ(pages.opened(), (std::vector<std::string>{"YRKPanKouViewController " + code}));

  // Found by class name.
  fnd::ClassRegistry registry;
  registerPriceVolumePage(registry);
  EXPECT_NE(registry.createAs<PV>("YRKPriceVolumeViewController"), nullptr);
}

// --- Gallery: the page filled from packets (no network).

ui::ViewControllerPtr filledPriceVolumePage() {
  auto page = CMViewController::create<PV>();
  page->setCode("SF2405");
  page->setName("沪铜2405");
  auto nav = std::make_shared<ui::NavigationController>(page);
  nav->view();
  if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
  page->view();
  NSTimer_Util::util_suspend(*page->dataTimer());  // no network here
  std::vector<std::array<int32_t, 4>> rows;
  int32_t position = 182400;
  for (int i = 0; i < 21; ++i) {
    const int32_t volume = 2 + (i * 7) % 13;
    const int32_t change = ((i * 5) % 9) - 4;
    position += std::max(-volume, std::min(volume, change));
    const int32_t price = 701200 + 10 * (((i * 3) % 11) - 5);
    rows.push_back({140000 + 100 * (i / 4) + 13 * (i % 4) + 3, (i % 3 ? -1 : 1) * price, volume, position});
  }
  page->didReceiveData(fnd::Value::dictionary({{"2939", fnd::Value(std::static_pointer_cast<fnd::Object>(futuresStatic()))},
                                               {"2941", fnd::Value(std::static_pointer_cast<fnd::Object>(tickReply(rows)))}}),
                       "");
  return nav;
}

QUILLON_GALLERY_PAGE(PriceVolumePage, Trades, filledPriceVolumePage);
QUILLON_GALLERY_PAGE(PriceVolumePage, PopMenu, [] {
  return popmenu_test::withMenuShown<YRKPriceVolumeViewController>(filledPriceVolumePage());
});

}  // namespace YRKPriceVolumeViewController_test
}  // namespace yrk
