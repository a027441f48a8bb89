// The lottery's shared rows: the fund-detail row's labels by layout type and its time axis by
// place, the column titles' frames, and the panel row's forwarding.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "UIKit/Screen.h"
#include "YRKLTLotteryCells.h"

namespace yrk {
namespace YRKLTLotteryCells_test {

using Item = std::shared_ptr<YRKLTAmountDetailInfoItem>;

// Gives a movement whose insert and trade times differ in month, day, hour and minute, so the text
// on a badge tells which of the two it was read from. The insert time gives "12.28" and "09:41",
// the trade time "11.03" and "17:05". Tests overwrite just the fields they are about.
Item movement(double amount, const std::string& insertTime = "2026-12-28 09:41:07") {
  auto made = std::make_shared<YRKLTAmountDetailInfoItem>();
  auto& item = *made;
  item.insertTime = insertTime;
  item.tradeTime = "2026-11-03 17:05:59";
  item.amount = amount;
  item.charge = 2;
  item.tradeTypeName = "购彩";
  item.typeName = "支付宝充值";
  item.statusName = "成功";
  item.orderId = "O-77";
  return made;
}

// Collects the texts in label order, so one comparison with the expected list checks the number of
// labels, their order and their wording.
std::vector<std::string> texts(const YRKLTFoundDetailCell& cell) {
  std::vector<std::string> out;
  for (const auto& label : cell.detailLabels()) out.push_back(label->text());
  return out;
}

// Restores the screen's size after a test that changes it.
struct ScopedScreen {
  // The old size and scale are read in the initialiser list, before the body changes the screen;
  // the scale itself stays as it was.
  explicit ScopedScreen(gfx::Size size) : before(ui::Screen::main().bounds().size), scale(ui::Screen::main().scale()) {
    ui::Screen::setMetrics(size, scale);
  }
  // Runs even when a failed ASSERT leaves the test early, so the changed size does not reach later
  // tests.
  ~ScopedScreen() { ui::Screen::setMetrics(before, scale); }
  gfx::Size before;
  double scale;
};

TEST(FoundDetailCell, LabelsByLayoutType) {
  const gfx::Color red = gfx::Color::red();
  const gfx::Color green = gfx::Color::fromRGB(183, 203, 141);
  // Withdrawals carry a negative amount: -100 is expected as "100.00元" in green, without its sign.
  // The charge of 2 set by movement becomes "手续费：2.00".
  auto withdrawal = [](const std::string& type, const std::string& number) {
    Item item = movement(-100);
    item->accountType = type;
    item->accountNo = number;
    return item;
  };
  // Account 2 is expected to read "澄彩币" and account 1 "资金". The funds case also moves exactly 0,
  // the edge of the colour rule: 0 is not above 0, so its amount is green.
  auto coins = movement(5);
  coins->tradeAccount = 2;
  auto funds = movement(0);
  funds->tradeAccount = 1;
  struct Case {
    const char* what;
    Item item;
    int type;
    std::vector<std::string> texts;
    size_t amountAt;
    gfx::Color amountColour;
  } cases[] = {
      {"card withdrawal", withdrawal("工商银行", "6222001234"), 2,
       {"工商银行", "尾号1234", "成功", "100.00元", "手续费：2.00"}, 3, green},
      {"short account number", withdrawal("工商银行", "123"), 2, {"工商银行", "尾号", "成功", "100.00元", "手续费：2.00"}, 3, green},
      // Account numbers count characters, not bytes.
      {"named account", withdrawal("工商银行", "账户一二三四"), 2,
       {"工商银行", "尾号一二三四", "成功", "100.00元", "手续费：2.00"}, 3, green},
      {"short named account", withdrawal("工商银行", "工商行"), 2, {"工商银行", "尾号", "成功", "100.00元", "手续费：2.00"}, 3, green},
      {"alipay withdrawal", withdrawal("alipay", "quill@example.com"), 2,
       {"alipay", "quill@example.com", "成功", "100.00元", "手续费：2.00"}, 3, green},
      {"recharge", movement(50), 1, {"支付宝充值", "成功", "+50.00元"}, 2, red},
      {"negative recharge", movement(-20), 1, {"支付宝充值", "成功", "-20.00元"}, 2, green},
      {"coin movement", coins, 0, {"购彩", "订单号：O-77", "5.00元", "澄彩币"}, 2, red},
      {"nothing moved", funds, 0, {"购彩", "订单号：O-77", "0.00元", "资金"}, 2, green},
      {"unknown layout", movement(5), 7, {}, 0, red},
  };
  // amountAt is the amount label's index in its layout: 2 for types 0 and 1, 3 for withdrawals.
  // The unknown layout has no labels, so its colour check is skipped; index 0 would lie outside
  // the empty list. Its date and time are still checked, because the axis does not depend on the
  // layout type.
  for (const auto& c : cases) {
    YRKLTFoundDetailCell cell(ui::TableViewCellStyle::Default, "identifier", *c.item, c.type);
    EXPECT_EQ(texts(cell), c.texts) << c.what;
    if (!c.texts.empty()) {
      EXPECT_EQ(cell.detailLabels()[c.amountAt]->textColor(), c.amountColour) << c.what;
    }
    EXPECT_EQ(cell.dateLable()->text(), "12.28") << c.what;
    EXPECT_EQ(cell.timeLable()->text(), "09:41") << c.what;
  }
}

// Date and time fall back separately. "2026-12-28" has the 10 characters a date needs but not the
// 16 a time needs, so the date is its own and the time comes from the trade time. When neither
// text is long enough, as with "" and "2026-11", both badges are empty. "十二月二十八日" is 7 characters
// but 21 bytes in UTF-8, so a byte count would wrongly accept it.
TEST(FoundDetailCell, DateAndTimeFallBackToTheTradeTime) {
  struct Case {
    const char* insert;
    const char* trade;
    const char* date;
    const char* time;
  } cases[] = {{"2026-12-28", "2026-11-03 17:05:59", "12.28", "17:05"},
               {"12-28", "2026-11-03 17:05:59", "11.03", "17:05"},
               {"", "2026-11", "", ""},
               // Characters, not bytes: wide digits keep their places, a short wide text falls back.
               {"２０２６-12-28 09:41:07", "2026-11-03 17:05:59", "12.28", "09:41"},
               {"十二月二十八日", "2026-11-03 17:05:59", "11.03", "17:05"}};
  for (const auto& c : cases) {
    Item item = movement(1, c.insert);
    item->tradeTime = c.trade;
    EXPECT_EQ(YRKLTFoundDetailCell::dateText(*item), c.date) << c.insert;
    EXPECT_EQ(YRKLTFoundDetailCell::timeText(*item), c.time) << c.insert;
  }
}

TEST(FoundDetailCell, TheTimeAxisFollowsThePlaceAndTheDayStart) {
  struct Case {
    bool dayStart;
    int place;
    bool dotShown, dateShown;
    gfx::Rect line, time;
  } cases[] = {
      {true, 0, true, true, {26.5, 7.5, 2.5, 42}, {15, 30, 26, 11}},
      {false, 0, true, false, {26.5, 7.5, 2.5, 42}, {15, 7.5, 26, 11}},
      {true, 1, false, true, {26.5, 0, 2.5, 49.5}, {15, 30, 26, 11}},
      {false, 1, false, false, {26.5, 0, 2.5, 49.5}, {15, 7.5, 26, 11}},
      {true, 2, false, true, {26.5, 0, 2.5, 41}, {15, 30, 26, 11}},
      {false, 2, false, false, {26.5, 0, 2.5, 10}, {15, 7.5, 26, 11}},
      // The only row: dot, date and a short line, whether or not it starts a day.
      {true, 3, true, true, {26.5, 7.5, 2.5, 33.5}, {15, 30, 26, 11}},
      {false, 3, true, true, {26.5, 7.5, 2.5, 33.5}, {15, 7.5, 26, 11}},
  };
  for (const auto& c : cases) {
    // Each case gets a new cell, so nothing an earlier place hid or moved can affect the result.
    YRKLTFoundDetailCell cell(ui::TableViewCellStyle::Default, "identifier", *movement(1), 0);
    cell.refreshTimershaft(c.dayStart, c.place);
    const std::string what = "day start " + std::to_string(c.dayStart) + ", place " + std::to_string(c.place);
    EXPECT_EQ(!cell.timeHeaderImageView()->isHidden(), c.dotShown) << what;
    EXPECT_EQ(!cell.dateLable()->isHidden(), c.dateShown) << what;
    EXPECT_EQ(cell.timeLineImageView()->frame(), c.line) << what;
    EXPECT_EQ(cell.timeLable()->frame(), c.time) << what;
  }
  // A single row is both first and last, so the count of 1 has to win over either of those places.
  EXPECT_EQ(YRKLTFoundDetailCell::placeOf(0, 1), YRKLTFoundDetailCell::kOnly);
  EXPECT_EQ(YRKLTFoundDetailCell::placeOf(0, 3), YRKLTFoundDetailCell::kFirst);
  EXPECT_EQ(YRKLTFoundDetailCell::placeOf(1, 3), YRKLTFoundDetailCell::kMiddle);
  EXPECT_EQ(YRKLTFoundDetailCell::placeOf(2, 3), YRKLTFoundDetailCell::kLast);
}

// With a width of 320, type 0 leaves 320 - 50 = 270 for three columns of 90, at x 50, 140 and 230.
// Type 1 has three columns of 100 starting at x 10, so the last ends at 310.
TEST(FirstTitleCellView, ColumnsByType) {
  ScopedScreen screen({320, 568});
  const std::vector<std::string> titles = {"期号", "开奖", "和值", "形态"};
  YRKLTFirstTitleCellView wide({0, 0, 320, 30}, titles, 0);
  const double xs[] = {0, 50, 140, 230}, ws[] = {50, 90, 90, 90};
  for (int i = 0; i < 4; ++i) {
    // Finding labels by index relies on the titles being added first and in column order; the line
    // under them comes after, as the fifth subview.
    auto label = std::dynamic_pointer_cast<ui::Label>(wide.subviews()[static_cast<size_t>(i)]);
    ASSERT_TRUE(label) << i;
    EXPECT_EQ(label->tag(), i);
    EXPECT_EQ(label->text(), titles[static_cast<size_t>(i)]);
    EXPECT_EQ(label->frame(), (gfx::Rect{xs[i], 0, ws[i], 30})) << i;
  }
  EXPECT_EQ(wide.subviews().size(), 5u) << "four titles and the line under them";

  YRKLTFirstTitleCellView even({0, 0, 320, 30}, {"a", "b", "c"}, 1);
  const gfx::TextAlignment aligned[] = {gfx::TextAlignment::Left, gfx::TextAlignment::Center, gfx::TextAlignment::Right};
  for (int i = 0; i < 3; ++i) {
    auto label = std::dynamic_pointer_cast<ui::Label>(even.subviews()[static_cast<size_t>(i)]);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->tag(), i);
    EXPECT_EQ(label->frame(), (gfx::Rect{10 + 100.0 * i, 0, 100, 30})) << i;
    EXPECT_EQ(label->textAlignment(), aligned[i]) << i;
  }
  // An unknown type adds neither titles nor a line. The generated panel is just as empty, but has
  // the row's size: the 320 set above by 30.
  EXPECT_TRUE(YRKLTFirstTitleCellView({0, 0, 320, 30}, titles, 5).subviews().empty());
  auto generated = YRKLTFirstTitleCellView::generateView();
  EXPECT_EQ(generated->frame(), (gfx::Rect{0, 0, 320, 30}));
  EXPECT_TRUE(generated->subviews().empty());
}

// Stands in for a real panel: it keeps every value passed to it, and its height depends on the
// data, 20 for each element. The static commonCellHeight is all the height template needs, so
// generateView is left out.
class CountingPanel : public ui::View, public YRKLTMainViewDelegate {
 public:
  static double commonCellHeight(const fnd::Value& data) { return 20.0 * static_cast<double>(data.count()); }
  void updateData(const fnd::Value& data) override { seen.push_back(data); }
  std::vector<fnd::Value> seen;
};

TEST(CommonTableCell, HostsItsPanelPassesTheDataOnAndAsksThePanelClassForTheHeight) {
  auto panel = std::make_shared<CountingPanel>();
  YRKLTCommonTableCell cell(ui::TableViewCellStyle::Default, "panel", panel);
  // The panel has to be inside the content view, not directly on the cell.
  EXPECT_EQ(panel->superview(), cell.contentView());
  cell.updateData(fnd::Value::array({1, 2}));
  ASSERT_EQ(panel->seen.size(), 1u);
  // Three elements give 3 * 20 = 60, which shows that the data reaches the panel class. The title
  // panel ignores its data, so a null value still gives 30.
  EXPECT_DOUBLE_EQ(YRKLTCommonTableCell::heightForCommonTableCell<CountingPanel>(fnd::Value::array({1, 2, 3})), 60);
  EXPECT_DOUBLE_EQ(YRKLTCommonTableCell::heightForCommonTableCell<YRKLTFirstTitleCellView>(fnd::Value()), 30);
  YRKLTCommonTableCell empty;
  empty.updateData(fnd::Value::array({1}));  // no panel: nothing to do
  EXPECT_FALSE(empty.panelView());
}

// Widths are taken from the cell, so the test does not depend on its default size. The texts meet
// at y 30, and the 2-point line from 29 to 31 lies across that edge.
TEST(LotteryStyleCell, TwoLinesOnTheCardWithTheLineBetween) {
  YRKLTLotteryStyleCell cell;
  const double w = cell.frame().width();
  EXPECT_EQ(cell.lotteryStyleInfoLabel()->frame(), (gfx::Rect{5, 0, w - 10, 30}));
  EXPECT_EQ(cell.lotteryStyleValueLabel()->frame(), (gfx::Rect{5, 30, w - 10, 30}));
  EXPECT_EQ(cell.lineView()->frame(), (gfx::Rect{0, 29, w + 1, 2}));
  EXPECT_FALSE(cell.lotteryStyleBackView()->image().isNull());
}

}  // namespace YRKLTLotteryCells_test
}  // namespace yrk
