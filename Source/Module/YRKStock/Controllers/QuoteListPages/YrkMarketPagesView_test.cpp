// The market pages view: pages made from a tab's menu entries, the shown page's request batch
// reaching the simulated exchange and its records coming back to the page of the key's market
// id, function links, and the embedded list's one-shot sub-list flag.

#include "YrkMarketPagesView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MarketDataCenterTestSupport.h"
#include "SimExchange.h"
#include "SimExchangeMarket.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKMarketListDataCenter.h"
#include "YRKQuoteMarketFactory.h"
#include "SegmentBarsTestSupport.h"
#include "YRKStockBaseViewController.h"
#include "YrkCommonRedPointManage.h"
#include "testing/MarketPagesTestSupport.h"

namespace yrk {
namespace YrkMarketPagesView_test {

using V = fnd::Value;

// Stands in for a real overview page: it lets the base class take the records first, then keeps
// each record's reqTag. Tags pile up over all batches, while the batch counter rises once per call
// even for an empty array, so a test can prove routing without real records.
class RecordingOverview : public MarketSectionListView {
 public:
  using MarketSectionListView::MarketSectionListView;
  void updateMarketData(const V& records) override {
    MarketSectionListView::updateMarketData(records);
    for (const auto& r : records.items()) tags.push_back(r.intFor("reqTag"));
    ++batches;
  }
  std::vector<int64_t> tags;
  int batches = 0;
};

// The countid is kept apart from the id by adding 100, so a test can tell which of the two the
// view used: market 4 gives 104, market 2 gives 102.
V entry(int64_t type, int64_t id, const char* name, const char* url = "") {
  return V::dictionary({{"type", type}, {"id", id}, {"name", name}, {"countid", 100 + id}, {"urlPath", url}});
}

// Holds one pages view wired to a request centre and a simulated exchange. The makers, services
// and routes it registers are static and outlive a test, so what SetUp installs, TearDown has to
// take out again.
class MarketPagesViewTest : public test::MarketDataCenterTest {
 protected:
  void SetUp() override {
    ui::Screen::setMetrics({375, 667}, 1);
    // The clock handed to the exchange returns one fixed moment, so the answers do not depend on
    // when the test runs.
    quillon::peers::installWholeExchange(market, exchange,
                                         [] { return quillon::peers::SimExchange::beijingTime(2024, 3, 13, 10, 15); });
    MarketDataCenterTest::SetUp();
    center = std::make_unique<YRKMarketListDataCenter>();
    center->setDelegate(forward);
    // Only markets 4 and 2 get a recording page here; a test that needs another market registers
    // its own maker. The owner is passed on as a weak pointer, so handing it over adds no strong
    // reference from page to owner.
    for (int64_t id : {4, 2}) {
      YrkMarketPagesView::setOverviewMaker(id, [](int64_t, const gfx::Rect& frame, const std::shared_ptr<YrkMarketPagesView>& owner) {
        return CMView::create<RecordingOverview>(frame, std::weak_ptr<fnd::Object>(owner));
      });
    }
    // Each service only records its argument. The address service also runs onAddress, if set,
    // before it returns, which lets a test play the router's part while the view is still building
    // the page.
    YrkMarketPagesView::setServices({[this](const std::string& text) { links.push_back(text); },
                                     [this](const std::string& url) { addresses.push_back(url); if (onAddress) onAddress(); },
                                     [this](int64_t id) { counted.push_back(id); }});
    registerQuoteListRoutes();
  }
  // The services capture this fixture, so they are replaced before it goes away. The view is
  // released ahead of the centre because it was given the centre by reference.
  void TearDown() override {
    YRKQuoteListRoutes::setShared(nullptr);
    YrkMarketPagesView::setOverviewMaker(4, nullptr);
    YrkMarketPagesView::setOverviewMaker(2, nullptr);
    YrkMarketPagesView::setServices({});
    pages.reset();
    center.reset();
    MarketDataCenterTest::TearDown();
  }

  // The centre and the forwarder must be in place before the menu is built, since building already
  // shows the first page and asks for its batch. A second call replaces the view but keeps the
  // same centre.
  std::shared_ptr<YrkMarketPagesView> make(const V& entries) {
    pages = CMView::create<YrkMarketPagesView>(gfx::Rect{0, 0, 375, 560}, std::weak_ptr<fnd::Object>());
    pages->setDataCenter(*center);
    forward->pages = pages;
    pages->buildMarketMenu(entries);
    return pages;
  }
  // Gives null when the market has no page or its page is of another class, so a non-null result
  // also proves that the registered maker was used.
  std::shared_ptr<RecordingOverview> overview(int64_t id) {
    return std::dynamic_pointer_cast<RecordingOverview>(pages->marketTabViewByMarket(id));
  }

  std::shared_ptr<quillon::peers::SimExchange> exchange = std::make_shared<quillon::peers::SimExchange>();
  std::unique_ptr<YRKMarketListDataCenter> center;
  std::shared_ptr<test::PagesForward> forward = std::make_shared<test::PagesForward>();
  std::shared_ptr<YrkMarketPagesView> pages;
  std::vector<std::string> links, addresses;
  std::vector<int64_t> counted;
  // Empty unless a test sets it; called once for each address the view opens.
  std::function<void()> onAddress;
};

TEST_F(MarketPagesViewTest, PagesFollowTheEntriesAndTheFirstPageAsksItsBatch) {
  make(V::array({entry(7, 4, "沪深"), entry(7, 2, "板块"), entry(3, 0, "资讯", "1209"), entry(9, 0, "其他")}));
  EXPECT_EQ(pages->scrollviewStartY(), 35);
  EXPECT_TRUE(pages->mScrollView()->isExclusiveTouch());
  // The link entry (type 3) and the entry of type 9 take a page slot too, so page index and
  // segment index stay equal. The four pages lie side by side at x = 0, 375, 750 and 1125.
  ASSERT_EQ(pages->listViewArray().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(pages->listViewArray()[i]->tag(), YrkMarketPagesView::kPageTagBase + int64_t(i));
    EXPECT_DOUBLE_EQ(pages->listViewArray()[i]->frame().x(), 375.0 * double(i));
  }
  EXPECT_NE(overview(4), nullptr);
  EXPECT_EQ(pages->curPage(), 0);
  // Showing the first page reports its countid, 100 + 4 = 104, and not the market id; the pages
  // not yet shown report nothing.
  EXPECT_EQ(counted, std::vector<int64_t>{104});

  ASSERT_TRUE(test::waitUntil([&] { return forward->keys.size() >= 2; }, 10.0));
  auto keys = forward->keys;
  std::sort(keys.begin(), keys.end());  // groups end in any order
  EXPECT_EQ(keys, (std::vector<std::string>{"HSothser_4", "HSstockZD_4"}));
  // Two reply groups carry five requests between them, which matches the five tags 0 to 4 checked
  // below.
  EXPECT_EQ(market.receivedCount(2955), 5u);
  auto hs = overview(4);
  std::sort(hs->tags.begin(), hs->tags.end());
  EXPECT_EQ(hs->tags, (std::vector<int64_t>{0, 1, 2, 3, 4})) << "the records reached the page of market 4";
  // The page of market 2 exists already but gets no data until it is chosen.
  EXPECT_EQ(overview(2)->batches, 0);

  pages->setMarketSegmentIndex(1);
  ASSERT_TRUE(test::waitUntil([&] { return forward->keys.size() >= 3; }, 10.0));
  EXPECT_EQ(forward->keys.back(), "HSPlate_2");
  EXPECT_EQ(overview(2)->batches, 1);
  EXPECT_EQ(overview(2)->tags.size(), 10u);
  EXPECT_EQ(pages->currentMarketType(), 2);
}

class USOverview : public RecordingOverview, public YrkMarketOverviewLists {
 public:
  using RecordingOverview::RecordingOverview;
  // The list is empty until the test fills codes, which is how the state before the index codes
  // are known is produced.
  std::vector<std::string> threeIndexList() const override { return codes; }
  std::vector<std::string> codes;
};

TEST_F(MarketPagesViewTest, TheUSBatchWaitsForTheIndexCodesThenGoesInTwoGroups) {
  std::shared_ptr<USOverview> us;
  // The maker captures the local pointer by reference, so it is taken out of the static registry
  // right after the build, before that local can go out of scope.
  YrkMarketPagesView::setOverviewMaker(17, [&](int64_t, const gfx::Rect& frame, const std::shared_ptr<YrkMarketPagesView>& owner) {
    us = CMView::create<USOverview>(frame, std::weak_ptr<fnd::Object>(owner));
    return us;
  });
  make(V::array({entry(7, 17, "美股")}));
  YrkMarketPagesView::setOverviewMaker(17, nullptr);
  ASSERT_NE(us, nullptr);
  EXPECT_EQ(market.receivedCount(2955), 0u) << "no index codes yet: nothing asked";
  us->codes = {"USDJI", "USIXIC", "USSPX"};
  // Filling the codes sends nothing by itself; the refresh makes the view read them again and ask.
  // The nine requests come back as two groups, hence two batches on the page.
  pages->processRefresh();
  ASSERT_TRUE(test::waitUntil([&] { return forward->keys.size() >= 2; }, 10.0));
  std::sort(forward->keys.begin(), forward->keys.end());  // groups end in any order
  EXPECT_EQ(forward->keys, (std::vector<std::string>{"USAStockReq_17", "USAthreeIndex_17"}));
  EXPECT_EQ(market.receivedCount(2955), 9u);
  EXPECT_EQ(us->batches, 2);
}

TEST_F(MarketPagesViewTest, TheHongKongNoticeShowsOncePerInstallation) {
  auto& defaults = fnd::UserDefaults::standard();
  // The flag lives in the user defaults, so one left by an earlier run would suppress the notice
  // and has to be removed first.
  defaults.removeObjectForKey("HKTMarketStockPopPromt");
  ui::test::Driver driver;
  make(V::array({entry(7, 4, "沪深"), entry(7, 18, "港股")}));
  // Building the menu with a Hong Kong entry is not enough to show the notice; choosing its page
  // is.
  EXPECT_FALSE(driver.isAlertShown());
  pages->setMarketSegmentIndex(1);
  EXPECT_TRUE(driver.isAlertShown());
  EXPECT_TRUE(driver.answerAlert("确定"));
  EXPECT_EQ(defaults.stringForKey("HKTMarketStockPopPromt").value_or(""), "1");
  pages->setMarketSegmentIndex(0);
  pages->setMarketSegmentIndex(1);
  EXPECT_FALSE(driver.isAlertShown());
}

TEST_F(MarketPagesViewTest, AFunctionLinkOpensAndTheSelectionStays) {
  make(V::array({entry(7, 2, "板块"), entry(3, 0, "资讯", "1209")}));
  // The entry's urlPath goes to the link service as it stands, and the selection is back on
  // segment 0, so the bar and the shown page still agree.
  pages->setMarketSegmentIndex(1);
  EXPECT_EQ(links, std::vector<std::string>{"1209"});
  EXPECT_EQ(pages->segmentView()->selectedSegmentIndex(), 0);
  EXPECT_EQ(pages->curPage(), 0);
}

TEST_F(MarketPagesViewTest, OnePageCoversTheSegmentBarAndUnknownKeysAreIgnored) {
  make(V::array({entry(7, 4, "沪深")}));
  // With a single entry the pages start at 0 instead of 35, and a resize to 600 gives the page the
  // full height.
  EXPECT_EQ(pages->scrollviewStartY(), 0);
  EXPECT_EQ(pages->mScrollView()->frame().y(), 0);
  pages->resetViewFrames({0, 0, 375, 600});
  EXPECT_DOUBLE_EQ(pages->mScrollView()->frame().height(), 600);
  EXPECT_DOUBLE_EQ(pages->listViewArray()[0]->frame().height(), 600);
  const auto before = overview(4)->batches;
  // The number after the underscore picks the page. Market 2 has no page here and the second key
  // has no number at all, so neither call may land on the page of market 4.
  pages->didReceiveData(V::array(), "HSPlate_2");
  pages->didReceiveData(V::array(), "nokey");
  EXPECT_EQ(overview(4)->batches, before);
}

TEST_F(MarketPagesViewTest, ARebuildKeepsThePagesThatStayWithTheirData) {
  make(V::array({entry(7, 4, "沪深", "a"), entry(7, 2, "板块", "b"), entry(7, 6, "全球")}));
  auto hs = overview(4);
  auto plates = pages->marketTabViewByMarket(2);
  // The planted item marks this page: a page built anew would not have it.
  hs->setMarketData(0, {std::make_shared<YRKStockListItem>()});
  pages->rebulidMarketMenu(V::array({entry(7, 2, "板块", "other"), entry(7, 4, "沪深", "a")}));
  ASSERT_EQ(pages->listViewArray().size(), 2u);
  EXPECT_EQ(pages->listViewArray()[1], hs) << "same type, id and address: the page stays";
  EXPECT_NE(hs->marketDataInSection(0), nullptr) << "with its data";
  // A kept page moves with its entry, here from slot 0 to slot 1, so its tag and x position have
  // to be set again.
  EXPECT_EQ(hs->tag(), YrkMarketPagesView::kPageTagBase + 1);
  EXPECT_DOUBLE_EQ(hs->frame().x(), 375);
  EXPECT_NE(pages->listViewArray()[0], plates) << "another address: a new page";
  EXPECT_EQ(plates->superview(), nullptr);
  // The selection is 0 after the rebuild, although the page shown before now sits at index 1.
  EXPECT_EQ(pages->segmentView()->selectedSegmentIndex(), 0);
}

TEST_F(MarketPagesViewTest, TheSubListFlagNeverOutlivesTheEmbeddedPage) {
  // The router is a shared instance, so a flag or page left in it would reach later code.
  auto& router = YRKQuoteMarketFactory::sharedInstance();
  // An address that is no quote list: the router kept nothing.
  make(V::array({entry(7, 1000, "自选", "https://example.invalid/page.html")}));
  EXPECT_EQ(addresses.size(), 1u);
  EXPECT_FALSE(router.needSubList()) << "a later quote-list jump must open its page normally";
  EXPECT_EQ(router.tmpSubList(), nullptr);

  // A quote-list address: the kept page becomes the page, and the router forgets it.
  auto kept = std::make_shared<YRKStockBaseViewController>();
  // Runs inside the build: the flag is up while the address is being opened and down again once
  // the build has returned.
  onAddress = [&] {
    EXPECT_TRUE(router.needSubList());
    router.setTmpSubList(kept);
  };
  make(V::array({entry(7, 1000, "列表", "https://example.invalid/quote?list=1")}));
  // No embedder is set in this test, so the controller's own view serves as the page.
  EXPECT_EQ(pages->listViewArray()[0], kept->view());
  EXPECT_FALSE(router.needSubList());
  EXPECT_EQ(router.tmpSubList(), nullptr);
}

// Embedded list pages: the router's kept page becomes the page the list pages' embedder makes of
// it, and an embedded page (19, 21, 1000) hears that it disappears when another page of the tab
// is chosen, and only then.
class EmbeddedPage : public ui::View, public YrkMarketEmbeddedPage {
 public:
  using ui::View::View;
  void embeddedPageWillDisappear() override { ++left; }
  int left = 0;
};

TEST_F(MarketPagesViewTest, EmbeddedListPagesComeFromTheEmbedderAndHearWhenTheyAreLeft) {
  std::shared_ptr<EmbeddedPage> funds, byAddress;
  YrkMarketPagesView::setOverviewMaker(19, [&](int64_t, const gfx::Rect& frame, const std::shared_ptr<YrkMarketPagesView>&) {
    funds = std::make_shared<EmbeddedPage>(frame);
    return funds;
  });
  auto kept = std::make_shared<YRKStockBaseViewController>();
  onAddress = [&] { YRKQuoteMarketFactory::sharedInstance().setTmpSubList(kept); };
  std::shared_ptr<YRKStockBaseViewController> given;
  // The embedder receives the controller the router kept and the frame of the page's slot, x = 375
  // for index 1; what it returns becomes the page.
  YrkMarketPagesView::setSubListEmbedder([&](const std::shared_ptr<YRKStockBaseViewController>& page, const gfx::Rect& frame) {
    given = page;
    byAddress = std::make_shared<EmbeddedPage>(frame);
    return byAddress;
  });
  make(V::array({entry(7, 19, "基金"), entry(7, 1000, "列表", "https://example.invalid/quote?list=1"), entry(7, 4, "沪深")}));
  YrkMarketPagesView::setOverviewMaker(19, nullptr);
  YrkMarketPagesView::setSubListEmbedder(nullptr);
  ASSERT_TRUE(funds && byAddress);
  EXPECT_EQ(given, kept);
  EXPECT_EQ(pages->listViewArray()[1], byAddress);
  EXPECT_DOUBLE_EQ(byAddress->frame().x(), 375);

  pages->setMarketSegmentIndex(0);
  EXPECT_EQ(funds->left, 0) << "the shown page chosen again";
  pages->setMarketSegmentIndex(1);
  EXPECT_EQ(funds->left, 1);
  pages->setMarketSegmentIndex(2);
  EXPECT_EQ(byAddress->left, 1);
  pages->setMarketSegmentIndex(0);
  EXPECT_EQ(funds->left, 1) << "leaving a plain overview tells nobody";
}

// The third board's screen named by an embedded list's address: the page is the third board's
// overview, asked for its batch under market id 178 and given the records of that id; the router
// is not asked for a sub-list.
class ThirdBoardOverview : public RecordingOverview, public SectionOverviewRequests {
 public:
  using RecordingOverview::RecordingOverview;
  // Records the market id and sends nothing, so the batch checked at the end can only come from
  // the call the test makes itself.
  void sendOverviewRequests(YRKMarketListDataCenter&, int64_t marketId) override { askedFor.push_back(marketId); }
  std::vector<int64_t> askedFor;
};

TEST_F(MarketPagesViewTest, AnEmbeddedListOfTheThirdBoardsScreenIsItsOverview) {
  std::shared_ptr<ThirdBoardOverview> board;
  // The maker is found under 178, the screen number in the address, although the entry's own id is
  // 1000.
  YrkMarketPagesView::setOverviewMaker(178, [&](int64_t id, const gfx::Rect& frame, const std::shared_ptr<YrkMarketPagesView>& owner) {
    EXPECT_EQ(id, 178);
    board = CMView::create<ThirdBoardOverview>(frame, std::weak_ptr<fnd::Object>(owner));
    return board;
  });
  make(V::array({entry(7, 4, "沪深"), entry(7, 1000, "新三板", "http://news.example/wap/market/list.html?screen=178")}));
  YrkMarketPagesView::setOverviewMaker(178, nullptr);
  ASSERT_TRUE(board);
  EXPECT_EQ(pages->listViewArray()[1], board);
  EXPECT_TRUE(addresses.empty()) << "no sub-list is asked of the router";
  pages->setMarketSegmentIndex(1);
  EXPECT_EQ(board->askedFor, std::vector<int64_t>{178});
  pages->didReceiveData(V::array(), "HSMarketothser_178");
  EXPECT_EQ(board->batches, 1);
}

TEST_F(MarketPagesViewTest, TheSegmentsRereadTheirRedPointsOnTheUpdateNotice) {
  test::ScopedRedPointStore redpoints;
  make(V::array({entry(7, 4, "沪深"), entry(7, 2, "板块")}));
  ASSERT_EQ(pages->segmentView()->segments().size(), 2u);
  EXPECT_FALSE(pages->segmentView()->segments()[1]->hasRedpoint());
  // 102 is the countid of market 2 (100 + 2): red points are matched by countid. The segment shows
  // the point once the notification has been posted.
  redpoints.markUnseen({102});
  fnd::NotificationCenter::defaultCenter().post(YrkCommonRedPointManage::kUpdateNotification);
  EXPECT_TRUE(pages->segmentView()->segments()[1]->hasRedpoint());
}

}  // namespace YrkMarketPagesView_test
}  // namespace yrk
