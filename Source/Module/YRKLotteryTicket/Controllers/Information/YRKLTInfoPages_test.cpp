// The lottery information pages on the fake lottery server: news by category (seven tabs, pages
// of 20, three list views recycled among the categories), the article page and its source line,
// a refused article, and the article's advertisement strip (its rotation, its links and its
// close button).
#include "YRKLTInfoPages.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>

#include "AdDataItem.h"
#include "CommonFileFunc.h"
#include "DLTestSupport.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/FileSystem.h"
#include "Foundation/Sandbox.h"
#include "Foundation/Uuid.h"
#include "LotteryServer.h"
#include "LotteryWebSite.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UIViewController+HUD.h"
#include "YRKAdvertiseItem.h"
#include "YRKLTBrowserViewController.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTSharedState.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKSubInterTestSupport.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTInfoPages_test {

using quillon::peers::LotteryServer;
using quillon::peers::SubInterfacePeerJson;

class InfoPagesTest : public test::LotteryPeerTest {
 protected:
  // A fixed server clock, so the articles' times (and the goldens) stay the same.
  InfoPagesTest() : LotteryPeerTest(LotteryServer::Options{[] { return int64_t{1798459200}; }}) {}
  void SetUp() override {
    test::LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    nav = std::make_shared<ui::NavigationController>(CMViewController::create<CMViewController>());
    ui::setRootViewController(*window, nav);
  }
  void TearDown() override {
    ui::setRootViewController(*window, nullptr);
    ui::WindowRegistry::shared().reset();
    test::LotteryPeerTest::TearDown();
  }
  // Lets the replies come (real time, bounded) and the page's timers and animations run (the
  // virtual clock) until `condition` holds.
  bool wait(const std::function<bool()>& condition) {
    for (int i = 0; i < 400; ++i) {
      if (condition()) return true;
      test::waitUntil(condition, 0.05);
      driver.advance(0.05);
    }
    return condition();
  }
  // The 209 list requests sent so far: their types and pages.
  std::vector<std::string> listRequests() {
    std::vector<std::string> out;
    for (const auto& item : json.requestItems(3004)) {
      const int64_t type = item["data"]["type"].intValue();
      if (type % 1000 == 130) out.push_back(std::to_string(type) + "/" + item["data"]["pageNumber"].stringValue());
    }
    return out;
  }
  static size_t rows(const std::shared_ptr<YRKLTLotteryInfoListView>& list) {
    return list && list->listData() && list->listData()->dataList ? list->listData()->dataList->size() : 0;
  }
  std::shared_ptr<YRKLTInfoListViewController> openList() {
    auto page = CMViewController::create<YRKLTInfoListViewController>();
    nav->pushViewController(page, false);
    EXPECT_TRUE(wait([&] { return rows(page->listViewForCategory(101)) == 20; }));
    driver.advance(1);
    return page;
  }
  void tapTab(YRKLTInfoListViewController& page, size_t index) {
    page.headerScrollView()->btnAction(*page.headerScrollView()->buttons()[index]);
  }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::NavigationController> nav;
  ui::test::Driver driver;
};

TEST_F(InfoPagesTest, NewsByCategoryPagesAndRecycledListViews) {
  auto page = openList();
  ASSERT_EQ(page->headerScrollView()->buttons().size(), 7u);
  EXPECT_EQ(page->headerScrollView()->dataArray()[0], "足彩");
  EXPECT_EQ(page->headerScrollView()->frame(), (gfx::Rect{0, 0, 375, 32.5}));
  EXPECT_EQ(page->headerScrollView()->backgroundColor(), gfx::Color::purple());
  // The lines between the articles run the table's whole width.
  for (const auto& list : page->listViewQueue()) EXPECT_EQ(list->tableView()->separatorInset(), (gfx::EdgeInsets{0, 0, 0, 0}));
  EXPECT_EQ(page->listScrollView()->contentSize().width, 7 * page->listScrollView()->bounds().width());

  // Pulling up adds the next pages until the category's 45 articles are shown; then nothing.
  auto list = page->listViewForCategory(101);
  page->refreshDataViewLoadTypeIndexPath(*list->tableView(), true, {});
  ASSERT_TRUE(wait([&] { return rows(list) == 40; }));
  page->refreshDataViewLoadTypeIndexPath(*list->tableView(), true, {});
  ASSERT_TRUE(wait([&] { return rows(list) == 45; }));
  EXPECT_EQ(list->listData()->dataList->front()->newsId, "101001");
  EXPECT_EQ(list->listData()->dataList->back()->newsId, "101045");
  page->refreshDataViewLoadTypeIndexPath(*list->tableView(), true, {});
  driver.runUntilIdle();
  EXPECT_EQ(listRequests(), (std::vector<std::string>{"101130/1", "101130/2", "101130/3"}));

  // Three more categories: the fourth takes the view 101 had (least recently assigned).
  for (size_t tab : {1, 2, 3}) {
    tapTab(*page, tab);
    ASSERT_TRUE(wait([&] { return rows(page->listViewForCategory(page->curBsType())) == 20; }));
  }
  EXPECT_EQ(page->listViewForCategory(101), nullptr);
  EXPECT_EQ(page->listViewForCategory(2)->frame().x(), 3 * page->listScrollView()->bounds().width());
  // Back to a category that kept its view: no request, its page number restored.
  const size_t sent = listRequests().size();
  tapTab(*page, 2);
  driver.runUntilIdle();
  EXPECT_EQ(listRequests().size(), sent);
  EXPECT_EQ(page->curBsType(), 111);
  // Back to 101: asked again from page 1.
  tapTab(*page, 0);
  ASSERT_TRUE(wait([&] { return rows(page->listViewForCategory(101)) == 20; }));
  EXPECT_EQ(listRequests().back(), "101130/1");
}

// A page that comes after the person moved to another tab goes to the list of its own category:
// the list shown keeps its articles and its place, and the other list gets its page.
TEST_F(InfoPagesTest, ALatePageGoesToItsOwnCategory) {
  auto page = openList();
  tapTab(*page, 1);
  ASSERT_TRUE(wait([&] { return page->curBsType() != 101 && rows(page->listViewForCategory(page->curBsType())) == 20; }));
  const int64_t other = page->curBsType();
  tapTab(*page, 0);
  driver.runUntilIdle();
  ASSERT_EQ(page->curBsType(), 101);

  // The server holds its answer to page 2 of 101 until the person is on the other tab.
  std::promise<void> release;
  std::shared_future<void> released = release.get_future().share();
  struct Release {
    std::promise<void>& promise;
    bool done = false;
    void operator()() {
      if (!done) promise.set_value();
      done = true;
    }
    ~Release() { (*this)(); }
  } letGo{release};
  auto before = json.connectionItemHandler(3004, 209, 0);
  json.setConnectionItemHandler(3004, 209, 0, [before, released](const fnd::Value& header, const fnd::Value& data, uint64_t connection) {
    if (data["type"].intValue() == 101130 && data["pageNumber"].stringValue() == "2") released.wait();
    return before(header, data, connection);
  });
  auto news = page->listViewForCategory(101);
  page->refreshDataViewLoadTypeIndexPath(*news->tableView(), true, {});
  ASSERT_TRUE(test::waitUntil([&] { return listRequests().back() == "101130/2"; }, 10));
  tapTab(*page, 1);
  driver.runUntilIdle();
  ASSERT_EQ(page->curBsType(), other);
  const size_t sent = listRequests().size();
  letGo();

  ASSERT_TRUE(wait([&] { return rows(news) == 40; }));
  driver.advance(1);
  EXPECT_EQ(news->listData()->dataList->back()->newsId, "101040");
  EXPECT_EQ(news->frame().x(), 0);
  auto shown = page->listViewForCategory(other);
  ASSERT_EQ(rows(shown), 20u);
  EXPECT_EQ(shown->listData()->dataList->front()->newsId, std::to_string(other * 1000 + 1));
  EXPECT_EQ(shown->frame().x(), page->listScrollView()->bounds().width());
  EXPECT_EQ(page->curBsType(), other);
  // Back on 101, its two pages are there and the next pull asks for page 3.
  tapTab(*page, 0);
  driver.runUntilIdle();
  EXPECT_EQ(listRequests().size(), sent);
  EXPECT_EQ(page->pageNumber(), 2);
  page->refreshDataViewLoadTypeIndexPath(*news->tableView(), true, {});
  ASSERT_TRUE(wait([&] { return rows(news) == 45; }));
  EXPECT_EQ(listRequests().back(), "101130/3");
}

// A list the server refuses (its "error" not "0") leaves the articles shown; on an empty list it
// shows the tip, whose tap asks again.
TEST_F(InfoPagesTest, ARefusedListKeepsTheArticles) {
  auto page = openList();
  auto news = page->listViewForCategory(101);
  auto before = json.connectionItemHandler(3004, 209, 0);
  auto refuse = std::make_shared<std::atomic<int>>(1);
  auto answered = std::make_shared<std::atomic<int>>(0);
  json.setConnectionItemHandler(3004, 209, 0, [before, refuse, answered](const fnd::Value& header, const fnd::Value& data,
                                                                         uint64_t connection) {
    ++*answered;
    if (refuse->load() == 0) return before(header, data, connection);
    return SubInterfacePeerJson::plainItem(
        SubInterfacePeerJson::header(209, static_cast<uint32_t>(data["type"].intValue()),
                                     fnd::Value::dictionary({{"error", "500"}, {"msg", "系统繁忙"}})),
        fnd::Value::dictionary());
  });
  page->refreshDataViewLoadTypeIndexPath(*news->tableView(), false, {});
  ASSERT_TRUE(wait([&] { return answered->load() == 1 && !UIViewController_HUD::showing(*page); }));
  driver.runUntilIdle();
  EXPECT_EQ(rows(news), 20u);
  EXPECT_FALSE(page->isErrorTipShown());

  // A category without articles yet: the tip, and its tap asks again.
  tapTab(*page, 1);
  ASSERT_TRUE(wait([&] { return answered->load() == 2 && page->isErrorTipShown(); }));
  const int64_t other = page->curBsType();
  refuse->store(0);
  const size_t sent = listRequests().size();
  ASSERT_TRUE(driver.tapText(YRKLTInfoListViewController::kErrorText));
  ASSERT_TRUE(wait([&] { return rows(page->listViewForCategory(other)) == 20; }));
  EXPECT_EQ(listRequests().size(), sent + 1);
  EXPECT_FALSE(page->isErrorTipShown());
}

// A memory warning while an article is shown drops the list's views; back on the list they are
// built again and filled: three list views in the new list area, the tabs again, the rows shown.
TEST_F(InfoPagesTest, TheListIsBuiltAgainAfterAMemoryWarning) {
  auto page = openList();
  page->listViewForCategory(101)->tableView()->tapRowAtIndexPath({0, 0});
  driver.advance(1);
  ASSERT_TRUE(std::dynamic_pointer_cast<YRKLTInfoDetailViewController>(nav->topViewController()));
  page->didReceiveMemoryWarning();
  EXPECT_FALSE(page->isViewLoaded());
  EXPECT_TRUE(page->listViewQueue().empty());

  nav->popViewController(false);
  ASSERT_TRUE(wait([&] { return rows(page->listViewForCategory(101)) == 20; }));
  driver.advance(1);
  EXPECT_EQ(page->listViewQueue().size(), 3u);
  for (const auto& list : page->listViewQueue()) EXPECT_EQ(list->superview().get(), page->listScrollView().get());
  ASSERT_EQ(page->headerScrollView()->buttons().size(), 7u);
  EXPECT_EQ(page->listScrollView()->contentSize().width, 7 * page->listScrollView()->bounds().width());
  // The other tabs still change the list.
  tapTab(*page, 1);
  ASSERT_TRUE(wait([&] { return rows(page->listViewForCategory(page->curBsType())) == 20; }));
  EXPECT_NE(page->curBsType(), 101);
}

TEST_F(InfoPagesTest, ListAndArticleInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(name);
    themes.changeThemeWithIndex(theme);
    nav->popToRootViewController(false);
    driver.runUntilIdle();
    auto page = openList();
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryInfo", std::string("InfoList_") + name);
    // The second article (an even id) has a source.
    auto table = page->listViewForCategory(101)->tableView();
    table->tapRowAtIndexPath({0, 1});
    driver.runUntilIdle();
    auto detail = std::dynamic_pointer_cast<YRKLTInfoDetailViewController>(nav->topViewController());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->newsId(), "101002");
    ASSERT_TRUE(wait([&] { return detail->shownDetail() != nullptr; }));
    EXPECT_EQ(detail->shownDetail()->source, "澄彩网");
    driver.advance(1);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryInfo", std::string("InfoArticle_") + name);
    // A right swipe on the article goes back to the list.
    ASSERT_TRUE(driver.swipe(*detail->msubWebView(), ui::test::Driver::Direction::Right));
    driver.advance(1);
    EXPECT_EQ(nav->topViewController(), page);
  }
  themes.changeThemeWithIndex(start);
}

TEST_F(InfoPagesTest, TheStockButtonOpensTheStockPageAndItsBackButtonReturns) {
  auto page = openList();
  ASSERT_TRUE(driver.tapText("股票"));
  driver.advance(1);
  auto stock = std::dynamic_pointer_cast<YRKLTYRKStockViewController>(nav->topViewController());
  ASSERT_TRUE(stock);
  EXPECT_EQ(stock->title(), "股票");
  EXPECT_FALSE(nav->isNavigationBarHidden());
  quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryInfo", "StockPage");
  auto back = stock->navigationItem().leftBarButtonItem();
  ASSERT_TRUE(back && back->customView());
  ASSERT_TRUE(driver.tap(*back->customView()));
  driver.advance(1);
  EXPECT_EQ(nav->topViewController(), page);
}

TEST_F(InfoPagesTest, ArticleSourceLineAndRefusedArticle) {
  YRKLTInformationDetail detail;
  detail.title = "标题<b>";
  detail.time = "2026-12-28 10:00";
  detail.content = "<p>正文</p>";
  std::string html = YRKLTInfoDetailViewController::articleHtml(detail, 16);
  EXPECT_NE(html.find("<h1>标题&lt;b&gt;<h2>2026-12-28 10:00</h2></h1><p>正文</p>"), std::string::npos);
  EXPECT_NE(html.find("h1 {font-size:17.000000px"), std::string::npos);
  EXPECT_NE(html.find("h2 {font-size:14.000000px"), std::string::npos);
  detail.source = "澄彩网";
  html = YRKLTInfoDetailViewController::articleHtml(detail, 16);
  EXPECT_NE(html.find("<h2>［澄彩网］ 2026-12-28 10:00</h2>"), std::string::npos);

  auto page = CMViewController::create<YRKLTInfoDetailViewController>();
  page->setNewsId("999999");
  nav->pushViewController(page, false);
  ASSERT_TRUE(wait([&] { return page->isErrorTipShown(); }));
}

// The strip's world: a lottery context of its own (in the test's folder) holding a buy-hall
// record, the lottery web site for the pictures and pages, and page-jump services that record
// confirmations (and decline them).
class ArticleAdStrip : public InfoPagesTest {
 protected:
  class Confirmations : public YRKPageJumpServices {
   public:
    std::vector<std::string> asked;
    void confirm(const std::string&, const std::string& message, Action) override { asked.push_back(message); }
  };
  void SetUp() override {
    InfoPagesTest::SetUp();
    ASSERT_TRUE(site.start());
    YRKPageJumpServices::setShared(services);
  }
  void TearDown() override {
    YRKPageJumpServices::setShared(nullptr);
    fnd::fs::remove(caches);
    InfoPagesTest::TearDown();
  }
  static fnd::Value ad(const std::string& picture, const std::string& link) {
    auto item = std::make_shared<AdDataItem>();
    if (!picture.empty()) item->setAdinfo(picture);
    item->setAdlink(link);
    return fnd::Value(std::static_pointer_cast<fnd::Object>(item));
  }
  static fnd::Value slot(int64_t id, fnd::Value ads) {
    auto item = std::make_shared<YRKAdvertiseItem>();
    item->setItemId(id);
    item->setImagesArray(std::move(ads));
    return fnd::Value(std::static_pointer_cast<fnd::Object>(item));
  }
  // Keeps a buy-hall record of these slots (none: no record) and opens an article.
  std::shared_ptr<YRKLTInfoDetailViewController> openArticle(const std::optional<fnd::Value>& slots) {
    if (slots) {
      auto record = std::make_shared<YRKAdvertiseItem>();
      record->setImagesArray(*slots);
      context.setBuyHallAdsImageData(record);
    }
    auto page = CMViewController::create<YRKLTInfoDetailViewController>();
    page->setLotteryContext(&context);
    page->setNewsId("101002");
    nav->pushViewController(page, false);
    // Real time only: the rotation's clock starts at the appearance.
    EXPECT_TRUE(test::waitUntil([&] { return page->shownDetail() != nullptr; }, 10));
    return page;
  }
  std::string picture() const { return site.baseUrl() + "/share/code.png"; }
  std::string hall() const { return site.baseUrl() + "/hall/index.html"; }
  // The application frame's height: the screen less the status bar.
  static double appHeight() { return ui::Screen::main().bounds().height() - 20; }

  const std::string caches = fnd::fs::joinPath(fnd::Sandbox::tmp(), "article-ads-" + fnd::uuidString());
  YRKLotteryContext context{caches};
  quillon::peers::LotteryWebSite site;
  std::shared_ptr<Confirmations> services = std::make_shared<Confirmations>();
};

TEST_F(ArticleAdStrip, NoStripWithoutAPictureOfSlot13) {
  struct Case {
    const char* name;
    std::optional<fnd::Value> slots;
  };
  const Case cases[] = {
      {"no record", std::nullopt},
      {"another slot only", fnd::Value::array({slot(7, fnd::Value::array({ad(picture(), hall())}))})},
      {"slot 13 without advertisements", fnd::Value::array({slot(13, fnd::Value::array())})},
      {"the first advertisement without a picture",
       fnd::Value::array({slot(13, fnd::Value::array({ad("", hall()), ad(picture(), hall())}))})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nav->popToRootViewController(false);
    driver.runUntilIdle();
    auto page = openArticle(c.slots);
    EXPECT_FALSE(page->adImageView());
    driver.advance(YRKLTInfoDetailViewController::kAdRotation * 2 + 1);
    EXPECT_FALSE(page->isAdShown());
    EXPECT_EQ(page->msubWebView()->frame().height(), appHeight() - 44) << "the article keeps the full height";
  }
}

TEST_F(ArticleAdStrip, SlidesInAtTheFirstTickAndRotates) {
  // The first slot 13 with advertisements counts, not an empty one before it.
  auto page = openArticle(fnd::Value::array(
      {slot(13, fnd::Value::array()), slot(7, fnd::Value::array({ad(picture(), "33?" + hall())})),
       slot(13, fnd::Value::array({ad(picture(), hall()), ad(picture() + "?2", "33?" + site.baseUrl() + "/promo"),
                                   ad("", hall())}))}));
  ASSERT_TRUE(page->adImageView());
  EXPECT_EQ(page->advImageArray().count(), 3u);
  EXPECT_EQ(page->adImageView()->frame(), (gfx::Rect{0, appHeight(), page->view()->bounds().width(), 52}))
      << "built out of sight";
  EXPECT_FALSE(page->isAdShown());
  EXPECT_TRUE(page->isAdTimerRunning());

  driver.advance(YRKLTInfoDetailViewController::kAdRotation - 1);
  EXPECT_FALSE(page->isAdShown()) << "not before the first tick";
  driver.advance(2);
  EXPECT_EQ(page->advIndex(), 1) << "the first tick shows the second advertisement";
  EXPECT_TRUE(page->isAdShown());
  EXPECT_EQ(page->adImageView()->frame().y(), appHeight() - 52 - 44);
  EXPECT_EQ(page->msubWebView()->frame().height(), appHeight() - 52 - 44);
  EXPECT_TRUE(test::waitUntil([&] { return !page->adImageView()->image().isNull(); }, 10)) << "its picture";

  // A "33?" link asks before leaving the application, and opens no page.
  page->jumpToAdvisment();
  driver.runUntilIdle();
  EXPECT_EQ(services->asked.size(), 1u);
  EXPECT_EQ(nav->topViewController(), page);

  // The third has no picture: its tick changes nothing on screen; then back to the first.
  driver.advance(YRKLTInfoDetailViewController::kAdRotation);
  EXPECT_EQ(page->advIndex(), 2);
  driver.advance(YRKLTInfoDetailViewController::kAdRotation);
  EXPECT_EQ(page->advIndex(), 0);
  EXPECT_TRUE(page->isAdShown());

  // Any other link opens in a new lottery browser; the rotation stops while the page is away and
  // starts again when it is back.
  ASSERT_TRUE(driver.tap(*page->adImageView()->subviews().front()));
  driver.runUntilIdle();
  auto browser = std::dynamic_pointer_cast<YRKLTBrowserViewController>(nav->topViewController());
  ASSERT_TRUE(browser);
  EXPECT_EQ(browser->urlString(), hall());
  EXPECT_FALSE(page->isAdTimerRunning());
  driver.advance(YRKLTInfoDetailViewController::kAdRotation * 2);
  EXPECT_EQ(page->advIndex(), 0);
  nav->popViewController(false);
  driver.runUntilIdle();
  EXPECT_TRUE(page->isAdTimerRunning());
  EXPECT_EQ(services->asked.size(), 1u);

  // Closing hides it for good: the strip goes, the timer stops, the article takes the height.
  page->closeAdAction();
  driver.advance(1);
  EXPECT_FALSE(page->adImageView());
  EXPECT_FALSE(page->isAdTimerRunning());
  EXPECT_EQ(page->msubWebView()->frame().height(), appHeight() - 44);
  driver.advance(YRKLTInfoDetailViewController::kAdRotation * 2);
  EXPECT_EQ(page->advIndex(), 0);
}

}  // namespace YRKLTInfoPages_test
}  // namespace yrk
