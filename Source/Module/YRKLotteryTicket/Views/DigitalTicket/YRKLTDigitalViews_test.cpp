// The number games' rows and header bars at 375 points: the digit row's geometry, numbers, picks
// and missing counts, the ball row's numbers and counts, the list held still under a finger, the
// previous-result bar's layout and colours, and the pool banner's text.
#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "UIKit/Event.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTDigitalViews.h"

namespace yrk {
namespace YRKLTDigitalViews_test {

// Records what the rows and bars tell their page.
struct Page : YRKLTDigitalTicketCellDelegate,
              numberCellDelegate,
              YRKLTDigitalMissingViewDelegate,
              YRKLTDigitalLotteryBettingViewDelegate {
  // Each entry is row index, mask after the toggle, picked count and ball index. Digit rows report
  // a 16-bit mask and ball rows a 64-bit one; the entry takes the wider type, so both callbacks
  // can share the list and one tuple type serves every comparison.
  std::vector<std::tuple<int, int64_t, int, int>> clicks;
  std::vector<bool> scroll;
  std::vector<std::string> taps;
  void YRKLTDigitalTicketCellClick(YRKLTDigitalTicketCell&, int row, uint16_t mask, int count, int ball) override {
    clicks.emplace_back(row, mask, count, ball);
  }
  void YRKLTDigitalTicketCellSetListscrollEnabled(bool on) override { scroll.push_back(on); }
  void YRKLTDigitalBallCellClick(YRKLTDigitalBallCell&, int row, int64_t mask, int count, int ball) override {
    clicks.emplace_back(row, mask, count, ball);
  }
  void tableViewScroll(bool on) override { scroll.push_back(on); }
  void missViewRandomGetBtnClick(YRKLTDigitalMissingView&) override { taps.push_back("random"); }
  void missViewRandomFiveGetBtnClick(YRKLTDigitalMissingView&) override { taps.push_back("five"); }
  void missViewswitchChange(YRKLTDigitalMissingView&) override { taps.push_back("switch"); }
  void lotteryBettingClear(YRKLTDigitalLotteryBettingView&) override { taps.push_back("clear"); }
  void lotteryBettingBuy(YRKLTDigitalLotteryBettingView&) override { taps.push_back("buy"); }
};

// A bar that answers only the switch.
struct SwitchOnly : YRKLTDigitalMissingViewDelegate {
  // The button callbacks keep the empty bodies of the base class, so a bar can call all three and
  // just the switch leaves a mark here.
  int changes = 0;
  void missViewswitchChange(YRKLTDigitalMissingView&) override { ++changes; }
};

// The rows and bars hold their delegate weakly, so the fixture's `page` is what keeps it alive
// while a test runs.
class DigitalRows : public ::testing::Test {
 protected:
  void SetUp() override { window->makeKeyAndVisible(); }
  // A finger put down at `point` of the cell (and lifted when `lift`).
  void press(const std::shared_ptr<YRKLTDigitalTicketCell>& cell, gfx::Point point, bool lift) {
    // The touch goes straight to the cell's handlers without a hit test, so a point beside the
    // balls still reaches the cell. With `lift` false the touch stays in progress and the caller
    // has to end or cancel it.
    auto finger = std::make_shared<ui::Touch>();
    finger->setView(cell);
    finger->setWindow(window);
    // The touch stores its place in window coordinates, hence the conversion with a null target
    // view; the cell needs its frame and its place in the window before this gives a useful point.
    finger->setWindowLocation(cell->convertPointToView(point, nullptr));
    finger->setPhase(ui::TouchPhase::Began);
    cell->touchesBegan({finger}, nullptr);
    if (!lift) return;
    finger->setPhase(ui::TouchPhase::Ended);
    cell->touchesEnded({finger}, nullptr);
  }
  // Declared first, so the virtual clock stands before the driver and window are built and, as
  // members are destroyed in reverse order, is the last of them to go.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<Page> page = std::make_shared<Page>();
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
};

TEST_F(DigitalRows, TheDigitRowLaysItsBallsOutInLinesFromTheTitle) {
  // Horizontal sizes scale with the screen width, vertical ones are plain points. At 375 points
  // the unit is 1.171875, which a double holds exactly.
  const double unit = 375.0 / 320;
  struct Case {
    int balls, perLine, start;
    bool zeros;
    std::string title;
    bool miss, hint;
    int ball;
    double x, y;
    const char* number;
  };
  for (const Case& c : {
           Case{10, 5, 0, false, "百位", true, false, 0, 65 * unit, 5, "0"},
           Case{10, 5, 0, false, "百位", true, false, 7, (65 + 2 * 43) * unit, 58, "7"},
           Case{10, 5, 0, false, "百位", false, false, 7, (65 + 2 * 43) * unit, 43, "7"},
           Case{10, 5, 0, false, "百位", true, true, 5, 65 * unit, 20 + 58, "5"},
           Case{11, 6, 1, true, "万位", true, false, 5, (65 + 5 * 43) * unit, 5, "06"},
           Case{11, 6, 1, true, "万位", true, false, 10, (65 + 4 * 43) * unit, 58, "11"},
           Case{10, 7, 0, false, "", true, false, 6, (15 + 6 * 43) * unit, 5, "6"},
       }) {
    SCOPED_TRACE(testing::Message() << c.balls << "/" << c.perLine << " ball " << c.ball);
    auto cell = std::make_shared<YRKLTDigitalTicketCell>("Cell", c.balls, c.perLine, c.start, c.zeros);
    // The title has to be set before the rectangles are read, because whether it is empty decides
    // the left edge of the balls.
    cell->setTitleStr(c.title, c.balls, c.perLine);
    cell->setMissOpenFlag(c.miss);
    cell->showAlter(c.hint);
    const gfx::Rect r = cell->ballRect(c.ball);
    EXPECT_DOUBLE_EQ(r.x(), c.x);
    EXPECT_DOUBLE_EQ(r.y(), c.y);
    EXPECT_DOUBLE_EQ(r.width(), 33 * unit);
    EXPECT_DOUBLE_EQ(r.height(), 33);
    EXPECT_LE(cell->ballRect(c.balls - 1).maxX(), 375) << "the last ball fits the screen";
    cell->toggle(c.ball);
    EXPECT_EQ(cell->selectBitFlag(), int64_t{1} << c.ball) << "the ball under its own rectangle";
  }
  auto plain = std::make_shared<YRKLTDigitalTicketCell>("Cell");
  plain->setTitleStr("百位", 10, 5);
  EXPECT_DOUBLE_EQ(plain->ballRect(9).y(), 58) << "10 balls, 5 a line: two lines";
  EXPECT_DOUBLE_EQ(plain->ballRect(9).x(), (65 + 4 * 43) * unit);
  // Two lines with counts take 120. The hint adds 20, and hiding the counts takes 15 from each
  // line: 120 - 2 * 15 = 90.
  EXPECT_DOUBLE_EQ(YRKLTDigitalTicketCell::cellHeight(2, true, true), 140);
  EXPECT_DOUBLE_EQ(YRKLTDigitalTicketCell::cellHeight(2, false, true), 120);
  EXPECT_DOUBLE_EQ(YRKLTDigitalTicketCell::cellHeight(2, false, false), 90);
  // The second line ends at 58 + 33 = 91, so 20 points for the counts reach 111 of the 120.
  EXPECT_GE(YRKLTDigitalTicketCell::cellHeight(2, false, true), plain->ballRect(9).maxY() + 20)
      << "the last line's missing counts stay inside the row";
}

TEST_F(DigitalRows, TheDigitRowPicksWithoutALimitAndShowsItsCounts) {
  auto cell = std::make_shared<YRKLTDigitalTicketCell>("Cell");
  cell->setTitleStr("百位", 10, 5);
  cell->setColIndex(2);
  cell->setDelegate(page);
  // A reference, so the later toggles show up in it without reading the page again.
  const auto& calls = page->clicks;
  cell->toggle(3);
  cell->toggle(3);
  ASSERT_EQ(calls.size(), 2u);
  // The mask and count are those after the toggle: ball 3 gives 1 << 3 = 8 with one picked, and
  // the second toggle of the same ball brings both back to 0.
  EXPECT_EQ(calls[0], std::make_tuple(2, int64_t{8}, 1, 3));
  EXPECT_EQ(calls[1], std::make_tuple(2, int64_t{0}, 0, 3));
  for (int i = 0; i < 10; ++i) cell->toggle(i);
  EXPECT_EQ(cell->selectedCount(), 10) << "a digit row has no maximum";
  EXPECT_EQ(cell->selectBitFlag(), 0x3ff);
  // Clears bit 4, 0x3ff - 0x10 = 0x3ef, without calling the delegate: the two toggles of ball 3
  // and the ten of the loop remain the 12 recorded calls.
  cell->setRemoveSelected(4);
  EXPECT_EQ(cell->selectBitFlag(), 0x3ef);
  EXPECT_EQ(calls.size(), 12u) << "a removal from the page is no tap";

  EXPECT_EQ(cell->missText(0), "--") << "no counts yet";
  // A full list has to come before the empty one, or the "--" of a fresh row would hide whether
  // the empty list was ignored.
  cell->setMissTitle({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  EXPECT_EQ(cell->missText(9), "10");
  cell->setMissTitle({});
  EXPECT_EQ(cell->missText(9), "10") << "an empty list changes nothing";
  // A list of the wrong length replaces the good one and puts "--" under every ball, even those it
  // has a value for.
  cell->setMissTitle({1, 2, 3, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(cell->missText(0), "--") << "nine counts for ten balls";
}

TEST_F(DigitalRows, TheBallRowNumbersFromOneAndLeavesMismatchedCountsEmpty) {
  struct Case {
    int count, ball;
    const char* text;
  };
  // The leading zero depends on the size of the row, not on the number alone: index 0 is "01"
  // among 33 balls but "1" among 10.
  for (const Case& c : {Case{33, 0, "01"}, Case{33, 32, "33"}, Case{16, 8, "09"}, Case{16, 9, "10"}, Case{10, 0, "1"},
                        Case{10, 9, "10"}})
    EXPECT_EQ(YRKLTDigitalBallCell::getBallNumberStr(c.count, c.ball), c.text) << c.count << " balls, ball " << c.ball;

  YRKLTDigitaTicketsRowBallObject row{"红球", "7", "33", "0", "1", "20", "6"};
  auto cell = std::make_shared<YRKLTDigitalBallCell>("Cell", row, 0);
  std::vector<int64_t> counts(33, 4);
  cell->setMissTitle(counts);
  EXPECT_EQ(cell->missText(32), "4");
  counts.pop_back();
  // One count short blanks the whole row rather than just its last ball, since the values could
  // belong to other balls. This row shows an empty text where the digit row shows "--".
  cell->setMissTitle(counts);
  EXPECT_EQ(cell->missText(0), "") << "32 counts for 33 balls show none";

  // A row index and a picked ball are set first so that the rebuild below has something to clear.
  cell->setColIndex(3);
  cell->toggle(1);
  cell->withBallCount(16, 7, 0, 1);
  EXPECT_EQ(cell->selectBitFlag(), 0) << "new balls, none picked";
  EXPECT_EQ(cell->colIndex(), 0);
  EXPECT_EQ(cell->ballcount(), 16);
  EXPECT_EQ(cell->ballcolortag(), 0);
  EXPECT_EQ(cell->maxball(), 1);
  // Index 7 opens the second line at seven a line, one ball of 34 plus 13 points further down.
  EXPECT_DOUBLE_EQ(cell->ballRect(7).y(), cell->ballRect(0).y() + YRKLTDigitalBallCell::kBallSize + 13)
      << "seven a line";
  EXPECT_EQ(cell->ballAt({cell->ballRect(15).midX(), cell->ballRect(15).midY()}), 15);
  // Index 15, number 16, is the last ball, so a point 60 to the right of its middle lies past the
  // end of the row and must not give an index beyond the count.
  EXPECT_EQ(cell->ballAt({cell->ballRect(15).midX() + 60, cell->ballRect(15).midY()}), -1) << "no ball 17";
}

TEST_F(DigitalRows, AnyTouchOnADigitRowHoldsTheListUntilItLifts) {
  auto cell = std::make_shared<YRKLTDigitalTicketCell>("Cell");
  cell->setTitleStr("百位", 10, 5);
  cell->setFrame({0, 0, 375, 120});
  window->addSubview(cell);
  cell->setDelegate(page);
  const auto& scroll = page->scroll;
  // The point is left of the first ball, which starts at about 76, and below the second line,
  // which ends at 91. The finger stays down so that the hold can be seen before anything releases
  // it.
  press(cell, {20, 110}, false);
  ASSERT_FALSE(scroll.empty()) << "a finger on the title, off the balls";
  EXPECT_FALSE(scroll.back());
  // The cell lets the list go even when the cancel carries no touches and no event; a hold left
  // behind would keep the page from scrolling.
  cell->touchesCancelled({}, nullptr);
  EXPECT_TRUE(scroll.back()) << "a cancelled touch lets the list scroll again";
  const gfx::Rect r = cell->ballRect(2);
  press(cell, {r.midX(), r.midY()}, true);
  EXPECT_TRUE(scroll.back());
  EXPECT_EQ(cell->selectBitFlag(), 4);
  // Takes the virtual time past the 0.1 s the bubble stays after the finger lifts.
  driver.advance(0.15);
}

TEST_F(DigitalRows, TheBarsTellTheirDelegateOfEachTapAndNothingWithoutOne) {
  auto miss = std::make_shared<YRKLTDigitalMissingView>(gfx::Rect{0, 21, 375, 35});
  auto bet = std::make_shared<YRKLTDigitalLotteryBettingView>(gfx::Rect{0, 618, 375, 49});
  // A hidden button takes no taps, so it has to be shown before the round of taps.
  miss->randomFiveGetBtn->setHidden(false);
  window->addSubview(miss);
  window->addSubview(bet);
  // The order of the views here is the order of the words expected in `taps`.
  auto tapAll = [&] {
    for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{miss->randomGetBtn, miss->randomFiveGetBtn, miss->missSwitch,
                                                         bet->clearBtn, bet->confirmBtn})
      EXPECT_TRUE(driver.tap(*v));
  };
  tapAll();
  // One tap has turned it off, so the switch starts on.
  EXPECT_FALSE(miss->missSwitch->isOn()) << "the switch still works without a delegate";
  miss->setDelegate(page);
  bet->setDelegate(page);
  tapAll();
  EXPECT_EQ(page->taps, (std::vector<std::string>{"random", "five", "switch", "clear", "buy"}));
  auto only = std::make_shared<SwitchOnly>();
  miss->setDelegate(only);
  tapAll();
  // The two button taps of this round land in empty callbacks; the page gains just "clear" and
  // "buy", 5 + 2 = 7.
  EXPECT_EQ(only->changes, 1);
  EXPECT_EQ(page->taps.size(), 7u) << "the betting bar keeps its own delegate";
  // This drops the last strong reference, so the bar's weak pointer locks to null and its taps are
  // passed over. The betting bar adds two more words, nine in all.
  only.reset();
  tapAll();
  EXPECT_EQ(page->taps, (std::vector<std::string>{"random", "five", "switch", "clear", "buy", "clear", "buy", "clear", "buy"}))
      << "a missing-number bar whose delegate is gone tells nothing";

  YRKLTDigitaTicketsRowBallObject row{"蓝球", "7", "16", "0", "0", "1", "1"};
  auto blue = std::make_shared<YRKLTDigitalBallCell>("Cell", row, 1);
  blue->setNumberDelegate(page);
  // Index 15 is the ball numbered 16, bit 15 of the mask. It fills the row's maximum of one, so
  // the next toggle changes nothing and makes no callback.
  blue->toggle(15);
  blue->toggle(3);
  EXPECT_EQ(page->clicks, (std::vector<std::tuple<int, int64_t, int, int>>{{1, int64_t{1} << 15, 1, 15}}))
      << "a blue row of one pick ignores a second";
}

TEST_F(DigitalRows, ThePreviousResultKeepsTheDeadlineClearAndColoursTheTwoAreas) {
  YRKLTDigitalPrevResultView bar({0, 0, 375, 21});
  EXPECT_EQ(bar.prevResultLabel->text(), "--期开奖:--");
  EXPECT_EQ(bar.deadLineLabel->text(), "--期截止时间:--");
  bar.setPrevResultText("上期开奖:", "3 8 2");
  const double shortWidth = bar.prevResultLabel->frame().width();
  // Guards the case: the deadline starts 5 points after the result or after 110, whichever is
  // further, so a text wider than 110 would not test the fixed place at 115. The right edge stays
  // at 365 either way.
  ASSERT_LT(shortWidth, 110);
  EXPECT_DOUBLE_EQ(bar.deadLineLabel->frame().x(), 115) << "a short result still leaves the deadline at 115";
  EXPECT_DOUBLE_EQ(bar.deadLineLabel->frame().maxX(), 365);
  bar.setPrevResultText("上期开奖:", "03,07,12,19,25,31|08");
  const double longWidth = bar.prevResultLabel->frame().width();
  ASSERT_GT(longWidth, 110);
  EXPECT_DOUBLE_EQ(bar.deadLineLabel->frame().x(), longWidth + 5) << "a long one pushes it right by 5 points";

  const gfx::Color grey = gfx::Color::fromRGB(69, 69, 69), red = gfx::Color::fromRGB(254, 58, 59),
                   blue = gfx::Color::fromRGB(24, 138, 237);
  auto colours = [&] {
    std::vector<gfx::Color> out;
    for (const auto& [range, attributes] : bar.prevResultLabel->attributedText()->runs())
      out.push_back(attributes.foregroundColor.value_or(gfx::Color::clear()));
    return out;
  };
  struct Case {
    const char* keyWords;
    std::vector<gfx::Color> runs;
  };
  // Exactly one "|" splits the result into a red front and a blue back, with the bar itself in the
  // prefix's grey. With two bars or none there is no back area, and everything after the prefix is
  // red.
  for (const Case& c : {Case{"03 07|08", {grey, red, grey, blue}}, Case{"1|2|3", {grey, red}}, Case{"1 2 3", {grey, red}}}) {
    bar.setLotteryPrevResultText("上期开奖:", c.keyWords);
    EXPECT_EQ(bar.prevResultLabel->text(), std::string("上期开奖:") + c.keyWords);
    EXPECT_EQ(colours(), c.runs) << c.keyWords;
  }
  // Switches the bar to the pool layout: the result label is hidden and the deadline label takes
  // its place from x 10. The plain setPrevResultText brings the result back; the two-colour setter
  // changes the text and leaves the label hidden.
  bar.getLotteryChangeDeadLineLayout();
  EXPECT_EQ(bar.deadLineLabel->frame(), (gfx::Rect{10, 0, 365, 21}));
  EXPECT_EQ(bar.deadLineLabel->textAlignment(), gfx::TextAlignment::Left);
  bar.setLotteryPrevResultText("上期开奖:", "1|2");
  EXPECT_TRUE(bar.prevResultLabel->isHidden()) << "the two-colour result leaves the pool layout alone";
  bar.setPrevResultText("上期开奖:", "1 2 3");
  EXPECT_FALSE(bar.prevResultLabel->isHidden());
}

TEST_F(DigitalRows, ThePoolBannerCountsFiveMillionPrizesAndSaysTonightWithin21Hours) {
  struct Case {
    int64_t pool, seconds;
    const char* text;
  };
  YRKLTDigitalLotteryAwardPoolView banner({0, 21, 375, 25});
  // 1,200,000,000 / 5,000,000 = 240. The limit of 21 hours is 75,600 seconds and is itself
  // outside: 75,599 still says "今晚". The division drops the remainder, so a pool one short of five
  // million counts 0 prizes.
  for (const Case& c : {Case{1'200'000'000, 75'599, "今晚240个500万在等您"}, Case{1'200'000'000, 75'600, "240个500万在等您"},
                        Case{4'999'999, 100, "今晚0个500万在等您"}}) {
    banner.setAwardPoolMoney(c.pool, c.seconds);
    EXPECT_EQ(banner.label->text(), c.text);
  }
  // 80,000 seconds is past the limit, so the text has no "今晚" and its first run is the count.
  banner.setAwardPoolMoney(1'200'000'000, 80'000);
  std::vector<std::pair<std::string, bool>> runs;
  const auto text = *banner.label->attributedText();
  for (const auto& [range, attributes] : text.runs())
    runs.emplace_back(text.substring(range).string(), attributes.font && attributes.font->isBold() &&
                                                          attributes.font->pointSize() == 20);
  EXPECT_EQ(runs, (std::vector<std::pair<std::string, bool>>{{"240", true}, {"个", false}, {"500", true}, {"万在等您", false}}));
}

}  // namespace YRKLTDigitalViews_test
}  // namespace yrk
