// The advert strip over the index marquee: hiding without content, the one-shot information
// lines falling back to the adverts, the looping adverts and swipes, stock adverts by code
// (tags, archived quotes, an empty code), the exposure counts and the paused timers; the quote
// page's texts, name label and title wrapping.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AdvertisementMarquView.h"
#include "CMAdvertiseView.h"
#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Text.h"
#include "DLCommonFunc.h"
#include "KeyedArchiver.h"
#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "UIKit/Label.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "WMDAdvertiseInfoMarqu.h"
#include "YRKCommonRequestModule.h"
#include "YRKMarqueeViewController.h"
#include "YRKStockListItem.h"
#include "YRKStockModel.h"
#include "subType103Item.h"

#include "testing/MarqueeQuoteItems.h"

namespace yrk {
namespace AdvertisementMarquView_test {

using test::marqueeQuote;

// Uses of an operation id with a code recorded so far.
int64_t uses(int64_t funcId, const std::string& code) {
  // Adds up usetimes over every record that matches both the id, narrowed to 16 bits, and the
  // code; an operation not recorded yet gives 0. The records sit in a shared instance, so the
  // tests compare a count taken before with one taken after instead of expecting an absolute
  // number.
  int64_t n = 0;
  for (const auto& value : YRKCommonRequestModule::sharedInstance().accountCommList().items()) {
    auto item = value.objectAs<subType103Item>();
    if (item && item->funcId() == int16_t(funcId) && item->stkCode() == code) n += item->usetimes();
  }
  return n;
}

// Fixture on a virtual clock whose tests fill `data` and let the strip read that same object.
// Lines the strip drops from its queue are therefore visible to the test through `data`.
class AdvertStripTest : public ::testing::Test {
 protected:
  void SetUp() override {
    registerStockRecordClasses();
    // The lambda reads the member at each call, so a test that resets `data` makes the source
    // return null from then on. It captures this, which is why TearDown takes the source away
    // before the fixture is destroyed.
    AdvertisementMarquView::setMarquDataSource([this] { return data; });
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    AdvertisementMarquView::setMarquDataSource(nullptr);
    // Archived quotes are kept by key outside the strip; one left behind would give a later test's
    // stock page a quote before any reply.
    for (const char* code : {"SH600100", "SZ000100"})
      KeyedArchiver::removeArchiverFileWithKey(std::string(AdvertisementMarquView::kArchivePrefix) + code);
  }
  std::shared_ptr<AdvertisementMarquView> show() {
    auto strip = std::make_shared<AdvertisementMarquView>(gfx::Rect{0, 0, 250, 33});
    window->addSubview(strip);
    // Pages are built on the next turn of the main loop, so without this run the strip would still
    // have no pages when it is returned.
    driver.runUntilIdle();
    return strip;
  }
  // The text of the page the strip scrolled to.
  std::string pageShown(AdvertisementMarquView& strip) {
    const double x = strip.contentScrollView()->contentOffset().x;
    const auto& pages = strip.viewArray();
    // Rounds to the nearest page of a strip 250 wide: offset 250 gives 1.5, cut to page 1. At
    // another width the result would be wrong, so tests that use this helper keep the width from
    // show().
    const size_t i = size_t(x / 250 + 0.5);
    if (i >= pages.size()) return "?";
    if (auto label = std::dynamic_pointer_cast<ui::Label>(pages[i])) return label->text();
    auto stock = std::dynamic_pointer_cast<CMAdvertiseView>(pages[i]);
    // A stock page gives its quote's code only once it has a quote; before that it reads "stock".
    return stock && stock->item() ? stock->item()->code() : "stock";
  }

  // Members are built in this order and destroyed in reverse, so the virtual clock is in place
  // before the driver and the window and outlives both.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 100});
  std::shared_ptr<WMDAdvertiseInfoMarqu> data = std::make_shared<WMDAdvertiseInfoMarqu>();
};

TEST_F(AdvertStripTest, WithoutContentTheStripHides) {
  auto strip = show();
  EXPECT_TRUE(strip->isHidden());
  EXPECT_EQ(strip->type(), 0u);
  // The source now returns a null pointer instead of an object without content; both must leave
  // the strip hidden.
  data.reset();
  strip->handleMarquNotify();
  EXPECT_TRUE(strip->isHidden());
}

TEST_F(AdvertStripTest, InformationLinesShowOnceThenTheAdvertsLoop) {
  data->parseFromData(R"({"header":{"vs":"1"},"data":{
      "infos":{"tradings":["一","二","三"],"intervals":4,"countid":0,"urlPage":""},
      "adv":{"intervals":3,"advList":[{"type":1,"content":"甲","countid":0,"urlPage":""},
                                      {"type":1,"content":"乙","countid":0,"urlPage":""}]}}})");
  auto strip = show();
  ASSERT_FALSE(strip->isHidden());
  EXPECT_EQ(strip->type(), 2u);
  EXPECT_FALSE(strip->contentScrollView()->isScrollEnabled());
  std::vector<std::string> seen{pageShown(*strip)};
  // Showing the first line has already taken it out of the queue, so the count starts at 2 of 3.
  std::vector<size_t> left{data->infos()->tradings().count()};
  for (int i = 0; i < 2; ++i) {
    driver.advance(4);
    seen.push_back(pageShown(*strip));
    left.push_back(data->infos()->tradings().count());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"一", "二", "三"}));
  EXPECT_EQ(left, (std::vector<size_t>{2, 1, 0})) << "each line shown leaves the shared data";
  // The third line stayed up for its own 4 seconds although the queue was already at 0. Only the
  // step after it finds nothing left and changes to type 1, which starts at the first advert.
  driver.advance(4);  // the queue ran out: the adverts take over
  EXPECT_EQ(strip->type(), 1u);
  EXPECT_TRUE(strip->contentScrollView()->isScrollEnabled());
  seen = {pageShown(*strip)};
  // With two adverts, three steps of 3 seconds go to 乙, wrap round to 甲 and reach 乙 again.
  for (int i = 0; i < 3; ++i) {
    driver.advance(3);
    seen.push_back(pageShown(*strip));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"甲", "乙", "甲", "乙"}));

  // A swipe to page 0 moves the next step to page 1.
  strip->contentScrollView()->setContentOffset({0, 0});
  // currentPage() is the page the next step will show, normally one past the visible one. After a
  // swipe it equals the page swiped to, so the next step lands on page 0 again and 乙 comes one
  // step later.
  EXPECT_EQ(strip->currentPage(), 0);
  driver.advance(3);
  EXPECT_EQ(pageShown(*strip), "甲") << "the step continues from the page swiped to";
  driver.advance(3);
  EXPECT_EQ(pageShown(*strip), "乙");

  // Paused: nothing moves.
  strip->stopTimer();
  // Nine seconds cover three steps of 3 seconds. Those turns are lost, not saved up: after
  // resumeTimer() a single interval moves the strip by one page, from the last advert round to the
  // first.
  driver.advance(9);
  EXPECT_EQ(pageShown(*strip), "乙");
  strip->resumeTimer();
  driver.advance(3);
  EXPECT_EQ(pageShown(*strip), "甲");
}

TEST_F(AdvertStripTest, SettingTheSameFrameAgainKeepsTheQueuedLines) {
  data->parseFromData(R"({"header":{"vs":"1"},"data":{"infos":{"tradings":["一","二","三"],"intervals":4}}})");
  auto strip = show();
  // Building the pages consumes a line, so 3 queued lines become 2 here. A rebuild caused by the
  // repeated frames would take another and leave 1, which makes the count below a check that no
  // rebuild took place.
  ASSERT_EQ(data->infos()->tradings().count(), 2u);
  for (int i = 0; i < 3; ++i) strip->setFrame(strip->frame());
  driver.runUntilIdle();
  EXPECT_EQ(data->infos()->tradings().count(), 2u);
  strip->setFrame({0, 0, 200, 33});  // a narrower box: the pages are rebuilt at its width
  // The new width is seen only after the loop has run, since the rebuild is deferred.
  driver.runUntilIdle();
  EXPECT_EQ(strip->viewArray().front()->frame().width(), 200);
}

TEST_F(AdvertStripTest, StockAdvertsByCodeWithArchivedQuotes) {
  // Archived before the strip exists, so the page for this code has a quote from the moment it is
  // built, without a reply.
  KeyedArchiver::archiverObjectWithKey(*marqueeQuote("SZ000100", "南屿银行", 1010, 1000),
                                       std::string(AdvertisementMarquView::kArchivePrefix) + "SZ000100");
  // Four adverts give three pages but only two codes: the unknown type is dropped, and the empty
  // code gets a page but no place in codes().
  data->parseFromData(R"({"header":{"vs":"1"},"data":{"infos":{},
      "adv":{"intervals":5,"advList":[{"type":2,"content":"SH600100","countid":1182,"urlPage":""},
                                      {"type":2,"content":"","countid":0,"urlPage":""},
                                      {"type":9,"content":"x","countid":0,"urlPage":""},
                                      {"type":2,"content":"SZ000100","countid":1183,"urlPage":""}]}}})");
  auto strip = show();
  ASSERT_EQ(strip->type(), 1u);
  EXPECT_EQ(strip->codes(), (std::vector<std::string>{"SH600100", "SZ000100"}));
  ASSERT_EQ(strip->viewArray().size(), 3u) << "an advert of an unknown type makes no page";
  EXPECT_EQ(strip->viewArray()[0]->tag(), AdvertisementMarquView::kQuoteTagBase);
  EXPECT_EQ(strip->viewArray()[1]->tag(), 0) << "an empty code: never refreshed";
  // The tag follows the position in codes(), not the page. SZ000100 is on page 2 but is code 1,
  // hence 100001; a tag taken from the page index would send its quotes to the wrong view.
  EXPECT_EQ(strip->viewArray()[2]->tag(), AdvertisementMarquView::kQuoteTagBase + 1);
  auto archived = std::dynamic_pointer_cast<CMAdvertiseView>(strip->viewArray()[2]);
  ASSERT_TRUE(archived && archived->item());
  EXPECT_EQ(archived->item()->newprice(), 1010);
  EXPECT_TRUE(strip->quoteTimer() && strip->quoteTimer()->isValid());

  // Feeds the rows straight in, so no request has to be answered. `archived` still points at the
  // view fetched earlier, and its price going from 1010 to 990 shows that quotes update the
  // existing page in place.
  strip->applyQuotes({marqueeQuote("SH600100", "江岳银行", 1234, 1200), marqueeQuote("SZ000100", "南屿银行", 990, 1000)});
  auto first = std::dynamic_pointer_cast<CMAdvertiseView>(strip->viewArray()[0]);
  ASSERT_TRUE(first->item());
  EXPECT_EQ(first->item()->newprice(), 1234);
  EXPECT_EQ(archived->item()->newprice(), 990);
  auto kept = std::dynamic_pointer_cast<YRKStockListItem>(
      KeyedArchiver::unarchiverObjectWithKey(std::string(AdvertisementMarquView::kArchivePrefix) + "SH600100"));
  // The new quote must also reach the archive, where a strip built later finds it.
  ASSERT_TRUE(kept);
  EXPECT_EQ(kept->newprice(), 1234);

  // Exposures are recorded under the code "118", while the taps in the next test are recorded
  // under an empty code, so the two kinds of count stay apart for one id.
  const int64_t before1182 = uses(1182, "118"), before1183 = uses(1183, "118");
  strip->addExposureCount();
  EXPECT_EQ(uses(1182, "118"), before1182 + 1);
  EXPECT_EQ(uses(1183, "118"), before1183 + 1);
}

// A tap on a text advert counts it and opens its link; a tap on a stock advert opens the
// stock's minute page for the adverts' source; a stock advert without a code opens nothing.
TEST_F(AdvertStripTest, TappedAdvertsCountAndOpenTheirPages) {
  const YRKMarqueeServices kept = YRKMarqueeViewController::services();
  std::vector<std::string> opened;
  // Changes a copy, so services other than these two keep working as before. Both callbacks write
  // to one list, which checks the order of the openings as well as their number.
  YRKMarqueeServices services = kept;
  services.openLink = [&](const std::string& url) { opened.push_back("link " + url); };
  services.openMinute = [&](const std::string& name, const std::string& code, int32_t type, int32_t source) {
    opened.push_back(fnd::format("minute '%@' %@ %d %d", name, code, type, source));
  };
  YRKMarqueeViewController::setServices(services);
  data->parseFromData(R"({"header":{"vs":"1"},"data":{"infos":{},
      "adv":{"intervals":3,"advList":[{"type":1,"content":"开户送好礼","countid":1191,"urlPage":"https://m.example.com/gift"},
                                      {"type":2,"content":"SH600100","countid":0,"urlPage":""},
                                      {"type":2,"content":"","countid":0,"urlPage":""}]}}})");
  auto strip = show();
  ASSERT_EQ(strip->viewArray().size(), 3u);
  const int64_t before = uses(1191, "");
  for (size_t page = 0; page < 3; ++page) {
    SCOPED_TRACE(page);
    // While page 0 is visible the strip already holds 1, the page for its next step, hence the +
    // 1.
    ASSERT_EQ(strip->currentPage(), int64_t(page) + 1) << "the strip steps to the page tapped next";
    EXPECT_TRUE(driver.tap(*strip->viewArray()[page]));
    // Waits one whole interval so that the next advert is on screen before it is tapped.
    driver.advance(3);
  }
  EXPECT_EQ(uses(1191, ""), before + 1);
  // Three taps leave two entries: the stock page with the empty code accepts the tap but opens
  // nothing.
  EXPECT_EQ(opened, (std::vector<std::string>{"link https://m.example.com/gift", "minute '' SH600100 1 1"}));
  YRKMarqueeViewController::setServices(kept);
}

TEST_F(AdvertStripTest, NotificationRebuildsFromTheSharedData) {
  auto strip = show();
  ASSERT_TRUE(strip->isHidden());
  // Fills the object the source already hands out; the strip stays hidden until the notification
  // makes it read the data again.
  data->parseFromData(R"({"header":{"vs":"2"},"data":{"infos":{"tradings":["快讯"],"intervals":5}}})");
  fnd::NotificationCenter::defaultCenter().post(AdvertisementMarquView::kMarquNotification);
  driver.runUntilIdle();
  EXPECT_FALSE(strip->isHidden());
  EXPECT_EQ(strip->type(), 2u);
  EXPECT_EQ(pageShown(*strip), "快讯");
}

// The stock adverts' quotes through the market channel from the simulated exchange: one code
// list of the home kind for all of them at once, then one every 5 seconds while the page shows.
class AdvertStripExchangeTest : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    at = quillon::peers::SimExchange::beijingTime(2024, 3, 5, 10, 30);
    // The exchange takes its time from `at`, which does not move with the test clock. Its prices
    // therefore stay the same throughout, and a quote looked up later with `at` can be compared
    // with the one the strip received.
    wired = quillon::peers::installWholeExchange(market, exchange, [this] { return at; });
    test::MarketDataCenterTest::SetUp();
    registerStockRecordClasses();
    AdvertisementMarquView::setMarquDataSource([this] { return data; });
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    AdvertisementMarquView::setMarquDataSource(nullptr);
    for (const char* code : {"SH000001", "SZ399001"})
      KeyedArchiver::removeArchiverFileWithKey(std::string(AdvertisementMarquView::kArchivePrefix) + code);
    test::MarketDataCenterTest::TearDown();
  }
  // The strip's quote lists the exchange got: list id 60100, field mask 4096, both codes.
  size_t stripRequests() const {
    size_t n = 0;
    for (const auto& p : market.receivedPackets()) {
      // The length check comes first because the fields below are read from the start of the body.
      // Both reads share `pos`, which moves on, so the second one gets the next field.
      if (p.type != 2955 || p.body.size() < 6) continue;
      int32_t pos = 0;
      if (DLCommonFunc::readUnsignedShortNumPpos(p.body, pos) != 60100) continue;
      if (DLCommonFunc::readUnsignedShortNumPpos(p.body, pos) != 4096) continue;
      const std::string text(p.body.begin(), p.body.end());
      // Both codes must be in the same body; one request for each stock would count as none.
      if (text.find("SH000001") != std::string::npos && text.find("SZ399001") != std::string::npos) ++n;
    }
    return n;
  }

  int64_t at = 0;
  std::shared_ptr<const quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  quillon::peers::SimExchangeMarket wired;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 100});
  std::shared_ptr<WMDAdvertiseInfoMarqu> data = std::make_shared<WMDAdvertiseInfoMarqu>();
};

TEST_F(AdvertStripExchangeTest, StockAdvertsShowAndKeepTheExchangesQuotes) {
  data->parseFromData(R"({"header":{"vs":"1"},"data":{"infos":{},
      "adv":{"intervals":30,"advList":[{"type":2,"content":"SH000001","countid":0,"urlPage":""},
                                       {"type":2,"content":"SZ399001","countid":0,"urlPage":""}]}}})");
  auto strip = std::make_shared<AdvertisementMarquView>(gfx::Rect{0, 0, 265, 33});
  window->addSubview(strip);
  auto quoteOf = [&](size_t page) {
    auto view = std::dynamic_pointer_cast<CMAdvertiseView>(strip->viewArray().at(page));
    return view ? view->item() : nullptr;
  };
  ASSERT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle(0.1);
    // The size is tested first because quoteOf() uses at(), which throws for a page not yet built.
    // The quotes stay null until the reply has come in.
    return strip->viewArray().size() == 2 && quoteOf(0) && quoteOf(1);
  }));
  EXPECT_EQ(stripRequests(), 1u);
  for (size_t page = 0; page < 2; ++page) {
    const auto shown = quoteOf(page);
    const auto q = exchange->quote(shown->code(), at);
    ASSERT_TRUE(q) << shown->code();
    EXPECT_EQ(shown->newprice(), q->last) << shown->code();
    auto kept = std::dynamic_pointer_cast<YRKStockListItem>(
        KeyedArchiver::unarchiverObjectWithKey(std::string(AdvertisementMarquView::kArchivePrefix) + shown->code()));
    ASSERT_TRUE(kept) << shown->code();
    EXPECT_EQ(kept->newprice(), q->last) << shown->code();
  }

  // Off screen nothing is asked; back on screen the next turn of the timer asks again.
  strip->stopTimer();
  // Ten seconds are two quote periods, so an active strip would have asked twice more.
  clock->clock().advance(10);
  driver.runUntilIdle();
  EXPECT_EQ(stripRequests(), 1u);
  strip->resumeTimer();
  // resumeTimer() only sets the flag and sends nothing itself; the request comes when the 5 second
  // timer next fires.
  clock->clock().advance(5);
  EXPECT_TRUE(test::waitUntil([&] {
    driver.runUntilIdle(0.1);
    return stripRequests() == 2;
  }));
  strip->removeFromSuperview();
}

TEST(AdvertQuoteCell, TextsNameLabelAndTitle) {
  // Prices are in hundredths: 1234 reads 12.34, and (1234 - 1200) / 1200 gives +2.83%. No change
  // carries no sign, and a price of 0 means no quote, shown as dashes and not as -100%.
  const struct {
    int32_t price, last;
    const char *p, *percent;
  } cases[] = {{1234, 1200, "12.34", "+2.83%"}, {1200, 1200, "12.00", "0.00%"}, {0, 1200, "--", "--"},
               {1100, 1200, "11.00", "-8.33%"}};
  for (const auto& c : cases) {
    const auto [price, percent] = CMAdvertiseView::textsFor(*marqueeQuote("SH600100", "江岳银行", c.price, c.last));
    EXPECT_EQ(price, c.p);
    EXPECT_EQ(percent, c.percent);
  }
  auto cell = std::make_shared<CMAdvertiseView>(gfx::Rect{0, 0, 250, 33});
  cell->setShowType(1);
  cell->setItem(marqueeQuote("SH600100", "江岳银行", 1234, 1200));
  // A second item for the same stock must reuse the name label and replace its text; adding a
  // label each time would stack names on top of each other.
  cell->setItem(marqueeQuote("SH600100", "江岳银行(新)", 1235, 1200));
  int names = 0;
  for (const auto& child : cell->subviews())
    if (child->tag() == CMAdvertiseView::kNameTag) ++names;
  EXPECT_EQ(names, 1);
  EXPECT_EQ(std::dynamic_pointer_cast<ui::Label>(cell->viewWithTag(CMAdvertiseView::kNameTag))->text(), "江岳银行(新)");

  cell->setTitleString("今日开盘");
  cell->showTitleString();
  EXPECT_EQ(cell->titleLabel()->numberOfLines(), 1);
  EXPECT_EQ(cell->titleLabel()->textAlignment(), gfx::TextAlignment::Center);
  // Too long for one line in a cell 250 wide, so it wraps to two and aligns left. The same label
  // was centred on one line just before, so both settings have to be replaced on each call.
  cell->setTitleString("港股通额度今日余额充足，南北向资金持续净流入，点击查看详情与历史走势");
  cell->showTitleString();
  EXPECT_EQ(cell->titleLabel()->numberOfLines(), 2);
  EXPECT_EQ(cell->titleLabel()->textAlignment(), gfx::TextAlignment::Left);
}

}  // namespace AdvertisementMarquView_test
}  // namespace yrk
