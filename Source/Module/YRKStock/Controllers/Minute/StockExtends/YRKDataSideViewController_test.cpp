// The data side: key times and list addresses (a table), the list from the loopback news server
// with its filler and no-data rows, the block's states, the page's reload button, and the detail
// grids of trading seats and of figures.

#include "YRKDataSideViewController.h"

#include <gtest/gtest.h>

#include <optional>

#include "CMLoadingStatusViews.h"
#include "StockExtendTestSupport.h"
#include "CMMatrixCellView.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace YRKDataSideViewController_test {

TEST(DataSideKeys, KeyTimesAndAddresses) {
  struct Case {
    int y, mo, d, h, mi;
    const char* key;
  };
  const Case cases[] = {{2016, 6, 25, 9, 37, "2016625935"}, {2016, 6, 25, 9, 35, "2016625935"},
                        {2016, 6, 25, 9, 39, "2016625935"}, {2016, 6, 25, 9, 4, "201662590"},
                        {2016, 6, 25, 9, 5, "201662595"},   {2016, 12, 1, 15, 0, "2016121150"}};
  for (const Case& c : cases) {
    std::tm t{};
    t.tm_year = c.y - 1900;
    t.tm_mon = c.mo - 1;
    t.tm_mday = c.d;
    t.tm_hour = c.h;
    t.tm_min = c.mi;
    EXPECT_EQ(DataSideList::keyTime(t), c.key) << c.h << ":" << c.mi;
  }
  EXPECT_EQ(DataSideList::listUrl("http://d.test/", "SH600000", "1"),
            "http://d.test/wap/data/ipad/stock/SH/00/600000/f10/F10_Sjm.json?keytime=1");
  EXPECT_EQ(DataSideList::listUrl("http://d.test", "SH", "1"), "");
  EXPECT_EQ(YRKDataSideDetailViewController::labelFor(4, "gdmc"), "股东名称");
  EXPECT_EQ(YRKDataSideDetailViewController::labelFor(4, "mrf"), "mrf");  // type 4 has no label for it
  EXPECT_EQ(YRKDataSideDetailViewController::labelFor(3, "mrf"), "买方");
  EXPECT_EQ(YRKDataSideDetailViewController::labelFor(2, "rzye"), "融资余额");
}

class DataSideTest : public test::StockExtendTest {
 protected:
  void SetUp() override {
    StockExtendTest::SetUp();
    pageHost->setChartRowHeight(0);
    pageHost->setBlockSection(2);
  }
  // The data-side page of 江岳银行 pushed, on the test's news server, once its rows came.
  std::shared_ptr<YRKDataBasicViewController> openPageWithItsRows() {
    server.emplace("NewsWebServer", fnd::Value(content->base()));
    auto page = CMViewController::create<YRKDataBasicViewController>();
    page->setCode("SH600100");
    page->setCodeName("江岳银行");
    shell->nav->pushViewController(page, false);
    return waitFor([&] { return !page->rows().dataArray.empty(); }) ? page : nullptr;
  }
  std::optional<test::ScopedSetting> server;
};

TEST_F(DataSideTest, TheListWithItsFillerAndNoDataRows) {
  auto block = CMDataSideExtendObject::initWithCode("SH600100");
  block->setNewsServer(content->base());
  pageHost->setExtendObject(block);
  EXPECT_EQ(block->numberOfRows(2), 1);  // nothing asked yet
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return !block->rows().dataArray.empty(); }));
  EXPECT_EQ(block->rows().responseType, 0);
  EXPECT_EQ(block->numberOfRows(2), 9);
  auto& table = *pageHost->marketTableView();
  auto cell = std::dynamic_pointer_cast<KLineDataSideTableCell>(block->tableViewCellForRowAtIndex(table, {2, 0}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->keyNameLabel()->attributedText().string().rfind("龙虎榜 ", 0), 0u);
  EXPECT_EQ(cell->dateLabel()->text().size(), 10u);  // the date part only
  // The filler row shrinks to 0 as the measured rows fill the free height.
  for (int round = 0; round < 4; ++round)
    for (int64_t r = 0; r < 8; ++r) block->heightForRowAtIndex({2, r});
  EXPECT_EQ(block->heightForRowAtIndex({2, 8}), 0);

  // An unknown code: no items, the failure tip.
  auto none = CMDataSideExtendObject::initWithCode("SH999999");
  none->setNewsServer(content->base());
  pageHost->setExtendObject(none);
  none->loadData();
  ASSERT_TRUE(waitFor([&] { return none->rows().responseType == 1; }));
  auto error = none->tableViewCellForRowAtIndex(table, {2, 0})->contentView()->viewWithTag(DataSideRows::kErrorViewTag);
  ASSERT_TRUE(error);
  EXPECT_EQ(std::static_pointer_cast<ErrorView>(error)->errorTextTip()->text(), "数据请求失败!请刷新");
  none->resetExtendContentWithCode("");
  EXPECT_EQ(none->numberOfRows(2), 1);
}

TEST_F(DataSideTest, ThePageAndTheDetailGrids) {
  auto page = openPageWithItsRows();
  ASSERT_TRUE(page);
  EXPECT_EQ(page->title(), "数据面");
  EXPECT_FALSE(page->tableView()->isHidden());
  EXPECT_TRUE(page->refreshBtn()->isHidden());

  // Trading seats: the header row and one row per seat.
  page->didSelectRowAtIndexPath(*page->tableView(), {0, 0});
  driver.advance(1);
  auto seats = std::dynamic_pointer_cast<YRKDataSideDetailViewController>(shell->nav->topViewController());
  ASSERT_TRUE(seats);
  ASSERT_TRUE(waitFor([&] { return !seats->dataColumnsArray().empty(); }));
  EXPECT_EQ(seats->viewType(), 1);
  ASSERT_EQ(seats->dataColumnsArray().size(), 5u);
  EXPECT_EQ(seats->dataColumnsArray()[0], (std::vector<std::string>{"营业部名称", "买入金额(万元)", "卖出金额(万元)"}));
  EXPECT_TRUE(seats->latticeView());

  // Block trades: labelled figures.
  shell->nav->popViewController(false);
  page->didSelectRowAtIndexPath(*page->tableView(), {0, 2});
  driver.advance(1);
  auto figures = std::dynamic_pointer_cast<YRKDataSideDetailViewController>(shell->nav->topViewController());
  ASSERT_TRUE(figures && figures != seats);
  ASSERT_TRUE(waitFor([&] { return !figures->dataColumnsArray().empty(); }));
  EXPECT_EQ(figures->viewType(), 3);
  bool buyer = false;
  for (const auto& row : figures->dataColumnsArray()) buyer |= row[0] == "买方" && row[1] == "机构专用";
  EXPECT_TRUE(buyer);

  // Seat entries that are no objects are left out.
  const fnd::Value labels = fnd::Value::dictionary(
      {{fnd::Value("yybmc"), fnd::Value("营业部名称")}, {fnd::Value("mrje"), fnd::Value("买入金额")},
       {fnd::Value("mcje"), fnd::Value("卖出金额")}, {fnd::Value("dw"), fnd::Value("万元")}});
  auto seat = [](const char* name) {
    return fnd::Value::dictionary({{fnd::Value("yybmc"), fnd::Value(name)}, {fnd::Value("mrje"), fnd::Value(int64_t(10))},
                                   {fnd::Value("mcje"), fnd::Value(int64_t(2))}});
  };
  const fnd::Value newsID = page->rows().dataArray[0]->newsID();
  seats->buildGrid(fnd::Value::array(
      {labels, fnd::Value::array({fnd::Value::dictionary(
                   {{fnd::Value("newsid"), newsID},
                    {fnd::Value("mindata"), fnd::Value::array({seat("甲营业部"), fnd::Value("x"), seat("乙营业部")})}})})}));
  ASSERT_EQ(seats->dataColumnsArray().size(), 3u);
  EXPECT_EQ(seats->dataColumnsArray()[1], (std::vector<std::string>{"甲营业部", "10", "2"}));
  EXPECT_EQ(seats->dataColumnsArray()[2][0], "乙营业部");

  // A type-1 answer of a single element shows no grid.
  seats->buildGrid(fnd::Value::array({fnd::Value::dictionary()}));
  EXPECT_TRUE(seats->dataColumnsArray().empty());
}

// An item row at 375 points: the key name is the label's keyword in colour 304, the text is
// STHeitiSC-Light 15 wrapping by characters, the date sits under the text, and the row is as high
// as the text at the screen's width less 20, plus 32.
TEST_F(DataSideTest, AnItemRowAtThreeSeventyFive) {
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  auto block = CMDataSideExtendObject::initWithCode("SH600100");
  block->setNewsServer(content->base());
  pageHost->setExtendObject(block);
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return !block->rows().dataArray.empty(); }));
  auto& table = *pageHost->marketTableView();
  ASSERT_EQ(table.bounds().width(), 375);
  auto cell = std::dynamic_pointer_cast<KLineDataSideTableCell>(block->tableViewCellForRowAtIndex(table, {2, 0}));
  ASSERT_TRUE(cell);
  auto& label = *cell->keyNameLabel();
  ASSERT_EQ(label.keywordsData().size(), 1u);
  const AttributedLabelExRecord& key = label.keywordsData()[0];
  EXPECT_EQ(key.dspContent, "龙虎榜");
  EXPECT_EQ(key.refContent, "龙虎榜");
  EXPECT_EQ(key.type, AttributedLabelExRecord::kTypeKeyword);
  EXPECT_EQ(key.location, 0u);
  EXPECT_EQ(key.clr, matrixThemeColor(304));
  const gfx::AttributedString text = label.attributedText();
  const gfx::TextAttributes head = text.attributesAt(0), tail = text.attributesAt(text.utf16().size() - 1);
  EXPECT_EQ(head.foregroundColor, matrixThemeColor(304));
  EXPECT_EQ(tail.foregroundColor, gfx::Color::fromRGB(230, 230, 230));
  ASSERT_TRUE(tail.font && tail.paragraphStyle);
  EXPECT_EQ(*tail.font, gfx::Font::font("STHeitiSC-Light", 15));
  EXPECT_EQ(tail.paragraphStyle->lineBreakMode, gfx::LineBreakMode::CharWrap);
  EXPECT_EQ(tail.paragraphStyle->alignment, gfx::TextAlignment::Left);
  EXPECT_EQ(label.lineBreakMode(), gfx::LineBreakMode::CharWrap);
  ASSERT_TRUE(cell->selectedBackgroundView());
  EXPECT_EQ(cell->selectedBackgroundView()->backgroundColor(), gfx::Color::fromRGB(54, 54, 54));

  const double b = label.sizeThatFits({355, 0}).height;
  EXPECT_GT(b, 0);
  EXPECT_EQ(label.frame(), (gfx::Rect{10, 8, 355, b + 8}));
  EXPECT_EQ(cell->dateLabel()->frame(), (gfx::Rect{10, b + 12, 355, 20}));
  const double h = gfx::measureText(text, {355, 0}).height;
  EXPECT_EQ(block->heightForRowAtIndex({2, 0}), h + 32);
}

// A finger on a row's leading type name (the label's keyword) opens the item as a tap anywhere
// else on the row does.
TEST_F(DataSideTest, ATapOnTheTypeNameOpensTheItem) {
  auto page = openPageWithItsRows();
  ASSERT_TRUE(page);
  settle();
  auto cell = std::dynamic_pointer_cast<KLineDataSideTableCell>(page->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(cell);
  ASSERT_TRUE(driver.tapAt(*cell->keyNameLabel(), {12, cell->keyNameLabel()->bounds().height() / 2}));
  driver.advance(1);
  EXPECT_TRUE(std::dynamic_pointer_cast<YRKDataSideDetailViewController>(shell->nav->topViewController()));
}

// The detail page of trading seats at 375 points: the date on the left, the title on the right
// wrapping by characters, the grid under them, and the line under the header shown only while the
// grid is scrolled down.
TEST_F(DataSideTest, TheSeatsHeaderAndItsSeparatorLine) {
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  auto page = openPageWithItsRows();
  ASSERT_TRUE(page);
  const std::string title = page->rows().dataArray[0]->title().stringValue();
  page->tableView()->tapRowAtIndexPath({0, 0});
  driver.advance(1);
  auto seats = std::dynamic_pointer_cast<YRKDataSideDetailViewController>(shell->nav->topViewController());
  ASSERT_TRUE(seats);
  ASSERT_TRUE(waitFor([&] { return bool(seats->latticeView()); }));
  const std::string day = page->rows().dataArray[0]->strNewDate().stringValue();
  std::shared_ptr<ui::Label> heading, date;
  for (const auto& v : seats->view()->subviews())
    if (auto l = std::dynamic_pointer_cast<ui::Label>(v)) {
      if (l->text() == title) heading = l;
      if (l->text() == day) date = l;
    }
  ASSERT_TRUE(heading && date);
  const double t = gfx::measureText(title, gfx::Font::systemFont(16), {250, 260}).height;
  EXPECT_EQ(heading->frame(), (gfx::Rect{125, 8, 250, t}));
  EXPECT_EQ(heading->textAlignment(), gfx::TextAlignment::Right);
  EXPECT_EQ(heading->lineBreakMode(), gfx::LineBreakMode::CharWrap);
  EXPECT_EQ(heading->numberOfLines(), 0);
  EXPECT_EQ(date->frame(), (gfx::Rect{5, 5, 375, 25}));
  EXPECT_EQ(date->textAlignment(), gfx::TextAlignment::Left);
  EXPECT_EQ(seats->latticeView()->frame().minY(), t + 18);

  auto line = seats->separatorView();
  ASSERT_TRUE(line);
  EXPECT_EQ(line->frame(), (gfx::Rect{1, t + 17, 373, 5}));
  EXPECT_EQ(line->backgroundColor(), matrixThemeColor(17));
  EXPECT_TRUE(line->isHidden());
  seats->latticeView()->setContentOffset({0, 12});
  EXPECT_FALSE(line->isHidden());
  seats->latticeView()->setContentOffset({0, 0});
  EXPECT_TRUE(line->isHidden());
}

// The page at 375 points: the table fills the screen under the bar, its rows drawn edge to edge,
// and the reload button covers the page (as tall as the screen when it loads) but its lowest 100
// points.
TEST_F(DataSideTest, ThePageFrames) {
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  test::ScopedSetting server("NewsWebServer", fnd::Value(content->base()));
  auto page = CMViewController::create<YRKDataBasicViewController>();
  page->setCode("SH600100");
  shell->nav->pushViewController(page, false);
  const double height = ui::Screen::main().bounds().height();
  EXPECT_EQ(page->tableView()->frame(), (gfx::Rect{0, 0, 375, height - 64}));
  const gfx::EdgeInsets inset = page->tableView()->separatorInset();
  EXPECT_EQ(inset.left, 0);
  EXPECT_EQ(inset.right, 0);
  EXPECT_EQ(page->refreshBtn()->frame(), (gfx::Rect{0, 0, 375, height - 100}));
}

// The reload button and a return to the page ask again (the table row and the button as a person
// taps them); a failure after a success keeps the items on show under the reload button.
TEST_F(DataSideTest, TheReloadButtonAndAReturnAskAgain) {
  const std::string path = "/wap/data/ipad/stock/SH/00/600100/f10/F10_Sjm.json";
  news.setDropConnection(path);
  test::ScopedSetting server("NewsWebServer", fnd::Value(news.urlFor("")));
  auto page = CMViewController::create<YRKDataBasicViewController>();
  page->setCode("SH600100");
  page->setCodeName("江岳银行");
  shell->nav->pushViewController(page, false);
  ASSERT_TRUE(waitFor([&] { return page->rows().responseType == 1; }));
  ASSERT_FALSE(page->refreshBtn()->isHidden());

  fnd::UserDefaults::standard().setObject(fnd::Value(content->base()), "NewsWebServer");
  page->refreshBtn()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  ASSERT_TRUE(waitFor([&] { return !page->rows().dataArray.empty(); }));
  const size_t items = page->rows().dataArray.size();
  EXPECT_EQ(page->rows().responseType, 0);
  EXPECT_FALSE(page->tableView()->isHidden());
  EXPECT_TRUE(page->refreshBtn()->isHidden());
  EXPECT_EQ(content->requestCount(path), 1u);

  // Back from an item's detail page, the page asks once more; this time the request fails.
  fnd::UserDefaults::standard().setObject(fnd::Value(news.urlFor("")), "NewsWebServer");
  page->tableView()->tapRowAtIndexPath({0, 0});
  driver.advance(1);
  auto detail = std::dynamic_pointer_cast<YRKDataSideDetailViewController>(shell->nav->topViewController());
  ASSERT_TRUE(detail);
  const size_t dropped = news.requestCount(path);
  shell->nav->popViewController(false);
  ASSERT_TRUE(waitFor([&] { return news.requestCount(path) > dropped && !page->refreshBtn()->isHidden(); }));
  EXPECT_EQ(page->rows().responseType, 1);
  EXPECT_EQ(page->rows().dataArray.size(), items);
  EXPECT_EQ(page->numberOfRowsInSection(*page->tableView(), 0), int64_t(items) + 1);
  EXPECT_FALSE(page->tableView()->isHidden());
}

TEST_F(DataSideTest, AFailureShowsTheReloadButton) {
  test::ScopedSetting server("NewsWebServer", fnd::Value(news.urlFor("")));
  news.setDropConnection("/wap/data/ipad/stock/SH/00/600100/f10/F10_Sjm.json");
  auto page = CMViewController::create<YRKDataBasicViewController>();
  page->setCode("SH600100");
  shell->nav->pushViewController(page, false);
  ASSERT_TRUE(waitFor([&] { return page->rows().responseType == 1; }));
  EXPECT_FALSE(page->refreshBtn()->isHidden());
  EXPECT_TRUE(page->tableView()->isHidden());
  EXPECT_EQ(page->refreshBtn()->titleForState(ui::ControlState::Normal).value_or(""), "点击重新加载");
}

// An answer that holds no list (an empty document, a header without "data" or with a "data" that
// is no list) is still an answer: the table shows its no-data row with the failure tip, and the
// reload button stays hidden.
TEST_F(DataSideTest, AnAnswerWithoutAListShowsTheFailureTip) {
  test::ScopedSetting server("NewsWebServer", fnd::Value(news.urlFor("")));
  const std::string path = "/wap/data/ipad/stock/SH/00/600100/f10/F10_Sjm.json";
  for (const char* body : {"[]", "{}", R"([{"header": {"type": {"1": "龙虎榜"}}}])", R"([{"header": {"type": {}}, "data": "x"}])"}) {
    news.setBody(path, body);
    auto page = CMViewController::create<YRKDataBasicViewController>();
    page->setCode("SH600100");
    shell->nav->pushViewController(page, false);
    ASSERT_TRUE(waitFor([&] { return page->rows().responseType != 2; })) << body;
    EXPECT_EQ(page->rows().responseType, 1) << body;
    EXPECT_FALSE(page->tableView()->isHidden()) << body;
    EXPECT_TRUE(page->refreshBtn()->isHidden()) << body;
    ASSERT_EQ(page->numberOfRowsInSection(*page->tableView(), 0), 1) << body;
    auto error = page->cellForRowAtIndexPath(*page->tableView(), {0, 0})->contentView()->viewWithTag(DataSideRows::kErrorViewTag);
    ASSERT_TRUE(error) << body;
    EXPECT_EQ(std::static_pointer_cast<ErrorView>(error)->errorTextTip()->text(), "数据请求失败!请刷新") << body;
    shell->nav->popViewController(false);
  }
}

}  // namespace YRKDataSideViewController_test
}  // namespace yrk
