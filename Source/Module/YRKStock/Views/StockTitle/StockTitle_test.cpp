// The title views of the stock pages: the container's slots through real paging drags, the page
// title's flag styles, layout, price line and line swaps through real scrolls, the navigation
// title view's layout and arrow taps; goldens of the family in both themes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "CMStockTitleView.h"
#include "Foundation/Clock.h"
#include "Graphics/Context.h"
#include "Graphics/TextLayout.h"
#include "NewTitleView.h"
#include "SegmentButton.h"
#include "UIKit/BarButtonItem.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/ScrollView.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKTitleContainer.h"
#include "YRKTitleView.h"
#include "YRKUIThemeManger.h"
#include "testing/KeyWindowScreen.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace StockTitle_test {

// A key window on a virtual clock for the tests that touch or animate.
struct Screen : test::KeyWindowScreen {
  Screen() { window->setBackgroundColor(gfx::Color::black()); }
};

// Makes one page title per name, all with the same code. The count follows the list, so the test
// of a wrong list size uses it for two views as well.
std::vector<ui::ViewPtr> threeTitles(const std::vector<std::string>& names) {
  std::vector<ui::ViewPtr> views;
  for (const auto& name : names) {
    auto t = std::make_shared<YRKTitleView>();
    t->setTitleText(name, "600000");
    views.push_back(t);
  }
  return views;
}

// For the 160-wide container, 0 is the shown place, 160 the waiting place on the right and -160
// the one on the left.
double x(const ui::ViewPtr& v) { return v->frame().origin.x; }

// --- YRKTitleContainer

TEST(YRKTitleContainerTest, RealIndexWrapsOneStepEitherWay) {
  // The three pages form a ring: one step before page 0 is page 2, and 3 and 4 come round to pages
  // 0 and 1.
  const std::pair<int64_t, int64_t> cases[] = {{-1, 2}, {0, 0}, {2, 2}, {3, 0}, {4, 1}};
  for (const auto& [in, out] : cases) EXPECT_EQ(YRKTitleContainer::realIndex(in), out) << in;
}

TEST(YRKTitleContainerTest, SlotsFollowTheShownPageAndTheRatio) {
  auto container = std::make_shared<YRKTitleContainer>();
  const auto views = threeTitles({"A", "B", "C"});
  container->prepareWithTitleViews(views);
  ASSERT_EQ(container->subviewCount(), 3u);
  // Before a page is shown, all the titles wait one container width to the left.
  for (const auto& v : views) EXPECT_EQ(v->frame(), (gfx::Rect{-160, 0, 160, 44}));

  container->showTitleViewAtIndex(0);
  EXPECT_EQ(container->curView(), views[0]);
  EXPECT_EQ(container->nextView(), views[1]);
  EXPECT_EQ(container->prevView(), views[2]) << "page 0's previous page is page 2";
  EXPECT_EQ(x(views[1]), 160);

  // A ratio of 0.25 moves the current title 0.25 * 160 = 40 to the left and the next one from 160
  // to 120; the alphas are 1 - 0.25 and 0.25.
  container->scrollWithRatio(0.25);
  EXPECT_DOUBLE_EQ(x(views[0]), -40);
  EXPECT_DOUBLE_EQ(views[0]->alpha(), 0.75);
  EXPECT_DOUBLE_EQ(x(views[1]), 120);
  EXPECT_DOUBLE_EQ(views[1]->alpha(), 0.25);
  EXPECT_EQ(x(views[2]), -160) << "the previous view stays";

  // A negative ratio brings in the previous title instead. Ratios count from the resting place,
  // not from the last call: added to the 0.25 before, this one would put the current title at 40,
  // not 80.
  container->scrollWithRatio(-0.5);
  EXPECT_DOUBLE_EQ(x(views[0]), 80);
  EXPECT_DOUBLE_EQ(x(views[2]), -80);
  EXPECT_DOUBLE_EQ(views[2]->alpha(), 0.5);
}

TEST(YRKTitleContainerTest, AfterNextTheOldPreviousViewComesInFromTheRight) {
  auto container = std::make_shared<YRKTitleContainer>();
  const auto views = threeTitles({"A", "B", "C"});
  container->prepareWithTitleViews(views);
  // Page 1 puts views[0], views[1] and views[2] in the previous, current and next slots. next()
  // shifts them by one, and views[0], which waited on the left, has to jump to the right edge to
  // be the next title.
  container->showTitleViewAtIndex(1);
  container->next();
  EXPECT_EQ(container->curView(), views[2]);
  EXPECT_EQ(container->nextView(), views[0]);
  EXPECT_EQ(container->prevView(), views[1]);
  EXPECT_EQ(x(views[2]), 0);
  EXPECT_EQ(x(views[0]), 160);
  EXPECT_EQ(container->curIndex(), 1) << "next leaves the index to the next showTitleViewAtIndex";
  container->scrollWithRatio(0.5);
  EXPECT_DOUBLE_EQ(x(views[0]), 80);

  // Two steps back from views[2] pass views[1] and end at views[0]. By then views[2] has wrapped
  // round to the left, as the page before page 0.
  container->prev();
  container->prev();
  EXPECT_EQ(container->curView(), views[0]);
  EXPECT_EQ(x(views[0]), 0);
  EXPECT_EQ(x(views[1]), 160);
  EXPECT_EQ(x(views[2]), -160);
  EXPECT_EQ(container->nextView(), views[1]);
}

// With two views no slot is filled, so showing, scrolling and stepping must all do nothing and
// must not touch a null view. A list of three given afterwards is accepted.
TEST(YRKTitleContainerTest, AListOfOtherThanThreeViewsShowsNothing) {
  auto container = std::make_shared<YRKTitleContainer>();
  container->prepareWithTitleViews(threeTitles({"A", "B"}));
  container->showTitleViewAtIndex(1);
  EXPECT_EQ(container->curView(), nullptr);
  container->scrollWithRatio(0.5);  // no slots: nothing to move
  container->next();
  container->prepareWithTitleViews(threeTitles({"A", "B", "C"}));
  EXPECT_EQ(container->subviewCount(), 3u) << "a new list replaces the old views";
  // An index past the last page is not wrapped the way realIndex(3) would wrap it to 0, so no
  // title becomes current.
  container->showTitleViewAtIndex(3);
  EXPECT_EQ(container->curView(), nullptr);
}

// The stock page container's pager as the title sees it: a three-page horizontal scroll view
// whose drag reports offset / width - 1 to the title container.
class PagerTitleLink : public ui::ScrollViewDelegate {
 public:
  explicit PagerTitleLink(std::shared_ptr<YRKTitleContainer> c) : container_(std::move(c)) {}
  void scrollViewDidScroll(ui::ScrollView& pager) override {
    // On a 375-point page, offset 375 is the middle page and gives 0; offset 525 gives 525 / 375 -
    // 1 = 0.4, towards the next page.
    const double r = pager.contentOffset().x / pager.bounds().width() - 1;
    // A ratio of about 1 either way means that the pager has reached a neighbouring page, and such
    // a report is not passed on.
    if (std::fabs(r) < 0.999) container_->scrollWithRatio(r);
  }

 private:
  std::shared_ptr<YRKTitleContainer> container_;
};

TEST(YRKTitleContainerTest, TheTitleFollowsAPagingDrag) {
  Screen screen;
  auto container = std::make_shared<YRKTitleContainer>(gfx::Rect{107, 20, 160, 44});
  const auto views = threeTitles({"浦发银行", "平安银行", "上证指数"});
  container->prepareWithTitleViews(views);
  container->showTitleViewAtIndex(1);
  screen.window->addSubview(container);
  auto pager = std::make_shared<ui::ScrollView>(gfx::Rect{0, 64, 375, 603});
  pager->setContentSize({375 * 3, 603});
  pager->setPagingEnabled(true);
  // The pager is put on its middle page before the delegate is set, so this jump is not reported
  // to the title.
  pager->setContentOffset({375, 0});
  auto link = std::make_shared<PagerTitleLink>(container);
  pager->setDelegate(link);
  screen.window->addSubview(pager);

  double lowestAlpha = 1;
  bool nextCameIn = false;
  // Watch the slide as it happens: drag slowly towards the next page.
  ASSERT_TRUE(screen.driver.drag(*pager, -150, 0, 150));
  // A drag to the left gives positive ratios, so the title coming in is views[2], the one after
  // page 1.
  lowestAlpha = views[1]->alpha();
  nextCameIn = x(views[2]) < 160;
  EXPECT_LT(lowestAlpha, 1) << "the current title fades while the page moves";
  EXPECT_TRUE(nextCameIn) << "the next title slides in from the right";
  // The alphas are 1 - r and r, so they add up to 1 whatever ratio the drag ended on.
  EXPECT_DOUBLE_EQ(views[1]->alpha() + views[2]->alpha(), 1);
}

// --- YRKTitleView

TEST(YRKTitleViewTest, FlagStylesFollowTheType) {
  auto title = std::make_shared<YRKTitleView>();
  title->setTitleText("平安银行", "000001");
  // Types 1 and 2 are bordered 10 x 10 badges; 3 and 4 are 22 x 12 without a border. One title
  // runs through the whole table, and type 1 returns after type 3, so a colour, border or size
  // left over from the type before fails the next case.
  struct Case {
    int32_t type;
    const char* text;
    gfx::Size size;
    gfx::Color textColor;
    double border;
  } cases[] = {
      {1, "R", {10, 10}, gfx::Color::fromRGB(17, 20, 26), 0.8},
      {3, "基础", {22, 12}, gfx::Color::white(), 0},
      {1, "R", {10, 10}, gfx::Color::fromRGB(17, 20, 26), 0.8},
      {4, "创新", {22, 12}, gfx::Color::white(), 0},
      {2, "Q", {10, 10}, gfx::Color::fromRGB(17, 20, 26), 0.8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    title->showFlagType(c.type);
    // The flag's size is set by the layout, so it has to run before the frame is read.
    title->layoutIfNeeded();
    EXPECT_FALSE(title->flagLabel()->isHidden());
    EXPECT_EQ(title->flagLabel()->text(), c.text);
    EXPECT_EQ(title->flagLabel()->frame().size, c.size);
    EXPECT_EQ(title->flagLabel()->textColor(), c.textColor);
    EXPECT_EQ(title->flagLabel()->layer()->borderWidth(), c.border);
  }
  // Type 7 has no style. The flag must be hidden and also lose its size, so that it takes no room
  // beside the code.
  title->showFlagType(7);
  title->layoutIfNeeded();
  EXPECT_TRUE(title->flagLabel()->isHidden());
  EXPECT_EQ(title->flagLabel()->frame().size, (gfx::Size{0, 0}));
}

// The rows of a label (in points) that carry its text: the pixels close to the text colour.
struct Ink {
  // Starts as an empty range: if no pixel matches, bottom stays -1, which the test below reads as
  // "no text drawn".
  double top = 1e9, bottom = -1;
};
Ink inkOf(ui::Label& label) {
  constexpr double kScale = 4;
  const gfx::Image image = ui::renderToImage(label, kScale);
  auto lum = [](gfx::Color c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; };
  const double text = lum(label.textColor());
  Ink ink;
  for (int y = 0; y < image.pixelHeight(); ++y)
    for (int x = 0; x < image.pixelWidth(); ++x)
      if (std::fabs(lum(image.colorAt(x, y)) - text) < 0.2) {
        ink.top = std::min(ink.top, y / kScale);
        ink.bottom = std::max(ink.bottom, (y + 1) / kScale);
      }
  return ink;
}

// The flags and the names are lower than a line of their font: the text stays whole and in the
// middle.
TEST(StockTitleLineTest, TheBadgeAndNameTextsStayWholeAndCentred) {
  auto title = std::make_shared<YRKTitleView>();
  title->setTitleText("平安银行", "000001");
  // Both title classes are tested, since each builds and places its own flag and name labels.
  auto standalone = std::make_shared<CMStockTitleView>(gfx::Rect{0, 0, 300, 44});
  standalone->setTitleText("平安银行", "000001");
  struct Case {
    const char* what;
    // Each entry sets its flag when it is called, not when the table is built, because the flags
    // of a title share one label. The order matters for the standalone title: "Q" before "R" would
    // block the "R".
    std::function<ui::Label&()> label;
  } cases[] = {
      {"R", [&]() -> ui::Label& { title->showFlagType(1); return *title->flagLabel(); }},
      {"Q", [&]() -> ui::Label& { title->showFlagType(2); return *title->flagLabel(); }},
      {"基础", [&]() -> ui::Label& { title->showFlagType(3); return *title->flagLabel(); }},
      {"standalone R", [&]() -> ui::Label& { standalone->showRongFlag(true); return *standalone->flagLabel(); }},
      {"standalone Q", [&]() -> ui::Label& { standalone->showXGMBondFlag(true); return *standalone->flagLabel(); }},
      {"name", [&]() -> ui::Label& { return *title->nameLabel(); }},
      {"standalone name", [&]() -> ui::Label& { return *standalone->nameLabel(); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The label must be fetched before the layout: the call may change the flag type, and the
    // layout then gives the flag that type's size.
    ui::Label& label = c.label();
    title->layoutIfNeeded();
    const double H = label.bounds().height();
    const Ink ink = inkOf(label);
    ASSERT_GE(ink.bottom, 0) << "no text drawn";
    // A pixel row is 0.25 points high, so one clear row at the bottom is enough: on a 10-point
    // badge, text ending at 9.75 passes and text ending at 10 fails.
    EXPECT_LT(ink.bottom, H - 0.2) << "the text runs off the bottom of its label";
    // Glyphs do not fill their line evenly above and below its middle, hence the tolerance of 1.25
    // points.
    EXPECT_NEAR((ink.top + ink.bottom) / 2, H / 2, 1.25);
  }
}

TEST(YRKTitleViewTest, RepeatingTheFlagTypeRequestsNoLayout) {
  auto title = std::make_shared<YRKTitleView>();
  title->showFlagType(1);
  // Read after the first call, so that the layout which that call asks for is not counted; the
  // repeated type must add none.
  const int64_t requests = title->layoutRequests();
  title->showFlagType(1);
  EXPECT_EQ(title->layoutRequests(), requests);
}

TEST(YRKTitleViewTest, CodeAndFlagAreCentredAsAGroup) {
  auto title = std::make_shared<YRKTitleView>();
  title->setTitleText("平安银行", "000001");
  title->showFlagType(1);
  title->layoutIfNeeded();
  const double cw = gfx::measureText("000001", title->codeLabel()->font()).width;
  const double f = 21;
  EXPECT_EQ(title->nameLabel()->frame(), (gfx::Rect{0, 2, 160, f}));
  EXPECT_EQ(title->codeLine()->frame(), (gfx::Rect{0, f + 2, 160, f}));
  // Code, a gap of 3 and a flag of 10 are centred as one block. With cw = 47 the block is 60 wide,
  // so the code starts at 50 and the flag at 50 + 47 + 3 = 100.
  EXPECT_DOUBLE_EQ(title->codeLabel()->frame().origin.x, (160 - cw - 10 - 3) / 2);
  EXPECT_DOUBLE_EQ(title->flagLabel()->frame().origin.x, (160 - cw - 10 - 3) / 2 + cw + 3);
  EXPECT_DOUBLE_EQ(title->flagLabel()->frame().origin.y, (f - 10) / 2);

  // Without a code the code label takes the line and the flag sits at its right end; with an
  // empty code the flag is centred alone.
  title->setTitleText("--", std::nullopt);
  title->layoutIfNeeded();
  // The code label takes what the flag and its gap leave, 147 points, and the flag spans 150 to
  // 160.
  EXPECT_DOUBLE_EQ(title->codeLabel()->frame().width(), 160 - 10 - 3);
  EXPECT_DOUBLE_EQ(title->flagLabel()->frame().maxX(), 160);
  title->setTitleText("--", "");
  title->layoutIfNeeded();
  // An empty code has no width but keeps its gap, so the flag starts at 73.5 + 3 = 76.5. Dividing
  // by 2.0 keeps the half that integer division would drop.
  EXPECT_DOUBLE_EQ(title->flagLabel()->frame().origin.x, (160 - 13) / 2.0 + 3);
}

TEST(YRKTitleViewTest, PriceLineTextAndColour) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  ASSERT_TRUE(theme);
  // An id missing from the theme falls back to white here as it does in StockTitleColors, so the
  // comparison holds for a theme without that colour.
  auto color = [&](uint64_t id) { return theme->colorWithID(id).value_or(gfx::Color::white()); };
  auto title = std::make_shared<YRKTitleView>();
  // One case each for a price above, below and equal to the close, and for no price. At precision
  // 3 the equal price reads "10.000" while its zero change still reads "0.00". A price of 0 turns
  // all three parts into dashes and takes colour 415, although 0 is below 10.
  struct Case {
    double price, close, precision;
    const char* text;
    uint64_t colorID;
  } cases[] = {
      {10.5, 10, 2, "10.50 +0.50 +5.00%", 1},
      {9.5, 10, 2, "9.50 -0.50 -5.00%", 6},
      {10, 10, 3, "10.000 0.00 0.00%", 415},
      {0, 10, 2, "-- -- --", 415},
  };
  for (const auto& c : cases) {
    title->setPrice(c.price, c.close, c.precision);
    EXPECT_EQ(title->priceInfoLabel()->text(), c.text);
    EXPECT_EQ(title->priceInfoLabel()->textColor(), color(c.colorID)) << c.text;
  }
}

TEST(YRKTitleViewTest, AThemeSwitchRecoloursThePriceLine) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  const uint64_t start = themes.themeIndex();
  auto title = std::make_shared<YRKTitleView>();
  title->setPrice(10.5, 10, 2);
  // Switches between theme indexes 0 and 1. The index is unsigned, so this works only for a start
  // of 0 or 1.
  themes.changeThemeWithIndex(1 - start);
  // The title is told of the new theme by hand. 10.5 is above 10, so it must now have the new
  // theme's colour 1.
  title->updateTheme();
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  ASSERT_TRUE(theme);
  EXPECT_EQ(title->priceInfoLabel()->textColor(), theme->colorWithID(1).value_or(gfx::Color::white()));
  // The theme manager is shared by the whole process, so the first theme is put back for the tests
  // that follow.
  themes.changeThemeWithIndex(start);
}

// The stock page's table as the title sees it: past 70 points the price line shows.
class PriceLineLink : public ui::ScrollViewDelegate {
 public:
  explicit PriceLineLink(std::shared_ptr<YRKTitleView> t) : title_(std::move(t)) {}
  void scrollViewDidScroll(ui::ScrollView& table) override {
    // Runs on each scroll report, so one drag asks for the same state many times over, and the
    // title has to ignore the repeats. An offset of exactly 70 still hides the price line.
    if (table.contentOffset().y > 70)
      title_->showPriceInfo(true);
    else
      title_->hidePriceInfo(true);
  }

 private:
  std::shared_ptr<YRKTitleView> title_;
};

// Drives the swap of the code line and the price line through a scroll view's reports: a drag past
// 70 points shows the price, and a jump back to the top restores the code.
TEST(YRKTitleViewTest, ScrollingPastThePriceBlockSwapsTheLines) {
  Screen screen;
  auto title = std::make_shared<YRKTitleView>(gfx::Rect{107, 20, 160, 44});
  title->setTitleText("平安银行", "000001");
  title->setPrice(10.5, 10, 2);
  screen.window->addSubview(title);
  auto table = std::make_shared<ui::ScrollView>(gfx::Rect{0, 64, 375, 603});
  table->setContentSize({375, 2000});
  auto link = std::make_shared<PriceLineLink>(title);
  table->setDelegate(link);
  screen.window->addSubview(table);

  ASSERT_TRUE(screen.driver.drag(*table, 0, -200, 400));
  // One second of the virtual clock lets the scroll and the swap come to rest before the frames
  // are read.
  screen.driver.advance(1);
  ASSERT_GT(table->contentOffset().y, 70);
  EXPECT_TRUE(title->isShowingPriceInfo());
  EXPECT_FALSE(title->isAnimating());
  EXPECT_TRUE(title->codeLine()->isHidden());
  EXPECT_FALSE(title->priceInfoLabel()->isHidden());
  // The price line now has the lower line's place at 23, and the hidden code line has moved up to
  // the name's line at 2.
  EXPECT_EQ(title->priceInfoLabel()->frame().origin.y, 23);
  EXPECT_EQ(title->codeLine()->frame().origin.y, 2);
  EXPECT_EQ(ui::test::find(ui::test::Query::withText("10.50 +0.50 +5.00%")), title->priceInfoLabel());

  // Setting the offset reports to the delegate as a drag does, and 0 is not past 70, so the price
  // line is asked to hide.
  table->setContentOffset({0, 0});
  screen.driver.advance(1);
  EXPECT_FALSE(title->isShowingPriceInfo());
  EXPECT_FALSE(title->codeLine()->isHidden());
  EXPECT_TRUE(title->priceInfoLabel()->isHidden());
  EXPECT_EQ(title->codeLine()->frame().origin.y, 23);
  // At rest the hidden price line waits at 44, just below the title's bottom edge.
  EXPECT_EQ(title->priceInfoLabel()->frame().origin.y, 44);
}

TEST(YRKTitleViewTest, ASwapRequestWhileOneRunsIsDropped) {
  Screen screen;
  auto title = std::make_shared<YRKTitleView>();
  screen.window->addSubview(title);
  title->hidePriceInfo();
  EXPECT_FALSE(title->isAnimating()) << "hiding a hidden price line does nothing";
  title->showPriceInfo();
  EXPECT_TRUE(title->isAnimating());
  // Both requests arrive while the first swap is running. Were the hide queued instead of dropped,
  // the state would change, and the code line would be back once the clock has moved on.
  title->hidePriceInfo();
  title->showPriceInfo();
  EXPECT_TRUE(title->isShowingPriceInfo()) << "the hide during the swap was dropped";
  screen.driver.advance(0.5);
  EXPECT_FALSE(title->isAnimating());
  EXPECT_TRUE(title->codeLine()->isHidden());
}

// --- NewTitleView

class ArrowPage : public NewTitleViewDelegate {
 public:
  std::shared_ptr<NewTitleView> current;
  int clicks = 0;
  // Kept apart from current, so that a test can reset it and see whether setCurTitleView is called
  // a second time with the same title.
  bool told = false;
  void titleViewClick() override { ++clicks; }
  void setCurTitleView(const std::shared_ptr<NewTitleView>& t) override {
    current = t;
    told = true;
  }
  // The title asks for this on a tap; a null answer lets the click through but leaves the arrow
  // unturned.
  std::shared_ptr<NewTitleView> curTitleView() override { return current; }
};

TEST(NewTitleViewTest, LinesByCodeAndOrientation) {
  auto title = std::make_shared<NewTitleView>(gfx::Rect{}, std::weak_ptr<ui::ViewController>());
  title->setTitleText("平安银行", "000001");
  // An empty frame is replaced by the title's own size, 140 x 44 when upright.
  EXPECT_EQ(title->frame().size, (gfx::Size{140, 44}));
  EXPECT_EQ(title->titleS()->frame(), (gfx::Rect{0, 0, 140, 30}));
  // The two lines overlap by 5 points: the name's label spans 0 to 30 and the code's 25 to 45.
  EXPECT_EQ(title->titleD()->frame(), (gfx::Rect{0, 25, 140, 20}));
  EXPECT_FALSE(title->titleD()->isHidden());

  title->setTitleText("资金流向", std::nullopt);
  // Without a code the name takes the full height and the second line is hidden. It keeps its old
  // text, so the hidden state is what has to be checked.
  EXPECT_EQ(title->titleS()->frame().height(), 44);
  EXPECT_EQ(title->titleD()->text(), "000001") << "a missing code leaves the old text";
  EXPECT_TRUE(title->titleD()->isHidden());

  title->setTitleText("平安银行", "000001");
  // Orientation 3 lowers the title to 32 and centres it on half of 667, that is 333.5. Only the
  // name's label shrinks with it; the code's keeps its height of 20.
  title->resizeViewWithOrientation(3);
  EXPECT_EQ(title->frame().size, (gfx::Size{140, 32}));
  EXPECT_EQ(title->titleS()->frame().height(), 32);
  EXPECT_EQ(title->titleD()->frame().height(), 20);
  EXPECT_DOUBLE_EQ(title->center().x, 667 / 2.0);

  // Button and arrow follow the wider text, in whole points.
  title->resizeViewWithOrientation(1);
  // The wider text is measured within 140 points and cut to whole points, and the halves below are
  // integer divisions. With m = 80 the button spans 30 to 125, and the arrow starts at 225 / 2 =
  // 112 and ends at 122, inside the button.
  const int64_t m = int64_t(std::floor(std::max(
      gfx::measureText("平安银行", title->titleS()->font(), {140, 1000}).width,
      gfx::measureText("000001", title->titleD()->font(), {140, 1000}).width)));
  EXPECT_EQ(title->button()->frame(), (gfx::Rect{double((140 - m) / 2), 0, double(m + 15), 44}));
  EXPECT_EQ(title->imageView()->frame(), (gfx::Rect{double((m + 145) / 2), 20, 10, 5}));
}

TEST(NewTitleViewTest, ALongTitleShrinksAndTheArrowStaysInside) {
  auto title = std::make_shared<NewTitleView>(gfx::Rect{}, std::weak_ptr<ui::ViewController>());
  title->setTitleText("上海浦东发展银行股份有限公司可转换公司债券", std::nullopt);
  // The name is shrunk to fit its label, from 20 points to no less than 14, and displayFont gives
  // the size after shrinking.
  EXPECT_LT(title->titleS()->displayFont().pointSize(), 20);
  EXPECT_GE(title->titleS()->displayFont().pointSize(), 14);
  // The measured width cannot exceed the 140 points it is limited to, so the arrow starts at 285 /
  // 2 = 142 at the latest.
  EXPECT_LE(title->imageView()->frame().origin.x, (140 + 145) / 2);
}

TEST(NewTitleViewTest, TapsTurnTheArrowOverAndBack) {
  Screen screen;
  auto page = std::make_shared<ArrowPage>();
  auto title = std::make_shared<NewTitleView>(gfx::Rect{}, std::weak_ptr<ui::ViewController>());
  title->setTitleText("双色球", std::nullopt);
  title->retsetArrowbgImg(gfx::Image());
  screen.window->addSubview(title);
  EXPECT_FALSE(screen.driver.tap(*title->button())) << "the button is hidden with the arrow";

  // Setting the delegate also makes this title the page's current one, which a tap needs in order
  // to turn the arrow.
  title->setDelegate(page);
  EXPECT_EQ(page->current, title);
  page->told = false;
  title->setDelegate(page);
  EXPECT_FALSE(page->told) << "the same delegate is not told again";

  title->showArrow();
  const auto turned = gfx::AffineTransform::rotation(std::numbers::pi);
  ASSERT_TRUE(screen.driver.tap(*title->button()));
  EXPECT_TRUE(title->isTransform());
  EXPECT_EQ(title->imageView()->transform(), turned);
  ASSERT_TRUE(screen.driver.tap(*title->button()));
  // The second tap has to set the identity itself. A further half turn would leave a rounding
  // remainder, as the sine of pi is not exactly 0 in doubles, and the exact comparison below would
  // fail.
  EXPECT_FALSE(title->isTransform());
  EXPECT_EQ(title->imageView()->transform(), gfx::AffineTransform());
  EXPECT_EQ(page->clicks, 2);

  // A relayout between taps forgets the turn, so the next tap turns the arrow over again.
  ASSERT_TRUE(screen.driver.tap(*title->button()));
  // The arrow is turned when the new text arrives, and the layout resets that state. The next tap
  // therefore turns it over again, and the one after brings it back.
  title->setTitleText("大乐透", std::nullopt);
  ASSERT_TRUE(screen.driver.tap(*title->button()));
  EXPECT_EQ(title->imageView()->transform(), turned);
  ASSERT_TRUE(screen.driver.tap(*title->button()));
  EXPECT_EQ(title->imageView()->transform(), gfx::AffineTransform());
}

TEST(NewTitleViewTest, TapsWithoutACurrentTitleOnlyReportTheClick) {
  Screen screen;
  auto page = std::make_shared<ArrowPage>();
  auto title = std::make_shared<NewTitleView>(gfx::Rect{}, std::weak_ptr<ui::ViewController>());
  title->setTitleText("双色球", std::nullopt);
  screen.window->addSubview(title);
  title->showArrow();
  title->setDelegate(page);
  // setDelegate has just made this title the page's current one. Clearing it gives the tap a
  // delegate without a current title: the click is counted and the arrow stays as it is.
  page->current.reset();
  ASSERT_TRUE(screen.driver.tap(*title->button()));
  EXPECT_EQ(page->clicks, 1);
  EXPECT_FALSE(title->isTransform());
}

// Follows the flag area through the two switches: "R" shows it, "Q" hides it and blocks further
// "R" requests. Switching "Q" off lifts the block but does not bring "R" back until it is asked
// for again.
TEST(NewTitleViewTest, QOutranksR) {
  auto title = std::make_shared<NewTitleView>(gfx::Rect{}, std::weak_ptr<ui::ViewController>());
  title->showRongFlag(true);
  EXPECT_FALSE(title->flagArea()->isHidden());
  title->showXGMBondFlag(true);
  EXPECT_TRUE(title->flagArea()->isHidden());
  title->showRongFlag(true);
  EXPECT_TRUE(title->flagArea()->isHidden()) << "R stays off while Q shows";
  title->showXGMBondFlag(false);
  EXPECT_TRUE(title->flagArea()->isHidden());
  title->showRongFlag(true);
  EXPECT_FALSE(title->flagArea()->isHidden());
}


// --- CMStockTitleView

class StockTitlePage : public CMStockTitleDelegate {
 public:
  std::vector<std::string> calls;
  // Keeps the view passed with the tap, to show that the delegate gets the title's own arrow and
  // can turn that one.
  std::shared_ptr<ui::ImageView> arrow;
  void showNextStock() override { calls.push_back("next"); }
  void showPrevStock() override { calls.push_back("prev"); }
  void selectTitleView(const std::shared_ptr<ui::ImageView>& img) override {
    calls.push_back("select");
    arrow = img;
  }
};

// Makes a model with just the three values the title reads. They are floats, so 9.5 and 10.5 are
// held exactly while 10.56 is rounded.
std::shared_ptr<YRKDrawingStockPriceInfoModel> quote(float price, float lastClose, int32_t precision) {
  auto m = std::make_shared<YRKDrawingStockPriceInfoModel>();
  m->setPrice(price);
  m->setLastClose(lastClose);
  m->setPrecesion(precision);
  return m;
}

TEST(CMStockTitleViewTest, TheLeftThirdSelectsAndTheArrowTurns) {
  Screen screen;
  auto page = std::make_shared<StockTitlePage>();
  auto title = std::make_shared<CMStockTitleView>(gfx::Rect{20, 20, 300, 44});
  title->setTitleText("平安银行", "000001");
  screen.window->addSubview(title);
  // The button takes the tap even without a delegate, so the driver reports success, but nothing
  // is recorded.
  ASSERT_TRUE(screen.driver.tap(*title->selectBtn())) << "no delegate: nothing happens";
  title->setDelegate(page);
  // The button covers the left third, 300 / 3 = 100 points, so x 20 hits it and x 250 misses it.
  ASSERT_TRUE(screen.driver.tapAt(*title, {20, 22}));
  EXPECT_FALSE(screen.driver.tapAt(*title, {250, 22}) && page->calls.size() > 1) << "the price side is no button";
  title->prevStock();
  title->nextStock();
  // The exact list also shows that the tap at 250 added no second "select".
  EXPECT_EQ(page->calls, (std::vector<std::string>{"select", "prev", "next"}));
  EXPECT_EQ(page->arrow, title->selectImg());

  title->rotateSelectImgIdentity(false);
  // The second turn starts from the angle set by the first even though its animation has not run
  // yet. Together they make 90 degrees, with cosine 0 and sine 1 up to rounding.
  title->rotateSelectImgIdentity(false);
  screen.driver.advance(0.5);
  const gfx::AffineTransform quarter = title->selectImg()->transform();
  EXPECT_NEAR(quarter.a, 0, 1e-9) << "two 45-degree turns";
  EXPECT_NEAR(quarter.b, 1, 1e-9);
  title->rotateSelectImgIdentity(true);
  screen.driver.advance(0.5);
  EXPECT_EQ(title->selectImg()->transform(), gfx::AffineTransform());
}

TEST(CMStockTitleViewTest, ArrowFollowsALongName) {
  auto title = std::make_shared<CMStockTitleView>(gfx::Rect{0, 0, 300, 44});
  const double b = gfx::measureText("000000", title->codeLabel()->font()).width;
  title->setTitleText("平安", "000001");
  // A two-character name is narrower than b + 20, so the arrow keeps the place set by a six-digit
  // code.
  EXPECT_DOUBLE_EQ(title->selectImg()->frame().origin.x, b + 23);
  const std::string longName = "上海浦东发展银行";
  // Eight characters are wider than b + 20, so from here the name's width decides and the arrow
  // follows 10 points after it.
  title->setTitleText(longName, "600000");
  EXPECT_DOUBLE_EQ(title->selectImg()->frame().origin.x,
                   gfx::measureText(longName, title->nameLabel()->font()).width + 10);
}

TEST(CMStockTitleViewTest, QBlocksR) {
  auto title = std::make_shared<CMStockTitleView>(gfx::Rect{0, 0, 300, 44});
  title->showXGMBondFlag(true);
  // Refused before the label is touched, which is why the text must still read "Q".
  title->showRongFlag(true);
  EXPECT_EQ(title->flagLabel()->text(), "Q");
  // Lifts the block without replaying the refused "R", so the flag is hidden until the next
  // request.
  title->showXGMBondFlag(false);
  EXPECT_TRUE(title->flagLabel()->isHidden());
  title->showRongFlag(true);
  EXPECT_EQ(title->flagLabel()->text(), "R");
  EXPECT_FALSE(title->flagLabel()->isHidden());
}

TEST(CMStockTitleViewTest, PriceAndChangeInTheQuoteColour) {
  auto theme = YRKProjectContext::sharedInstance().currentTheme();
  ASSERT_TRUE(theme);
  auto title = std::make_shared<CMStockTitleView>(gfx::Rect{0, 0, 300, 44});
  // 9.5 against 10 is a fall of 0.50, or 5 percent, and a price below the close takes colour 6.
  title->updateWithModelData(quote(9.5f, 10, 2));
  EXPECT_EQ(title->priceLabel()->text(), "9.50");
  EXPECT_EQ(title->changeLabel()->text(), "-0.50  -5.00%");
  EXPECT_EQ(title->changeLabel()->textColor(), theme->colorWithID(6).value_or(gfx::Color::white()));
  title->updateWithModelData(quote(0, 10, 2));
  EXPECT_EQ(title->priceLabel()->text(), "--");
  EXPECT_EQ(title->priceLabel()->textColor(), theme->colorWithID(415).value_or(gfx::Color::white()));
  // Without a quote the title shows no price, not the last one it had.
  title->updateWithModelData(quote(10.5f, 10, 2));
  title->updateWithModelData(nullptr);
  // The empty quote is only used to make the texts; the stored model stays null.
  EXPECT_EQ(title->modelData(), nullptr);
  EXPECT_EQ(title->priceLabel()->text(), "--");
  EXPECT_EQ(title->changeLabel()->text(), "--  --");
  EXPECT_EQ(title->changeLabel()->textColor(), theme->colorWithID(415).value_or(gfx::Color::white()));
}

// --- Gallery

gfx::Image arrowImage() {
  // A filled triangle pointing down, 10 x 5 points at scale 2, which is the size of the arrow view
  // in NewTitleView.
  gfx::Context ctx({10, 5}, 2);
  ctx.setFillColor(gfx::Color::white());
  ctx.moveTo(0, 0);
  ctx.lineTo(10, 0);
  ctx.lineTo(5, 5);
  ctx.closePath();
  ctx.fillPath();
  return ctx.makeImage();
}

// Navigation bars in the theme's tint holding the title views: the title container mid-swipe,
// page titles with each flag and the price line, and navigation titles with code, arrow and flags.
ui::ViewPtr titleBars(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  const gfx::Color tint = quillon::gallery::themeColor(299);
  double y = 10;
  // Centres a title on a 44-point strip of its own and moves y on by 54, which leaves 10 points
  // between strips. The eleven strips end at 10 + 10 * 54 + 44 = 594, within the page height of
  // 610.
  auto bar = [&](const ui::ViewPtr& title) {
    auto strip = std::make_shared<ui::View>(gfx::Rect{0, y, bounds.width(), 44});
    strip->setBackgroundColor(tint);
    gfx::Rect f = title->frame();
    title->setFrame({(bounds.width() - f.width()) / 2, 0, f.width(), f.height()});
    strip->addSubview(title);
    root->addSubview(strip);
    y += 54;
  };
  auto pageTitle = [&](const char* name, std::optional<std::string> code, int32_t flag) {
    auto t = std::make_shared<YRKTitleView>();
    t->setBackgroundColor(tint);
    t->setTitleText(name, std::move(code));
    t->showFlagType(flag);
    return t;
  };

  auto container = std::make_shared<YRKTitleContainer>();
  container->prepareWithTitleViews({pageTitle("浦发银行", "600000", 1), pageTitle("平安银行", "000001", 0),
                                    pageTitle("上证指数", "000001", 0)});
  container->showTitleViewAtIndex(1);
  // Holds the slide partway: the current title is 56 points to the left at alpha 0.65, and the
  // next one stands at 104 with alpha 0.35.
  container->scrollWithRatio(0.35);
  bar(container);
  bar(pageTitle("海通转债", "110045", 2));
  bar(pageTitle("新三板挂牌", "830799", 3));
  bar(pageTitle("--", std::nullopt, 4));
  auto rising = pageTitle("平安银行", "000001", 1);
  rising->setPrice(10.56, 10.12, 2);
  // Swapped without animation, so the still picture shows the price line in its final place.
  rising->showPriceInfo(false);
  bar(rising);
  auto falling = pageTitle("上证指数", "000001", 0);
  falling->setPrice(3012.456, 3050.1, 3);
  falling->showPriceInfo(false);
  bar(falling);

  auto nav = [&](const char* title, std::optional<std::string> code, bool arrow) {
    auto t = std::make_shared<NewTitleView>(gfx::Rect{}, std::weak_ptr<ui::ViewController>());
    t->setTitleText(title, std::move(code));
    t->retsetArrowbgImg(arrowImage());
    if (arrow) t->showArrow();
    return t;
  };
  bar(nav("平安银行", "000001", false));
  auto lottery = nav("双色球", std::nullopt, true);
  bar(lottery);
  auto turned = nav("大乐透 胆拖", std::nullopt, true);
  // The half turn is written to the arrow directly, as no tap happens on a gallery page.
  turned->imageView()->setTransform(gfx::AffineTransform::rotation(std::numbers::pi));
  bar(turned);
  auto flagged = nav("国泰君安", "601211", false);
  flagged->showRongFlag(true);
  bar(flagged);

  auto standalone = std::make_shared<CMStockTitleView>(gfx::Rect{0, 0, 300, 44});
  standalone->setTitleText("平安银行", "000001");
  standalone->showRongFlag(true);
  standalone->updateWithModelData(quote(10.56f, 10.12f, 2));
  bar(standalone);
  return root;
}

// Pages as they put the titles into their navigation bars: the stock page with its sliding title,
// a lottery page with the turning arrow and a segment row of titles, a handicap-like page with
// name and code and an image segment row.
class TitledPage : public ui::ViewController {
 public:
  explicit TitledPage(int kind) : kind_(kind) {}
  void viewDidLoad() override {
    view()->setBackgroundColor(quillon::gallery::themeColor(19));
    if (kind_ == 0) {
      auto container = std::make_shared<YRKTitleContainer>();
      std::vector<ui::ViewPtr> titles;
      const std::pair<const char*, const char*> securities[] = {
          {"浦发银行", "600000"}, {"平安银行", "000001"}, {"腾讯控股", "00700"}};
      // The container takes exactly three titles; with any other count it would show nothing.
      for (const auto& [name, code] : securities) {
        auto t = std::make_shared<YRKTitleView>();
        t->setTitleText(name, code);
        titles.push_back(t);
      }
      container->prepareWithTitleViews(titles);
      container->showTitleViewAtIndex(0);
      navigationItem().setTitleView(container);
      // The sliding title has no segment row, so this kind ends here; the other kinds set a right
      // bar item as well.
      return;
    }
    auto title = std::make_shared<NewTitleView>(gfx::Rect{}, std::weak_ptr<ui::ViewController>());
    auto segments = std::make_shared<SegmentButton>(gfx::Rect{0, 0, kind_ == 1 ? 88.0 : 64.0, 30});
    if (kind_ == 1) {
      title->setTitleText("双色球 普通", std::nullopt);
      title->retsetArrowbgImg(arrowImage());
      title->showArrow();
      segments->setSegmentWithTitles({"开奖", "走势"}, quillon::gallery::themeColor(299), gfx::Color::white(),
                                     gfx::Font::systemFont(14), gfx::Color::white(), nullptr);
    } else {
      title->setTitleText("平安银行", "000001");
      title->showRongFlag(true);
      segments->setSegmentWithImages({arrowImage(), arrowImage()}, quillon::gallery::themeColor(299),
                                     gfx::Color::white(), nullptr);
    }
    navigationItem().setTitleView(title);
    navigationItem().setRightBarButtonItem(std::make_shared<ui::BarButtonItem>(ui::ViewPtr(segments)));
  }

 private:
  int kind_;
};

ui::ViewPtr navigationBars(const gfx::Rect& bounds) {
  auto root = std::make_shared<ui::View>(bounds);
  // Each page in its own navigation controller, stacked as three screens' tops.
  static std::vector<ui::ViewControllerPtr> keep;
  keep.clear();
  for (int kind = 0; kind < 3; ++kind) {
    auto nav = std::make_shared<ui::NavigationController>(std::make_shared<TitledPage>(kind));
    keep.push_back(nav);
    // Each controller gets 84 points, so the three end at 252, within the page height of 260.
    nav->view()->setFrame({0, 84.0 * kind, bounds.width(), 84});
    nav->navigationBar()->setBarTintColor(quillon::gallery::themeColor(299));
    root->addSubview(nav->view());
  }
  return root;
}

QUILLON_GALLERY_PAGE_SIZED(StockTitle, NavigationBars, 375, 260, quillon::gallery::galleryViewPage(navigationBars));
QUILLON_GALLERY_PAGE_SIZED(StockTitle, TitleBars, 375, 610, quillon::gallery::galleryViewPage(titleBars));

}  // namespace StockTitle_test
}  // namespace yrk
