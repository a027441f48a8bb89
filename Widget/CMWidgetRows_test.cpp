// The widget's rows: what a stock row and an index box show for a quote entry, and their taps.
#include <gtest/gtest.h>

#include "CMWidgetHeadTableViewCell.h"
#include "CMWidgetNormalCell.h"
#include "UIKit/Register.h"
#include "Foundation/Json.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk::CMWidgetRows_test {

namespace p = widget_palette;

// An absent figure leaves its key out of the entry altogether, so a case can tell a missing figure
// from one received as "--". The name is the same for every entry.
fnd::Value entry(const char* code, const fnd::Value& price, const fnd::Value& updn, const fnd::Value& ratio) {
  fnd::Value e = fnd::Value::dictionary({{"name", "浦发银行"}, {"code", code}});
  if (!price.isAbsent()) e.set("new", price);
  if (!updn.isAbsent()) e.set("updn", updn);
  if (!ratio.isAbsent()) e.set("updnratio", ratio);
  return e;
}

// Each case gives an entry and a category type, then the price, code and button texts and the
// button background expected from them. The same entry appears under both types to show that only
// the button changes: "+1.25" is the ratio and "+0.13" the amount.
TEST(CMWidgetNormalCell, ShowsAnEntryAsAStockRow) {
  struct Case {
    fnd::Value entry;
    int64_t categoryType;
    std::string price, code, button;
    gfx::Color background;
  } cases[] = {
      {entry("SH600000", "10.25", "0.13", "1.25"), 0, "10.25", "600000", "+1.25", p::kRiseRed},
      {entry("SH600000", "10.25", "0.13", "1.25"), 1, "10.25", "600000", "+0.13", p::kRiseRed},
      {entry("SZ000001", "9.90", "-0.08", "-0.80"), 0, "9.90", "000001", "-0.80", p::kFallGreen},
      {entry("SZ000001", "9.90", "-0.08", "-0.80"), 1, "9.90", "000001", "-0.08", p::kFallGreen},
      {entry("SH600001", "0.00", "0.00", "0.00"), 0, "--", "600001", "0.00", p::kFlatGrey},
      {entry("SH600001", "0", "0", "0"), 0, "--", "600001", "0", p::kFlatGrey},
      {entry("SH600001", "停牌", "--", "--"), 0, "--", "600001", "--", p::kFlatGrey},
      // Numbers where texts belong are shown in decimal.
      {entry("HK00700", 321.4, -1.2, -0.37), 0, "321.4", "00700", "-0.37", p::kFallGreen},
      // A code of two characters or fewer shows whole.
      {entry("SH", "1.00", "0.01", "1.00"), 0, "1.00", "SH", "+1.00", p::kRiseRed},
      // Missing figures show as "--" on grey.
      {entry("SH600002", fnd::Value(), fnd::Value(), fnd::Value()), 0, "--", "600002", "--", p::kFlatGrey},
      {entry("SH600002", "3.10", fnd::Value(), "0.50"), 1, "3.10", "600002", "--", p::kFlatGrey},
  };
  auto cell = std::make_shared<CMWidgetNormalCell>(ui::TableViewCellStyle::Default, "StockIdentify");
  // The placeholders have to be checked before the loop, since the first fill overwrites them.
  EXPECT_EQ(cell->changeButton()->titleForState(ui::ControlState::Normal), "一");
  EXPECT_EQ(cell->priceLabel()->text(), "--");
  // One reused row for every case: each fill changes every text and the colour.
  for (const auto& c : cases) {
    SCOPED_TRACE(fnd::json::write(c.entry) + " type " + std::to_string(c.categoryType));
    // The type goes first because setData() reads it, and setting it alone redraws nothing.
    cell->setCategoryType(c.categoryType);
    cell->setData(c.entry);
    EXPECT_EQ(cell->nameLabel()->text(), "浦发银行");
    EXPECT_EQ(cell->priceLabel()->text(), c.price);
    EXPECT_EQ(cell->codeLabel()->text(), c.code);
    EXPECT_EQ(cell->changeButton()->titleForState(ui::ControlState::Normal), c.button);
    EXPECT_EQ(cell->changeButton()->backgroundColor(), c.background);
    // Only the button's background carries the sign; the price text stays white, unlike the price
    // in an index box.
    EXPECT_EQ(cell->priceLabel()->textColor(), gfx::Color::white());
  }
}

// Takes the delegate through three states: present without a handler, present with one, and
// destroyed. Only the tap in the middle state may be counted.
TEST(CMWidgetNormalCell, TheChangeButtonAsksTheDelegateOnlyWhenItAnswers) {
  auto cell = std::make_shared<CMWidgetNormalCell>(ui::TableViewCellStyle::Default, "StockIdentify");
  auto delegate = std::make_shared<CMWidgetNormalCellDelegate>();
  cell->setDelegate(delegate);
  cell->changeButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);  // no answer: nothing
  int taps = 0;
  delegate->widgatCellTypeChangeClick = [&] { ++taps; };
  cell->changeButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(taps, 1);
  // This is the only owner, as the cell keeps just a weak pointer, so the reset destroys the
  // delegate and the next tap finds none.
  delegate.reset();
  cell->changeButton()->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);  // gone: nothing
  EXPECT_EQ(taps, 1);
}

TEST(CMWidgetHeadTableViewCell, FillsItsBoxesFromThreeEntriesOrKeepsWhatItShows) {
  auto cell = std::make_shared<CMWidgetHeadTableViewCell>(ui::TableViewCellStyle::Default, "IndexHeadIdentify");
  // Gathers a box's texts in the order name, price, change amount, change ratio. The amount is in
  // fallRateLabel and the ratio in riseRateLabel.
  auto texts = [&](int64_t i) {
    auto b = cell->box(i);
    return std::vector<std::string>{b->nameLabel()->text(), b->priceLabel()->text(), b->fallRateLabel()->text(),
                                    b->riseRateLabel()->text()};
  };
  const std::vector<std::string> placeholders{"--", "--", "--", "--"};
  // Fewer than three entries: a new row keeps its placeholders.
  cell->setChangeData(fnd::Value::array({entry("SH000001", "3000.00", "12.00", "0.40")}));
  // Box 0 stays unfilled too, although an entry for it was given: the count is checked before the
  // first box is touched.
  for (int64_t i = 0; i < 3; ++i) EXPECT_EQ(texts(i), placeholders);
  EXPECT_EQ(cell->box(0)->priceLabel()->textColor(), p::kFlatGrey);

  // The fourth entry has no box and must leave no trace in the three that are read back.
  cell->setChangeData(fnd::Value::array({entry("SH000001", "3000.00", "12.00", "0.40"),
                                         // inconsistent signs: the price follows the ratio
                                         entry("SZ399001", "9500.00", "-3.00", "0.10"),
                                         entry("SZ399006", "0.00", "-9.50", "-0.52"), entry("SH600000", "1", "1", "1")}));
  EXPECT_EQ(texts(0), (std::vector<std::string>{"浦发银行", "3000.00", "+12.00", "+0.40"}));
  EXPECT_EQ(texts(1), (std::vector<std::string>{"浦发银行", "9500.00", "-3.00", "+0.10"}));
  // An index shows the received price even when it reads as zero.
  EXPECT_EQ(texts(2), (std::vector<std::string>{"浦发银行", "0.00", "-9.50", "-0.52"}));
  // The price's colour follows the ratio: 0.40 and 0.10 give red, -0.52 gives green, even where
  // the price itself is "0.00" or the amount has the other sign.
  EXPECT_EQ(cell->box(0)->priceLabel()->textColor(), p::kRiseRed);
  EXPECT_EQ(cell->box(1)->priceLabel()->textColor(), p::kRiseRed);
  EXPECT_EQ(cell->box(2)->priceLabel()->textColor(), p::kFallGreen);
  // The change texts stay white; here the amount is -3.00 while the price beside it is red.
  EXPECT_EQ(cell->box(1)->fallRateLabel()->textColor(), gfx::Color::white());
  // A row filled before keeps its texts when given fewer entries.
  cell->setChangeData(fnd::Value::array());
  EXPECT_EQ(texts(0)[1], "3000.00");
}

// Sends taps through a window to the boxes rather than calling tapGestureAction(), so the
// recognizers, the tags and the delegate are tested together.
TEST(CMWidgetHeadTableViewCell, ATapOnABoxReportsItsPosition) {
  ui::registerUIKitClasses();
  auto cell = std::make_shared<CMWidgetHeadTableViewCell>(ui::TableViewCellStyle::Default, "IndexHeadIdentify");
  auto window = std::make_shared<ui::Window>(gfx::Rect(0, 0, widgetWidth(), 70));
  cell->setFrame({0, 0, widgetWidth(), 70});
  window->addSubview(cell);
  window->makeKeyAndVisible();
  auto delegate = std::make_shared<CMWidgetHeadTableViewCellDelegate>();
  cell->setDelegate(delegate);
  ui::test::Driver driver;
  EXPECT_TRUE(driver.tap(*cell->box(0)));  // the delegate does not answer: nothing
  std::vector<int64_t> positions;
  delegate->widgetHeadViewClick = [&](int64_t position) { positions.push_back(position); };
  // The order differs from the layout, so a cell that reported a running count instead of the
  // tapped box's position would fail.
  for (int64_t i : {2, 0, 1}) {
    auto box = cell->box(i);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->frame(), gfx::Rect(double(i) * widgetWidth() / 3, 0, widgetWidth() / 3, 70));
    EXPECT_TRUE(driver.tap(*box));
  }
  EXPECT_EQ(positions, (std::vector<int64_t>{2, 0, 1}));
  // Hides the window so that it does not stay on screen for the tests that run after this one.
  window->setHidden(true);
}

}  // namespace yrk::CMWidgetRows_test
