// The basketball match rows on their own: the frames of each play's row on a 375-point phone,
// the left column and hot mark as a reused row is refilled, options that follow the model's
// choices and tell the delegate (only when one is set), the buttons' messages, and the mixed
// row's closed plays, handicap colours and summary row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Foundation/RunLoop.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTLcLotteryCells.h"

namespace yrk {
namespace YRKLTLcLotteryCells_test {

// Writes each delegate call down as a short string in the order it came, so a test can compare a
// whole run of taps with one vector. The option entry reads isSelected at the moment of the call,
// so "on" also proves that the toggle had changed before the delegate was told.
struct Heard : YRKLTLcLotteryCellExpandDelegate {
  void expandWithLotteryCell(YRKLTLcLotteryBaseCell&) override { said.push_back("expand"); }
  void cathecticWithView(YRKLTLcLotteryBaseCell&, YRKLTSportsLotteryCathecticItemView& v) override {
    said.push_back("option " + std::to_string(v.tag()) + (v.isSelected() ? " on" : " off"));
  }
  void concedeChangList(YRKLTLcLotteryBaseCell&) override { said.push_back("handicap"); }
  void totalChangList(YRKLTLcLotteryBaseCell&) override { said.push_back("total"); }
  std::vector<std::string> said;
};

// Turns a length on the 320-point design into points on the 375-point screen: w(69) is 69 * 375 /
// 320 = 80.859375. Expected numbers written without w() are lengths the rows keep unscaled.
double w(double v) { return v * 375 / 320; }

// The default 0x30 offers both plays that the mixed row shows in place: 0x10 is its upper line
// (options 0 and 1), 0x20 its lower line (options 2, 3 and the handicap).
YRKLTLcLotteryMatchEntityPtr match(uint64_t visible = 0x30, const std::string& rqs = "-3.5") {
  auto p = std::make_shared<YRKLTLcLotteryMatchEntity>();
  auto& e = *p;
  e.orderNumberName = "周日301";
  e.endTime = "2027-01-03 19:35:00";
  e.competitionName = "美职篮";
  e.color = gfx::Color::fromRGB(20, 90, 160);
  e.homeTeamName = "湖人";
  e.awayTeamName = "快船";
  e.gameVisible = visible;
  e.rqs = rqs;
  return p;
}

// The odds differ for each item: options(3) gives 1.5, 2.5 and 3.5.
YRKLTCathecticList options(size_t n) {
  YRKLTCathecticList out;
  for (size_t i = 0; i < n; ++i) out.push_back(YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(1.5f + i, 0));
  return out;
}

// Looks an option up by tag, so the tests don't depend on the order of optionViews. It returns
// null when no view has the tag, and callers that dereference the result at once rely on the row
// having built it.
std::shared_ptr<YRKLTSportsLotteryCathecticItemView> option(const YRKLTLcLotteryBaseCell& cell, int64_t tag) {
  for (const auto& o : cell.optionViews())
    if (o->tag() == tag) return o;
  return nullptr;
}

// Gives each test its own key window and tap driver, and checks the screen width that all the
// expected frames are worked out from.
class BasketballRows : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here keeps the test body from running, which is better than dozens of wrong
    // frames on a screen of another width.
    ASSERT_EQ(ui::Screen::main().bounds().width(), 375);
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // The window goes first, then the shared main run loop is drained, so work queued by one test
    // doesn't run in the next.
    window->removeFromSuperview();
    fnd::RunLoop::main().runUntilIdle();
  }
  // Builds a row and puts it in the window ready for taps. The order matters: loadUIData makes the
  // subviews, then the row gets its size and its place in the window, and the layout pass comes
  // last. Further arguments go to the cell's constructor.
  template <class Cell, class... A>
  std::shared_ptr<Cell> shown(double height, A&&... a) {
    auto cell = std::make_shared<Cell>(std::forward<A>(a)...);
    cell->loadUIData();
    cell->setFrame({0, 0, 375, height});
    window->addSubview(cell);
    cell->layoutIfNeeded();
    return cell;
  }

  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
};

// Covers the four single-play rows. Frames are relative to each view's own superview, so option
// frames count from the corner of cathecticView and not from the row's.
TEST_F(BasketballRows, EachPlaysRowIsLaidOutOnTheDesignScaledToTheScreen) {
  struct Case {
    const char* play;
    std::function<YRKLTLcLotteryBaseCellPtr()> make;
    double height, numberY, timeY, competitionY;
    gfx::Rect away, home;
    std::vector<gfx::Rect> optionFrames;  // by tag
  };
  // The three-part rows leave one design point between neighbours: in the handicap row option 0
  // ends at w(83), the line button runs from w(84) to w(167), and option 1 starts at w(168). Its
  // far edge, w(251), stays inside the w(252) wide area. The margin row has no options of its own,
  // so its list is empty.
  const Case cases[] = {
      {"win/loss", [] { return std::make_shared<YRKLTLcSfLotteryCell>(); }, 70, 10, 26, 42, {0, 7, 110, 25},
       {w(140), 7, w(110), 25}, {{0, 0, w(125), 35}, {w(126), 0, w(125), 35}}},
      {"handicap", [] { return std::make_shared<YRKLTLcRfsfLotteryCell>(); }, 70, 10, 26, 42, {0, 7, 110, 25},
       {w(140), 7, w(110), 25}, {{0, 0, w(83), 35}, {w(168), 0, w(83), 35}}},
      {"margin", [] { return std::make_shared<YRKLTLcSfcLotteryCell>(); }, 70, 10, 26, 42, {w(30), 7, w(80), 25},
       {w(140), 7, w(80), 25}, {}},
      {"big/small", [] { return std::make_shared<YRKLTLcDxfLotteryCell>(); }, 100, 22, 40, 60, {0, 7, 110, 25},
       {w(140), 7, w(110), 25}, {{0, 33, w(83), 32}, {w(168), 33, w(83), 32}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.play);
    // No frame is set and no layout pass is run, so loadUIData alone has to place everything.
    auto cell = c.make();
    cell->loadUIData();
    EXPECT_EQ(cell->baseView()->frame(), (gfx::Rect{0, 0, 375, c.height}));
    EXPECT_EQ(cell->orderNumberLayer()->frame(), (gfx::Rect{0, c.numberY, w(69), 15}));
    EXPECT_EQ(cell->endTimeLayer()->frame(), (gfx::Rect{0, c.timeY, w(69), 15}));
    EXPECT_EQ(cell->competitionField()->frame(), (gfx::Rect{10, c.competitionY, w(69) - 20, 16}));
    EXPECT_EQ(cell->competitionField()->superview()->frame(), (gfx::Rect{0, 0, w(69), c.height}));
    EXPECT_EQ(cell->headerButton()->frame(), (gfx::Rect{w(69), 0, w(252), 34}));
    EXPECT_EQ(cell->cathecticView()->frame(), (gfx::Rect{w(69), 34, w(252), c.height - 34}));
    EXPECT_EQ(cell->awayTeamLayer()->frame(), c.away);
    EXPECT_EQ(cell->homeTeamLayer()->frame(), c.home);
    EXPECT_EQ(cell->awayTeamLayer()->cornerRadius(), 5);
    EXPECT_EQ(cell->homeTeamLayer()->cornerRadius(), 5);
    // Comparing the sizes first also catches surplus options; the loop then needs each tag from 0
    // up to be present.
    ASSERT_EQ(cell->optionViews().size(), c.optionFrames.size());
    for (size_t t = 0; t < c.optionFrames.size(); ++t) {
      auto o = option(*cell, static_cast<int64_t>(t));
      ASSERT_TRUE(o) << t;
      EXPECT_EQ(o->frame(), c.optionFrames[t]) << t;
    }
  }
  auto handicap = std::make_shared<YRKLTLcRfsfLotteryCell>();
  handicap->loadUIData();
  EXPECT_EQ(handicap->rqsButton()->frame(), (gfx::Rect{w(84), 0, w(83), 35}));
  auto total = std::make_shared<YRKLTLcDxfLotteryCell>();
  total->loadUIData();
  // This button is w(84) wide and so touches option 1 at w(168), while the handicap row's middle
  // button is w(83) wide and leaves a gap.
  EXPECT_EQ(total->totalScoreButton()->frame(), (gfx::Rect{w(84), 33, w(84), 32}));
  auto margin = std::make_shared<YRKLTLcSfcLotteryCell>();
  margin->loadUIData();
  EXPECT_EQ(margin->cathecticButton()->frame(), (gfx::Rect{2, 3, w(245), 29}));
}

// One cell is filled again and again here, as a list does when it reuses rows, so whatever the
// last match left behind would show up.
TEST_F(BasketballRows, ARefilledRowShowsItsMatchsDeadlineHotMarkAndChoices) {
  auto cell = shown<YRKLTLcSfLotteryCell>(70);
  struct Case {
    std::string endTime, shown;
  };
  // A full timestamp is cut to hours and minutes. One without seconds is shown whole, and an empty
  // one leaves just the suffix.
  for (const Case& c : {Case{"2027-01-03 19:35:00", "19:35截止"}, Case{"2027-01-03 19:35", "2027-01-03 19:35截止"},
                        Case{"", "截止"}}) {
    auto e = match();
    e->endTime = c.endTime;
    cell->showEntity(*e);
    EXPECT_EQ(cell->endTimeLayer()->string(), c.shown) << c.endTime;
  }
  // These texts come from the last fill of the loop, so they must be right even for a match with
  // an empty deadline.
  EXPECT_EQ(cell->orderNumberLayer()->string(), "周日301");
  EXPECT_EQ(cell->competitionField()->text(), "美职篮");
  EXPECT_EQ(cell->competitionField()->backgroundColor(), gfx::Color::fromRGB(20, 90, 160));
  EXPECT_EQ(cell->homeTeamLayer()->string(), "湖人");
  EXPECT_EQ(cell->awayTeamLayer()->string(), "快船");

  EXPECT_FALSE(cell->hotImageView()) << "the mark is made only for a hot match";
  auto hot = match();
  hot->isHot = true;
  cell->showEntity(*hot);
  ASSERT_TRUE(cell->hotImageView());
  // A copy of the pointer, so that the later checks can tell the same image view from one made
  // anew.
  const auto mark = cell->hotImageView();
  EXPECT_FALSE(mark->isHidden());
  EXPECT_EQ(mark->frame(), (gfx::Rect{w(69), 0, 22, 20}));
  // A normal match after a hot one has to hide the mark, or the reused row would go on calling it
  // hot.
  cell->showEntity(*match());
  EXPECT_TRUE(mark->isHidden());
  cell->showEntity(*hot);
  EXPECT_EQ(cell->hotImageView(), mark) << "made once, then only shown or hidden";
  EXPECT_FALSE(mark->isHidden());

  // The second argument holds the chosen tags. The second fill must clear option 0 as well as
  // select option 1, since the same views are kept between fills.
  cell->showCathecticView(options(2), {0});
  cell->showCathecticView(options(2), {1});
  EXPECT_FALSE(option(*cell, 0)->isSelected());
  EXPECT_TRUE(option(*cell, 1)->isSelected());
}

// Checks both sides of the optional delegate: a row without one still has to take taps, and a row
// with one has to report them in order.
TEST_F(BasketballRows, TapsReachTheDelegateWhenOneIsSetAndOtherwiseOnlyToggle) {
  auto alone = shown<YRKLTLcRfsfLotteryCell>(70);
  alone->showEntity(*match());
  alone->showCathecticView(options(2), {});
  ASSERT_TRUE(driver.tap(*option(*alone, 0)));
  EXPECT_TRUE(option(*alone, 0)->isSelected()) << "without a delegate the option still toggles";
  // Nothing is there to receive this button's message, so the tap itself must still go through.
  EXPECT_TRUE(driver.tap(*alone->rqsButton()));

  // A row hears its options from the start, not only after its first fill.
  auto heard = std::make_shared<Heard>();
  auto cell = shown<YRKLTLcDxfLotteryCell>(100);
  cell->setDelegate(heard);
  ASSERT_TRUE(driver.tap(*option(*cell, 1)));
  cell->showEntity(*match());
  // The model's choice puts option 1 on again, so the next tap turns it off and the log reads
  // "option 1 off".
  cell->showCathecticView(options(2), {1});
  ASSERT_TRUE(driver.tap(*option(*cell, 1)));
  ASSERT_TRUE(driver.tap(*cell->totalScoreButton()));
  ASSERT_TRUE(driver.tap(*cell->headerButton()));
  EXPECT_EQ(heard->said, (std::vector<std::string>{"option 1 on", "option 1 off", "total", "expand"}));

  auto margin = shown<YRKLTLcSfcLotteryCell>(70);
  margin->setDelegate(heard);
  // The same listener serves the next two rows, so the earlier entries are dropped first.
  heard->said.clear();
  // The margin row's wide button sends the same expand message as a header does.
  ASSERT_TRUE(driver.tap(*margin->cathecticButton()));
  auto handicap = shown<YRKLTLcRfsfLotteryCell>(70);
  handicap->setDelegate(heard);
  ASSERT_TRUE(driver.tap(*handicap->rqsButton()));
  EXPECT_EQ(heard->said, (std::vector<std::string>{"expand", "handicap"}));
}

TEST_F(BasketballRows, OnlyTheListFormsOfTheMarginAndMixedRowsHaveTheArrow) {
  // Counts the image views added to the header. The button's own imageView is left out, as it is
  // an image view too and would be counted as an arrow.
  const auto arrows = [](const YRKLTLcLotteryBaseCell& cell) {
    size_t n = 0;
    for (const auto& v : cell.headerButton()->subviews())
      n += v != cell.headerButton()->imageView() && std::dynamic_pointer_cast<ui::ImageView>(v) ? 1 : 0;
    return n;
  };
  auto marginList = std::make_shared<YRKLTLcSfcLotteryCell>();
  // The second constructor argument picks the form: false gives the row without the arrow, and the
  // default gives the list form.
  auto marginTop = std::make_shared<YRKLTLcSfcLotteryCell>("", false);
  auto mixedList = std::make_shared<YRKLTLcHtLotteryCell>();
  auto mixedTop = std::make_shared<YRKLTLcHtLotteryCell>("", false);
  // The casts give the braced list a single element type, which the loop needs to deduce it.
  for (auto* c : {static_cast<YRKLTLcLotteryBaseCell*>(marginList.get()), static_cast<YRKLTLcLotteryBaseCell*>(marginTop.get()),
                  static_cast<YRKLTLcLotteryBaseCell*>(mixedList.get()), static_cast<YRKLTLcLotteryBaseCell*>(mixedTop.get())})
    c->loadUIData();
  EXPECT_EQ(arrows(*marginList), 1u);
  EXPECT_EQ(arrows(*marginTop), 0u);
  EXPECT_EQ(arrows(*mixedList), 1u);
  EXPECT_EQ(arrows(*mixedTop), 0u);
  // The arrow is the last subview of the header, so back() finds it. Its width is a plain 11 in
  // the margin row but w(11) in the mixed row.
  EXPECT_EQ(marginList->headerButton()->subviews().back()->frame(), (gfx::Rect{w(230), 10, 11, 13}));
  EXPECT_EQ(mixedList->headerButton()->subviews().back()->frame(), (gfx::Rect{w(230), 10, w(11), 13}));
  EXPECT_FALSE(mixedTop->showsOtherCathectic());
}

// Uses one cell for all the cases, so covers from an earlier match must go when the next one
// offers that play.
TEST_F(BasketballRows, TheMixedRowCoversAndLocksThePlaysAMatchDoesNotOffer) {
  auto heard = std::make_shared<Heard>();
  auto cell = shown<YRKLTLcHtLotteryCell>(100);
  cell->setDelegate(heard);
  struct Case {
    uint64_t visible;
    std::vector<gfx::Rect> covers;
  };
  // A cover lies over the line whose bit is missing: 0x20 lacks 0x10, so the upper line at y 0 is
  // covered, and 0x10 lacks 0x20, so the lower one at y 33 is. With both missing, the upper cover
  // comes first among the subviews.
  const Case cases[] = {
      {0x30, {}},
      {0x20, {{0, 0, w(245), 32}}},
      {0x10, {{0, 33, w(245), 32}}},
      {0x00, {{0, 0, w(245), 32}, {0, 33, w(245), 32}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.visible);
    for (int fill = 0; fill < 2; ++fill) {  // a refill never stacks covers
      cell->showEntity(*match(c.visible));
      cell->showCathecticView(options(18), {});
    }
    std::vector<gfx::Rect> covers;
    for (const auto& v : cell->cathecticView()->subviews())
      if (v->tag() == YRKLTLcHtLotteryCell::kUnviewableTag) {
        covers.push_back(v->frame());
        ASSERT_FALSE(v->subviews().empty());
        auto label = std::dynamic_pointer_cast<ui::Label>(v->subviews().front());
        ASSERT_TRUE(label);
        EXPECT_EQ(label->text(), "不支持该种玩法");
        EXPECT_EQ(label->frame(), (gfx::Rect{0, 0, w(245), 32}));
      }
    EXPECT_EQ(covers, c.covers);

    heard->said.clear();
    // The result of each tap is ignored, because covered options are meant to be out of reach;
    // what counts is what the delegate heard.
    for (int64_t t = 0; t < 4; ++t) driver.tap(*option(*cell, t));
    driver.tap(*cell->rqsButton());
    // The fill with no choices cleared the taps of the case before, so each option that can be
    // reached turns on. For 0x20 the log is "option 2 on", "option 3 on", "handicap".
    std::vector<std::string> want;
    if (c.visible & 0x10) want.insert(want.end(), {"option 0 on", "option 1 on"});
    if (c.visible & 0x20) want.insert(want.end(), {"option 2 on", "option 3 on", "handicap"});
    EXPECT_EQ(heard->said, want);
  }
}

TEST_F(BasketballRows, TheMixedRowColoursItsHandicapAndGrowsASummaryRowForTheOtherPlays) {
  auto cell = shown<YRKLTLcHtLotteryCell>(100);
  struct Colour {
    const char* rqs;
    gfx::Color colour;
  };
  // Of these lines only the negative one gets the blue; zero is coloured like a positive line.
  for (const auto& c : {Colour{"-3.5", gfx::Color::fromRGB(60, 80, 160)}, Colour{"+3.5", gfx::Color::fromRGB(215, 10, 0)},
                        Colour{"0", gfx::Color::fromRGB(215, 10, 0)}}) {
    cell->showEntity(*match(0x30, c.rqs));
    EXPECT_EQ(cell->rqsButton()->titleForState(ui::ControlState::Normal), c.rqs);
    EXPECT_EQ(cell->rqsButton()->titleColorForState(ui::ControlState::Normal), c.colour) << c.rqs;
  }

  struct Shape {
    std::set<uint64_t> chosen;
    bool summary;
  };
  // Tags 0 to 3 have their options on the row itself, so only a tag from 4 up brings the summary:
  // {0, 2} needs none, {1, 9} does because of the 9. Having {1} follow {1, 9} shows that the row
  // also shrinks back.
  for (const auto& s : {Shape{{}, false}, Shape{{0, 2}, false}, Shape{{1, 9}, true}, Shape{{1}, false}, Shape{{4}, true}}) {
    cell->showCathecticView(options(18), s.chosen);
    const double h = s.summary ? 135 : 100;
    EXPECT_EQ(cell->showsOtherCathectic(), s.summary);
    EXPECT_EQ(cell->baseView()->frame(), (gfx::Rect{0, 0, 375, h}));
    EXPECT_EQ(cell->competitionField()->superview()->frame(), (gfx::Rect{0, 0, w(69), h}));
    // With the summary the left column is spread over 135 points, so its texts move down by 10, 10
    // and 38, while the option area keeps its place and size.
    EXPECT_EQ(cell->orderNumberLayer()->frame(), (gfx::Rect{0, s.summary ? 32.0 : 22.0, w(69), 15}));
    EXPECT_EQ(cell->endTimeLayer()->frame(), (gfx::Rect{0, s.summary ? 50.0 : 40.0, w(69), 15}));
    EXPECT_EQ(cell->competitionField()->frame(), (gfx::Rect{10, s.summary ? 98.0 : 60.0, w(69) - 20, 16}));
    EXPECT_EQ(cell->cathecticView()->frame(), (gfx::Rect{w(69), 34, w(252), 66}));
    // Without a summary the bar and its button stay as views but shrink to empty frames.
    EXPECT_EQ(cell->cathecticButton()->superview()->frame(), (s.summary ? gfx::Rect{w(69), 99, w(252), 35} : gfx::Rect{}));
    EXPECT_EQ(cell->cathecticButton()->frame(), (s.summary ? gfx::Rect{w(15), 5, w(222), 25} : gfx::Rect{}));
  }
  auto heard = std::make_shared<Heard>();
  cell->setDelegate(heard);
  cell->showCathecticView(options(18), {9});
  // The summary button spans y 104 to 129, below the 100-point frame the row was made with, so the
  // row is made taller and laid out before the tap.
  cell->setFrame({0, 0, 375, 139});
  cell->layoutIfNeeded();
  ASSERT_TRUE(driver.tap(*cell->cathecticButton()));
  EXPECT_EQ(heard->said, (std::vector<std::string>{"expand"}));
}

// Needs no window, as getSubImage is static and works on the picture alone.
TEST(BasketballRowPictures, ThePartOfABitmapIsCutInPixels) {
  const auto picture = gfx::Image::solidColor(gfx::Color::white(), {40, 30}, 2);  // 80 x 60 pixels
  // An x of 50 lies beyond the 40-point width but within the 80 pixels, so this passes only if the
  // rectangle is read as pixels.
  const auto part = YRKLTLcHtLotteryCell::getSubImage(picture, {50, 20, 10, 10});
  ASSERT_FALSE(part.isNull());
  EXPECT_EQ(part.pixelWidth(), 10);
  EXPECT_EQ(part.pixelHeight(), 10);
  // An x of 90 is past the 80 pixels, so nothing is left to cut; a null picture gives a null part
  // too.
  EXPECT_TRUE(YRKLTLcHtLotteryCell::getSubImage(picture, {90, 20, 10, 10}).isNull());
  EXPECT_TRUE(YRKLTLcHtLotteryCell::getSubImage({}, {0, 0, 10, 10}).isNull());
}

}  // namespace YRKLTLcLotteryCells_test
}  // namespace yrk
