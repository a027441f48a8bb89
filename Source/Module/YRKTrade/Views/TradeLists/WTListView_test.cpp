// The two-pane trade list: paging with wrap-around at both ends, the indicators and the pulls
// that flip the pages, the rows area, row touches, the sliding header, and its small models.

#include "WTListView.h"

#include <gtest/gtest.h>

#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "Graphics/TextLayout.h"
#include "UIKit/Event.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace WTListView_test {

// A list of three columns whose rows are numbered from the page position, recording the pages
// it is asked for.
class PagedList : public WTListView {
  FND_CLASS(PagedList)

 public:
  using WTListView::WTListView;
  void buildListHeader() override {
    m_Fields = {std::make_shared<WTFIELD>("名称", 100, 0), std::make_shared<WTFIELD>("现价", 120, 1),
                std::make_shared<WTFIELD>("涨跌", 150, 2), std::make_shared<WTFIELD>("成交量", 150, 3)};
  }
  void requestListData(int32_t position, int32_t count) override {
    WTListView::requestListData(position, count);
    requests.push_back(position);
  }
  // The answer to a page request: `rows` rows from `position` of `total`.
  void answer(int32_t position, int32_t rows, int32_t total) {
    m_pos = position;
    m_stockcount = total;
    m_rows.clear();
    for (int32_t i = 0; i < rows; ++i) {
      auto row = WTITEM_ROW::init(m_Fields.size());
      for (size_t c = 0; c < m_Fields.size(); ++c) row->m_items[c]->m_title = std::to_string(position + i) + ":" + std::to_string(c);
      m_rows.push_back(row);
    }
    reloadContents();
  }
  std::vector<int32_t> requests;
};

class WTListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    list = WTListView::create<PagedList>({0, 64, 375, 400}, nullptr);
    window->addSubview(list);
  }
  void TearDown() override {
    window.reset();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(saved, 1);
  }
  // A finger on the rows' scroller pulled by `dy` and lifted; the motion runs out.
  void pull(double dy) {
    ASSERT_TRUE(driver.drag(*list->m_LScrollV, 0, dy));
    driver.advance(2);
  }
  // A touch in `table` at `point` (its coordinates) in `phase`.
  void touch(WTMYUITableView& table, gfx::Point point, ui::TouchPhase phase) {
    auto t = std::make_shared<ui::Touch>();
    t->setView(std::static_pointer_cast<ui::View>(table.shared_from_this()));
    t->setWindow(window);
    t->setWindowLocation(table.convertPointToView(point, nullptr));
    t->setPhase(phase);
    const ui::TouchSet touches{t};
    if (phase == ui::TouchPhase::Began) table.touchesBegan(touches, nullptr);
    if (phase == ui::TouchPhase::Moved) table.touchesMoved(touches, nullptr);
    if (phase == ui::TouchPhase::Ended) table.touchesEnded(touches, nullptr);
  }

  fnd::ScopedVirtualClock clock;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<PagedList> list;
  ui::test::Driver driver;
  gfx::Size saved;
};

TEST_F(WTListViewTest, PagesWrapAroundAtBothEnds) {
  struct Case {
    int32_t total, position;
    int32_t previous, next;      // calcStartPos YES / NO, and what pageUp / pageDown ask for
    int32_t upperEnd, lowerEnd;  // calcEndPos of the indicators once they start there
  };
  const Case cases[] = {
      {45, 0, 40, 20, 45, 40},  {45, 20, 0, 40, 20, 45}, {45, 40, 20, 0, 40, 20},
      {40, 0, 20, 20, 40, 40},  {40, 20, 0, 0, 20, 20},  {20, 0, 0, 0, 20, 20},
      {7, 0, 0, 0, 7, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " records from " + std::to_string(c.position));
    list->m_stockcount = c.total;
    list->m_pos = c.position;
    EXPECT_EQ(list->calcStartPos(true), c.previous);
    EXPECT_EQ(list->calcStartPos(false), c.next);
    list->m_topLVA->setStartPos(c.previous);
    list->m_bottomLVA->setStartPos(c.next);
    EXPECT_EQ(list->calcEndPos(true), c.upperEnd);
    EXPECT_EQ(list->calcEndPos(false), c.lowerEnd);
    list->requests.clear();
    list->m_rowidx = 3;
    list->pageUp();
    list->pageDown();
    EXPECT_EQ(list->requests, (std::vector<int32_t>{c.previous, c.next}));
    EXPECT_EQ(list->m_rowidx, -1) << "a request clears the selection";
  }
}

TEST_F(WTListViewTest, PullingPastTheEndsFlipsThePagesOfALongList) {
  list->answer(0, 20, 45);
  ASSERT_FALSE(list->m_topLVA->isHidden());
  EXPECT_EQ(list->m_topLVA->m_bottomLabTxt->text(), "查看 41~45条(共 45条)");
  EXPECT_EQ(list->m_bottomLVA->m_bottomLabTxt->text(), "查看 21~40条(共 45条)");
  EXPECT_EQ(list->m_topLVA->m_topLabTxt->text(), "下拉可翻到上一页...");
  EXPECT_EQ(list->m_bottomLVA->m_topLabTxt->text(), "上拉可翻到下一页...");

  // Held past the top the arrow turns over and says to let go; pushed back it turns again.
  auto& rows = *list->m_LScrollV;
  rows.beginDrag({100, 100});
  rows.dragTo({100, 220});
  EXPECT_TRUE(list->m_topLVA->arrowTurned());
  EXPECT_EQ(list->m_topLVA->m_topLabTxt->text(), "松开立即刷新数据...");
  rows.dragTo({100, 150});
  EXPECT_FALSE(list->m_topLVA->arrowTurned());
  EXPECT_EQ(list->m_topLVA->m_topLabTxt->text(), "下拉可翻到上一页...");
  rows.endDrag({0, 0});
  driver.advance(2);
  EXPECT_TRUE(list->requests.empty());

  // Down past the top: the last page; the rows stay open above while it loads.
  pull(200);
  EXPECT_EQ(list->requests, std::vector<int32_t>{40});
  EXPECT_EQ(list->m_FlipPageType, WTListView::kLoadingPrevious);
  EXPECT_DOUBLE_EQ(list->m_LScrollV->contentOffset().y, -44);
  EXPECT_EQ(list->m_topLVA->m_topLabTxt->text(), "正在下载数据...");
  EXPECT_TRUE(list->m_topLVA->m_activityV->isAnimating());
  list->answer(40, 5, 45);
  driver.advance(2);
  EXPECT_EQ(list->m_FlipPageType, WTListView::kIdle);
  EXPECT_DOUBLE_EQ(list->m_LScrollV->contentOffset().y, 0);
  EXPECT_EQ(list->m_bottomLVA->m_bottomLabTxt->text(), "查看 1~20条(共 45条)") << "from the last page the next wraps";

  // Up past the bottom from the last page: the first page.
  pull(-900);
  EXPECT_EQ(list->requests, (std::vector<int32_t>{40, 0}));
  EXPECT_EQ(list->m_FlipPageType, WTListView::kLoadingNext);
  EXPECT_DOUBLE_EQ(list->m_LScrollV->contentOffset().y, list->pullUpLimit());
  list->answer(0, 20, 45);
  driver.advance(2);
  EXPECT_EQ(list->m_FlipPageType, WTListView::kIdle);

  // A pull that stays within 44 points flips nothing.
  pull(60);
  EXPECT_EQ(list->requests.size(), 2u);
  EXPECT_EQ(list->m_FlipPageType, WTListView::kIdle);
}

TEST_F(WTListViewTest, ALetGoThatFlipsNothingWhileAPageLoadsLetsTheRowsGo) {
  list->answer(0, 20, 45);
  pull(200);
  ASSERT_EQ(list->m_FlipPageType, WTListView::kLoadingPrevious);
  // Pushed back up a little while the page loads and let go: no flip any more, and the rows are
  // no longer held open above their top, now or once the page has come.
  pull(-30);
  EXPECT_EQ(list->m_FlipPageType, WTListView::kIdle);
  EXPECT_DOUBLE_EQ(list->m_LScrollV->contentInset().top, 0);
  EXPECT_GE(list->m_LScrollV->contentOffset().y, 0);
  list->answer(40, 5, 45);
  driver.advance(2);
  EXPECT_DOUBLE_EQ(list->m_LScrollV->contentInset().top, 0);
  EXPECT_GE(list->m_LScrollV->contentOffset().y, 0);
  EXPECT_EQ(list->requests, std::vector<int32_t>{40});
}

TEST_F(WTListViewTest, AShortListHasNoIndicatorsAndItsPullsFlipNothing) {
  list->answer(0, 20, 20);
  EXPECT_TRUE(list->m_topLVA->isHidden());
  EXPECT_TRUE(list->m_bottomLVA->isHidden());
  pull(200);
  pull(-900);
  EXPECT_TRUE(list->requests.empty());
  EXPECT_EQ(list->m_FlipPageType, WTListView::kIdle);
}

TEST_F(WTListViewTest, TheRowsAreaAndTheColumnsFollowTheFields) {
  for (const auto& picture : {list->m_topLVA->m_arrowImag, list->m_bottomLVA->m_arrowImag, list->m_Tips,
                               list->m_leftArrow, list->m_rightArrow})
    EXPECT_FALSE(picture->image().isNull());
  // The no-record picture stands in the middle of a 375-point list, 30 points below its centre.
  EXPECT_EQ(list->m_Tips->frame(), (gfx::Rect{87.5, 130, 200, 200}));
  list->answer(0, 3, 3);
  // 3 rows under a header of 35 in a list 400 high: (⌈365 ÷ 39⌉ + 1) × 39 + 2.
  EXPECT_DOUBLE_EQ(list->m_LScrollV->contentSize().height, 431);
  EXPECT_EQ(list->m_LTableV->frame(), (gfx::Rect{0, 0, 100, 431}));
  EXPECT_EQ(list->m_RScrollV->frame(), (gfx::Rect{100, 0, 275, 431}));
  EXPECT_DOUBLE_EQ(list->m_RScrollV->contentSize().width, 421);
  EXPECT_EQ(list->m_bottomLVA->frame(), (gfx::Rect{0, 431, 375, 44}));
  list->answer(0, 20, 20);
  EXPECT_DOUBLE_EQ(list->m_LScrollV->contentSize().height, 780);

  // Header labels side by side by the columns' widths; the sliding header as wide as they are.
  ASSERT_EQ(list->m_FieldsLabel.size(), 3u);
  EXPECT_EQ(list->m_Name->text(), "名称");
  EXPECT_EQ(list->m_FieldsLabel[1]->text(), "涨跌");
  EXPECT_EQ(list->m_FieldsLabel[1]->frame(), (gfx::Rect{120, 0, 150, 35}));
  EXPECT_DOUBLE_EQ(list->m_TitleViewR->contentSize().width, 420);

  // Each right-hand row carries one label per column, rebuilt at every reload.
  driver.runUntilIdle();
  auto cell = list->m_RTableV->cellForRowAtIndexPath(ui::IndexPath(0, 2));
  ASSERT_TRUE(cell);
  std::vector<std::string> texts;
  for (const auto& view : cell->contentView()->subviews())
    if (auto l = std::dynamic_pointer_cast<ui::Label>(view); l && l != cell->textLabel()) texts.push_back(l->text());
  EXPECT_EQ(texts, (std::vector<std::string>{"2:1", "2:2", "2:3"}));
  EXPECT_EQ(list->m_colFieldsArray.size(), 20u * 3);
  auto left = std::dynamic_pointer_cast<leftLabelCell>(list->m_LTableV->cellForRowAtIndexPath(ui::IndexPath(0, 2)));
  ASSERT_TRUE(left);
  EXPECT_EQ(left->mLabelText->text(), "2:0");

  // With the detail line the fixed column shows the subject over the detail, each whole in its line.
  list->setEnableDetailInfo(true);
  list->m_rows[2]->m_items[0]->m_subTitle = "600102";
  list->reloadContents();
  driver.runUntilIdle();
  left = std::dynamic_pointer_cast<leftLabelCell>(list->m_LTableV->cellForRowAtIndexPath(ui::IndexPath(0, 2)));
  ASSERT_TRUE(left);
  EXPECT_EQ(left->mLabelText->frame(), (gfx::Rect{0, 0, 100, 23.4}));
  EXPECT_DOUBLE_EQ(left->mDetailText->frame().y(), 19.5);
  EXPECT_NEAR(left->mDetailText->frame().height(), 15.6, 1e-9);
  EXPECT_EQ(left->mDetailText->text(), "600102");
  for (const auto& l : {left->mLabelText, left->mDetailText})
    EXPECT_LE(gfx::measureText(l->text(), l->font()).height, l->frame().height()) << l->text();
}

TEST_F(WTListViewTest, TheSlidingHeaderAndTheRowsMoveTogetherAndTheHintsFollow) {
  list->answer(0, 5, 5);
  EXPECT_TRUE(list->m_leftArrow->isHidden());
  EXPECT_FALSE(list->m_rightArrow->isHidden());
  list->m_RScrollV->setContentOffset({146, 0});
  EXPECT_DOUBLE_EQ(list->m_TitleViewR->contentOffset().x, 146);
  EXPECT_FALSE(list->m_leftArrow->isHidden());
  EXPECT_TRUE(list->m_rightArrow->isHidden());
  list->m_TitleViewR->setContentOffset({20, 0});
  EXPECT_DOUBLE_EQ(list->m_RScrollV->contentOffset().x, 20);
  EXPECT_FALSE(list->m_rightArrow->isHidden());

  // A finger sliding sideways over the rows moves the columns, not the rows.
  ASSERT_TRUE(driver.drag(*list->m_RTableV, -60, 0));
  driver.advance(2);
  EXPECT_GT(list->m_RScrollV->contentOffset().x, 20);
  EXPECT_DOUBLE_EQ(list->m_TitleViewR->contentOffset().x, list->m_RScrollV->contentOffset().x);
  EXPECT_DOUBLE_EQ(list->m_LScrollV->contentOffset().y, 0);
}

TEST_F(WTListViewTest, ALiftOnARowSelectsItAndASlideOfAFifthOfTheRowCancels) {
  list->answer(0, 5, 5);
  driver.runUntilIdle();
  auto& table = *list->m_RTableV;
  touch(table, {50, 39 * 2 + 10}, ui::TouchPhase::Began);
  EXPECT_EQ(table.cellForRowAtIndexPath(ui::IndexPath(0, 2))->backgroundColor(), gfx::Color::white());
  EXPECT_EQ(list->m_LTableV->cellForRowAtIndexPath(ui::IndexPath(0, 2))->backgroundColor(), gfx::Color::white());
  EXPECT_EQ(table.cellForRowAtIndexPath(ui::IndexPath(0, 1))->backgroundColor(), gfx::Color::clear());
  // 7 points sideways stays below 20 % of 39 (7.8); the lift selects the row.
  touch(table, {57, 39 * 2 + 10}, ui::TouchPhase::Moved);
  touch(table, {57, 39 * 2 + 10}, ui::TouchPhase::Ended);
  EXPECT_EQ(list->m_rowidx, 2);
  EXPECT_EQ(table.cellForRowAtIndexPath(ui::IndexPath(0, 2))->backgroundColor(), gfx::Color::clear());
  ASSERT_TRUE(list->getCurSelRow(list->m_rowidx));
  EXPECT_EQ(list->getCurSelRow(list->m_rowidx)->m_items[0]->m_title, "2:0");

  // 8 points sideways: the highlight goes and the lift selects nothing.
  touch(table, {50, 39 * 3 + 10}, ui::TouchPhase::Began);
  touch(table, {58, 39 * 3 + 10}, ui::TouchPhase::Moved);
  EXPECT_EQ(table.cellForRowAtIndexPath(ui::IndexPath(0, 3))->backgroundColor(), gfx::Color::clear());
  touch(table, {58, 39 * 3 + 10}, ui::TouchPhase::Ended);
  EXPECT_EQ(list->m_rowidx, 2);

  // A lift while a page loads selects nothing.
  list->m_FlipPageType = WTListView::kLoadingNext;
  touch(*list->m_LTableV, {50, 10}, ui::TouchPhase::Began);
  touch(*list->m_LTableV, {50, 10}, ui::TouchPhase::Ended);
  EXPECT_EQ(list->m_rowidx, 2);
}

TEST(WTListViewModels, RowsFieldsAndLookUps) {
  // A copied row shares its cells and keeps neither row id nor the mine flag.
  auto row = WTITEM_ROW::init(3);
  row->code = "600100";
  row->pid = 7;
  row->stk_type = 2;
  row->rowId = 5;
  row->bInfoMine = true;
  auto copy = row->copy();
  EXPECT_EQ(copy->code, "600100");
  EXPECT_EQ(copy->pid, 7);
  EXPECT_EQ(copy->stk_type, 2);
  EXPECT_EQ(copy->rowId, 0);
  EXPECT_FALSE(copy->bInfoMine);
  ASSERT_EQ(copy->m_items.size(), 3u);
  EXPECT_EQ(copy->m_items[1], row->m_items[1]);

  EXPECT_EQ(WTListView::getDspFieldCount(fnd::Value::array({"0", "3", "", "12abc", 0, 5, "-1"})), 4);

  auto list = WTListView::create<PagedList>({0, 0, 375, 400}, nullptr);
  EXPECT_FALSE(list->getCurSelRow(-1));
  EXPECT_FALSE(list->getCurSelRow(0)) << "an empty list";
  list->answer(0, 2, 2);
  EXPECT_TRUE(list->getCurSelRow(1));
  EXPECT_FALSE(list->getCurSelRow(2));
  list->setListHeaderState(2, 1);
  EXPECT_EQ(list->m_Fields[2]->m_direct, 1);
  EXPECT_EQ(list->m_Fields[1]->m_direct, -1);
  EXPECT_EQ(list->getonecolWidth("股"), 100) << "at least 100";
  EXPECT_GT(list->getonecolWidth("股票余额股票余额股票余额股票余额20"), 100);
}

TEST(WTListViewModels, TheSampleRecordsAreNumberedWithTheirWidths) {
  auto list = WTListView::create<PagedList>({0, 0, 375, 400}, nullptr);
  list->m_rowidx = 4;
  list->setData();
  ASSERT_EQ(list->stocklistlist.size(), 20u);
  const auto& fifth = *list->stocklistlist[4];
  EXPECT_EQ(fifth.getStockCodeString(), "5");
  EXPECT_EQ(fifth.getStockNameString(), "股票名称5");
  // One draw a call: every record takes the short texts, or every record the long ones.
  const bool longTexts = fifth.strItem1 != "股票余额5";
  EXPECT_EQ(fifth.strItem1, longTexts ? "股票余额股票余额股票余额股票余额5" : "股票余额5");
  EXPECT_EQ(fifth.getstrItemString(6), longTexts ? "6ITEMITEMITEMITEM5" : "6ITEM5");
  EXPECT_EQ(list->stocklistlist[19]->strItem3, longTexts ? "3ITEMITEMITEMITEM20" : "3ITEM20");
  EXPECT_EQ(fifth.getstrItemString(7), "");
  EXPECT_EQ(fifth.wItem1, list->getonecolWidth(fifth.strItem1));
  EXPECT_EQ(list->m_rowidx, -1);
}

TEST(WTListViewModels, TradingHoursRunFrom0850To1520) {
  struct Case {
    int hour, minute;
    bool trading;
  };
  const Case cases[] = {{8, 49, false}, {8, 50, true}, {12, 0, true}, {15, 20, true}, {15, 21, false}, {0, 0, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hour) + ":" + std::to_string(c.minute));
    fnd::DateComponents parts;
    parts.year = 2025;
    parts.month = 3;
    parts.day = 5;
    parts.hour = c.hour;
    parts.minute = c.minute;
    auto at = fnd::Calendar::current().date(parts);
    ASSERT_TRUE(at);
    EXPECT_EQ(WTListView::checkIsUpdateStatus(*at), c.trading);
  }
}

}  // namespace WTListView_test
}  // namespace yrk
