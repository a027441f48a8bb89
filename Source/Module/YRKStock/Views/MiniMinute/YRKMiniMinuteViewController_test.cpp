// The mini minute chart: its layout and the chart's rectangles, the replies it takes and the ones
// it ignores, the minute positions, resets, the host's price, taps, and the whole road through the
// market channel to the simulated exchange on the virtual clock; gallery pages in both themes.
#include "YRKMiniMinuteViewController.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CMMinuteRightTips.h"
#include "CMMinuteView.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "MRDPackageData2939.h"
#include "MRDPackageData2940.h"
#include "MRDPackageData2942.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchangeMarket.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKDrawingModels.h"
#include "YRKStockPageEntry.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKMiniMinuteViewController_test {

using quillon::peers::SimExchange;

// ---- replies made from the simulated exchange's model (the same numbers its server sends)

std::shared_ptr<MRDPackageData2939> staticReply(const SimExchange& ex, const std::string& code, int64_t at) {
  // Both lookups are used unchecked, so the code has to be one the simulated exchange lists, such
  // as a result of firstCodeOfKind.
  const auto* sec = ex.security(code);
  const auto quote = ex.quote(code, at);
  auto data = std::make_shared<MRDPackageData2939>();
  data->setCode(code);
  data->setName(sec->name);
  data->setType(sec->kind);
  // The prices set below stay raw integers and the page scales them by this decimal: with 2, a raw
  // 1234 is shown as 12.34.
  data->setDecimal(sec->decimal);
  data->setCloseprice(quote->prevClose);
  data->setUpStopPrice(quote->limitUp);
  data->setDownStopPrice(quote->limitDown);
  return data;
}

// Sets no code on the reply. The page tells a foreign group by the code of its 2939 reply, so
// tests pair this one with a staticReply made for the same code and time.
std::shared_ptr<MRDPackageData2940> dynamicReply(const SimExchange& ex, const std::string& code, int64_t at) {
  const auto quote = ex.quote(code, at);
  auto data = std::make_shared<MRDPackageData2940>();
  data->setNewprice(quote->last);
  data->setOpenprice(quote->open);
  data->setHighprice(quote->high);
  data->setLowprice(quote->low);
  return data;
}

// Minutes `from` .. `to` - 1 of the day's line at `at`, as a reply asked from `tag`.
std::shared_ptr<MRDPackageData2942> minuteReply(const SimExchange& ex, const std::string& code, int64_t at, size_t from,
                                                size_t to, int32_t tag) {
  const auto line = ex.minuteLine(code, at);
  std::vector<YRKStkMinLineItem> items;
  // The second bound cuts a range that runs past the minutes traded so far. With 31 minutes on the
  // line, 0 to 100 gives 31 items, and a start at or beyond the end gives an empty reply.
  for (size_t i = from; i < to && i < line.size(); ++i) {
    YRKStkMinLineItem item;
    item.setTime(line[i].time);
    item.setPrice(line[i].price);
    item.setTotalVol(int32_t(line[i].totalVolume));
    item.setAve(line[i].average);
    items.push_back(item);
  }
  auto data = std::make_shared<MRDPackageData2942>();
  data->setPos(int16_t(from));
  // The slots of the whole day, not the number of items in this reply; the chart needs them to
  // leave room for minutes not yet traded.
  data->setTotalNum(ex.minutePoints(code));
  // Kept apart from the position because the page asks two things of a reply: whether it was asked
  // from 0, which starts the line afresh and sets the slot count, and whether its position lies
  // below the last one.
  data->setReqTag(tag);
  data->setMinuteLineInfo(items);
  return data;
}

// Builds the dictionary didReceiveData expects, keyed by the request number as text. A key left
// out stands for a request that got no reply in that refresh, and the page then keeps what it
// holds for it.
fnd::Value group(std::initializer_list<std::pair<const char*, std::shared_ptr<fnd::Object>>> replies) {
  fnd::Value cache = fnd::Value::dictionary();
  for (const auto& [key, reply] : replies) cache.set(fnd::Value(key), fnd::Value(reply));
  return cache;
}

std::string firstCodeOfKind(const SimExchange& ex, int8_t kind) {
  for (const auto& sec : ex.securities())
    if (sec.kind == kind) return sec.code;
  // The callers go on with the result unchecked, so these tests rely on the exchange listing at
  // least one stock and one index.
  return {};
}

// A stock page that records how the mini chart opened it.
class RecordingTrendContainer : public YRKTrendContainerInterface {
 public:
  void resetWithStockListCurrentCode(const std::vector<std::shared_ptr<YRKStockListItem>>& items,
                                     const std::string& code) override {
    // Appends instead of replacing, so a page opened twice, or with more than one security, leaves
    // extra entries and fails the comparison with a single one.
    for (const auto& item : items) shown.push_back(item->name() + "|" + item->code() + "|" + std::to_string(item->type()));
    current = code;
  }
  std::vector<std::string> shown;
  std::string current;
};

// Feeds the page hand-made replies through didReceiveData, with no server involved. The refresh
// timer is suspended after each reset, so the page changes only when a test hands something in.
class MiniMinuteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    code = firstCodeOfKind(*exchange, quillon::peers::kSimStock);
    page = CMViewController::create<YRKMiniMinuteViewController>();
    // Set before anything asks for the view, because the region becomes the view's frame when it
    // loads.
    page->setRegion({0, 40, 375, 180});
  }
  // The page goes first, while the clock and the driver still exist. The container maker is global
  // and may refer to locals of the finished test, so it is cleared before the next one; the last
  // call drains work still queued.
  void TearDown() override {
    page.reset();
    YRKTrendManager::setContainerMaker(nullptr);
    driver.runUntilIdle();
  }
  // A reset whose first refresh is held back: these tests hand the replies in themselves.
  void reset(const std::string& c, int32_t type) {
    page->resetWithCode(c, type, 1);
    // A fire date earlier than now means the timer is due at the next turn of the run loop.
    // endLoadData suspends it before that turn comes, so no request goes out.
    EXPECT_LT(page->dataTimer()->fireDate(), fnd::Clock::monotonic()) << "a reset fires the timer at once";
    page->endLoadData();
  }

  // Declared first so that it is built before the other members and destroyed after them; the time
  // they see is virtual throughout.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  int64_t at = SimExchange::beijingTime(2024, 3, 5, 10, 0);
  std::string code;
  std::shared_ptr<YRKMiniMinuteViewController> page;
};

TEST_F(MiniMinuteTest, LayoutAndTheChartsRectangles) {
  // Asked for first because the chart, the column and the button are used below without null
  // checks and exist only once the view has loaded.
  ASSERT_TRUE(page->view());
  EXPECT_EQ(page->view()->frame(), (gfx::Rect{0, 40, 375, 180}));
  // The quote column takes 118 of the 375 points, which leaves 375 - 118 = 257; the main pane is
  // two points narrower, 255.
  EXPECT_EQ(page->minView()->frame(), (gfx::Rect{0, 0, 257, 180}));
  EXPECT_EQ(page->rightView()->frame(), (gfx::Rect{257, 0, 118, 180}));
  EXPECT_EQ(page->tapButton()->frame(), (gfx::Rect{0, 30, 375, 150}));
  // Compares with a tolerance because products such as 0.7 * 180 need not come out exact in
  // floating point. The panes work out at heights 121 and 54, the lower one starting at y 126.
  const auto near = [](const gfx::Rect& a, const gfx::Rect& b) {
    return std::abs(a.minX() - b.minX()) < 1e-9 && std::abs(a.minY() - b.minY()) < 1e-9 &&
           std::abs(a.width() - b.width()) < 1e-9 && std::abs(a.height() - b.height()) < 1e-9;
  };
  EXPECT_TRUE(near(page->minView()->mainRect(), {1, 1, 255, 0.7 * 180 - 5}));
  EXPECT_TRUE(near(page->minView()->tecRect(), {1, 0.7 * 180, 255, 0.3 * 180}));
  EXPECT_TRUE(page->minView()->level2Rect().isEmpty());
  EXPECT_EQ(page->widthForAxisText(*page->minView()), 0);
  EXPECT_EQ(page->context()->itemWidth(), 1);
  // The same object, not an equal one: the precision the page takes from a 2939 reply reaches the
  // chart through it.
  EXPECT_EQ(page->minView()->context(), page->context());
  ASSERT_TRUE(page->dataTimer());
  EXPECT_EQ(page->dataTimer()->timeInterval(), 15) << "the minute refresh rate, 15 s when never set";
}

TEST_F(MiniMinuteTest, RepliesBuildTheChartAndTheColumnAndTellTheHost) {
  std::vector<std::string> told;
  page->setSynchronNewPrice([&](int64_t price, int64_t lastClose, const std::string& c) {
    told.push_back(std::to_string(price) + "/" + std::to_string(lastClose) + "/" + c);
  });
  reset(code, 1);
  const auto quote = exchange->quote(code, at);
  const size_t minutes = exchange->minuteLine(code, at).size();
  page->didReceiveData(group({{"2939", staticReply(*exchange, code, at)},
                              {"2940", dynamicReply(*exchange, code, at)},
                              {"2942", minuteReply(*exchange, code, at, 0, minutes, 0)}}),
                       "");
  // Exactly one call for the group, with the raw integers as the exchange gave them; scaling
  // happens only for what the page draws.
  EXPECT_EQ(told, (std::vector<std::string>{std::to_string(quote->last) + "/" + std::to_string(quote->prevClose) + "/" + code}));
  EXPECT_FALSE(page->needTotalRequest());
  ASSERT_EQ(page->datas().size(), minutes);
  // The slot count is that of the full day, although only the minutes up to 10:00 are held.
  EXPECT_EQ(page->minView()->totalDataCount(), 241);
  // Turns raw prices into drawn ones, 0.01 for a decimal of 2. It is computed in float like the
  // values it is compared with, and EXPECT_FLOAT_EQ absorbs the last-bit differences.
  const float scale = std::pow(0.1f, float(exchange->security(code)->decimal));
  ASSERT_TRUE(page->minView()->data());
  EXPECT_FLOAT_EQ(page->minView()->data()->max(), float(quote->high) * scale);
  EXPECT_FLOAT_EQ(page->minView()->data()->min(), float(quote->low) * scale);
  EXPECT_FLOAT_EQ(page->datas().back()->close(), float(exchange->minuteLine(code, at).back().price) * scale);
  ASSERT_TRUE(page->rightView()->data());
  EXPECT_FLOAT_EQ(page->rightView()->data()->price(), float(quote->last) * scale);
  EXPECT_EQ(page->context()->precision(), exchange->security(code)->decimal);

  // The host's newer price shows in the column at once.
  page->synchronNewPrice(12.34, 11.5f);
  EXPECT_FLOAT_EQ(page->rightView()->data()->price(), 12.34f);
  EXPECT_FLOAT_EQ(page->rightView()->data()->lastClose(), 11.5f);

  // A group whose static data names another security is ignored whole.
  const std::string other = firstCodeOfKind(*exchange, quillon::peers::kSimIndex);
  // Each part of this group would leave a trace if it were used: another code in the static data,
  // 5 minutes in place of those held, or a second call to the host.
  page->didReceiveData(group({{"2939", staticReply(*exchange, other, at)},
                              {"2940", dynamicReply(*exchange, other, at)},
                              {"2942", minuteReply(*exchange, other, at, 0, 5, 0)}}),
                       "");
  EXPECT_EQ(page->staticData()->code(), code);
  EXPECT_EQ(page->datas().size(), minutes);
  EXPECT_EQ(told.size(), 1u);
  page->didReceiveData(fnd::Value::dictionary(), "");  // an empty group changes nothing
  EXPECT_EQ(page->datas().size(), minutes);
}

TEST_F(MiniMinuteTest, MinutePositionsAppendRenewAndStartOver) {
  reset(code, 1);
  // Late enough for the line to hold the 150 minutes used below; at 10:00 minuteReply would cut
  // the ranges short.
  const int64_t late = SimExchange::beijingTime(2024, 3, 5, 14, 0);
  page->didReceiveData(group({{"2939", staticReply(*exchange, code, late)}, {"2940", dynamicReply(*exchange, code, late)},
                              {"2942", minuteReply(*exchange, code, late, 0, 100, 0)}}),
                       "");
  ASSERT_EQ(page->datas().size(), 100u);
  // This is where the last reply began, not how many minutes are held: 100 minutes from position 0
  // leave it at 0.
  EXPECT_EQ(page->minuteEndPos(), 0);
  const auto first = page->datas().front();

  // From a later position: appended to the held minutes.
  page->didReceiveData(group({{"2942", minuteReply(*exchange, code, late, 99, 150, 99)}}), "");
  EXPECT_EQ(page->minuteEndPos(), 99);
  ASSERT_EQ(page->datas().size(), 150u);
  // Compares pointers, so it also proves that the merge keeps the held objects instead of
  // rebuilding them with equal values.
  EXPECT_EQ(page->datas().front(), first) << "the held items stay";
  EXPECT_EQ(page->minView()->totalDataCount(), 241) << "only a reply asked from 0 sets the slots";

  // Positions 1 and 2 are taken as they come; a position below the last one starts over.
  page->didReceiveData(group({{"2942", minuteReply(*exchange, code, late, 2, 10, 2)}}), "");
  EXPECT_EQ(page->minuteEndPos(), 2);
  EXPECT_EQ(page->datas().size(), 8u) << "below 99: the held minutes were dropped";
  page->didReceiveData(group({{"2942", minuteReply(*exchange, code, late, 1, 4, 1)}}), "");
  EXPECT_EQ(page->minuteEndPos(), 1);
  EXPECT_EQ(page->datas().size(), 3u);
}

TEST_F(MiniMinuteTest, ResetsAndMemoryWarningsForgetTheDay) {
  reset(code, 1);
  page->didReceiveData(group({{"2939", staticReply(*exchange, code, at)}, {"2940", dynamicReply(*exchange, code, at)},
                              {"2942", minuteReply(*exchange, code, at, 0, 20, 0)}}),
                       "");
  ASSERT_FALSE(page->datas().empty());
  page->onMemoryWarnning();
  EXPECT_TRUE(page->needTotalRequest());
  EXPECT_TRUE(page->datas().empty());
  EXPECT_FALSE(page->dynamicData());
  EXPECT_TRUE(page->staticData()) << "the static data stays";
  EXPECT_FALSE(page->rightView()->data());
  EXPECT_FALSE(page->minView()->data());

  // Fills the page again so that the reset below has something to clear. No 2939 is needed, since
  // the static data outlived the warning.
  page->didReceiveData(group({{"2940", dynamicReply(*exchange, code, at)},
                              {"2942", minuteReply(*exchange, code, at, 0, 20, 0)}}),
                       "");
  const std::string index = firstCodeOfKind(*exchange, quillon::peers::kSimIndex);
  reset(index, 0);
  EXPECT_EQ(page->code(), index);
  EXPECT_FALSE(page->staticData());
  EXPECT_FALSE(page->dynamicData());
  EXPECT_TRUE(page->datas().empty());
  EXPECT_TRUE(page->needTotalRequest());
  EXPECT_FALSE(page->minView()->data());
  EXPECT_FALSE(page->rightView()->data());
}

TEST_F(MiniMinuteTest, AThemeChangeRecoloursTheBackground) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  ASSERT_TRUE(page->view());
  // Goes to another theme first, so that there is a real change, and ends on the starting one,
  // which leaves the shared manager as it was found.
  for (uint64_t theme : {start == 0 ? uint64_t(1) : uint64_t(0), start}) {
    themes.changeThemeWithIndex(theme);
    EXPECT_EQ(page->view()->backgroundColor(), quillon::gallery::themeColor(425)) << theme;
  }
}

TEST_F(MiniMinuteTest, ATapOpensTheStockPageOnThisSecurity) {
  auto container = std::make_shared<RecordingTrendContainer>();
  std::vector<int32_t> sources;
  YRKTrendManager::setContainerMaker([&](int32_t source) {
    sources.push_back(source);
    return container;
  });
  auto window = std::make_shared<ui::Window>();
  window->makeKeyAndVisible();
  window->addSubview(page->view());
  reset(code, 1);
  // The static reply alone is enough for a tap, and it is needed: the name expected below is in no
  // argument of the reset.
  page->didReceiveData(group({{"2939", staticReply(*exchange, code, at)}}), "");
  ASSERT_TRUE(driver.tap(*page->tapButton()));
  EXPECT_EQ(sources, (std::vector<int32_t>{6}));
  EXPECT_EQ(container->shown,
            (std::vector<std::string>{exchange->security(code)->name + "|" + code + "|" + std::to_string(quillon::peers::kSimStock)}));
  EXPECT_EQ(container->current, code);
  // The registry is shared by the whole process, so the window is dropped here and later tests
  // start without it.
  ui::WindowRegistry::shared().reset();
}

// ---- the whole road: market channel, loopback market server, simulated exchange

class MiniMinutePeer : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    atTime = SimExchange::beijingTime(2024, 3, 5, 10, 0);
    // Installed before the base set-up runs. The exchange asks the lambda for the time again and
    // again, so a test moves the market on just by storing a new atTime.
    quillon::peers::installWholeExchange(market, exchange, [this] { return atTime.load(); });
    MarketDataCenterTest::SetUp();
    code = firstCodeOfKind(*exchange, quillon::peers::kSimIndex);
  }
  void TearDown() override {
    // The page, with its timer and data centre, has to be gone before the base class takes down
    // the market it talks to.
    page.reset();
    MarketDataCenterTest::TearDown();
  }
  size_t minutesNow() const { return exchange->minuteLine(code, atTime.load()).size(); }

  std::shared_ptr<SimExchange> exchange = std::make_shared<SimExchange>();
  // Atomic, so it can be read on another thread while a test changes it.
  std::atomic<int64_t> atTime{0};
  std::string code;
  std::shared_ptr<YRKMiniMinuteViewController> page;
};

TEST_F(MiniMinutePeer, TheChartRefreshesItselfWhileShown) {
  page = CMViewController::create<YRKMiniMinuteViewController>();
  page->setRegion({0, 0, 375, 180});
  std::vector<int64_t> prices;
  page->setSynchronNewPrice([&](int64_t price, int64_t, const std::string&) { prices.push_back(price); });
  page->resetWithCode(code, 0, 1);  // fires the first refresh at once
  // Replies arrive asynchronously, so this waits for both effects checked below, the minutes and
  // the call to the host.
  ASSERT_TRUE(test::waitUntil([&] { return page->datas().size() == minutesNow() && !prices.empty(); }));
  EXPECT_EQ(page->datas().size(), 31u) << "09:30 to 10:00";
  EXPECT_EQ(page->minView()->totalDataCount(), 241);
  EXPECT_EQ(prices.back(), exchange->quote(code, atTime.load())->last);
  EXPECT_EQ(market.receivedCount(2939), 1u);

  // The next turn of the timer brings the minutes traded since.
  atTime = SimExchange::beijingTime(2024, 3, 5, 10, 45);
  clock->clock().advance(15.0);
  ASSERT_TRUE(test::waitUntil([&] { return page->datas().size() == minutesNow(); }));
  EXPECT_EQ(page->datas().size(), 76u);
  EXPECT_EQ(prices.back(), exchange->quote(code, atTime.load())->last);
  EXPECT_EQ(market.receivedCount(2939), 1u) << "static data asked once";
  const float scale = std::pow(0.1f, float(exchange->security(code)->decimal));
  EXPECT_FLOAT_EQ(page->datas().back()->close(), float(exchange->minuteLine(code, atTime.load()).back().price) * scale);

  // Hidden: no more requests.
  page->endLoadData();
  // Counted after the timer is suspended. The 60 seconds that follow would hold four refreshes at
  // the 15-second rate.
  const size_t asked = market.receivedCount(2940);
  clock->clock().advance(60.0);
  fnd::RunLoop::main().runUntilIdle();
  EXPECT_EQ(market.receivedCount(2940), asked);

  // Shown again on the next day: a refresh at once, the new day's minutes only.
  atTime = SimExchange::beijingTime(2024, 3, 6, 9, 40);
  page->resumeLoadData();
  // Waits for a new 2940 request as well as the minutes. The 76 held from the day before must go
  // for the count to reach 11, 09:30 to 09:40.
  ASSERT_TRUE(test::waitUntil([&] { return market.receivedCount(2940) > asked && page->datas().size() == minutesNow(); }));
  EXPECT_EQ(page->datas().size(), 11u);
}

// ---- gallery: the chart of an index and of a stock in the morning

class MiniChartPage : public ui::ViewController {
 public:
  MiniChartPage(std::string code, int32_t kind) : code_(std::move(code)), kind_(kind) {}
  void viewDidLoad() override {
    view()->setBackgroundColor(quillon::gallery::themeColor(19));
    SimExchange ex;
    // After the midday break, so the drawn line covers the whole morning and part of the
    // afternoon.
    const int64_t at = SimExchange::beijingTime(2024, 3, 5, 13, 45);
    mini_ = CMViewController::create<YRKMiniMinuteViewController>();
    mini_->setRegion({0, 60, view()->bounds().width(), 180});
    view()->addSubview(mini_->view());
    // The kind is passed on as the stock type, 0 for the index page and 1 for the stock page.
    // Suspending the timer straight afterwards keeps the picture to the replies handed in below.
    mini_->resetWithCode(code_, kind_, 1);
    mini_->endLoadData();
    const size_t minutes = ex.minuteLine(code_, at).size();
    mini_->didReceiveData(group({{"2939", staticReply(ex, code_, at)}, {"2940", dynamicReply(ex, code_, at)},
                                 {"2942", minuteReply(ex, code_, at, 0, minutes, 0)}}),
                          "");
  }

 private:
  std::string code_;
  int32_t kind_;
  std::shared_ptr<YRKMiniMinuteViewController> mini_;
};

QUILLON_GALLERY_PAGE_SIZED(MiniMinute, IndexAfternoon, 375, 300, [] {
  // Serves only to pick the code. The page builds an exchange of its own, so this relies on every
  // SimExchange listing the same securities.
  SimExchange ex;
  return std::make_shared<MiniChartPage>(firstCodeOfKind(ex, quillon::peers::kSimIndex), 0);
});
QUILLON_GALLERY_PAGE_SIZED(MiniMinute, StockAfternoon, 375, 300, [] {
  SimExchange ex;
  return std::make_shared<MiniChartPage>(firstCodeOfKind(ex, quillon::peers::kSimStock), 1);
});

}  // namespace YRKMiniMinuteViewController_test
}  // namespace yrk
