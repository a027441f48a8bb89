/*
 * Checks both bottom panels on a test window by pressing their buttons and reading what recording
 * delegates received. The choice is reported during the tap while hiding waits for the end of the
 * 0.5 s slide, so reports are checked at once and the hidden state after the clock has moved on
 * 0.6 s. show() plays the page's part of bringing a panel up, and has to be repeated after each
 * close.
 */
#include "CustomPickers.h"

#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Foundation/DateFormatter.h"
#include "LoadingTestSupport.h"
#include "UIKit/Screen.h"

namespace yrk {
namespace CustomPickers_test {

// Collects the reported dates; clearing `answers` makes it decline, so that the panel's check
// before reporting can be tested.
class DateRecorder : public CustomDatePickerDelegate {
 public:
  bool answersGetSelectedDate() const override { return answers; }
  void getSelectedDate(CustomDatePicker&, const std::string& date) override { dates.push_back(date); }
  bool answers = true;
  std::vector<std::string> dates;
};

// Keeps the base class's default of answering, so each confirm is recorded.
class IndexRecorder : public CustomCommonPickerDelegate {
 public:
  void getSelectedIndex(CustomCommonPicker&, int64_t index) override { indexes.push_back(index); }
  std::vector<int64_t> indexes;
};

class CustomPickersTest : public test::LoadingWindowTest {
 protected:
  // The screen's height, not the window's, because that is the y the panels slide to.
  double screenHeight() const { return ui::Screen::main().bounds().size.height; }
  // A panel shown by its page: unhidden and moved up from the bottom.
  void show(ui::View& panel) {
    panel.setHidden(false);
    gfx::Rect f = panel.frame();
    // Puts the panel's bottom edge on the screen's: a 260-point panel starts 260 points above it.
    f.origin.y = screenHeight() - f.size.height;
    panel.setFrame(f);
  }
};

TEST_F(CustomPickersTest, DatePanelReportsOnConfirmAndSlidesAway) {
  auto panel = std::make_shared<CustomDatePicker>(gfx::Rect{0, 0, 320, 260}, ui::DatePickerMode::Date);
  auto delegate = std::make_shared<DateRecorder>();
  panel->setDelegate(delegate);
  window->addSubview(panel);
  show(*panel);
  // What the 40-point bar leaves: 260 - 40 = 220.
  EXPECT_EQ(panel->picker()->frame(), (gfx::Rect{0, 40, 320, 220}));
  EXPECT_EQ(panel->confirmButton()->frame(), (gfx::Rect{260, 5, 58, 30}));

  panel->setSelectedDate("2024-03-05");
  // Read back after a valid date was set, so the loop compares against a known choice and not the
  // picker's initial date.
  const fnd::Date chosen = panel->picker()->date();
  for (const char* bad : {"", "05.03.2024", "not a date"}) panel->setSelectedDate(bad);
  EXPECT_EQ(panel->picker()->date(), chosen) << "texts that are no date change nothing";

  ASSERT_TRUE(driver.tapText("确定"));
  EXPECT_EQ(delegate->dates, std::vector<std::string>{"2024-03-05"});
  driver.advance(0.6);
  EXPECT_TRUE(panel->isHidden());
  // Only y has changed; the width and height are those the panel was made with.
  EXPECT_EQ(panel->frame(), (gfx::Rect{0, screenHeight(), 320, 260}));

  // Shown again, cancel only closes; so does confirm to a delegate that does not answer.
  show(*panel);
  ASSERT_TRUE(driver.tapText("取消"));
  driver.advance(0.6);
  EXPECT_TRUE(panel->isHidden());
  delegate->answers = false;
  show(*panel);
  ASSERT_TRUE(driver.tapText("确定"));
  driver.advance(0.6);
  EXPECT_TRUE(panel->isHidden());
  // Still the one date from the first confirm: neither the cancel nor the unanswered confirm added
  // another.
  EXPECT_EQ(delegate->dates.size(), 1u);
}

TEST_F(CustomPickersTest, TimeModeReportsHoursAndMinutes) {
  auto panel = std::make_shared<CustomDatePicker>(gfx::Rect{0, 0, 320, 260}, ui::DatePickerMode::Time);
  auto delegate = std::make_shared<DateRecorder>();
  panel->setDelegate(delegate);
  window->addSubview(panel);
  // Parsing here and formatting in the panel use the same default time zone, so the expected 21:07
  // does not depend on the machine's zone.
  panel->picker()->setDate(*fnd::DateFormatter("yyyy-MM-dd HH:mm").date("2024-03-05 21:07"));
  // Called directly, with the button passed for its tag; the report comes within the call, so no
  // clock step is needed.
  panel->hidePickView(*panel->confirmButton());
  ASSERT_EQ(delegate->dates.size(), 1u);
  EXPECT_EQ(delegate->dates[0], "21:07");
  EXPECT_TRUE(std::regex_match(delegate->dates[0], std::regex("([01][0-9]|2[0-3]):[0-5][0-9]")));

  // Unhidden first, so that the hidden state seen below is hidePicker's doing.
  panel->setHidden(false);
  panel->hidePicker();
  EXPECT_TRUE(panel->isHidden());
  EXPECT_EQ(panel->frame().origin.y, screenHeight()) << "without animation";
}

TEST_F(CustomPickersTest, ListPanelSelectsWithinItsRowsAndReportsTheRow) {
  auto panel = std::make_shared<CustomCommonPicker>(gfx::Rect{0, 0, 320, 280});
  auto delegate = std::make_shared<IndexRecorder>();
  panel->setDelegate(delegate);
  panel->setPickViewData({"现金宝A", "现金宝B", "现金宝C"});
  panel->reloadData();
  window->addSubview(panel);
  show(*panel);
  EXPECT_EQ(panel->picker()->numberOfRowsInComponent(0), 3);
  EXPECT_EQ(panel->picker()->titleForRow(1, 0), "现金宝B");

  panel->setSelectedItem(2);
  // The selection is animated, so the clock moves on before the row is read.
  driver.advance(1);
  EXPECT_EQ(panel->picker()->selectedRowInComponent(0), 2);
  // The first values outside 0 to 2 on either side; row 2 has to stay selected.
  for (int32_t outside : {-1, 3}) {
    panel->setSelectedItem(outside);
    driver.advance(1);
    EXPECT_EQ(panel->picker()->selectedRowInComponent(0), 2) << outside;
  }

  ASSERT_TRUE(driver.tapText("确定"));
  EXPECT_EQ(delegate->indexes, std::vector<int64_t>{2});
  driver.advance(0.6);
  const gfx::Rect screen = ui::Screen::main().bounds();
  EXPECT_EQ(panel->frame(), (gfx::Rect{0, screen.size.height, screen.size.width, 280}));
  EXPECT_TRUE(panel->isHidden());
}

// At 375 points the list panel's bar and wheel span the panel, as the date panel's do.
TEST_F(CustomPickersTest, ListPanelSpansItsFrameAt375PointsWide) {
  // The bottom edge is at 387 + 280 = 667, and the wheel gets 280 - 40 = 240 points.
  auto panel = std::make_shared<CustomCommonPicker>(gfx::Rect{0, 387, 375, 280});
  window->addSubview(panel);
  EXPECT_EQ(panel->picker()->frame(), (gfx::Rect{0, 40, 375, 240}));
  // front() on an empty list is undefined, hence the ASSERT. The bar comes first because it is
  // added before the buttons and the wheel.
  ASSERT_FALSE(panel->subviews().empty());
  EXPECT_EQ(panel->subviews().front()->frame(), (gfx::Rect{0, 0, 375, 40})) << "the bar";
}

}  // namespace CustomPickers_test
}  // namespace yrk
