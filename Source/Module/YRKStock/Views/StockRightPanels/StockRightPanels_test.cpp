// The right panels of the minute chart on their own: which content each class shows and how taps
// and the tab strip move between contents (and when the host hears of it), data kept for a
// content that is not shown, the option panel's check, long presses in the panel's coordinates,
// the handicap row rectangles, the self-drawn tables (rows, fonts, separators, the futures pages),
// the Hong Kong refresh button, lookup by class name; goldens of both families in both themes.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CMMinuteRightIndexView.h"
#include "CMMinuteRightMingView.h"
#include "CMMinuteRightPanels.h"
#include "CMMinuteRightRefreshButton.h"
#include "CMMinuteRightStockView.h"
#include "CMMinuteRightXiangView.h"
#include "CMSegmentControl.h"
#include "Foundation/Clock.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Context.h"
#include "MinuteRightPanelsTestData.h"
#include "UIKit/ActivityIndicator.h"
#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace StockRightPanels_test {

// What the host hears, with the content shown at that moment.
class RecordingHost : public CMMinuteRightViewDelegate {
 public:
  // Equality covers all three fields, so comparing a whole vector of calls with EXPECT_EQ checks
  // the number of calls, their order and what was shown at each one.
  struct Call {
    std::string what;
    int32_t value = 0;
    int32_t shownTag = 0;  // viewTag of the panel when the call came
    bool operator==(const Call&) const = default;
  };
  // Reading viewTag inside the callback is what lets a test tell "told first" from "changed
  // first": a call of {2, 1} means content 2 was announced while 1 was still showing, {2, 2} that
  // the change had already happened.
  void rightViewWillShowSubViewWithTag(CMBaseMinuteRightView& view, int32_t tag) override {
    calls.push_back({"show", tag, view.viewTag()});
  }
  void rightViewActionWithType(CMBaseMinuteRightView& view, int32_t type) override {
    calls.push_back({"action", type, view.viewTag()});
  }
  // The three vectors grow together, so one index describes one long press in all of them.
  void rightViewLongPressAtRegion(CMBaseMinuteRightView&, const gfx::Rect& r,
                                  const std::shared_ptr<YRKDrawingPanModel>& level, bool ask) override {
    regions.push_back(r);
    levels.push_back(level);
    asks.push_back(ask);
  }
  std::vector<Call> calls;
  std::vector<gfx::Rect> regions;
  std::vector<std::shared_ptr<YRKDrawingPanModel>> levels;
  std::vector<bool> asks;
};

CMPanModelList levels(size_t count = 20) {
  CMPanModelList out;
  for (size_t i = 0; i < count; ++i) {
    auto level = std::make_shared<YRKDrawingPanModel>();
    const bool ask = i < count / 2;
    level->setSequence(ask ? "卖" : "买");
    level->setPrice(ask ? 10.0f + 0.01f * float(count / 2 - i) : 10.0f - 0.01f * float(i - count / 2 + 1));
    level->setPrecision(2);
    level->setPriceType(ask ? 0 : 1);
    level->setVolume(float(100 * (i + 1)));
    out.push_back(level);
  }
  return out;
}

// Price, price type, volume and side repeat with periods of 4, 3, 7 and 2, so neighbouring rows
// differ and the mix of values stays the same from run to run. The default 17 entries run from
// 143000 to 144600.
CMMingModelList ticks(int count = 17) {
  CMMingModelList out;
  for (int i = 0; i < count; ++i) {
    auto t = std::make_shared<YRKDrawingMingModel>();
    t->setTime(143000 + i * 100);
    t->setPrice(10.0f + 0.01f * float(i % 4));
    t->setPrecision(2);
    t->setPriceType(i % 3);
    t->setVolume(float(100 * (i % 7 + 1)));
    t->setIsBuy(i % 2 == 0);
    out.push_back(t);
  }
  return out;
}

// The default argument makes plain detail() a stock model; tests name another type, such as
// detail<YRKDrawingFuturesModel>(), when the panel reads fields that the stock model lacks or
// checks the model's class.
template <class T = YRKDrawingStockDetailModel>
std::shared_ptr<T> detail() {
  return MinuteRightPanelsTestData::dayDetail<T>();
}

// ASSERT_TRUE can't be used in a function that returns a value, so a failed lookup is recorded
// with its class name and the null pointer still goes back to the caller. The default frame gives
// round numbers: 270 points remain under a 30 point strip, and 300 divides evenly by 10, 12, 15
// and 20 rows.
std::shared_ptr<CMBaseMinuteRightView> panel(const std::string& clazz, gfx::Rect frame = {0, 0, 125, 300}) {
  auto p = CMMinuteRightPanels::panelWithClassName(clazz, frame);
  EXPECT_TRUE(p) << clazz;
  return p;
}

// Turns a missing sub-panel into the word "none", so the tables below can expect "no content" in
// the same column as a class name.
std::string shownClass(const CMMinuteRightStockView& view) {
  return view.currentDrawView() ? std::string(view.currentDrawView()->className()) : "none";
}

// --- The tabbed family

TEST(CMMinuteRightStockViewTest, EachClassShowsItsDefaultContentUnderItsTabs) {
  // In contents, "none" stands for a tag the class has no sub-panel for. The panel still takes
  // that tag as its viewTag, so viewTag alone doesn't prove that something is shown. Empty titles
  // mean that the class has no strip at all.
  struct Case {
    const char* clazz;
    std::vector<std::string> titles;
    int32_t defaultTag;
    const char* defaultPanel;
    std::vector<std::pair<int32_t, std::string>> contents;  // tag -> sub-panel class
  } cases[] = {
      {"CMMinuteRightStockView", {"盘", "明", "详"}, 1, "CMMinuteRightPanView",
       {{1, "CMMinuteRightPanView"}, {2, "CMMinuteRightMingView"}, {3, "CMMinuteRightXiangView"}}},
      {"CMMinuteRightStockLevel1View", {}, 1, "CMMinuteRightPanView",
       {{2, "CMMinuteRightMingView"}, {3, "none"}}},
      {"CMMinuteRightStockLevel2View", {}, 1, "CMLevel2MinuteRightPanView",
       {{2, "CMMinuteRightMingView"}, {3, "none"}}},
      {"CMMinuteRightHKLevel2View", {}, 1, "CMLevel2MinuteRightPanView",
       {{2, "CMMinuteRightMingView"}, {3, "CMMinuteRightXiangAbroadView"}}},
      {"CMMinuteRightOnlyMingView", {}, 2, "CMMinuteRightMingView", {{1, "none"}, {3, "none"}}},
      {"CMMinuteRightStockAbroadView", {"明", "详"}, 2, "CMMinuteRightMingView",
       {{1, "none"}, {3, "CMMinuteRightXiangAbroadView"}}},
      {"CMMinuteRightStockHKView", {}, 3, "CMMinuteRightXiangHKView", {{1, "CMMinuteRightXiangHKView"}}},
      {"CMMinuteRightOptionView", {"盘", "明", "详"}, 1, "CMMinuteRightPanView",
       {{2, "CMMinuteRightMingView"}, {3, "CMMinuteRightXiangOptionView"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clazz);
    auto view = std::dynamic_pointer_cast<CMMinuteRightStockView>(panel(c.clazz));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->className(), c.clazz);
    // The defaults must be read before the loop below calls showViewWithTag, which changes both
    // the tag and the sub-panel.
    EXPECT_EQ(view->viewTag(), c.defaultTag);
    EXPECT_EQ(shownClass(*view), c.defaultPanel);
    if (c.titles.empty()) {
      EXPECT_FALSE(view->segment());
    } else {
      ASSERT_TRUE(view->segment());
      EXPECT_EQ(view->segment()->sectionTitles(), c.titles);
      EXPECT_EQ(view->segment()->frame(), (gfx::Rect{0, 0, 125, 30}));
    }
    // The tags are shown one after another on the same panel, so each entry also tests leaving the
    // content before it. For CMMinuteRightOnlyMingView that means going from tag 2 to nothing at
    // tag 1, then to nothing again at tag 3.
    for (const auto& [tag, clazz] : c.contents) {
      view->showViewWithTag(tag);
      EXPECT_EQ(view->viewTag(), tag);
      EXPECT_EQ(shownClass(*view), clazz) << "tag " << tag;
      // The sub-panel carries the tag it was asked for, not one fixed for its class:
      // CMMinuteRightXiangHKView answers to 3 by default and to 1 after showViewWithTag(1).
      if (view->currentDrawView()) {
        EXPECT_EQ(view->currentDrawView()->tag(), tag);
      }
    }
  }
}

// A sub-panel's first frame and its frame after a layout are separate rules. Under a strip some
// contents start at 269 points instead of the full 270, depending on the class and the tag, while
// a later setFrame gives every one of them the whole remaining height.
TEST(CMMinuteRightStockViewTest, SubPanelsTakeTheirFramesAndFollowTheLayout) {
  struct Case {
    const char* clazz;
    int32_t tag;
    gfx::Rect created;
  } cases[] = {
      {"CMMinuteRightStockView", 1, {0, 30, 125, 270}},       {"CMMinuteRightStockView", 3, {0, 30, 125, 269}},
      {"CMMinuteRightOptionView", 2, {0, 30, 125, 269}},      {"CMMinuteRightStockAbroadView", 2, {0, 30, 125, 269}},
      {"CMMinuteRightStockAbroadView", 3, {0, 30, 125, 270}}, {"CMMinuteRightStockLevel1View", 2, {0, 0, 125, 300}},
      {"CMMinuteRightHKLevel2View", 3, {0, 0, 125, 300}},     {"CMMinuteRightStockHKView", 3, {0, 0, 125, 300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.clazz) + " tag " + std::to_string(c.tag));
    auto view = std::dynamic_pointer_cast<CMMinuteRightStockView>(panel(c.clazz));
    view->showViewWithTag(c.tag);
    EXPECT_EQ(view->currentDrawView()->frame(), c.created);
    // The panel moves to x = 10 but the sub-panel must stay at x = 0, since its frame is in the
    // panel's own coordinates. With a strip the expected frame is {0, 30, 111, 170}, without one
    // {0, 0, 111, 200}.
    view->setFrame({10, 0, 111, 200});
    const double top = view->segment() ? 30 : 0;
    EXPECT_EQ(view->currentDrawView()->frame(), (gfx::Rect{0, top, 111, 200 - top}));
  }
}

TEST(CMMinuteRightStockViewTest, DataIsKeptForAContentNotShownAndGivenWhenItShows) {
  auto view = CMMinuteRightStockView::create({0, 0, 125, 300});
  // The details are shown first so that the book and the ticks arrive while neither of their
  // contents is on screen; the panel itself has to hold them.
  view->showViewWithTag(kCMMinuteRightViewTagXiang);
  const auto book = levels();
  view->setDataPan(book);
  view->setDataMing(ticks());
  EXPECT_EQ(view->dataPan(), book);
  EXPECT_TRUE(view->currentDrawView()->dataPan().empty()) << "the details panel is not given the book";
  const auto day = detail();
  view->setDataXiang(day);
  EXPECT_EQ(view->currentDrawView()->dataXiang(), day);

  // No data is set between these switches, so what the new sub-panel holds can only have come from
  // the panel's own copy. The 17 entries are the default count of ticks().
  view->showViewWithTag(kCMMinuteRightViewTagPan);
  EXPECT_EQ(view->currentDrawView()->dataPan(), book);
  view->showViewWithTag(kCMMinuteRightViewTagMing);
  EXPECT_EQ(view->currentDrawView()->dataMing().size(), 17u);
  // The shown content takes new data at once.
  view->setDataMing(ticks(3));
  EXPECT_EQ(view->currentDrawView()->dataMing().size(), 3u);
}

TEST(CMMinuteRightStockViewTest, ThemeAndOrientationReachTheStripAndTheShownContent) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is one object shared by the whole process, so the index found here is put
  // back once the colours have been compared.
  const uint64_t start = themes.themeIndex();
  themes.changeThemeWithIndex(1);
  auto view = CMMinuteRightStockView::create({0, 0, 125, 300});
  const gfx::Color light = CMMinuteRightColors::color(CMMinuteRightStockView::kSegmentTextColorID);
  EXPECT_EQ(view->segment()->textColor(), light);
  themes.changeThemeWithIndex(0);
  const gfx::Color dark = CMMinuteRightColors::color(CMMinuteRightStockView::kSegmentTextColorID);
  // If both themes gave the same colour, the checks after updateColors would pass even when it did
  // nothing, so the test stops here in that case.
  ASSERT_NE(light, dark);
  view->updateColors();
  EXPECT_EQ(view->segment()->textColor(), dark);
  EXPECT_EQ(view->segment()->selectedTextColor(), dark);
  themes.changeThemeWithIndex(start);

  // Orientation travels two ways: at once to the content on screen, and again to a content that is
  // shown later. Handling only the first would leave the next tab in portrait style.
  view->setHorizon(true);
  EXPECT_TRUE(view->currentDrawView()->horizon());
  view->showViewWithTag(kCMMinuteRightViewTagMing);
  EXPECT_TRUE(view->currentDrawView()->horizon()) << "a new content takes the orientation";
}

TEST(CMMinuteRightStockViewTest, TheOptionPanelTakesOnlyFuturesModels) {
  auto view = std::dynamic_pointer_cast<CMMinuteRightOptionView>(panel("CMMinuteRightOptionView"));
  view->showViewWithTag(kCMMinuteRightViewTagXiang);
  auto futures = detail<YRKDrawingFuturesModel>();
  view->setDataXiang(futures);
  EXPECT_EQ(view->dataXiang(), futures);
  view->setDataXiang(detail());
  EXPECT_EQ(view->dataXiang(), futures) << "a stock model is dropped; the futures model stays";
  EXPECT_EQ(view->currentDrawView()->dataXiang(), futures);
  // Null is dropped like a model of the wrong class, so the option panel's details can be replaced
  // through setDataXiang but not cleared.
  view->setDataXiang(nullptr);
  EXPECT_EQ(view->dataXiang(), futures);
  // Every other panel takes any model.
  auto stock = panel("CMMinuteRightStockView");
  stock->setDataXiang(detail<YRKDrawingIndexDetailModel>());
  EXPECT_TRUE(stock->dataXiang());
}

// Puts panels into a real key window, so that taps go through hit testing and event dispatch
// rather than straight to a handler. The window registry and the event dispatch are shared state
// and are reset around each test, or a window or touch from one test could reach the next.
class TappedPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    window.reset();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  // The panel fills the right third of the window, x from 250 to 375. The points given to tapAt
  // are in the panel's own coordinates: a window point at x = 60 would miss it.
  std::shared_ptr<CMBaseMinuteRightView> place(const std::string& clazz) {
    auto view = panel(clazz, {250, 0, 125, 300});
    view->setDelegate(host);
    window->addSubview(view);
    return view;
  }
  // Members are constructed in the order they are declared, so the virtual clock is in place
  // before the driver exists and outlives it.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
};

TEST_F(TappedPanel, ATapMovesToTheNextTabAndWrapsTellingTheHostFirst) {
  auto view = std::dynamic_pointer_cast<CMMinuteRightStockView>(place("CMMinuteRightStockView"));
  // Three taps make a full circle through 盘, 明 and 详, so the last one proves the wrap from tag 3
  // to tag 1. The point lies at y = 200, well below the 30 point strip, so it is the content that
  // takes the tap and not a tab.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(driver.tapAt(*view, {60, 200}));
    driver.advance(0.3);  // the selection bar's move
  }
  using C = RecordingHost::Call;
  EXPECT_EQ(host->calls, (std::vector<C>{{"show", 2, 1}, {"show", 3, 2}, {"show", 1, 3}}))
      << "the host hears before the content changes";
  EXPECT_EQ(view->viewTag(), 1);
  EXPECT_EQ(view->segment()->selectedSegmentIndex(), 0);

  // The strip itself: the "详" tab.
  host->calls.clear();
  // A tap on the strip goes straight from tag 1 to tag 3, so the host hears one call and nothing
  // about tag 2.
  ASSERT_TRUE(driver.tapAt(*view->segment(), view->segment()->segmentRegionAtIndex(2).center()));
  driver.advance(0.3);
  EXPECT_EQ(host->calls, (std::vector<C>{{"show", 3, 1}}));
  EXPECT_EQ(shownClass(*view), "CMMinuteRightXiangView");
  // After the wait the bar's layer must have arrived at the frame the strip computes for it; the
  // next line pins that frame to the third tab, two segment widths from the left.
  EXPECT_DOUBLE_EQ(view->segment()->selectedSegmentLayer()->frame().x(), view->segment()->selectionBarFrame().x());
  EXPECT_DOUBLE_EQ(view->segment()->selectionBarFrame().x(), 2 * view->segment()->segmentWidth());

  // Back to the default: the first tab, silently.
  host->calls.clear();
  view->changeViewToDefault();
  driver.advance(0.3);
  EXPECT_TRUE(host->calls.empty());
  EXPECT_EQ(view->segment()->selectedSegmentIndex(), 0);
  EXPECT_EQ(view->viewTag(), 1);
}

TEST_F(TappedPanel, TapsOnPanelsWithoutTabsFollowTheirOwnRules) {
  using C = RecordingHost::Call;
  // Here both numbers in each call are equal, the reverse of the tabbed panels, where shownTag is
  // still the old content. The Level1 and Level2 panels alternate between 1 and 2 and never stop
  // at 3, for which they have no sub-panel; CMMinuteRightHKLevel2View has one and so goes round
  // all three.
  struct Case {
    const char* clazz;
    std::vector<C> calls;  // after three taps
  } cases[] = {
      // The content changes first; the host hears afterwards.
      {"CMMinuteRightStockLevel1View", {{"show", 2, 2}, {"show", 1, 1}, {"show", 2, 2}}},
      {"CMMinuteRightStockLevel2View", {{"show", 2, 2}, {"show", 1, 1}, {"show", 2, 2}}},
      {"CMMinuteRightHKLevel2View", {{"show", 2, 2}, {"show", 3, 3}, {"show", 1, 1}}},
      {"CMMinuteRightOnlyMingView", {}},
      {"CMMinuteRightStockHKView", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clazz);
    // One host serves every row of the table, so calls left from the previous class would be
    // counted against this one.
    host->calls.clear();
    auto view = place(c.clazz);
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(driver.tapAt(*view, {60, 150}));
      driver.advance(0.3);
    }
    EXPECT_EQ(host->calls, c.calls);
    // Every panel is placed at the same frame; removing it keeps a single panel under the next
    // row's taps.
    view->removeFromSuperview();
  }
}

TEST_F(TappedPanel, ALongPressOnTheHandicapReachesTheHostInThePanelsCoordinates) {
  // The setting is stored before the panel is created and given its data, because the row layout
  // checked below is expected under it: 10 rows in the 270 points under the strip, 27 points each.
  fnd::UserDefaults::standard().setInteger(1, CMMinuteRightPanView::kShowTradeBarCountKey);
  auto view = std::dynamic_pointer_cast<CMMinuteRightStockView>(place("CMMinuteRightStockView"));
  view->setDataPan(levels());
  auto pan = std::dynamic_pointer_cast<CMMinuteRightPanView>(view->currentDrawView());
  ASSERT_TRUE(pan);
  const double r = pan->rowHeight();  // 270 / 10
  // The handler is called directly, so no press duration is involved. The point is in the
  // sub-panel's coordinates: y = 6.5 x 27 = 175.5 is the middle of row 6, which starts at 162. The
  // host must get y = 30 + 162 = 192, since it knows only the panel and not the sub-panel inside
  // it.
  pan->longPressAtPoint({20, r * 6.5});
  ASSERT_EQ(host->regions.size(), 1u);
  EXPECT_EQ(host->regions[0], (gfx::Rect{0, 30 + 6 * r, 125, r})) << "moved under the tab strip";
  EXPECT_EQ(host->levels[0], pan->entryForRow(6));
  EXPECT_TRUE(host->asks[0]) << "the lower half";

  // The option panel's handicap keeps its long presses.
  auto option = std::dynamic_pointer_cast<CMMinuteRightStockView>(place("CMMinuteRightOptionView"));
  auto optionPan = std::dynamic_pointer_cast<CMMinuteRightPanView>(option->currentDrawView());
  ASSERT_TRUE(optionPan);
  // Without a panDelegate the sub-panel has nobody to pass the press to, so the host of an option
  // panel gets no region.
  EXPECT_FALSE(optionPan->panDelegate());
  // The standard defaults are shared with the other tests in the process, so the key is removed
  // rather than left at 1.
  fnd::UserDefaults::standard().removeObjectForKey(CMMinuteRightPanView::kShowTradeBarCountKey);
}

// The Level1 panel divides 300 points into 10 rows of 30, so index 9 starts at 270; the Level2
// panel has 20 rows of 15, so index 19 starts at 285. Index 0 is the top row. The other classes
// answer with the zero rectangle, including CMMinuteRightHKLevel2View, although it shows the same
// CMLevel2MinuteRightPanView as the Level2 panel.
TEST(CMMinuteRightStockViewTest, HandicapRowRectangles) {
  struct Case {
    const char* clazz;
    int32_t index;
    gfx::Rect rect;
  } cases[] = {
      {"CMMinuteRightStockLevel1View", 9, {0, 270, 125, 30}},  {"CMMinuteRightStockLevel1View", 0, {0, 0, 125, 30}},
      {"CMMinuteRightStockLevel2View", 19, {0, 285, 125, 15}}, {"CMMinuteRightStockView", 9, gfx::Rect::zero()},
      {"CMMinuteRightHKLevel2View", 9, gfx::Rect::zero()},     {"CMMinuteRightIndexView", 9, gfx::Rect::zero()},
  };
  for (const auto& c : cases) EXPECT_EQ(panel(c.clazz)->rectForIndex(c.index), c.rect) << c.clazz << " " << c.index;
}

// --- The self-drawn family

std::vector<std::string> labels(const std::vector<CMMinuteRightTableRow>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.label);
  return out;
}

// The row height is the panel height over a number of slots fixed for the class: 12 for
// CMMinuteRightIndexView (300 / 12 = 25), 13 for the abroad and Hong Kong tables (390 / 13 = 30)
// and 15 for the futures panel (360 / 15 = 24). The slots need not all hold text, as the abroad
// table has only 7 rows. The font goes by the row height: 10 at 20 points, 13 at 24 and 25, and 15
// at 30.
TEST(CMMinuteRightIndexViewTest, RowHeightAndFontFollowThePanelHeight) {
  struct Case {
    const char* clazz;
    double height, row, font;
  } cases[] = {
      {"CMMinuteRightIndexView", 240, 20, 10},       {"CMMinuteRightIndexView", 300, 25, 13},
      {"CMMinuteRightIndexAbroadView", 390, 30, 15}, {"CMMinuteRightIndexHKView", 260, 20, 10},
      {"CMFuturesRightView", 300, 20, 10},           {"CMFuturesRightView", 360, 24, 13},
  };
  for (const auto& c : cases) {
    auto view = std::dynamic_pointer_cast<CMMinuteRightIndexView>(panel(c.clazz, {0, 0, 125, c.height}));
    EXPECT_DOUBLE_EQ(view->rowHeight(), c.row) << c.clazz;
    EXPECT_EQ(view->rowFont().pointSize(), c.font) << c.clazz << " " << c.height;
    EXPECT_EQ(view->viewTag(), kCMMinuteRightViewTagXiang);
  }
}

TEST(CMMinuteRightIndexViewTest, TheIndexTableWithAndWithoutAModel) {
  auto view = std::dynamic_pointer_cast<CMMinuteRightIndexView>(panel("CMMinuteRightIndexView"));
  using R = CMMinuteRightTableRow;
  // Without a model the rows are all present, so the table keeps its shape while data loads.
  // Prices and amounts read "--", the amplitude keeps its percent sign, and the three counts read
  // "0" and not "--".
  EXPECT_EQ(view->rows(), (std::vector<R>{{"今开", "--", 15},
                                          {"昨收", "--", 412},
                                          {"成交额", "--", 40303},
                                          {"成交量", "--", 40406},
                                          {"振幅", "--%", 40404},
                                          {"总市值", "--", 40303},
                                          {"流通值", "--", 40303},
                                          {"均价", "--", 404},
                                          {"加权均价", "--", 404},
                                          {"上涨", "0", 404, "家"},
                                          {"平盘", "0", 412, "家"},
                                          {"下跌", "0", 407, "家"}}));
  auto index = detail<YRKDrawingIndexDetailModel>();
  index->setWeightedAverage(10.05f);
  index->setRiseCount(812);
  index->setFlatCount(95);
  index->setFallCount(1203);
  view->setDataXiang(index);
  const auto rows = view->rows();
  // The opening price changes colour with its value, from 15 without a model to 408 at 9.96
  // against a previous close of 10.00; the previous close keeps 412 either way.
  EXPECT_EQ(rows[0], (R{"今开", "9.96", 408}));
  EXPECT_EQ(rows[1], (R{"昨收", "10.00", 412}));
  EXPECT_EQ(rows[2].value, "1.86亿");
  EXPECT_EQ(rows[4].value, "4.40%");
  EXPECT_EQ(rows[5].value, "5.23万亿");
  EXPECT_EQ(rows[8].value, "10.05");
  EXPECT_EQ(rows[9], (R{"上涨", "812", 404, "家"}));
  EXPECT_EQ(rows[11], (R{"下跌", "1203", 407, "家"}));
  // A stock model: the counts read 0.
  view->setDataXiang(detail());
  EXPECT_EQ(view->rows()[10].value, "0");
}

TEST(CMMinuteRightIndexViewTest, TheOtherTablesRowsAndColours) {
  auto d = detail();
  // A separator is given as a number of rows from the top. In the tables of 7, 11 and 5 rows it
  // equals the row count and closes the table off; the 13 rows of CMMinuteRightFEView are split
  // into groups of 5, 5 and 3.
  struct Case {
    const char* clazz;
    std::vector<std::string> labels;
    std::vector<int32_t> separators;
  } cases[] = {
      {"CMMinuteRightIndexAbroadView", {"今开", "昨收", "最高", "最低", "涨幅", "涨跌", "金额"}, {7}},
      {"CMMinuteRightIndexHKView",
       {"今开", "昨收", "均价", "振幅", "换手", "现手", "总手", "金额", "量比", "内盘", "外盘"},
       {11}},
      {"CMMinuteRightBIView", {"今开", "昨收", "成交额", "成交量", "振幅"}, {5}},
      {"CMMinuteRightFEView",
       {"最新", "今开", "均价", "涨跌", "涨幅", "总手", "换手", "量比", "内盘", "外盘", "最高", "最低", "昨收"},
       {5, 10}},
  };
  for (const auto& c : cases) {
    auto view = std::dynamic_pointer_cast<CMMinuteRightIndexView>(panel(c.clazz));
    view->setDataXiang(d);
    EXPECT_EQ(labels(view->rows()), c.labels) << c.clazz;
    EXPECT_EQ(view->separatorRows(), c.separators) << c.clazz;
  }
  auto abroad = std::dynamic_pointer_cast<CMMinuteRightIndexView>(panel("CMMinuteRightIndexAbroadView"));
  abroad->setDataXiang(d);
  // This table writes a plus sign before a rise, and both rows describe the same move: 0.18 on a
  // previous close of 10.00 is 1.80%. The futures table below shows the same percentage without
  // the sign.
  EXPECT_EQ(abroad->rows()[4].value, "+1.80%");
  EXPECT_EQ(abroad->rows()[5].value, "+0.18");
  EXPECT_EQ(abroad->rows()[4].colorID, 402u);
  auto fe = std::dynamic_pointer_cast<CMMinuteRightIndexView>(panel("CMMinuteRightFEView"));
  fe->setDataXiang(d);
  EXPECT_EQ(fe->rows()[0].value, "10.18");
  EXPECT_EQ(fe->rows()[6].value, "0.38") << "换手: volume x 100 / circulation";
  EXPECT_EQ(fe->rows()[8].value, "912300");
  EXPECT_EQ(fe->rows()[8].colorID, 407u);
}

// Both pages have 15 rows and share the first six, so a tap changes only rows 6 to 14. A row index
// past 5 therefore means a different value on each page.
TEST(CMMinuteRightIndexViewTest, FuturesPagesFlipOnATap) {
  auto view = std::dynamic_pointer_cast<CMFuturesRightView>(panel("CMFuturesRightView"));
  auto f = detail<YRKDrawingFuturesModel>();
  f->setBidPrice(10.2f);
  f->setBidVolume(35);
  f->setAskPrice(10.17f);
  f->setAskVolume(12);
  f->setHoldVolume(52310);
  f->setIncrement(-120);
  f->setDayIncrement(800);
  f->setSettlement(10.12f);
  f->setLastSettlement(10.05f);
  view->setDataXiang(f);
  EXPECT_FALSE(view->isSecondPage());
  EXPECT_EQ(labels(view->rows()), (std::vector<std::string>{"卖出", "", "买入", "", "最新", "涨幅", "涨跌", "均价",
                                                              "总手", "现手", "持仓", "增仓", "日增", "结算", "前结"}));
  EXPECT_EQ(view->separatorRows(), (std::vector<int32_t>{4, 8}));
  // The bid fields of the model feed the rows under "卖出": the bid volume of 35 appears in row 1,
  // beneath that label.
  EXPECT_EQ(view->rows()[1].value, "35");
  EXPECT_EQ(view->rows()[5].value, "1.80%") << "涨幅 without a sign";
  EXPECT_EQ(view->rows()[11].value, "-120");

  // No touches and no event are passed, so the flip must depend on neither where the finger was
  // nor on the event object.
  view->touchesEnded({}, nullptr);
  EXPECT_TRUE(view->isSecondPage());
  EXPECT_EQ(labels(view->rows()), (std::vector<std::string>{"卖出", "", "买入", "", "最新", "涨幅", "最高", "最低",
                                                              "昨收", "振幅", "量比", "内盘", "外盘", "涨停", "跌停"}));
  EXPECT_EQ(view->separatorRows(), (std::vector<int32_t>{4})) << "the 8r line goes on the second page";
  // Besides checking the way back, this returns to the first page, which the cases below need: row
  // 11 is "增仓" there but "内盘" on the second page.
  view->touchesEnded({}, nullptr);
  EXPECT_FALSE(view->isSecondPage());

  // "增仓" reads "--" only when the increment and the price are both 0.
  struct Case {
    int32_t increment;
    float price;
    const char* text;
  } cases[] = {{0, 0, "--"}, {0, 10.1f, "0"}, {5, 0, "5"}};
  for (const auto& c : cases) {
    // The model is changed in place and not given to the view again, so rows() has to read it
    // afresh on each call; a table cached in setDataXiang would fail here.
    f->setIncrement(c.increment);
    f->setPrice(c.price);
    EXPECT_EQ(view->rows()[11].value, c.text) << c.increment << " " << c.price;
  }
}

// --- The Hong Kong refresh button

TEST_F(TappedPanel, TheHongKongRefreshButtonAsksTheHostAndWaitsForData) {
  // The two classes hold the button differently, one inside its details sub-panel and one directly
  // in a self-drawn table. Looking it up by tag from the panel lets the same checks serve both.
  for (const char* clazz : {"CMMinuteRightStockHKView", "CMMinuteRightIndexHKView"}) {
    SCOPED_TRACE(clazz);
    host->calls.clear();
    auto view = place(clazz);
    // A height of 260 over 13 slots gives r = 20, which the positions below rely on.
    view->setFrame({250, 0, 125, 260});
    view->showEarlyWarningButton();
    auto button = std::dynamic_pointer_cast<ui::Button>(view->viewWithTag(CMMinuteRightRefreshButton::kButtonTag));
    ASSERT_TRUE(button);
    auto notice = std::dynamic_pointer_cast<ui::Label>(view->viewWithTag(CMMinuteRightRefreshButton::kNoticeTag));
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->text(), CMMinuteRightRefreshButton::kNotice);
    // r = 20: the button (80 x 15) in row 11, the notice from 12 r - 5.
    EXPECT_EQ(button->frame().width(), 80);
    EXPECT_NEAR(button->frame().y() + button->frame().height() / 2, 11.5 * 20, 1e-9);
    EXPECT_NEAR(notice->frame().y(), 12 * 20 - 5, 1e-9);

    ASSERT_TRUE(driver.tap(*button));
    EXPECT_EQ(host->calls, (std::vector<RecordingHost::Call>{{"action", 0, 3}}));
    EXPECT_FALSE(button->isEnabled());
    // The return value is left unchecked on purpose of this step: only the host's call count
    // matters, whether or not the disabled button takes the touch.
    driver.tap(*button);
    EXPECT_EQ(host->calls.size(), 1u) << "no second request while one is on its way";
    // The arrival of data is what enables the button again; the tap itself leaves it disabled.
    view->didReceiveData();
    EXPECT_TRUE(button->isEnabled());

    view->hideEarlyWarningButton();
    EXPECT_TRUE(button->isHidden());
    EXPECT_TRUE(notice->isHidden());
    view->showEarlyWarningButton();
    EXPECT_FALSE(button->isHidden());
    // Comparing the pointers shows that hiding keeps the button and showing reuses it, so repeated
    // calls don't pile up buttons in the panel.
    EXPECT_EQ(view->viewWithTag(CMMinuteRightRefreshButton::kButtonTag), button) << "made once";
    view->removeFromSuperview();
  }
}

TEST(CMMinuteRightStockViewTest, TheHongKongButtonStaysWithTheDetailsAfterAReset) {
  auto view = std::dynamic_pointer_cast<CMMinuteRightStockHKView>(panel("CMMinuteRightStockHKView"));
  view->showEarlyWarningButton();
  auto button = view->refreshBtn();
  ASSERT_TRUE(button);
  EXPECT_EQ(button->superview(), view->currentDrawView()) << "inside the details sub-panel";
  // The reset gives the panel a new details sub-panel, and a button left in the old one would
  // vanish with it. currentDrawView() is therefore asked again after the call instead of being
  // kept from before.
  view->changeViewToDefault();
  EXPECT_EQ(button->superview(), view->currentDrawView()) << "moved to the new sub-panel";
}

// --- Lookup

TEST(CMMinuteRightPanelsTest, EveryClassNameGivesItsPanel) {
  // The count is the 8 classes of the tabbed family plus the 6 self-drawn ones, so adding a panel
  // class to the lookup means changing this number too.
  EXPECT_EQ(CMMinuteRightPanels::classNames().size(), 14u);
  for (const auto& name : CMMinuteRightPanels::classNames()) {
    auto view = CMMinuteRightPanels::panelWithClassName(name, {0, 0, 100, 200});
    ASSERT_TRUE(view) << name;
    EXPECT_EQ(view->className(), name);
    EXPECT_EQ(view->frame(), (gfx::Rect{0, 0, 100, 200}));
  }
  EXPECT_FALSE(CMMinuteRightPanels::panelWithClassName(""));
  EXPECT_FALSE(CMMinuteRightPanels::panelWithClassName("CMMinuteRightPanView")) << "a sub-panel is no right panel";
}

// --- Gallery

// A panel of each kind with data, as the minute page holds them.
std::shared_ptr<CMBaseMinuteRightView> filled(const std::string& clazz, const gfx::Rect& frame, int32_t tag = 0) {
  auto view = panel(clazz, frame);
  view->setDataPan(levels());
  view->setDataMing(ticks());
  auto index = detail<YRKDrawingIndexDetailModel>();
  index->setWeightedAverage(10.05f);
  index->setRiseCount(812);
  index->setFlatCount(95);
  index->setFallCount(1203);
  auto futures = detail<YRKDrawingFuturesModel>();
  futures->setBidPrice(10.2f);
  futures->setBidVolume(35);
  futures->setAskPrice(10.17f);
  futures->setAskVolume(12);
  futures->setHoldVolume(52310);
  futures->setIncrement(-120);
  futures->setDayIncrement(800);
  futures->setSettlement(10.12f);
  futures->setLastSettlement(10.05f);
  futures->setExecuteDay(20240628);
  futures->setExecutePrice(10.5f);
  const bool wantsFutures = clazz == "CMFuturesRightView" || clazz == "CMMinuteRightOptionView";
  view->setDataXiang(wantsFutures ? std::static_pointer_cast<YRKDrawingStockDetailModel>(futures) : index);
  auto tabbed = std::dynamic_pointer_cast<CMMinuteRightStockView>(view);
  if (!tag || !tabbed) return view;
  // Through the strip where there is one, so that its selection matches the content.
  const auto& strip = tabbed->segment();
  int64_t tab = 0;
  while (strip && tab < int64_t(strip->sectionTitles().size()) && tabbed->tagWithSegmentIndex(tab) != tag) ++tab;
  // A tab's position is not its tag: CMMinuteRightStockAbroadView has the tabs 明 and 详 for tags 2
  // and 3, so tag 3 is found at tab 1. If no tab matches, the search ends at the number of titles,
  // so callers should pass a tag the class has a tab for.
  if (strip) strip->setSelectedSegmentIndex(uint64_t(tab), false, true);
  else tabbed->showViewWithTag(tag);
  return view;
}

// Portrait: the tabbed panels on their tabs, the Level panels, and the Hong Kong panel with its
// refresh button, one third of the screen wide each.
ui::ViewPtr portraitPanels(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  const double w = bounds.width() / 3, h = 320;
  const std::vector<std::pair<std::string, int32_t>> top = {
      {"CMMinuteRightStockView", 1}, {"CMMinuteRightStockAbroadView", 3}, {"CMMinuteRightOptionView", 3}};
  const std::vector<std::pair<std::string, int32_t>> bottom = {
      {"CMMinuteRightStockLevel2View", 0}, {"CMMinuteRightHKLevel2View", 3}, {"CMMinuteRightStockHKView", 0}};
  for (size_t i = 0; i < 3; ++i) {
    root->addSubview(filled(top[i].first, {w * double(i), 0, w, h}, top[i].second));
    auto lower = filled(bottom[i].first, {w * double(i), h + 10, w, h}, bottom[i].second);
    // Called through the base class for every lower panel, whichever of them has a button to show,
    // which keeps the loop free of class checks.
    lower->showEarlyWarningButton();
    root->addSubview(lower);
  }
  return root;
}

// Landscape: the self-drawn tables, 111 points wide with the landscape border.
ui::ViewPtr landscapeTables(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  // The 8 points leave a margin of 4 above and below, the same as the gap between the tables.
  const double w = 111, h = bounds.height() - 8;
  const char* classes[] = {"CMMinuteRightIndexView", "CMMinuteRightIndexAbroadView", "CMMinuteRightIndexHKView",
                           "CMMinuteRightFEView", "CMFuturesRightView"};
  for (size_t i = 0; i < std::size(classes); ++i) {
    auto view = filled(classes[i], {4 + double(i) * (w + 4), 4, w, h});
    // The orientation is set after the data, so the table must take it up with a model already in
    // place.
    view->setHorizon(true);
    view->showEarlyWarningButton();
    root->addSubview(view);
  }
  return root;
}

// The page has to hold both rows of panels: the lower one starts at 330 and ends at 650, within
// the 660 points.
QUILLON_GALLERY_PAGE_SIZED(StockRightPanels, TabbedPortrait, 375, 660,
                           quillon::gallery::galleryViewPage(portraitPanels, 420));
// Five tables of 111 points with gaps of 4 end at x = 575, within the 667 points; a sixth would
// end at 690 and be cut off.
QUILLON_GALLERY_PAGE_SIZED(StockRightPanels, TablesLandscape, 667, 375,
                           quillon::gallery::galleryViewPage(landscapeTables, 420));

}  // namespace StockRightPanels_test
}  // namespace yrk
