// The position list: the empty picture, rows filled by channel (yield, colours), the action row
// under a tapped row and its report, the page's own row class, rows that never expand.

#include "WTPositionListView.h"

#include <gtest/gtest.h>

#include "DLDataManagement.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace WTPositionListView_test {

class Actions : public WTPositionActionDelegate {
 public:
  // Joins tag and code, as in "101:600100", so one comparison checks both the button and the
  // record.
  void positionActionData(int32_t action, const fnd::Value& data) override {
    reports.push_back(std::to_string(action) + ":" + data.stringFor("1036"));
  }
  std::vector<std::string> reports;
};

class NoExpand : public SportsLotteryAccordionViewDelegate {
 public:
  void accordionViewDoWithNoExpandAtCellIndexPathModelIndexPath(YRKLTSportsLotteryAccordionView&,
                                                                 YRKLTSportsLotteryAccordionCell&,
                                                                 const ui::IndexPath&,
                                                                 const ui::IndexPath& mip) override {
    // This is the model row, so tests expect the record's index and not its place in the table.
    rows.push_back(mip.row);
  }
  std::vector<int64_t> rows;
};

// A record in the tags read on channel 0. The row does not show 1036; it is there to tell records
// apart, since the other fields except the profit are the same in each.
fnd::Value position(const char* code, const char* profit) {
  return fnd::Value::dictionary({{"1036", code}, {"1037", "江岳银行"}, {"1065", "17380.00"}, {"1064", profit},
                                 {"1320", "1.5"}, {"1060", "2000"}, {"1061", "1500"}, {"1062", "8.56"},
                                 {"1181", "8.69"}});
}

// Puts the list in a key window so that taps can be driven through it. The screen metrics, the
// login type and the window registry are shared by the whole process, so TearDown puts them back
// for the tests that follow.
class WTPositionListViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved = ui::Screen::main().bounds().size;
    // Has to come before any cell is made, because rows and action buttons take their widths from
    // the screen.
    ui::Screen::setMetrics({375, 667}, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    list = WTPositionListView::create({0, 64, 375, 500});
    list->setActionDelegate(actions);
    window->addSubview(list);
  }
  void TearDown() override {
    DLDataManagement::sharedDLDataManagement().setYunLoginType(0);
    window.reset();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(saved, 1);
  }
  // Lets pending work finish first, then reads by table position, where an open action row counts:
  // with the first record open, index 1 is its buttons and index 2 the second record.
  std::shared_ptr<ui::TableViewCell> row(int64_t index) {
    driver.runUntilIdle();
    return list->tableView()->cellForRowAtIndexPath(ui::IndexPath(0, index));
  }

  // Kept as a member because the list holds it weakly; a temporary would be gone before the first
  // press.
  std::shared_ptr<Actions> actions = std::make_shared<Actions>();
  std::shared_ptr<WTPositionListView> list;
  std::shared_ptr<ui::Window> window;
  ui::test::Driver driver;
  gfx::Size saved;
};

TEST_F(WTPositionListViewTest, NoRecordsShowThePictureAndRecordsHideIt) {
  // A new list already has an empty array of records, but the picture gets its superview only in
  // this call.
  list->reloadData();
  EXPECT_EQ(list->emptyImage()->superview().get(), list.get());
  EXPECT_FALSE(list->emptyImage()->isHidden());
  EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 0);
  list->setDatas(fnd::Value::array({position("600100", "260.00"), position("000100", "-30.00")}));
  list->reloadData();
  EXPECT_TRUE(list->emptyImage()->isHidden());
  EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
  auto header = list->headerView();
  EXPECT_DOUBLE_EQ(header->frame().height(), 30);
}

TEST_F(WTPositionListViewTest, FramesOnA375PointScreen) {
  // The empty picture: half its pixels, centred across, 30 points below the middle.
  const gfx::Rect picture = list->emptyImage()->frame();
  // The 500 is the list's own height and the picture is placed in list coordinates, so the list's
  // y of 64 plays no part.
  EXPECT_EQ(picture, (gfx::Rect{(375 - 208) / 2.0, (500 - 181) / 2.0 + 30, 208, 181}));

  // Header: four columns (375 − 10) ÷ 4 wide from x 5, the first left-aligned.
  auto header = list->headerView();
  EXPECT_EQ(header->frame(), (gfx::Rect{0, 0, 375, 30}));
  // This is 91.25, which a double holds exactly, so the frames can be compared for equality.
  const double w = (375 - 10) / 4.0;
  ASSERT_EQ(header->subviews().size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    auto l = std::dynamic_pointer_cast<ui::Label>(header->subviews()[i]);
    ASSERT_TRUE(l);
    EXPECT_EQ(l->frame(), (gfx::Rect{5 + w * double(i), 0, w, 30}));
    EXPECT_EQ(l->textAlignment(), i == 0 ? gfx::TextAlignment::Left : gfx::TextAlignment::Right);
  }

  // Row: top labels at y 4, bottom ones at y 22, both 22 high.
  auto cell = WTPositionAccordionCell::make("PositionAccordion");
  // The cell needs no table or layout pass for this, as its labels get their frames when it is
  // made.
  EXPECT_EQ(cell->nameLabel->frame(), (gfx::Rect{5, 4, w, 22}));
  EXPECT_EQ(cell->marketValueLabel->frame(), (gfx::Rect{5, 22, w, 22}));
  EXPECT_EQ(cell->usableLabel->frame(), (gfx::Rect{5 + 2 * w, 22, w, 22}));
  EXPECT_EQ(cell->priceLabel->frame(), (gfx::Rect{5 + 3 * w, 22, w, 22}));
  EXPECT_EQ(cell->costLabel->textAlignment(), gfx::TextAlignment::Right);

  // Action row: three buttons a third of the screen wide, 40 high, each with its 20 x 20 icon.
  auto actionRow = WTPositionExpandCell::make("PositionExpand");
  const int32_t tags[] = {WTPositionActionDelegate::kBuy, WTPositionActionDelegate::kSell,
                          WTPositionActionDelegate::kQuote};
  for (int i = 0; i < 3; ++i) {
    auto button = actionRow->buttonWithTag(tags[i]);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->frame(), (gfx::Rect{375 / 3.0 * i, 0, 375 / 3.0, 40}));
    ASSERT_FALSE(button->subviews().empty());
    // loadButtons adds the icon after it has set up the title, so the icon is the last subview.
    auto icon = std::dynamic_pointer_cast<ui::ImageView>(button->subviews().back());
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->frame(), (gfx::Rect{25, 10, 20, 20}));
    EXPECT_TRUE(icon->image());
  }
}

TEST(WTPositionRowTest, FieldsByChannelYieldAndColour) {
  struct Case {
    const char* what;
    int32_t channel;
    fnd::Value record;
    const char* name;
    const char* yield;
    gfx::Color colour;
  };
  const gfx::Color blue = gfx::Color::fromRGB(53, 114, 241);
  // Price 11 against cost 10 gives (11 - 10) * 100 / 10 = 10, shown as "10.00%". That case has a
  // profit of 0 and stays black, which shows that the colour follows the profit and not the yield.
  const Case cases[] = {
      {"socket: 1320 formatted", 0, position("600100", "260.00"), "江岳银行", "1.50%", matrixThemeColor(402)},
      {"socket: no 1320", 0, fnd::Value::dictionary({{"1037", "A"}, {"1064", "-1"}}), "A", "0.00%", blue},
      {"open platform: computed", 1,
       fnd::Value::dictionary({{"stock_name", "B"}, {"income_balance", "0"}, {"last_price", "11"}, {"cost_price", "10"}}),
       "B", "10.00%", gfx::Color::black()},
      {"gateway: cost 0 gives no yield", 2,
       fnd::Value::dictionary({{"SECU_NAME", "C"}, {"INCOME_AMT", "5"}, {"MKT_PRICE", "11"}, {"CURRENT_COST", "0"}}),
       "C", "", matrixThemeColor(402)},
      {"gateway: computed", 2,
       fnd::Value::dictionary({{"SECU_NAME", "D"}, {"INCOME_AMT", "-2"}, {"MKT_PRICE", "9"}, {"CURRENT_COST", "10"}}),
       "D", "-10.00%", blue},
  };
  // One cell serves all the cases in turn, like a recycled row, so anything a fill fails to
  // replace shows up in the next case.
  auto cell = WTPositionAccordionCell::make("PositionAccordion");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Must precede setData, which reads the channel at that moment to choose the field names.
    DLDataManagement::sharedDLDataManagement().setYunLoginType(c.channel);
    // With this text in place, the case of cost 0 proves that the label is cleared and not merely
    // untouched.
    cell->yieldsLabel->setText("left over");
    cell->setData(c.record);
    EXPECT_EQ(cell->nameLabel->text(), c.name);
    EXPECT_EQ(cell->yieldsLabel->text(), c.yield);
    EXPECT_EQ(cell->nameLabel->textColor(), c.colour);
    EXPECT_EQ(cell->priceLabel->textColor(), c.colour);
  }
  // This test has no fixture to reset the shared login type, so it does so itself.
  DLDataManagement::sharedDLDataManagement().setYunLoginType(0);
}

TEST_F(WTPositionListViewTest, ATappedRowOpensItsActionsAndTheChosenOneReachesThePage) {
  list->setDatas(fnd::Value::array({position("600100", "260.00"), position("000100", "-30.00")}));
  list->reloadData();
  auto first = std::dynamic_pointer_cast<WTPositionAccordionCell>(row(0));
  ASSERT_TRUE(first);
  // Empty although the list has an action delegate, because the default row class is made without
  // it.
  EXPECT_FALSE(first->PositionDelegate());
  EXPECT_EQ(first->nameLabel->text(), "江岳银行");
  ASSERT_TRUE(driver.tap(*first));
  // Two records and one action row.
  EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 3);
  auto actionRow = std::dynamic_pointer_cast<WTPositionExpandCell>(row(1));
  ASSERT_TRUE(actionRow);
  ASSERT_TRUE(driver.tap(*actionRow->buttonWithTag(WTPositionActionDelegate::kSell)));
  ASSERT_TRUE(driver.tap(*actionRow->buttonWithTag(WTPositionActionDelegate::kQuote)));
  // Two presses on one action row give two reports in order; it did not close after the first.
  EXPECT_EQ(actions->reports, (std::vector<std::string>{"101:600100", "102:600100"}));

  // Single expansion: opening the second row closes the first.
  auto second = std::dynamic_pointer_cast<WTPositionAccordionCell>(row(2));
  ASSERT_TRUE(second);
  // The second record stands at table row 2 here because the first one's buttons still take row 1.
  ASSERT_TRUE(driver.tap(*second));
  EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 3);
  // With the first action row closed, the second record has moved up to row 1 and its buttons take
  // row 2.
  auto secondActions = std::dynamic_pointer_cast<WTPositionExpandCell>(row(2));
  ASSERT_TRUE(secondActions);
  ASSERT_TRUE(driver.tap(*secondActions->buttonWithTag(WTPositionActionDelegate::kBuy)));
  EXPECT_EQ(actions->reports.back(), "100:000100");

  // Without a delegate the buttons do nothing.
  list->setActionDelegate(nullptr);
  // The list looks the page's delegate up at each press, so clearing it silences an action row
  // that already exists, and the count stays at the three earlier reports.
  ASSERT_TRUE(driver.tap(*secondActions->buttonWithTag(WTPositionActionDelegate::kBuy)));
  EXPECT_EQ(actions->reports.size(), 3u);
}

TEST_F(WTPositionListViewTest, RowsThatNeverExpandReportTheTapAndGetThePagesDelegate) {
  // Held for the whole test, as the list keeps only a weak pointer to it.
  auto noExpand = std::make_shared<NoExpand>();
  // Set before the reload, since the factory is used at the moment a cell is made.
  list->setAccordionCellClass<WTPositionAccordionCellView>();
  list->setAccordionDelegate(noExpand);
  list->setDatas(fnd::Value::array({position("600100", "1"), position("000100", "2")}));
  list->reloadData();
  auto second = std::dynamic_pointer_cast<WTPositionAccordionCell>(row(1));
  ASSERT_TRUE(second);
  // A cell from a page's factory is given the list's action delegate, unlike the default row in
  // the test above.
  EXPECT_EQ(second->PositionDelegate(), actions);
  ASSERT_TRUE(driver.tap(*second));
  // Still two rows, so nothing opened; the tap arrives as model row 1 instead.
  EXPECT_EQ(list->tableView()->numberOfRowsInSection(0), 2);
  EXPECT_EQ(noExpand->rows, std::vector<int64_t>{1});
}

}  // namespace WTPositionListView_test
}  // namespace yrk
