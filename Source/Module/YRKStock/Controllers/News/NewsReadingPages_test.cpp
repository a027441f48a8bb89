// The topic, self-stock news, favourites and new-stock detail pages against the loopback news:
// what each requests, how its rows come out of the replies, what a tap opens, and the paths where
// the server refuses or has nothing. Goldens of each page in both themes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CMLoadingView.h"
#include "CMNewTopicTableViewCells.h"
#include "CMNewsTableViewCells.h"
#include "DLUserManagementTestSupport.h"
#include "DetailNewsDataItem.h"
#include "MRDWebTopicResult.h"
#include "NewsCollectionItem.h"
#include "NewsCollectionViewController.h"
#include "NewsNewStocksDetailViewController.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"
#include "NewsTopicViewController.h"
#include "ShellStandInPages.h"
#include "UIKit/Toast.h"
#include "UIScrollView+LoadingFunc.h"
#include "YRKMarketSubInter3005Model.h"
#include "YRKNewsSelfStockViewController.h"
#include "YRKUIThemeManger.h"
#include "testing/NewsPagesTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace NewsReadingPages_test {

using fnd::Value;

// Common ground for the page tests: a navigation controller with a plain root page, on which each
// test pushes the page it examines. The helpers fetch the top page, return to the root and take
// pictures in both themes.
class NewsReadingPagesTest : public test::NewsPagesTest {
 protected:
  // The base set-up comes first; the plain page shown after it is the root that back() returns to.
  void SetUp() override {
    NewsPagesTest::SetUp();
    showInNavigation(CMViewController::create<CMViewController>());
  }
  // Moves the test clock on a little, then casts the top page. The result is null when the top
  // page is of another class, so a caller can assert both that something opened and that it is the
  // right kind.
  template <class Page>
  std::shared_ptr<Page> top() {
    driver.advance(1);
    return std::dynamic_pointer_cast<Page>(shell->nav->topViewController());
  }
  // Pops without animation and lets pending work finish, so that the next push starts from the
  // root page alone.
  void back() {
    shell->nav->popToRootViewController(false);
    driver.runUntilIdle();
  }
  // The first topic document of the fixture: (address on the test's server, id, title).
  std::vector<std::string> firstTopic() const {
    for (const auto& [path, doc] : loop.tree.documents())
      if (path.find("/topic/") != std::string::npos) {
        // The id is the file name without its ending. The 6 stands for the slash and the five
        // characters of ".json": in "/topic/12.json" the size is 14 and the last slash is at 6, so
        // 14 - 6 - 6 = 2 characters are taken from position 7, giving "12".
        const std::string id = path.substr(path.rfind('/') + 1, path.size() - path.rfind('/') - 6);
        return {loop.web.base() + path, id, doc.at(0)["header"].stringFor("title")};
      }
    // Three empty strings keep the indexes valid when the fixture has no topic; the caller asserts
    // on the first one.
    return {"", "", ""};
  }
  // Both themes of what the window shows, each after `prepare`.
  void goldens(const std::string& name, const std::function<void()>& prepare) {
    // The theme manager is shared by the whole program, so the index found at the start is put
    // back at the end.
    auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
    const uint64_t start = themes.themeIndex();
    // Index 1 is the light theme and 0 the dark one. The dark pass runs last, so whatever prepare
    // leaves in the caller's variables, such as the page, was built in that pass.
    for (const auto& [theme, themeName] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
      themes.changeThemeWithIndex(theme);
      // Runs after the theme change, so a page it creates is built under the theme being pictured.
      prepare();
      quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsReading", name + "_" + themeName);
    }
    themes.changeThemeWithIndex(start);
  }
};

// ---- topic page ----

TEST_F(NewsReadingPagesTest, TheTopicPageShowsItsBannerLeadStocksAndNewsAndOpensThem) {
  const auto topic = firstTopic();
  ASSERT_FALSE(topic[0].empty());
  std::shared_ptr<NewsTopicViewController> page;
  // The page is opened afresh for each theme; the lambda writes to the outer variable, and the
  // checks below use the page of the last pass.
  goldens("Topic", [&] {
    back();
    NewsTopicViewController::rediirectWithUrlNewsIdShareContent(topic[0], topic[1], "");
    page = top<NewsTopicViewController>();
    ASSERT_TRUE(page);
    // Waits for the pictures as well as the four news items, since a golden taken between the two
    // would depend on loading speed.
    ASSERT_TRUE(settle([&] { return page->topicData().dataList.size() == 4 && picturesArrived(*page->view()); }));
  });
  EXPECT_EQ(page->title(), topic[2]) << "the topic's own title replaces \"专题\"";
  EXPECT_EQ(page->newsId(), topic[1]);
  auto& table = *page->tableView();
  // Section 0 holds the banner, the lead and the related stocks, one row each; section 1 holds the
  // news items.
  ASSERT_EQ(page->numberOfFistSection(), 3);
  EXPECT_EQ(table.numberOfRowsInSection(0), 3);
  EXPECT_EQ(table.numberOfRowsInSection(1), 4);
  // A picture of 750 by 340 scaled to a width of 375 gives a row of 170.
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 340.0 * 375 / 750) << "the first picture, scaled";
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 2}).height(), 80) << "five stocks take two grid rows";
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({1, 0}).height(), 75);

  auto banner = std::dynamic_pointer_cast<CMNewTopicBannerTableViewCell>(table.cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(banner);
  EXPECT_EQ(banner->scrollView()->contentSize().width, 375 * 3) << "three pictures, a screen each";
  EXPECT_TRUE(banner->scrollView()->isPagingEnabled());
  auto summary = std::dynamic_pointer_cast<CMNewTopicSummaryTableViewCell>(table.cellForRowAtIndexPath({0, 1}));
  ASSERT_TRUE(summary && summary->textOHLabel()->attributedText());
  // Prefix and lead share one attributed string. The prefix is compared as text, then two
  // positions show that the lead's colour does not start at the first character but is in force by
  // index 8.
  const auto lead = *summary->textOHLabel()->attributedText();
  EXPECT_EQ(lead.string().rfind("专题导语:    ", 0), 0u);
  EXPECT_EQ(lead.attributesAt(8).foregroundColor, CMNewTopicSummaryTableViewCell::kLeadColor);
  EXPECT_NE(lead.attributesAt(0).foregroundColor, CMNewTopicSummaryTableViewCell::kLeadColor);

  // A related stock opens its minute chart; the button flashes while pressed.
  auto stocks = std::dynamic_pointer_cast<CMNewTopicRelateStockTableViewCell>(table.cellForRowAtIndexPath({0, 2}));
  ASSERT_TRUE(stocks);
  // Index 1 is the second related stock, as the buttons count from 0 and leave out the grid's
  // label.
  auto second = stocks->buttonAt(1);
  ASSERT_TRUE(second);
  EXPECT_EQ(second->currentTitle(), "平安银行");
  EXPECT_EQ(second->center(), CMNewTopicRelateStockTableViewCell::centerAtIndex(1));
  ASSERT_TRUE(driver.tap(*second));
  // The pressed colour must be gone once the tap is over, although the tap also opened a page.
  EXPECT_EQ(second->backgroundColor(), gfx::Color::clear());
  // A news item is counted, marked read and opened as an article named after the topic page.
  ASSERT_TRUE(driver.tap(*table.cellForRowAtIndexPath({1, 0})));
  const auto item = page->topicData().dataList[0];
  // The order matters too: the stock was tapped first. The article is named "专题", the page's
  // default title, although the page itself by now shows the topic's own title.
  EXPECT_EQ(openings->opened(), (std::vector<std::string>{
                                    "stock SZ000001 1",
                                    "article " + item->Id().stringValue() + " " + item->url().stringValue() + " 专题"}));
  EXPECT_TRUE(news().isRead(item->Id().stringValue()));
  EXPECT_EQ(openings->lines.front().rfind("count ", 0) == 0 || openings->lines.size() >= 2, true);
}

TEST_F(NewsReadingPagesTest, TopicRowsFollowWhatTheTopicHas) {
  // Builds a decoded topic reply without a server, so that each case controls just the stock
  // count, the presence of pictures and the first picture's width.
  auto reply = [](int stockCount, bool pictures, double width) {
    auto result = std::make_shared<MRDWebTopicResult>();
    Value stocks = Value::array();
    for (int i = 0; i < stockCount; ++i)
      stocks.append(Value::dictionary({{"stockname", "S" + std::to_string(i)}, {"stockcode", "SH60000" + std::to_string(i)}}));
    Value images = Value::array();
    if (pictures) {
      images.append(Value::dictionary({{"width", width}, {"height", 160}, {"path", "http://127.0.0.1/a.png"}}));
      // The second picture has very different proportions, so a banner height taken from it or
      // from the tallest picture would fail the check.
      images.append(Value::dictionary({{"width", 10}, {"height", 999}, {"path", "http://127.0.0.1/b.png"}}));
    }
    result->setTopicResultsList(Value::array());
    result->setTopicheaderDic(
        Value::dictionary({{"title", "T"}, {"lead", "导语"}, {"stock", stocks}, {"imgList", images}}));
    return Value(std::static_pointer_cast<fnd::Object>(result));
  };
  // One topic and what it must lead to: the rows of the first section and the heights of the
  // banner and of the stock row.
  struct Case {
    int stocks;
    bool pictures;
    double width;
    int64_t rows;
    double bannerHeight, stockRowHeight;
  };
  // The lead always has a row, and pictures and stocks add one each. A first picture of 320 by 160
  // gives 160 * 375 / 320 = 187.5, while a width of 0 cannot be scaled and keeps 160. The stock
  // label takes a grid cell, so 3 stocks fill one row of four (50), 4 to 7 need two (80) and 8
  // need three (110), 30 points for each further row.
  const Case cases[] = {
      {8, true, 320, 3, 187.5, 110}, {3, true, 0, 3, 160, 50}, {4, false, 0, 2, 0, 80},
      {5, false, 0, 2, 0, 80},      {7, false, 0, 2, 0, 80},   {0, false, 0, 1, 0, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stocks) + " stocks, pictures " + std::to_string(c.pictures));
    auto page = CMViewController::create<NewsTopicViewController>();
    auto model = NewsTopicViewController::resetToppicDataWithData(reply(c.stocks, c.pictures, c.width), 375);
    ASSERT_TRUE(model);
    EXPECT_EQ(model->summary, "专题导语:    导语");
    page->setTopicData(*model);
    // The row positions depend on the topic data, so they are worked out after it is set and
    // before they are read.
    page->resetInexPath();
    EXPECT_EQ(page->numberOfFistSection(), c.rows);
    EXPECT_EQ(page->bannerIndexPath().has_value(), c.pictures);
    EXPECT_EQ(page->summaryIndexPath(), (ui::IndexPath{0, c.pictures ? 1 : 0})) << "the lead follows the banner";
    EXPECT_EQ(page->relateStockInexPath().has_value(), c.stocks > 0);
    EXPECT_DOUBLE_EQ(page->heigthOfBanner(), c.bannerHeight) << "the first picture only";
    EXPECT_DOUBLE_EQ(page->heightOfRelateStockRow(), c.stockRowHeight);
  }
  // A reply of another kind gives no model at all, where a topic without stocks and pictures still
  // gives one.
  EXPECT_FALSE(NewsTopicViewController::resetToppicDataWithData(Value("not a topic"), 375));
}

TEST_F(NewsReadingPagesTest, ATopicThatCannotBeReadLeavesTheTableEmpty) {
  NewsTopicViewController::rediirectWithUrl(loop.web.base() + "/wap/data/news/topic/none.json");
  auto page = top<NewsTopicViewController>();
  ASSERT_TRUE(page);
  // Waits for the loading state to end. Waiting for zero rows would prove nothing, as the table
  // starts out with none.
  ASSERT_TRUE(settle([&] { return !page->isLoading(); }));
  EXPECT_EQ(page->title(), "专题");
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 0);
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(1), 0);
  back();
  // No address: nothing is asked.
  const size_t served = loop.web.served().size();
  NewsTopicViewController::rediirectWithUrl("");
  ASSERT_TRUE(top<NewsTopicViewController>());
  quiesce();
  EXPECT_EQ(loop.web.served().size(), served);
}

TEST_F(NewsReadingPagesTest, RelatedStockButtonsSitOnAFourColumnGrid) {
  // 375 points wide (a small screen class): the grid starts 13 points in; the label takes the
  // first cell.
  const double w = (375.0 - 26) / 4;
  for (size_t i = 0; i < 6; ++i) {
    const gfx::Point c = CMNewTopicRelateStockTableViewCell::centerAtIndex(i);
    // The label has slot 0, so stock i sits in slot i + 1. Stock 0 is in column 1 at x = 13 +
    // 87.25 + 43.625 = 143.875, y = 30; stock 3 is in slot 4, which wraps to column 0 of the next
    // row at x = 56.625, y = 60.
    EXPECT_DOUBLE_EQ(c.x, 13 + double((i + 1) % 4) * w + w / 2) << i;
    // The division by 4 is on integers before the conversion, which makes it a row number.
    EXPECT_DOUBLE_EQ(c.y, 30 + 30 * double((i + 1) / 4)) << i;
  }
  // A stock without a code only flashes.
  auto cell = std::make_shared<CMNewTopicRelateStockTableViewCell>();
  cell->renderCellWithData(Value::array({Value::dictionary({{"stockname", "无代码"}})}));
  auto button = cell->buttonAt(0);
  ASSERT_TRUE(button);
  // The touch handlers are called directly, as the cell is in no window; this also lets the
  // pressed colour be checked between touch down and touch up.
  cell->handleTouchDown(*button);
  EXPECT_EQ(button->backgroundColor(), CMNewTopicRelateStockTableViewCell::kNameColor);
  cell->handleTouchUpInside(*button);
  EXPECT_EQ(button->backgroundColor(), gfx::Color::clear());
  EXPECT_TRUE(openings->opened().empty());
  // A reuse with another name keeps the first size.
  const double width = button->frame().width();
  cell->renderCellWithData(Value::array({Value::dictionary({{"stockname", "一个长得多的名字"}})}));
  EXPECT_EQ(cell->buttonAt(0), button);
  EXPECT_EQ(button->frame().width(), width);
  EXPECT_EQ(button->currentTitle(), "一个长得多的名字");
}

// ---- self-stock news ----

TEST_F(NewsReadingPagesTest, TheSelfStockNewsPagesThroughItsStocksNewsAndOpensAnItem) {
  std::shared_ptr<YRKNewsSelfStockViewController> page;
  goldens("SelfStockNews", [&] {
    back();
    shell->nav->pushViewController(CMViewController::create<YRKNewsSelfStockViewController>(), false);
    page = top<YRKNewsSelfStockViewController>();
    ASSERT_TRUE(page);
    // A full list is not enough: the request must also have ended, or the page could refuse the
    // next one.
    ASSERT_TRUE(settle([&] { return page->dataArray().size() == 10 && !page->isRequesting(); }));
  });
  EXPECT_EQ(page->title(), "自选新闻");
  EXPECT_TRUE(page->stockAddView()->isHidden());
  // The page keeps the page numbers it has sent, as text, and the reply's header names the next
  // one.
  EXPECT_EQ(page->sentPages().back(), "1");
  EXPECT_EQ(page->header().stringFor("next"), "2");
  // Fifteen items over two pages (a finger pushing the list's foot up asks for the next one),
  // then nothing more is asked.
  auto& list = *page->tableView();
  // The content height is known only after layout, and the offset on the next line is computed
  // from it. The lower bound of 0 covers a list shorter than its frame.
  list.layoutIfNeeded();
  list.setContentOffset({0, std::max(0.0, list.contentSize().height - list.bounds().height())});
  driver.runUntilIdle();
  // The drag starts 40 points above the visible foot. The list's bounds move with its offset, so
  // maxY is taken after scrolling.
  ASSERT_TRUE(driver.dragFrom(list, {180, list.bounds().maxY() - 40}, 0, -320, 120));
  ASSERT_TRUE(settle([&] { return page->dataArray().size() == 15 && !page->isRequesting(); }));
  EXPECT_EQ(page->sentPages().back(), "2");
  // An empty "next" marks the last page, and it is what stops further requests below.
  EXPECT_TRUE(page->header().stringFor("next").empty());
  auto strip = UIScrollView_LoadingFunc::upToLoadingView(*page->tableView());
  ASSERT_TRUE(strip && strip->labelSubTitle());
  EXPECT_TRUE(settle([&] { return strip->labelSubTitle()->text() == YRKNewsSelfStockViewController::kAllLoaded; }))
      << strip->labelSubTitle()->text();
  // The text is blanked so that finding it again further down proves that the refused request
  // wrote it anew.
  strip->labelSubTitle()->setText("");
  const size_t sent = page->sentPages().size();
  // Called directly, without a gesture; the page itself must see that there is no next page.
  page->requestMoreData();
  quiesce();
  EXPECT_EQ(page->sentPages().size(), sent);
  EXPECT_TRUE(settle([&] { return strip->labelSubTitle()->text() == YRKNewsSelfStockViewController::kAllLoaded; }));
  // A first page again, from the bar's refresh button, replaces the list.
  ASSERT_TRUE(page->refreshBtn());
  ASSERT_TRUE(driver.tap(*page->refreshBtn()));
  // Checked without waiting: the page number must be recorded within the tap itself.
  ASSERT_EQ(page->sentPages().size(), sent + 1);
  EXPECT_EQ(page->sentPages().back(), "1");
  // Ten and not twenty-five items show that the first page replaced the list.
  EXPECT_TRUE(settle([&] { return page->dataArray().size() == 10 && !page->isRequesting(); }))
      << page->dataArray().size();

  auto& table = *page->tableView();
  // The pull must begin at the top of the list, since further down the same gesture would just
  // scroll.
  table.setContentOffset({0, 0});
  table.layoutIfNeeded();
  // Pulling the list down from its top asks for the first page too.
  ASSERT_TRUE(driver.dragFrom(table, {180, 100}, 0, 240, 120));
  // The pull is the second request after the recorded count, the refresh button's being the first.
  ASSERT_TRUE(settle([&] { return page->sentPages().size() == sent + 2; }));
  EXPECT_EQ(page->sentPages().back(), "1");
  EXPECT_TRUE(settle([&] { return page->dataArray().size() == 10 && !page->isRequesting(); }));
  auto pull = UIScrollView_LoadingFunc::yrkPullToRefreshView(table);
  ASSERT_TRUE(pull);
  EXPECT_TRUE(settle([&] { return pull->currentState() == CMLoadingViewBase::kStateNormal; })) << "the strip closes";
  table.setContentOffset({0, 0});
  table.layoutIfNeeded();
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 75);
  ASSERT_TRUE(table.cellForRowAtIndexPath({0, 0}));
  // The colour is read before the tap, while the item is unread, as the reference for the dimmed
  // title.
  const gfx::Color unread =
      std::dynamic_pointer_cast<CMNewsSelfStockTableViewCell>(table.cellForRowAtIndexPath({0, 0}))->titleLabel()->textColor();
  ASSERT_TRUE(driver.tap(*table.cellForRowAtIndexPath({0, 0})));
  const auto& item = page->dataArray()[0];
  // The article is named after the stock code without its two-letter market prefix, as "SH600000"
  // gives "600000".
  EXPECT_EQ(openings->opened(),
            std::vector<std::string>{"article " + item->newsId() + " " + item->url() + " " + item->stockCode().substr(2)});
  EXPECT_TRUE(news().isRead(item->newsId()));
  // The cell is fetched again, because the table may have put another one in the row after the
  // tap.
  auto cell = std::dynamic_pointer_cast<CMNewsSelfStockTableViewCell>(table.cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(cell);
  EXPECT_NE(cell->titleLabel()->textColor(), unread) << "a read item's title dims";
  EXPECT_EQ(YRKNewsSelfStockViewController::navigationNameForCode("SH600000"), "600000");
  // A code that is nothing but a prefix gives an empty name.
  EXPECT_EQ(YRKNewsSelfStockViewController::navigationNameForCode("SH"), "");
}

TEST_F(NewsReadingPagesTest, WithoutSelfStocksTheInvitationShowsAndNothingIsSent) {
  // The page reads this list through the lambda below, which holds a reference, so assigning to it
  // later changes what the page sees without touching the page.
  std::vector<std::string> codes;
  // The same page object is pushed in both theme passes, because it has to keep the replaced code
  // source.
  auto made = CMViewController::create<YRKNewsSelfStockViewController>();
  made->setSelfStockCodes([&codes] { return codes; });
  std::shared_ptr<YRKNewsSelfStockViewController> page;
  goldens("SelfStockNews_empty", [&] {
    back();
    shell->nav->pushViewController(made, false);
    page = top<YRKNewsSelfStockViewController>();
    ASSERT_TRUE(page);
    // There is no reply to wait for, so the test waits until all activity has stopped.
    quiesce();
  });
  EXPECT_TRUE(page->sentPages().empty());
  EXPECT_FALSE(page->stockAddView()->isHidden());
  EXPECT_TRUE(ui::test::find(*page->view(), ui::test::Query::withText(YRKNewsSelfStockViewController::kInvitation)));
  // The invitation's button presents the stock-code keypad in a navigation of its own (this
  // program links no keypad page: a stand-in takes its name).
  registerShellStandInPage(fnd::ClassRegistry::shared(), "YRKkeyPadViewController", "股票查询", "", false);
  // The button is the first subview of the invitation and its text line the second.
  ASSERT_TRUE(driver.tap(*page->stockAddView()->subviews()[0]));
  driver.advance(1);
  // The keypad is presented over the page and not pushed, so it is looked for as a presented
  // navigation controller with the keypad on top.
  auto presented = std::dynamic_pointer_cast<ui::NavigationController>(shell->nav->presentedViewController());
  ASSERT_TRUE(presented && presented->topViewController());
  auto keypad = std::dynamic_pointer_cast<ShellStandInPage>(presented->topViewController());
  ASSERT_TRUE(keypad);
  EXPECT_EQ(keypad->title(), "股票查询");
  // The keypad is removed first, so that the checks that follow concern the news page alone.
  shell->nav->dismissViewController(false);
  driver.runUntilIdle();
  // A stock added, the page shows again with its empty list: it asks.
  codes = {"SH600100"};
  // Calls the appearance hook by hand in place of leaving the page and returning.
  page->viewWillAppear(false);
  EXPECT_FALSE(page->stockAddView()->isHidden()) << "the invitation stays until a reply has records";
  ASSERT_TRUE(settle([&] { return !page->dataArray().empty() && !page->isRequesting(); }));
  // The list holds all requests since the page was made, so a single "1" also proves that nothing
  // went out while there were no stocks.
  EXPECT_EQ(page->sentPages(), std::vector<std::string>{"1"});
  EXPECT_TRUE(page->stockAddView()->isHidden());
}

// At 375 points the list fills the page under the bar, and the invitation's button and line sit
// in the middle of that area, not of the whole screen.
TEST_F(NewsReadingPagesTest, TheInvitationSitsInTheMiddleOfTheListAtThreeSeventyFive) {
  const gfx::Rect screen = ui::Screen::main().bounds();
  ASSERT_EQ(screen.width(), 375);
  // The 64 points are the status bar's 20 and the navigation bar's 44.
  const double h = screen.height() - 64;
  auto page = CMViewController::create<YRKNewsSelfStockViewController>();
  page->setSelfStockCodes([] { return std::vector<std::string>{}; });
  shell->nav->pushViewController(page, false);
  ASSERT_EQ(top<YRKNewsSelfStockViewController>(), page);
  quiesce();
  EXPECT_EQ(page->tableView()->frame(), (gfx::Rect{0, 0, 375, h}));
  const auto& invitation = *page->stockAddView();
  EXPECT_EQ(invitation.frame(), (gfx::Rect{0, 0, 375, h}));
  ASSERT_EQ(invitation.subviews().size(), 2u);
  // On a screen 667 high the area is 603, so the button's top is at 301.5 - 150 = 151.5 and the
  // line's at 271.5. Centring on the whole screen would put both 32 points lower.
  EXPECT_EQ(invitation.subviews()[0]->frame(), (gfx::Rect{375.0 / 2 - 50, h / 2 - 150, 100, 100}));
  EXPECT_EQ(invitation.subviews()[1]->frame(), (gfx::Rect{0, h / 2 - 150 + 120, 375, 30}));

  // The topic page's table takes the same area.
  back();
  // An empty address opens the page without a request, which is enough to check its layout.
  NewsTopicViewController::rediirectWithUrl("");
  auto topic = top<NewsTopicViewController>();
  ASSERT_TRUE(topic);
  EXPECT_EQ(topic->tableView()->frame(), (gfx::Rect{0, 0, 375, h}));
}

// ---- favourites ----

class NewsCollectionPageTest : public NewsReadingPagesTest {
 protected:
  // The favourites belong to a user, so someone is logged in and has a server token before a test
  // opens the page.
  void SetUp() override {
    NewsReadingPagesTest::SetUp();
    user.logIn("ann");
    user.user->saveServerToken("tok-ann");
  }
  // The number goes into the title, the address and the minute of the time, so a higher number is
  // a newer favourite. The zero in front keeps the minutes at two digits, and the count has to
  // stay below 60.
  void addFavourites(int count) {
    for (int i = 1; i <= count; ++i)
      loop.web.addFavourite("ann", {"收藏的资讯第" + std::to_string(i) + "条：两市成交额回升",
                                    loop.web.base() + "/wap/data/news/article/" + std::to_string(i) + ".json",
                                    "2025-01-01 10:" + std::string(i < 10 ? "0" : "") + std::to_string(i) + ":00"});
  }
  // Opens a new favourites page and waits for its first reply. The checks are EXPECT and not
  // ASSERT, because a fatal assertion cannot be used in a function that returns a value; callers
  // assert on the result.
  std::shared_ptr<NewsCollectionViewController> open() {
    back();
    shell->nav->pushViewController(CMViewController::create<NewsCollectionViewController>(), false);
    auto page = top<NewsCollectionViewController>();
    EXPECT_TRUE(page);
    if (page) {
      EXPECT_TRUE(settle([&] { return page->pendingRequests() == 0; }));
    }
    return page;
  }
  // The titles in list order, which lets a test compare the order as well as the content.
  std::vector<std::string> titles(const NewsCollectionViewController& page) {
    std::vector<std::string> out;
    for (const auto& item : page.dataList()) out.push_back(item->title().stringValue());
    return out;
  }
  test::ScopedUserManagement user;
};

TEST_F(NewsCollectionPageTest, FavouritesPageOnFromTheLoadingRowAndOpenTheirArticles) {
  // Twelve favourites make one full page of ten and a second page of two.
  addFavourites(12);
  std::shared_ptr<NewsCollectionViewController> page;
  goldens("Favourites", [&] { page = open(); });
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "我的收藏");
  ASSERT_EQ(page->dataList().size(), 10u);
  EXPECT_FALSE(page->isLoadingAll());
  auto& table = *page->tableView();
  // The ten items are followed by one loading row, at index 10.
  EXPECT_EQ(table.numberOfRowsInSection(0), 11);
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 10}).height(), 36);
  // The row is scrolled into view first, since the table has cells just for the rows it shows.
  table.scrollToRowAtIndexPath({0, 10}, ui::TableViewScrollPosition::Bottom, false);
  driver.runUntilIdle();
  auto loading = std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(table.cellForRowAtIndexPath({0, 10}));
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->moreDataLabel()->text(), CMLoadingMoreTableViewCell::kMoreText);
  // A tap on the loading row asks for the next page.
  ASSERT_TRUE(driver.tap(*loading));
  ASSERT_TRUE(settle([&] { return page->dataList().size() == 12 && page->pendingRequests() == 0; }));
  EXPECT_EQ(page->currentPage(), 2);
  EXPECT_TRUE(page->isLoadingAll());
  // With twelve items the loading row has moved to index 12, and now says that everything is
  // loaded.
  table.scrollToRowAtIndexPath({0, 12}, ui::TableViewScrollPosition::Bottom, false);
  driver.runUntilIdle();
  loading = std::dynamic_pointer_cast<CMLoadingMoreTableViewCell>(table.cellForRowAtIndexPath({0, 12}));
  ASSERT_TRUE(loading);
  EXPECT_EQ(loading->moreDataLabel()->text(), CMLoadingMoreTableViewCell::kAllLoadedText);

  // Newest first; a ".json" favourite opens through the news server's article page.
  table.scrollToRowAtIndexPath({0, 0}, ui::TableViewScrollPosition::Top, false);
  driver.runUntilIdle();
  ASSERT_TRUE(driver.tap(*table.cellForRowAtIndexPath({0, 0})));
  // The first row is favourite 12, the newest. Its address is not opened directly but handed to
  // the article page as the "jsonurl" parameter.
  EXPECT_EQ(openings->opened(), std::vector<std::string>{"url " + loop.web.base() +
                                                         "/wap/style/detail/newsdetail.html?jsonurl=" + loop.web.base() +
                                                         "/wap/data/news/article/12.json"});
}

TEST_F(NewsCollectionPageTest, ASwipeDeletesAFavouriteAndARefusedDeletionBringsTheRowBack) {
  addFavourites(3);
  auto page = open();
  ASSERT_TRUE(page && page->dataList().size() == 3);
  EXPECT_TRUE(page->isLoadingAll()) << "a single page is complete at once";
  auto& table = *page->tableView();
  // Rows 0 to 2 are favourites, and row 3 is the loading row, which must not be open to deletion.
  EXPECT_FALSE(table.dataSource()->canEditRowAtIndexPath(table, {0, 3})) << "the loading row stays";
  ASSERT_TRUE(table.commitEditingForRowAtIndexPath({0, 0}));
  // Checked before any waiting: the row goes at once, and the server's answer comes later.
  EXPECT_EQ(page->dataList().size(), 2u) << "gone at once";
  ASSERT_TRUE(settle([&] { return page->pendingRequests() == 0; }));
  EXPECT_EQ(loop.web.favourites("ann").size(), 2u);
  // Two favourites and the loading row.
  EXPECT_EQ(table.numberOfRowsInSection(0), 3);

  // The server keeps the next one: it comes back where it was, and the person is told.
  loop.web.setRefuseDeletions(true);
  // The whole order is recorded, so a row that came back in the wrong place would fail the
  // comparison.
  const auto before = titles(*page);
  ASSERT_TRUE(table.commitEditingForRowAtIndexPath({0, 1}));
  EXPECT_EQ(page->dataList().size(), 1u);
  // Both conditions are needed: the request must be over and the removed row restored.
  ASSERT_TRUE(settle([&] { return page->pendingRequests() == 0 && page->dataList().size() == 2; }));
  EXPECT_EQ(titles(*page), before);
  EXPECT_EQ(loop.web.favourites("ann").size(), 2u);
  const auto& shown = ui::ToastCenter::shared().shownTexts();
  const auto queued = ui::ToastCenter::shared().queuedTexts();
  // Depending on timing, the message may be recorded as shown, on screen now or still waiting
  // behind another, so all three places are searched.
  const bool told = (!shown.empty() && shown.back() == NewsCollectionViewController::kDeleteFailed) ||
                    ui::ToastCenter::shared().currentText() == NewsCollectionViewController::kDeleteFailed ||
                    (!queued.empty() && queued.back() == NewsCollectionViewController::kDeleteFailed);
  EXPECT_TRUE(told);
  // The toast centre is shared between tests, and a message left in it could turn up in the next
  // one.
  ui::ToastCenter::shared().clear();
}

TEST_F(NewsCollectionPageTest, DeletingTheLastFavouriteLeavesOneBlankRowWithoutTheNotice) {
  addFavourites(1);
  auto page = open();
  ASSERT_TRUE(page && page->dataList().size() == 1);
  auto& table = *page->tableView();
  ASSERT_TRUE(table.commitEditingForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(settle([&] { return page->pendingRequests() == 0; }));
  driver.runUntilIdle();
  EXPECT_TRUE(page->dataList().empty());
  // With no items the loading row goes as well, and one blank row of 95 takes its place.
  ASSERT_EQ(table.numberOfRowsInSection(0), 1);
  EXPECT_DOUBLE_EQ(table.rectForRowAtIndexPath({0, 0}).height(), 95);
  auto blank = std::dynamic_pointer_cast<CMNewsCollectionTableViewCell>(table.cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(blank) << "the blank row, not the loading row";
  EXPECT_EQ(blank->titleLabel()->text(), "");
  EXPECT_DOUBLE_EQ(blank->frame().height(), 95);
  // The notice stays hidden after a deletion, whereas a page that opens without favourites shows
  // it.
  EXPECT_TRUE(page->emptyView()->isHidden());
}

TEST_F(NewsCollectionPageTest, NoFavouritesShowTheEmptyNotice) {
  std::shared_ptr<NewsCollectionViewController> page;
  goldens("Favourites_empty", [&] { page = open(); });
  ASSERT_TRUE(page);
  EXPECT_TRUE(page->dataList().empty());
  EXPECT_FALSE(page->emptyView()->isHidden());
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 1) << "one blank row";
  EXPECT_DOUBLE_EQ(page->tableView()->rectForRowAtIndexPath({0, 0}).height(), 95);
  // At 375 points: the list fills the screen under the bars, the notice the list.
  EXPECT_EQ(page->tableView()->frame(), (gfx::Rect{0, 0, 375, 667 - 20 - 44}));
  EXPECT_EQ(page->tableView()->convertRectToView(page->tableView()->bounds(), nullptr).minY(), 64);
  EXPECT_EQ(page->emptyView()->frame(), page->tableView()->bounds());
  ASSERT_EQ(page->emptyView()->subviews().size(), 2u);
  // The picture is 104 wide and centred, so x is 187.5 - 52 = 135.5; the text starts 12 points
  // below it, at 241.
  EXPECT_EQ(page->emptyView()->subviews()[0]->frame(), (gfx::Rect{375 / 2.0 - 52, 125, 104, 104}));
  EXPECT_EQ(page->emptyView()->subviews()[1]->frame(), (gfx::Rect{0, 125 + 104 + 12, 375, 20}));
}

TEST(NewsCollectionPaging, PagingFollowsTheHeader) {
  // An empty address stays empty and is not turned into an article link.
  EXPECT_EQ(NewsCollectionViewController::openingUrl("", "http://n"), "");
  // Stored addresses are percent-encoded: %3A is a colon and %2F a slash. After decoding, an
  // address that does not end in ".json" is used as it is.
  EXPECT_EQ(NewsCollectionViewController::openingUrl("http%3A%2F%2Fa%2Fb.html", "http://n"), "http://a/b.html");
  EXPECT_EQ(NewsCollectionViewController::openingUrl("http%3A%2F%2Fa%2Fb.json", "http://n"),
            "http://n/wap/style/detail/newsdetail.html?jsonurl=http://a/b.json");
}

// ---- new-stock detail ----

TEST_F(NewsReadingPagesTest, TheNewStockDetailListsTheLabelledValuesItHas) {
  std::shared_ptr<NewsNewStocksDetailViewController> page;
  goldens("NewStockDetail", [&] {
    back();
    auto made = CMViewController::create<NewsNewStocksDetailViewController>();
    // Handed over before the push, so the detail is there when the table first counts its rows.
    // "unknown" has no label and "zql" has no value, which leaves four of the six keys; "fxj" is a
    // number, to cover values that are not text.
    made->applyJumpArguments(Value::dictionary({{"newsStockDic", Value::dictionary({{"gpmc", "华新科技"},
                                                                                     {"sgdm", "780123"},
                                                                                     {"fxj", 12.5},
                                                                                     {"unknown", "没有标签"},
                                                                                     {"zql", ""},
                                                                                     {"ldate", "2025-01-10"}})}}));
    shell->nav->pushViewController(made, false);
    page = top<NewsNewStocksDetailViewController>();
    ASSERT_TRUE(page);
    driver.runUntilIdle();
  });
  EXPECT_EQ(page->title(), "新股发行");
  auto& table = *page->myTableView();
  ASSERT_EQ(table.numberOfRowsInSection(0), 4) << "no label or no value: no row";
  // Row 2 is "fxj", the third key in the order in which the detail was written.
  auto cell = table.cellForRowAtIndexPath({0, 2});
  ASSERT_TRUE(cell && cell->textLabel() && cell->detailTextLabel());
  EXPECT_EQ(cell->textLabel()->text(), "发行价格");
  EXPECT_EQ(cell->detailTextLabel()->text(), "12.5");
  // Values without a label drop out of the detail.
  page->setNewsTitleDic(Value::dictionary({{"gpmc", "股票名称"}}));
  page->setNewsStockDic(Value::dictionary({{"gpmc", "A"}, {"sgdm", "1"}}));
  // The data source is called directly, as it is this call that reduces the detail; the next check
  // sees the reduced dictionary on the page itself.
  EXPECT_EQ(page->numberOfRowsInSection(table, 0), 1) << "sgdm has no label any more";
  EXPECT_EQ(page->newsStockDic().count(), 1u);
  // Called directly on a page that is still showing, so this checks what the method clears and not
  // when the system calls it.
  page->receiveLowMemoryWarning();
  EXPECT_EQ(page->newsStockDic().count(), 0u);
  EXPECT_FALSE(page->myTableView());
}

// At 375 points the list fills the application frame under the bar; a memory warning while
// another page covers it drops the view, the detail and the bar items, and the page built again
// shows no rows under one back button.
TEST_F(NewsReadingPagesTest, TheNewStockDetailDroppedOffScreenComesBackEmptyWithItsBarOnce) {
  back();
  auto page = CMViewController::create<NewsNewStocksDetailViewController>();
  page->applyJumpArguments(Value::dictionary({{"newsStockDic", Value::dictionary({{"gpmc", "华新科技"}})}}));
  shell->nav->pushViewController(page, false);
  driver.runUntilIdle();
  ASSERT_TRUE(page->myTableView());
  EXPECT_EQ(page->myTableView()->frame(), (gfx::Rect{0, 0, 375, 667 - 20 - 44}));
  EXPECT_EQ(page->myTableView()->convertRectToView(page->myTableView()->bounds(), nullptr).minY(), 64);
  EXPECT_EQ(page->myTableView()->numberOfRowsInSection(0), 1);
  // The number of bar items is kept for the comparison at the end, where a second back button
  // would show up as a higher count.
  const size_t leftItems = YRKStockBaseViewController_CustomNavigationItem::leftBarButtonItems(*page).size();
  ASSERT_GT(leftItems, 0u);

  // The page has to be covered, because the warning drops the view of a page that is off screen.
  shell->nav->pushViewController(CMViewController::create<CMViewController>(), false);
  driver.runUntilIdle();
  driver.memoryWarning();
  ASSERT_FALSE(page->isViewLoaded());
  EXPECT_FALSE(page->myTableView());
  EXPECT_EQ(page->newsStockDic().count(), 0u);
  EXPECT_TRUE(YRKStockBaseViewController_CustomNavigationItem::leftBarButtonItems(*page).empty());

  shell->nav->popViewController(false);
  driver.runUntilIdle();
  ASSERT_TRUE(page->myTableView());
  // Uncovering the page loads its view again and makes a new table, but the detail and the labels
  // were cleared with the old one.
  EXPECT_EQ(page->myTableView()->numberOfRowsInSection(0), 0);
  EXPECT_EQ(YRKStockBaseViewController_CustomNavigationItem::leftBarButtonItems(*page).size(), leftItems);
}

TEST(CMNewsTableViewCellColours, AReadRowTurnsGreyAndBack) {
  CMNewsTableViewCell cell;
  // The constructor's colours are recorded before any change, so the last checks compare with what
  // the cell really had and not with fixed values.
  const auto title = cell.titleLabel()->textColor(), summary = cell.contentLabel()->textColor();
  cell.setAllLabelGray();
  EXPECT_EQ(cell.titleLabel()->textColor(), gfx::Color::gray());
  EXPECT_EQ(cell.dateLabel()->textColor(), gfx::Color::gray());
  cell.recoverColor();
  EXPECT_EQ(cell.titleLabel()->textColor(), title);
  EXPECT_EQ(cell.contentLabel()->textColor(), summary);
  EXPECT_TRUE(cell.moreLabel()->isHidden());
  cell.showMoreLabel();
  EXPECT_FALSE(cell.moreLabel()->isHidden());
}

}  // namespace NewsReadingPages_test
}  // namespace yrk
