// Technical analysis: the texts of the three blocks from the analysis and the daily K-lines (a
// table of cases), the K-line figures over the most recent 5 and 30 bars, the bare labels without
// K-lines, and the page filled by the simulated exchange over the market channel.

#include "YRKTechnologyViewController.h"

#include <gtest/gtest.h>

#include "MRDPackageData2944.h"
#include "CMMatrixCellView.h"
#include "StockExtendTestSupport.h"
#include "UIKit/ImageView.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace YRKTechnologyViewController_test {

// Bars run oldest first and climb by 10 units, so expected figures follow from the index: bar i
// has high 1000 + 10i, low 900 + 10i and close 950 + 10i. In a window of these bars the last one
// holds the highest high and the first one the lowest low.
std::vector<YRKKLineItem> bars(int n) {
  std::vector<YRKKLineItem> out;
  for (int i = 0; i < n; ++i) {
    YRKKLineItem k;
    k.setHighprice(1000 + i * 10);
    k.setLowprice(900 + i * 10);
    k.setCloseprice(950 + i * 10);
    out.push_back(k);
  }
  return out;
}

TEST(TechnicalTexts, HintsAndFigures) {
  struct Case {
    int8_t tag;
    int32_t udd, upp, ls, hs;
    const char* bs;
    const char* shortTerm;
  };
  // Tags 5 and 1 print udd as the S point threshold, tags 4 and 2 print upp as the B point
  // threshold; with two decimals 1234 reads 12.34. The short-term hint turns on ls: 1500 gives the
  // upward text with 15.00, while 0 gives the downward text with hs, or "--" when hs is 0 too. The
  // comparison is literal, down to the space before the comma in the udd texts.
  const Case cases[] = {
      {5, 1234, 0, 0, 1000, "B点,明收 < 12.34 , 出现S点", "向下,明收 > 10.00, 买入机会"},
      {1, 1234, 0, 0, 0, "持股,明收 < 12.34 , 出现S点", "向下,明收 > --, 买入机会"},
      {4, 0, 2000, 0, 0, "S点,明收 > 20.00, 出现B点", "向下,明收 > --, 买入机会"},
      {2, 0, 2000, 1500, 0, "持币,明收 > 20.00, 出现B点", "向上,明收 < 15.00, 卖出机会"},
  };
  for (const Case& c : cases) {
    TechnologyDataItem item;
    item.decimal = 2;
    item.basisData->setTag(c.tag);
    item.basisData->setUdd(c.udd);
    item.basisData->setUpp(c.upp);
    item.basisData->setLs(c.ls);
    item.basisData->setHs(c.hs);
    // An int8_t streams as a character, so the tag is widened to int to be readable in a failure
    // message.
    EXPECT_EQ(item.getBSTSString(), c.bs) << int(c.tag);
    EXPECT_EQ(item.getBSDXString(), c.shortTerm) << int(c.tag);
  }
  // An item nobody has filled still gives texts: zero percentages and a zero 5-day inflow, but
  // "--" for the day's inflow.
  TechnologyDataItem item;
  item.decimal = 2;
  EXPECT_EQ(item.getZF5DaysString(), "0.00%");
  EXPECT_EQ(item.getHS30DaysString(), "0.00%");
  EXPECT_EQ(item.getFlowIn5DaysString(), "0");
  EXPECT_EQ(item.getFlowInDayString(), "--");
  // The gain is held in hundredths of a percent, so 1234 reads 12.34%.
  item.staticData->setZf30Days(1234);
  EXPECT_EQ(item.getZF30DaysString(), "12.34%");
  // (1 << 30) - 500 is 1073741324, which is -500 modulo 2^30: a negative amount is carried in the
  // low 30 bits and has to get its sign back before it is printed.
  item.flowData->setFlowIn1Day((1 << 30) - 500);  // packed: -500
  EXPECT_EQ(item.getFlowInDayString(), "-500万");
}

TEST(TechnicalTexts, KLineFiguresOverTheMostRecentBars) {
  TechnologyDataHandler handler;
  MRDPackageData2939 statics;
  handler.setKlineDataArrayWithStaticData(bars(3), &statics);
  // This reference is used across the later calls, so the handler has to refill the same item in
  // place; swapping in a new one could leave it dangling.
  const auto& d = *handler.dataItem();
  EXPECT_EQ(d.highPrice5Days, 1020);
  EXPECT_EQ(d.lowPrice5Days, 900);
  // The closes 950, 960 and 970 have a mean of 960; the figure expected here is half a unit above
  // that.
  EXPECT_FLOAT_EQ(d.avePrice5Days, 960.5f);
  // With fewer bars than the window asks for, the figures cover the bars there are.
  EXPECT_EQ(d.highPrice30Days, 1020);

  handler.setKlineDataArrayWithStaticData(bars(40), &statics);
  // The five most recent of 40 bars are 35 to 39: the high comes from bar 39 (1000 + 390) and the
  // low from bar 35 (900 + 350).
  EXPECT_EQ(d.highPrice5Days, 1390);
  EXPECT_EQ(d.lowPrice5Days, 1250);
  EXPECT_EQ(d.highPrice30Days, 1390);
  EXPECT_EQ(d.lowPrice30Days, 1000);  // the 30 most recent: bars 10 to 39
  EXPECT_EQ(handler.getCellContentWithIndex(1)[1], "5日最高:13.90");

  // Without K-lines the labels stand alone.
  handler.setKlineDataArrayWithStaticData({}, &statics);
  EXPECT_EQ(handler.getCellContentWithIndex(1),
            (std::vector<std::string>{"5日涨幅:", "5日最高:", "5日均价:", "5日资金流入:", "5日最低:", "5日换手:"}));
  EXPECT_EQ(handler.getCellContentWithIndex(0), (std::vector<std::string>{"资金流入:", "BS提示:", "短线:"}));
  EXPECT_TRUE(handler.getCellContentWithIndex(3).empty());
  EXPECT_EQ(TechnologyDataHandler::getCellTitleStringWithIndex(2), "3.月分析");

  // The block takes daily K-lines only.
  auto block = CMTechnologyExtendObject::initWithCode("SH600100");
  // One packet serves both calls, so only the type argument decides: 8 is refused and leaves the
  // item without bars, 7 is taken even with an empty static data value.
  auto weekly = std::make_shared<MRDPackageData2944>();
  weekly->setKlines(bars(5));
  block->setKLineArray(fnd::Value(std::static_pointer_cast<fnd::Object>(weekly)), fnd::Value(), 8);
  EXPECT_TRUE(block->handler().dataItem()->klineArray.empty());
  block->setKLineArray(fnd::Value(std::static_pointer_cast<fnd::Object>(weekly)), fnd::Value(), 7);
  EXPECT_EQ(block->handler().dataItem()->klineArray.size(), 5u);
}

class TechnologyPageTest : public test::StockExtendTest {};

TEST_F(TechnologyPageTest, ThePageShowsTheExchangesAnalysis) {
  auto page = CMViewController::create<YRKTechnologyViewController>();
  page->setCode("SH600100");
  shell->nav->pushViewController(page, false);
  // The condition covers the bars and a single 2973 entry; the hint texts also need the analysis
  // itself, hence the settle() before they are read.
  ASSERT_TRUE(waitFor([&] { return !page->dataHandler().dataItem()->klineArray.empty() && received(2973).size() == 1; }));
  settle();
  const auto day = page->dataHandler().getCellContentWithIndex(0);
  // The figures come from the simulated exchange, so the test only asks that something follows the
  // bare label.
  EXPECT_NE(day[1], "BS提示:");
  const auto week = page->dataHandler().getCellContentWithIndex(1);
  EXPECT_NE(week[1], "5日最高:");
  EXPECT_EQ(page->title(), "技术面");
  auto cell = std::dynamic_pointer_cast<CMTechnologySideCell>(
      page->tableView()->cellForRowAtIndexPath(ui::IndexPath{0, 1}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->titleLabel()->text(), "2.周分析");
  EXPECT_EQ(cell->valueLabel(1)->text(), week[1]);
}

// The block: its analysis request answers its own callbacks, loadData asks the page to reload
// when the answer is in, and with daily bars its rows show the three blocks' texts.
TEST_F(TechnologyPageTest, TheBlockAsksAndShowsItsBlocks) {
  auto block = CMTechnologyExtendObject::initWithCode("SH600100");
  pageHost->setExtendObject(block);
  // The flag is set only when the reply really unwraps to a 2973 packet; any other reply leaves
  // the wait below to run out.
  bool answered = false;
  block->loadTechnologyDataSuccessFailure(
      [&](const fnd::Value& reply) { answered = bool(reply.objectAs<MRDPackageData2973>()); }, nullptr);
  ASSERT_TRUE(waitFor([&] { return answered; }));
  // The count is taken before loadData(), so that reloads from earlier steps cannot satisfy the
  // wait.
  const int64_t before = pageHost->reloadCount();
  block->loadData();
  ASSERT_TRUE(waitFor([&] { return pageHost->reloadCount() > before; }));

  auto daily = std::make_shared<MRDPackageData2944>();
  daily->setKlines(bars(5));
  block->setKLineArray(fnd::Value(std::static_pointer_cast<fnd::Object>(daily)),
                       fnd::Value(std::static_pointer_cast<fnd::Object>(staticDataOf("SH600100"))), 7);
  auto& table = *pageHost->marketTableView();
  auto cell = std::dynamic_pointer_cast<CMTechnologySideCell>(block->tableViewCellForRowAtIndex(table, {0, 2}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->reuseIdentifier(), "technologysidecell");
  EXPECT_EQ(cell->titleLabel()->text(), "3.月分析");
  // The 30-day block has just five bars to work with; the highest is 1000 + 40 = 1040, shown as
  // 10.40.
  EXPECT_EQ(cell->valueLabel(1)->text(), "30日最高:10.40");
  EXPECT_FALSE(cell->valueLabel(3)->isHidden());
  auto day = std::dynamic_pointer_cast<CMTechnologySideCell>(block->tableViewCellForRowAtIndex(table, {0, 0}));
  ASSERT_TRUE(day);
  EXPECT_NE(day->valueLabel(1)->text(), "BS提示:");
  // The day block has three texts, which fill labels 0 to 2; the right-hand labels are hidden,
  // whereas the six-text block above shows them.
  EXPECT_TRUE(day->valueLabel(3)->isHidden());
}

// The page at 375 points: its table under the bar with no separator insets and an empty footer,
// and each block's cell: the title bar, the title, the value labels in Helvetica 13 and the
// separator lines.
TEST_F(TechnologyPageTest, ThePageAndItsCellsAtThreeSeventyFive) {
  // The frames below are worked out for this width, so another screen size should stop the test
  // here.
  ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
  auto page = CMViewController::create<YRKTechnologyViewController>();
  page->setCode("SH600100");
  shell->nav->pushViewController(page, false);
  settle();
  auto& table = *page->tableView();
  EXPECT_EQ(table.frame(), (gfx::Rect{0, 0, 375, ui::Screen::main().bounds().height() - 64}));
  EXPECT_EQ(table.separatorInset().left, 0);
  EXPECT_EQ(table.separatorInset().right, 0);
  ASSERT_TRUE(table.tableFooterView());
  EXPECT_EQ(table.tableFooterView()->frame().height(), 0);

  auto cell = std::dynamic_pointer_cast<CMTechnologySideCell>(table.cellForRowAtIndexPath(ui::IndexPath{0, 1}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->reuseIdentifier(), "technologycontrollersidecell");
  EXPECT_EQ(cell->titleLabel()->frame(), (gfx::Rect{8, 0, 375, 27}));
  EXPECT_EQ(cell->titleLabel()->font(), gfx::Font::boldSystemFont(15));
  for (int i = 0; i < 6; ++i) {
    const auto& label = *cell->valueLabel(i);
    // Labels fill the left column first, then the right, in rows 27 apart below the title. Label
    // 4, for example, is in the right column, second row: x = 187.5 + 8 = 195.5, y = 54.
    EXPECT_EQ(label.frame(), (gfx::Rect{i < 3 ? 8 : 375 / 2.0 + 8, 27.0 * (i % 3 + 1), 375, 26})) << i;
    EXPECT_EQ(label.font(), gfx::Font::font("Helvetica", 13)) << i;
    EXPECT_EQ(label.font().name(), "Helvetica") << i;
    EXPECT_EQ(label.textAlignment(), gfx::TextAlignment::Left) << i;
    EXPECT_EQ(label.textColor(), matrixThemeColor(309)) << i;
  }
  std::vector<gfx::Rect> bars, lines;
  for (const auto& v : cell->contentView()->subviews()) {
    // Labels are skipped first, then the remaining direct subviews are sorted by class and
    // background colour; a view matching neither test is ignored. The vector comparisons below
    // therefore fix the number and order of bars and lines as well as their frames.
    if (std::dynamic_pointer_cast<ui::Label>(v)) continue;
    if (std::dynamic_pointer_cast<ui::ImageView>(v) && v->backgroundColor() == matrixThemeColor(306))
      bars.push_back(v->frame());
    else if (v->backgroundColor() == matrixThemeColor(308))
      lines.push_back(v->frame());
  }
  EXPECT_EQ(bars, (std::vector<gfx::Rect>{{0, 0, 375, 27}}));
  EXPECT_EQ(lines, (std::vector<gfx::Rect>{{0, 54, 375, 0.5}, {0, 80, 375, 0.5}}));
}

// The page keeps its last bars: a later answer whose K-line list is empty, or that has none,
// leaves the figures of the last bars on show.
TEST_F(TechnologyPageTest, AnAnswerWithoutBarsKeepsTheFigures) {
  auto page = CMViewController::create<YRKTechnologyViewController>();
  page->setCode("SH600100");
  shell->nav->pushViewController(page, false);
  ASSERT_TRUE(waitFor([&] { return !page->dataHandler().dataItem()->klineArray.empty(); }));
  settle();
  const auto week = page->dataHandler().getCellContentWithIndex(1);
  // Without this check the comparisons below would also pass for a page that never had figures,
  // since bare labels equal bare labels.
  ASSERT_NE(week[1], "5日最高:");
  auto none = std::make_shared<MRDPackageData2944>();
  const fnd::Value statics(std::static_pointer_cast<fnd::Object>(staticDataOf("SH600100")));
  page->didReceiveData(fnd::Value::dictionary({{fnd::Value("2944"), fnd::Value(std::static_pointer_cast<fnd::Object>(none))},
                                               {fnd::Value("2939"), statics}}),
                       "");
  EXPECT_EQ(page->dataHandler().getCellContentWithIndex(1), week);
  page->didReceiveData(fnd::Value::dictionary({{fnd::Value("2939"), statics}}), "");
  EXPECT_EQ(page->dataHandler().getCellContentWithIndex(1), week);
}

}  // namespace YRKTechnologyViewController_test
}  // namespace yrk
