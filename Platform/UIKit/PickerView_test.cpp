#include "UIKit/PickerView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Foundation/Calendar.h"
#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Graphics/testing/ImageCompare.h"
#include "TestSupport/SourcePath.h"
#include "UIKit/Render.h"
#include "UIKit/Label.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace ui {
namespace PickerView_test {

using gfx::Point;
using gfx::Rect;

// Two wheels: 20 numbered rows and 5 periods.
struct Wheels : PickerViewDataSource, PickerViewDelegate {
  std::vector<std::vector<std::string>> cols;
  std::vector<std::string> log;
  Wheels() {
    cols.resize(2);
    for (int i = 0; i < 20; ++i) cols[0].push_back("Row " + std::to_string(i));
    cols[1] = {"1 min", "5 min", "15 min", "30 min", "60 min"};
  }
  int64_t numberOfComponentsInPickerView(PickerView&) override { return int64_t(cols.size()); }
  int64_t pickerViewNumberOfRowsInComponent(PickerView&, int64_t c) override { return int64_t(cols[size_t(c)].size()); }
  std::optional<std::string> pickerViewTitleForRowForComponent(PickerView&, int64_t r, int64_t c) override {
    return cols[size_t(c)][size_t(r)];
  }
  void pickerViewDidSelectRowInComponent(PickerView& picker, int64_t r, int64_t c) override {
    // Told only once the wheel is at rest, with the row on the band.
    EXPECT_FALSE(picker.isMoving(c));
    EXPECT_EQ(picker.positionInComponent(c), double(r));
    log.push_back(std::to_string(c) + ":" + cols[size_t(c)][size_t(r)]);
  }
};

// A picker in a white key window, on a virtual clock.
class PickerWindowTest : public ::testing::Test {
 protected:
  void show(const Rect& frame, const ViewPtr& picker) {
    WindowRegistry::shared().reset();
    window = std::make_shared<Window>(frame);
    window->setBackgroundColor(gfx::Color::white());
    window->makeKeyAndVisible();
    window->addSubview(picker);
    driver.runUntilIdle();
  }
  void closeWindow() {
    window.reset();
    fnd::RunLoop::main().runUntilIdle(2);
    WindowRegistry::shared().reset();
  }

  fnd::ScopedVirtualClock clock;
  std::shared_ptr<Window> window;
  test::Driver driver;
};

class PickerDragTest : public PickerWindowTest {
 protected:
  void SetUp() override {
    picker = std::make_shared<PickerView>(Rect{0, 200, 320, 160});
    picker->setDataSource(&data);
    picker->setDelegate(&data);
    show({0, 0, 320, 480}, picker);
  }
  void TearDown() override {
    picker.reset();
    closeWindow();
  }
  // Column 0 is x 0..160 of the picker, column 1 x 160..320; the band is y 64..96.
  static Point column(int c) { return {80.0 + 160.0 * c, 80}; }

  Wheels data;
  std::shared_ptr<PickerView> picker;
};

TEST_F(PickerDragTest, DragsTurnTheWheelAndSettleOnARowTellingTheDelegateOnce) {
  struct Case {
    const char* name;
    double dy;        // finger movement (negative: up, towards later rows)
    double velocity;  // points per second
    int64_t row;      // where the wheel comes to rest, from row 5
  };
  const Case cases[] = {
      // 0.94 rows under the finger, then about 4.7 rows of glide.
      {"short flick up", -30, 300, 11},
      // Far more than the 14 rows left: stops on the last row.
      {"long flick past the end", -150, 3000, 19},
      {"long flick past the start", 150, 3000, 0},
      // 2.19 rows, almost no glide: the row nearest to the band.
      {"slow drag and release", -70, 10, 7},
      {"drag back", 40, 100, 2},
      // A quarter row and let go: back on the same row, nothing to tell.
      {"small slow drag", -8, 10, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    picker->selectRow(5, 0);
    picker->selectRow(2, 1);
    data.log.clear();
    ASSERT_TRUE(driver.dragFrom(*picker, column(0), 0, c.dy, c.velocity));
    EXPECT_TRUE(data.log.empty()) << "told while turning";
    EXPECT_EQ(picker->selectedRowInComponent(0), 5);
    driver.advance(6);
    EXPECT_FALSE(picker->isMoving());
    EXPECT_EQ(picker->selectedRowInComponent(0), c.row);
    EXPECT_EQ(picker->positionInComponent(0), double(c.row));  // exactly on the band
    std::vector<std::string> told;
    if (c.row != 5) told.push_back("0:Row " + std::to_string(c.row));
    EXPECT_EQ(data.log, told);
    EXPECT_EQ(picker->selectedRowInComponent(1), 2);  // the other wheel stayed
  }
}

TEST_F(PickerDragTest, FlickGlidesWithSlowingSpeedThenStops) {
  picker->selectRow(0, 0);
  ASSERT_TRUE(driver.dragFrom(*picker, column(0), 0, -40, 800));
  ASSERT_TRUE(picker->isMoving(0));
  // Each stretch of equal time covers less distance than the one before.
  double last = picker->positionInComponent(0);
  double step = 1e9;
  for (int i = 0; i < 4; ++i) {
    driver.advance(0.2);
    const double now = picker->positionInComponent(0);
    EXPECT_GT(now, last);
    EXPECT_LT(now - last, step);
    step = now - last;
    last = now;
  }
  EXPECT_TRUE(data.log.empty());
  driver.advance(6);
  EXPECT_EQ(data.log.size(), 1u);
  EXPECT_EQ(picker->positionInComponent(0), double(picker->selectedRowInComponent(0)));
}

TEST_F(PickerDragTest, AFingerCatchesATurningWheelAndTheWheelsTurnApart) {
  picker->selectRow(0, 0);
  ASSERT_TRUE(driver.dragFrom(*picker, column(0), 0, -40, 800));
  driver.advance(0.3);
  ASSERT_TRUE(picker->isMoving(0));
  const double caughtNear = picker->positionInComponent(0);
  // A touch without movement stops the wheel: it snaps to the nearest row, and is no tap on
  // a row above or below the band.
  ASSERT_TRUE(driver.tapAt(*picker, {80, 20}));
  driver.advance(2);
  EXPECT_FALSE(picker->isMoving());
  const int64_t row = picker->selectedRowInComponent(0);
  EXPECT_LE(std::abs(double(row) - caughtNear), 1.0);
  EXPECT_EQ(data.log, (std::vector<std::string>{"0:Row " + std::to_string(row)}));

  // Both wheels flicked at once: each settles and is told once.
  data.log.clear();
  ASSERT_TRUE(driver.dragFrom(*picker, column(0), 0, 30, 400));
  ASSERT_TRUE(driver.dragFrom(*picker, column(1), 0, -30, 400));
  EXPECT_TRUE(picker->isMoving(0));
  EXPECT_TRUE(picker->isMoving(1));
  driver.advance(6);
  EXPECT_EQ(picker->selectedRowInComponent(1), 4);
  ASSERT_EQ(data.log.size(), 2u);
  EXPECT_EQ(data.log[1], "0:Row " + std::to_string(picker->selectedRowInComponent(0)));
  EXPECT_EQ(data.log[0], "1:60 min");  // the short wheel reached its end first
}

TEST_F(PickerDragTest, CodeAndReloadsStopTheWheel) {
  // selectRow while turning: the wheel goes where the code says, the delegate hears nothing.
  ASSERT_TRUE(driver.dragFrom(*picker, column(0), 0, -40, 800));
  picker->selectRow(3, 0);
  EXPECT_FALSE(picker->isMoving(0));
  driver.advance(6);
  EXPECT_EQ(picker->positionInComponent(0), 3.0);
  // Animated: it turns there, still silent.
  picker->selectRow(9, 0, true);
  EXPECT_TRUE(picker->isMoving(0));
  EXPECT_EQ(picker->selectedRowInComponent(0), 9);
  driver.advance(3);
  EXPECT_EQ(picker->positionInComponent(0), 9.0);
  // Fewer rows while turning: the wheel stops on the clamped selection.
  ASSERT_TRUE(driver.dragFrom(*picker, column(0), 0, -40, 800));
  data.cols[0].resize(4);
  picker->reloadComponent(0);
  EXPECT_FALSE(picker->isMoving(0));
  driver.advance(6);
  EXPECT_EQ(picker->positionInComponent(0), 3.0);
  EXPECT_TRUE(data.log.empty());
}

TEST_F(PickerDragTest, TwoWheelsMidSettleGolden) {
  picker->selectRow(3, 0);
  picker->selectRow(1, 1);
  ASSERT_TRUE(driver.dragFrom(*picker, column(0), 0, -40, 600));
  driver.advance(0.25);
  ASSERT_TRUE(picker->isMoving(0));
  driver.runUntilIdle();
  gfx::Image img = renderToImage(*picker, 2);
  EXPECT_TRUE(gfx::test::matchesGolden(
      img, quillon::test::sourceFolderOf(__FILE__) / "testdata" / "picker_two_wheels_turning.png", 8, 0.01));
}

// ---------------------------------------------------------------- date picker

// A date picker of the trade pages' size (320 × 240), in Date mode at 2026-12-31 09:30 (UTC+8).
class DatePickerWheelsTest : public PickerWindowTest {
 protected:
  static constexpr double kNewYearsEve = 1798680600;

  void SetUp() override {
    fnd::TimeZone::setLocal(fnd::TimeZone::fixed(8 * 3600));
    picker = std::make_shared<DatePicker>(Rect{0, 0, 320, 240});
    picker->setDatePickerMode(DatePickerMode::Date);
    picker->setDate(fnd::Date(kNewYearsEve));
    picker->addTarget([this](Control&, const Event*) { ++changes; }, ControlEvents::ValueChanged);
    show({0, 0, 320, 240}, picker);
  }
  void TearDown() override {
    picker.reset();
    closeWindow();
    fnd::TimeZone::setLocal(std::nullopt);
  }
  // The label showing `text` on the wheels, if one does.
  std::shared_ptr<Label> shown(const std::string& text) const {
    for (const auto& view : test::findAll(*picker, test::Query::withText(text)))
      if (!view->isHidden()) return std::dynamic_pointer_cast<Label>(view);
    return nullptr;
  }
  // The middle of the row `rows` above (negative) or below the band of wheel `column`.
  static Point rowOf(int column, int rows) { return {320.0 / 3 * (column + 0.5), 120.0 + 32 * rows}; }

  std::shared_ptr<DatePicker> picker;
  int changes = 0;
};

TEST_F(DatePickerWheelsTest, TheWheelsShowTheDateOnTheBandWithLighterNeighboursAboveAndBelow) {
  const double band = 104;
  struct Row {
    const char* text;
    int rows;  // from the band: negative above
  };
  for (const Row& r : {Row{"2026年", 0}, Row{"2025年", -1}, Row{"2024年", -2}, Row{"2023年", -3}, Row{"2027年", 1},
                       Row{"2028年", 2}, Row{"2029年", 3}, Row{"12月", 0}, Row{"11月", -1}, Row{"9月", -3}, Row{"31日", 0},
                       Row{"30日", -1}, Row{"28日", -3}}) {
    SCOPED_TRACE(r.text);
    auto label = shown(r.text);
    ASSERT_TRUE(label);
    EXPECT_DOUBLE_EQ(label->frame().y(), band + 32 * r.rows);
    if (r.rows == 0) {
      EXPECT_EQ(label->alpha(), 1);
    } else {
      EXPECT_LT(label->alpha(), 1) << "neighbours are lighter";
      EXPECT_GT(label->alpha(), 0);
    }
  }
  EXPECT_FALSE(shown("1月")) << "the month wheel ends at December";
  EXPECT_FALSE(shown("1日"));

  // Drawn: ink in the rows above and below the band of the year wheel, as well as on it.
  const gfx::Image image = renderToImage(*picker, 1);
  const auto inked = [&](double top) {
    for (int y = int(top); y < int(top) + 32; ++y)
      for (int x = 0; x < 106; ++x)
        if (image.colorAt(x, y).r < 0.8) return true;
    return false;
  };
  EXPECT_TRUE(inked(band));
  EXPECT_TRUE(inked(band - 32));
  EXPECT_TRUE(inked(band + 32));
  EXPECT_TRUE(gfx::test::matchesGolden(
      renderToImage(*picker, 2), quillon::test::sourceFolderOf(__FILE__) / "testdata" / "date_picker_wheels.png", 8, 0.01));
}

TEST_F(DatePickerWheelsTest, ATurnedWheelChangesTheDateKeepingTheDayInItsMonthAndTheLimits) {
  ASSERT_TRUE(driver.tapAt(*picker, rowOf(1, -1)));
  driver.advance(1);
  EXPECT_EQ(picker->displayText(), "2026-11-30") << "the 31st does not exist in November";
  EXPECT_EQ(changes, 1);
  ASSERT_TRUE(shown("30日"));
  EXPECT_EQ(shown("30日")->alpha(), 1);
  EXPECT_FALSE(shown("31日"));

  ASSERT_TRUE(driver.tapAt(*picker, rowOf(2, -2)));
  driver.advance(1);
  EXPECT_EQ(picker->displayText(), "2026-11-28");
  EXPECT_EQ(changes, 2);

  // Past the latest date the wheels turn back to it.
  picker->setMaximumDate(fnd::Date(kNewYearsEve - 86400 * 20));  // 2026-12-11 09:30
  driver.advance(1);
  ASSERT_TRUE(driver.tapAt(*picker, rowOf(1, 1)));
  driver.advance(1);
  EXPECT_EQ(picker->displayText(), "2026-12-11");
  EXPECT_EQ(changes, 3);
  ASSERT_TRUE(shown("11日"));
  EXPECT_EQ(shown("11日")->alpha(), 1);
  EXPECT_EQ(picker->wheels()->selectedRowInComponent(2), 10);

  // Hours and minutes are two wheels of their own.
  picker->setDatePickerMode(DatePickerMode::Time);
  driver.advance(1);
  ASSERT_EQ(picker->wheels()->numberOfComponents(), 2);
  EXPECT_TRUE(shown("09"));
  EXPECT_TRUE(shown("30"));
  EXPECT_TRUE(shown("31"));
}

}  // namespace PickerView_test
}  // namespace ui
