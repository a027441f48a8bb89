// The theme detail page against the loopback news server: the document read on appearance and on
// the refresh button, the header, stars, summary, topic line and stock rows laid out from it, a
// stock tap; an empty address and an address off the news server; malformed documents; and two
// loads that never write the document together.

#include "YRKYDZTDetailViewController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "JSONFormatFunc.h"
#include "YRKStockPageEntry.h"
#include "testing/NewsServerPageTest.h"

namespace yrk {
namespace YRKYDZTDetailViewController_test_detail {

const std::string kTheme = "/wap/data/ydzt/detail/88.json";

// The code keeps its market prefix, as in "SZ300750"; the tap test expects the stock page to
// receive it in this same form.
fnd::Value stock(const std::string& name, const std::string& code, const std::string& summary) {
  return fnd::Value::dictionary({{"sname", name}, {"scode", code}, {"summary", summary}});
}

// star is a fnd::Value and not an int, so that a test can pass a number (4), a number as text
// ("3") or a word ("many"). The 400 letters before the second stock's explanation force its row
// past kMinRowHeight, while the first stays short enough for the minimum.
fnd::Value themeDocument(const fnd::Value& star) {
  return fnd::Value::dictionary(
      {{"header", fnd::Value::dictionary({{"title", "固态电池"},
                                          {"Summary", "多家车企发布固态电池装车计划，产业链上游材料订单增长。"},
                                          {"star", star}})},
       {"data", fnd::Value::array({stock("宁德时代", "SZ300750", "动力电池龙头。"),
                                   stock("赣锋锂业", "SZ002460",
                                         std::string(400, 'x') + "锂资源与固态电池双线布局，样品已送车企测试。")})}});
}

class YDZTPageTest : public test::NewsServerPageTest {
 protected:
  void SetUp() override {
    // The base fixture goes first because shell, news and driver come from it. The plain page
    // shown next lies under the theme page, so a pop has something to return to.
    NewsServerPageTest::SetUp();
    showInNavigation(CMViewController::create<YRKStockBaseViewController>());
  }
  // Pushes without animation and drains the queue, but the answer from the server may still be on
  // its way on return; callers wait with settle before they look at the content.
  std::shared_ptr<YRKYDZTDetailViewController> open(const std::string& url) {
    auto page = CMViewController::create<YRKYDZTDetailViewController>(url, "相关主题：新能源车");
    shell->nav->pushViewController(page, false);
    driver.runUntilIdle();
    return page;
  }
};

TEST_F(YDZTPageTest, ShowsTheThemeAndOpensAStock) {
  // The document is wrapped in a list of one here and sent bare in the other tests; the page has
  // to take both shapes.
  news.setJson(kTheme, fnd::Value::array({themeDocument(4)}));
  auto page = open(news.urlFor(kTheme));
  EXPECT_EQ(page->customTitle(), "异动主题");
  ASSERT_TRUE(settle([&] { return page->stockRowButtons().size() == 2; }));
  EXPECT_EQ(news.requestCount(kTheme), 1u);
  EXPECT_EQ(page->titleLabel()->text(), "固态电池");
  EXPECT_EQ(page->starView()->rating(), 4);
  EXPECT_EQ(page->tf()->text(), "多家车企发布固态电池装车计划，产业链上游材料订单增长。");
  EXPECT_EQ(page->aboutZT()->text(), "相关主题：新能源车");
  // Topic under the summary (fitted to its text), the panel under the topic.
  EXPECT_LT(page->tf()->frame().height(), 200);
  EXPECT_EQ(page->aboutZT()->frame().y(), page->tf()->frame().maxY());
  EXPECT_EQ(page->panel()->frame().y(), page->aboutZT()->frame().maxY());

  // A short explanation gets 80 points; a long one grows its row; the panel holds both.
  const auto rows = page->panel()->subviews();
  // An assertion that ends the test, since rows[0] and rows[1] are read right after it.
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0]->frame().y(), 0);
  EXPECT_EQ(rows[0]->frame().height(), YRKYDZTDetailViewController::kMinRowHeight);
  EXPECT_EQ(rows[1]->frame().y(), rows[0]->frame().maxY());
  EXPECT_GT(rows[1]->frame().height(), YRKYDZTDetailViewController::kMinRowHeight);
  EXPECT_EQ(page->panel()->frame().height(), rows[1]->frame().maxY());
  // The scrollable height ends at the panel's lower edge, so a row that grew can still be scrolled
  // into view in full.
  EXPECT_EQ(page->bodyView()->contentSize().height, page->panel()->frame().maxY());

  // The second row is tapped, not the first, so that a page which opened its first stock whatever
  // the tap would fail.
  ASSERT_TRUE(driver.tap(*page->stockRowButtons()[1]));
  driver.advance(1);
  auto container = std::dynamic_pointer_cast<YRKTrendContainerViewControllerStandIn>(shell->nav->topViewController());
  ASSERT_TRUE(container);
  EXPECT_EQ(container->currentCode(), "SZ002460");
  // The stock page gets the tapped stock alone, although the theme shows two.
  ASSERT_EQ(container->stockList().size(), 1u);
  EXPECT_EQ(container->stockList()[0]->name(), "赣锋锂业");
  EXPECT_EQ(container->stockList()[0]->stockType(), 1);

  // Back on the page it reads the document again; so does the refresh button.
  shell->nav->popViewController(false);
  driver.runUntilIdle();
  // Both conditions are needed: the server counts the request before the page has read the answer,
  // and isLoading alone says nothing about whether a second read took place.
  ASSERT_TRUE(settle([&] { return news.requestCount(kTheme) == 2 && !page->isLoading(); }));
  page->handleRefreshBtnPressed(nullptr);
  ASSERT_TRUE(settle([&] { return news.requestCount(kTheme) == 3 && !page->isLoading(); }));
  // By now the document has been laid out three times; rows that were added and not rebuilt would
  // number 6.
  EXPECT_EQ(page->panel()->subviews().size(), 2u) << "rows are rebuilt, not added";
}

TEST_F(YDZTPageTest, FetchesOnlyFromTheNewsServer) {
  quillon::peers::JsonHttpServer other;
  ASSERT_TRUE(other.start(0));
  // The other server holds a valid theme, so a fetch that slipped through would fill item() as
  // well as show up in its request list.
  other.setJson(kTheme, themeDocument(3));
  // In turn: no address, another port, another scheme, a user name before the right host and port,
  // and a local file.
  const std::string outside[] = {"", other.urlFor(kTheme), "https://127.0.0.1" + kTheme,
                                 "http://evil@127.0.0.1:" + std::to_string(news.port()) + kTheme, "file:///etc/passwd"};
  for (const std::string& url : outside) {
    auto page = open(url);
    // open already covered the load on appearance; this covers the button, which has to apply the
    // same check.
    page->handleRefreshBtnPressed(nullptr);
    driver.advance(1);
    EXPECT_FALSE(page->isLoading()) << url;
    EXPECT_TRUE(page->item().isNil()) << url;
    shell->nav->popViewController(false);
    driver.runUntilIdle();
  }
  EXPECT_EQ(other.requests().size(), 0u);
  // The address with the user name points at the news server's own port, so that server must have
  // stayed silent too.
  EXPECT_TRUE(news.requests().empty());
  other.stop();
}

TEST_F(YDZTPageTest, MalformedDocuments) {
  // A rating as text, no "data": the header and an empty panel.
  fnd::Value noData = themeDocument("3");
  noData.remove("data");
  news.setJson(kTheme, noData);
  auto page = open(news.urlFor(kTheme));
  // item() is nil until a document has been read, so the second condition keeps the wait from
  // ending before the first answer.
  ASSERT_TRUE(settle([&] { return !page->isLoading() && page->item().isDictionary(); }));
  EXPECT_EQ(page->starView()->rating(), 3);
  EXPECT_EQ(page->titleLabel()->text(), "固态电池");
  EXPECT_TRUE(page->panel()->subviews().empty());

  // A failed download keeps what was read.
  news.setJson(kTheme, themeDocument(2));
  page->refreshData(fnd::Value());
  ASSERT_TRUE(settle([&] { return !page->isLoading(); }));
  ASSERT_EQ(page->stockRowButtons().size(), 2u);
  // Here no body arrives at all, which leaves title and rows alone. The HTML body further down
  // does arrive, and therefore replaces them with nothing.
  news.setDropConnection(kTheme);
  page->refreshData(fnd::Value());
  ASSERT_TRUE(settle([&] { return !page->isLoading(); }));
  EXPECT_EQ(page->stockRowButtons().size(), 2u);
  EXPECT_EQ(page->titleLabel()->text(), "固态电池");

  // Not JSON: the page empties.
  news.setBody(kTheme, "<html>502</html>");
  page->refreshData(fnd::Value());
  ASSERT_TRUE(settle([&] { return !page->isLoading(); }));
  // Header fields and rows are checked one by one, because a page that only dropped item() would
  // go on showing the previous theme.
  EXPECT_TRUE(page->item().isNil());
  EXPECT_EQ(page->titleLabel()->text(), "");
  EXPECT_EQ(page->tf()->text(), "");
  EXPECT_EQ(page->starView()->rating(), 0);
  EXPECT_TRUE(page->panel()->subviews().empty());

  // Stocks that are no objects are skipped; a rating that is no number is 0.
  fnd::Value odd = themeDocument("many");
  fnd::Value data = odd["data"];
  data.append(fnd::Value("not a stock"));
  news.setJson(kTheme, odd);
  page->refreshData(fnd::Value());
  ASSERT_TRUE(settle([&] { return !page->isLoading() && page->item().isDictionary(); }));
  EXPECT_EQ(page->stockRowButtons().size(), 2u);
  EXPECT_EQ(page->starView()->rating(), 0);
}

// At 375 points wide: the header block and the stock rows where the page puts them; the
// navigation bar's refresh button reads the document again and stops spinning once it is laid out.
TEST_F(YDZTPageTest, FramesAt375AndTheRefreshButton) {
  news.setJson(kTheme, themeDocument(4));
  auto page = open(news.urlFor(kTheme));
  ASSERT_TRUE(settle([&] { return page->stockRowButtons().size() == 2 && !page->isLoading(); }));
  const double w = 375;
  EXPECT_EQ(page->bodyView()->frame(), page->view()->bounds());
  EXPECT_EQ(page->bodyView()->bounds().width(), w);
  // The title takes 10 to 30, the stars 30 to 47, and the summary starts at 50. With 10 points on
  // both sides the width is 355.
  EXPECT_EQ(page->titleLabel()->frame(), (gfx::Rect{{10, 10}, {w - 20, 20}}));
  EXPECT_EQ(page->starView()->frame(), (gfx::Rect{{10, 30}, {w - 20, 17}}));
  // Only origin and width are fixed; the height is fitted to the summary's text.
  EXPECT_EQ(page->tf()->frame().origin, (gfx::Point{10, 50}));
  EXPECT_EQ(page->tf()->frame().width(), w - 20);
  EXPECT_EQ(page->aboutZT()->frame().x(), 10);
  EXPECT_EQ(page->panel()->frame().x(), 0);
  EXPECT_EQ(page->panel()->frame().width(), w);
  for (const auto& row : page->panel()->subviews()) {
    EXPECT_EQ(row->frame().x(), 0);
    EXPECT_EQ(row->frame().width(), w);
    const auto parts = row->subviews();
    // The indexes below rely on this order of subviews: name, code, explanation, button.
    ASSERT_EQ(parts.size(), 4u);
    EXPECT_EQ(parts[0]->frame().origin, (gfx::Point{20, 20})) << "name";
    EXPECT_EQ(parts[1]->frame().origin, (gfx::Point{20, 40})) << "code";
    EXPECT_EQ(parts[2]->frame().x(), 100) << "explanation";
    // The explanation runs from 100 to 365 (265 wide), which leaves 10 points at the right edge.
    EXPECT_EQ(parts[2]->frame().width(), w - 110);
    EXPECT_EQ(parts[2]->frame().height(), row->frame().height());
    EXPECT_EQ(parts[3]->frame(), row->bounds()) << "the button covers the row";
  }

  auto refresh = page->refreshBtn();
  ASSERT_TRUE(refresh);
  // A real tap on the bar's button, where the first test calls the handler directly; this also
  // proves that the two are connected.
  ASSERT_TRUE(driver.tap(*refresh));
  ASSERT_TRUE(settle([&] { return news.requestCount(kTheme) == 2 && !page->isLoading(); }));
  driver.advance(1);
  EXPECT_TRUE(refresh->isEnabled()) << "the spinning stops when the page is laid out";
  EXPECT_EQ(page->panel()->subviews().size(), 2u);
}

// Keeps the callbacks of its fetches, so that a test can answer them by index and in an order of
// its choosing, with no network.
class HeldThemePage : public YRKYDZTDetailViewController {
 public:
  using YRKYDZTDetailViewController::YRKYDZTDetailViewController;
  // Not owned, and used without a null check: it must be set before the page is pushed, since
  // appearing already fetches.
  test::HeldFetches* held = nullptr;
  void fetchDocument(const std::string& url, std::function<void(YRKNewsDocument::Result)> done) override {
    held->add(url, std::move(done));
  }
};

TEST_F(YDZTPageTest, TwoLoadsNeverWriteTheDocumentTogether) {
  test::HeldFetches held;
  auto page = CMViewController::create<HeldThemePage>("http://127.0.0.1:1" + kTheme, "相关主题：x");
  page->held = &held;
  // Must match the host and port of the page's address, or the load would be refused before it
  // reached fetchDocument.
  page->setNewsServer("http://127.0.0.1:1");
  shell->nav->pushViewController(page, false);
  driver.runUntilIdle();
  ASSERT_EQ(held.fetches.size(), 1u) << "read on appearance";
  page->handleRefreshBtnPressed(nullptr);
  ASSERT_EQ(held.fetches.size(), 2u);
  fnd::Value newer = themeDocument(5);
  // The second load is answered first, with 5 stars and two stocks. The first then brings 1 star
  // and no "data", so applying it would change both the rating and the row count.
  held.answer(1, *JSONFormatFunc::stringFromjsonObject(newer));
  fnd::Value older = themeDocument(1);
  older.remove("data");
  held.answer(0, *JSONFormatFunc::stringFromjsonObject(older));
  EXPECT_EQ(page->starView()->rating(), 5) << "the earlier load's late answer is dropped";
  EXPECT_EQ(page->stockRowButtons().size(), 2u);
  EXPECT_FALSE(page->isLoading());
}

}  // namespace YRKYDZTDetailViewController_test_detail
}  // namespace yrk
