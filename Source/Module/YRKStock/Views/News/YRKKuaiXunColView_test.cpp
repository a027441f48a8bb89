// The news flash column on a 375-point phone: the day bands over the flashes of each day, legible
// on both themes (the band keeps its own light grey), and their goldens; one flash open at a time.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "DetailNewsDataItem.h"
#include "Foundation/Clock.h"
#include "NewsDataRequest.h"
#include "NewsHeader.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKKuaiXunColView.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKKuaiXunColView_test {

// Time is virtual here: the clock is declared before the driver and window, so it is built first
// and destroyed last, and both live wholly within it.
class FlashColumnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    // The screen's size is fixed before a view is built, because a page reads the screen's width
    // while it lays out its empty view.
    ui::Screen::setMetrics({375, 667}, 1);
    NewsDataRequest::setShared(NewsDataRequest::create({}));
  }
  void TearDown() override {
    // Queued work runs while the window and the shared request object are still there; only then
    // is each taken away.
    driver.runUntilIdle();
    window.reset();
    ui::WindowRegistry::shared().reset();
    NewsDataRequest::setShared(nullptr);
  }

  // Flashes of two days in channel 0: three on 06-25, two on 06-24.
  static void fillChannel() {
    // Ids count up from flash-0 in the order of the times, newest first. Each time is 11
    // characters long, so its first five become the day key: "06-25 10:30" falls under "06-25".
    fnd::Value items = fnd::Value::array();
    const char* times[] = {"06-25 10:30", "06-25 09:12", "06-25 08:01", "06-24 17:45", "06-24 16:20"};
    int n = 0;
    for (const char* time : times) {
      auto item = std::make_shared<DetailNewsDataItem>();
      item->setId(fnd::Value("flash-" + std::to_string(n)));
      item->setTitle(fnd::Value("黄金价格创阶段新高" + std::to_string(n)));
      item->setSummary(fnd::Value("避险情绪推动资金流入,权重股与题材股轮动明显。"));
      item->setOtime(fnd::Value(time));
      items.append(item);
      ++n;
    }
    // This is the channel that showColumn selects with setIndex(0); it has to be filled first,
    // since showColumn groups the flashes in its reload.
    NewsDataRequest::sharedInstance().channelAt(0)->setItems(items);
  }
  std::shared_ptr<YRKKuaiXunColView> showColumn() {
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    // The ground colour is taken once, here, so a test that wants another theme has to switch
    // before it calls showColumn.
    window->setBackgroundColor(quillon::gallery::themeColor(354));
    window->makeKeyAndVisible();
    // Type 2 makes a page with a table. The index is set before reloadData, which groups the
    // flashes of the channel.
    auto column = YRKKuaiXunColView::viewWithType(2, ui::TableViewStyle::Plain);
    column->setFrame({0, 0, 375, 667});
    column->setIndex(0);
    window->addSubview(column);
    column->reloadData();
    driver.advance(1);
    return column;
  }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
};

TEST_F(FlashColumnTest, EachDayHasABandWithItsDateInBlackOnBothThemes) {
  fillChannel();
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared by the whole process, so the index found here is put back after
  // both passes.
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    SCOPED_TRACE(name);
    themes.changeThemeWithIndex(theme);
    auto column = showColumn();
    auto table = column->tableview();
    ASSERT_EQ(table->numberOfSections(), 2);
    EXPECT_EQ(table->numberOfRowsInSection(0), 3);
    EXPECT_EQ(table->numberOfRowsInSection(1), 3) << "the day's two flashes and the loading row";
    EXPECT_EQ(table->rectForHeaderInSection(0).height(), 20);
    // Only the band can hold this text: a flash's label shows the part of the time after the day,
    // such as 10:30, and not the day.
    auto band = ui::test::find(*window, ui::test::Query::withText("06-25"));
    ASSERT_TRUE(band);
    auto label = std::dynamic_pointer_cast<ui::Label>(band);
    ASSERT_TRUE(label);
    EXPECT_EQ(label->frame(), (gfx::Rect{20, 0, 100, 20}));
    EXPECT_EQ(label->textColor(), gfx::Color::black()) << "the band's light grey stays on the dark theme";
    EXPECT_EQ(label->superview()->backgroundColor(), gfx::Color::fromRGB(238, 239, 239));
    quillon::gallery::checkWindowGolden(*window, __FILE__, "NewsFlash", std::string("FlashDays_") + name);
    // The dark pass builds its own window; dropping the light one first keeps its views out of
    // that pass.
    window.reset();
    ui::WindowRegistry::shared().reset();
  }
  themes.changeThemeWithIndex(start);
}

// Opening a second flash closes the first, which is then read and drawn in the read grey.
TEST_F(FlashColumnTest, OpeningAnotherFlashClosesTheFirstAsRead) {
  fillChannel();
  auto column = showColumn();
  auto table = column->tableview();
  // The cell is asked for anew at each tap, since opening a flash changes the rows and an earlier
  // cell may no longer stand for its row.
  const auto tap = [&](int64_t row) {
    auto cell = table->cellForRowAtIndexPath({0, row});
    ASSERT_TRUE(cell && driver.tap(*cell));
    driver.runUntilIdle();
  };
  tap(0);
  EXPECT_EQ(column->selectIndexPath(), (ui::IndexPath{0, 0}));
  tap(1);
  EXPECT_EQ(column->selectIndexPath(), (ui::IndexPath{0, 1}));
  // Reading is recorded on closing, so the second tap marks flash-0, which it closes, and not
  // flash-1, which it opens.
  EXPECT_TRUE(NewsDataRequest::sharedInstance().isRead("flash-0"));
  EXPECT_FALSE(NewsDataRequest::sharedInstance().isRead("flash-1")) << "an open flash is not read yet";
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 0}).height(), CMNewsKuaiXunTableViewCell::kClosedHeight);
  // No comments opener is set here, so the open row has the height of its text without the
  // button's band.
  EXPECT_EQ(table->rectForRowAtIndexPath({0, 1}).height(), column->heightOfOpenCell());
  auto closed = std::dynamic_pointer_cast<CMNewsKuaiXunTableViewCell>(table->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(closed);
  const auto text = closed->textOHLabel()->attributedText();
  ASSERT_TRUE(text);
  // The last character belongs to the summary, which takes the read colour; the start of the text
  // is the time, which keeps its blue.
  EXPECT_EQ(text->attributesAt(text->length() - 1).foregroundColor, gfx::Color::fromRGB(121, 121, 121));
}

}  // namespace YRKKuaiXunColView_test
}  // namespace yrk
