// The live-score pages: the hall's row mapping, minutes and banner against the lottery server on
// the test clock (first poll 3 s after opening, then every 20 s; queued goals 15 s each, one
// buzz each), the match page's requests by tab and its replies, the curve view's ranges,
// legends and callouts, the breakeven tool's sums and input filter, the fast bet's kinds, and what
// the fast bet chose as the football list counts it.
#include <gtest/gtest.h>

#include <algorithm>

#include "DigitalPagesTestSupport.h"
#include "Foundation/Calendar.h"
#include "Foundation/Date.h"
#include "Foundation/DateFormatter.h"
#include "Foundation/FileSystem.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Text.h"
#include "Foundation/UserDefaults.h"
#include "Graphics/Context.h"
#include "GameLiveTestSupport.h"
#include "Media/SystemSound.h"
#include "UIKit/Damage.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTCompetitionLiveVC.h"
#include "YRKLTGameLiveFilterViewController.h"
#include "YRKLTGameLiveHomeViewController.h"
#include "YRKLTGameLivePages.h"
#include "YRKLTIndexChangeVC.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTUIUtil.h"

namespace yrk {
namespace YRKLTGameLivePages_test {

using test::waitUntil;
// Midnight, so a test sets the time of day by adding seconds: kDay + 12 * 3600 + 20 * 60 is 12:20
// UTC.
constexpr int64_t kDay = 1798675200;  // 2026-12-31 00:00 UTC

// With models 2 and 5 open, model 5 has one open model before it and stands at table row 5 + 1 =
// 6; its event row follows at 5 + 1 + 1 = 7. The two event rows stretch seven models over nine
// table rows, 0 to 8.
TEST(GameLiveRows, TableRowsAroundOpenEventRows) {
  const std::vector<int64_t> open = {2, 5};
  // table row -> (model row, event row?)
  const std::pair<int64_t, bool> expected[] = {{0, false}, {1, false}, {2, false}, {2, true}, {3, false},
                                               {4, false}, {5, false}, {5, true},  {6, false}};
  for (int64_t t = 0; t < 9; ++t) {
    EXPECT_EQ(YRKLTGameLiveRows::modelOfTableRow(open, t), expected[t].first) << t;
    EXPECT_EQ(YRKLTGameLiveRows::isEventRow(open, t), expected[t].second) << t;
  }
  // There and back for open models (2, 5) and for those right after them (3, 6), where an error of
  // one would show. A match row and its event row give the same model, so this loop alone can't
  // tell which of the two tableRowOfModel returned; the table above fixes the rows.
  for (int64_t m : {0, 2, 3, 5, 6}) EXPECT_EQ(YRKLTGameLiveRows::modelOfTableRow(open, YRKLTGameLiveRows::tableRowOfModel(open, m)), m);
  // One event would need 20 + 60 = 80, so the floor of 120 holds; four need 80 + 60 = 140. The
  // grid is 8 lower than its row: 120 - 8 = 112 for one event, 160 - 8 = 152 for five.
  EXPECT_EQ(YRKLTGameLiveHomeEventCell::rowHeight(1), 120);
  EXPECT_EQ(YRKLTGameLiveHomeEventCell::rowHeight(4), 140);
  EXPECT_EQ(YRKLTGameLiveHomeEventCell::gridHeight(1), 112);
  EXPECT_EQ(YRKLTGameLiveHomeEventCell::gridHeight(5), 152);
}

// Two clocks are compared on one entity. minuteText is given the current time as an argument,
// while bannerMinute gets only the entity, so its minute has to come from the times stored there;
// lastCreateTime is therefore set to the same instant before both are asked.
TEST(GameLiveTexts, MinutesAndStates) {
  const double start = *YRKLTGameLiveUnit::dateFromString("2026-12-31 11:00:00");
  YRKLTGameLiveFootballEntity m;
  m.startTime = "2026-12-31 11:00:00";
  m.halfStartTime = "2026-12-31 12:00:00";
  struct Case {
    int status;
    double elapsed;  // seconds after the start (first half) or the half start (second half)
    const char* row;
    const char* banner;
  } cases[] = {{11, 47 * 60, "45+", "45+"}, {11, 45 * 60 + 59, "45", "45'"}, {11, -120, "0", "0'"},
               {31, 46 * 60, "90+", "90+"}, {31, 45 * 60, "90", "90'"},   {31, 44 * 60, "89", "89'"}};
  // Whole minutes count and seconds are dropped: 45:59 into the first half is still 45, and 47:00
  // is past the half, so "45+". In the second half 45 is added: 44 minutes after the half start
  // give 89, and 46 give "90+".
  for (const Case& c : cases) {
    m.matchStatusId = c.status;
    // The second half starts 3600 seconds after the match, which agrees with the halfStartTime of
    // 12:00 set above. If one of the two changes, the other must follow, or the status 31 cases
    // count from the wrong moment.
    const double base = c.status == 11 ? start : start + 3600;
    // The instant is written in the same pattern as startTime, since the entity keeps its times as
    // text. The formatter and dateFromString have to agree on the time zone, or the banner's
    // minutes would be off by whole hours.
    m.lastCreateTime = YRKLTGameLiveUnit::dateFromString("2026-12-31 11:00:00") ? fnd::DateFormatter::format(fnd::Date(base + c.elapsed), "yyyy-MM-dd HH:mm:ss") : "";
    EXPECT_EQ(YRKLTGameLiveTexts::minuteText(m, base + c.elapsed), c.row) << c.status << " " << c.elapsed;
    // The case two minutes before the start is tried on the row only, where the minute is held at
    // "0"; what the banner makes of a negative time is not checked here.
    if (c.elapsed >= 0) { EXPECT_EQ(YRKLTGameLiveTexts::bannerMinute(m), c.banner) << c.status << " " << c.elapsed; }
  }
  // 95 to 99 each have a word of their own, and 5 stands for a status without one, which gives an
  // empty text.
  const std::pair<int, const char*> states[] = {{95, "中断"}, {96, "待定"}, {97, "夭折"}, {98, "推迟"}, {99, "已取消"}, {5, ""}};
  for (const auto& [s, text] : states) EXPECT_EQ(YRKLTGameLiveTexts::stateText(s), text);
  EXPECT_EQ(YRKLTGameLiveTexts::profileStateText(21), "上半场已经结束");
}

TEST(GameLiveRows, TheFootballRowShowsScoresOnlyWhereAMatchHasThem) {
  auto cell = std::make_shared<YRKLTGameLiveHomeFootballCell>("GameLiveMatchCell");
  auto m = std::make_shared<YRKLTGameLiveJcMatchEntity>();
  m->startTime = "2016-05-21 19:30:00";
  m->homeScore = 2;
  m->awayRed = 1;
  // homeScore stays 2 throughout, so a "-" can only come from the status. 95 and 97 keep their
  // score, as does 41, while 96, 98, 99 and 0 hide it.
  const std::pair<int, const char*> cases[] = {{96, "-"}, {98, "-"}, {99, "-"}, {95, "2"}, {97, "2"}, {41, "2"}, {0, "-"}};
  for (const auto& [status, score] : cases) {
    m->matchStatusId = status;
    // The same entity object is set again after each change. The cell must read its fields afresh
    // at every call; a shortcut that skips an unchanged pointer would leave the previous status's
    // score on the label.
    cell->setMatchEntity(m);
    EXPECT_EQ(cell->homeScoreLabel()->text(), score) << status;
  }
  // The year and the seconds are cut from a full date: "2016-05-21 19:30:00" becomes "05-21
  // 19:30". A text that holds just "19:30" is shown as it is, which the last check covers.
  EXPECT_EQ(cell->startTimeLabel()->text(), "05-21 19:30");
  // homeRed was never set and its card is hidden, while the single away card shows: the two sides
  // are decided separately.
  EXPECT_TRUE(cell->homeRedCardView()->isHidden());
  EXPECT_FALSE(cell->awayRedCardView()->isHidden());
  m->startTime = "19:30";
  cell->setMatchEntity(m);
  EXPECT_EQ(cell->startTimeLabel()->text(), "19:30");
}

// ---------------------------------------------------------------- curve view

struct Curves : YRKLTCurveViewDataSource {
  // The number of curves follows data, while the legends and colours are always three. A case with
  // one or two curves therefore also checks that the view copes with more legends than curves.
  int64_t numberOfCurvesInCurveView(YRKLTCurveView&) override { return static_cast<int64_t>(data.size()); }
  std::vector<std::string> legendLabelForCurveView(YRKLTCurveView&) override { return {"胜 ", "平 ", "负 "}; }
  std::vector<gfx::Color> colorsForCurveView(YRKLTCurveView&) override {
    return {gfx::Color(1, 0, 0), gfx::Color(0, 1, 0), gfx::Color(0, 0, 1)};
  }
  // There is no range check: i has to lie below the count returned above, or the access is
  // undefined.
  std::vector<CurveEntry> datasForCurveView(YRKLTCurveView&, int64_t i) override { return data[static_cast<size_t>(i)]; }
  // Tests replace this between cases and then call loadMetrics(), which makes the view ask its
  // source again.
  std::vector<std::vector<CurveEntry>> data;
};

TEST(CurveView, RangesPointsAndCallouts) {
  auto source = std::make_shared<Curves>();
  auto view = std::make_shared<YRKLTCurveView>(gfx::Rect{0, 0, 320, 200});
  // The source stays in a local shared_ptr for the whole test, so it outlives the view's last
  // question whichever way the view holds it.
  view->setDataSource(source);
  struct Case {
    // Equal values would give a range without height, so half the value is added on both sides: 10
    // gives 5 to 15. Half of zero is still zero, so the all-zero curve keeps the range 0 to 0 and
    // needs its own drawing rule, tested after the loop.
    const char* what;
    std::vector<std::vector<CurveEntry>> data;
    double minY, maxY;
    size_t drawnCurves;
  } cases[] = {{"all equal: half below and above", {{{0, 10}, {1, 10}}}, 5, 15, 1},
               {"all zero: the bottom line", {{{0, 0}, {1, 0}}}, 0, 0, 1},
               {"an empty curve ends the drawing", {{{0, 1}, {1, 3}}, {}, {{0, 2}, {1, 2}}}, 1, 3, 1},
               {"three curves", {{{0, 1}, {1, 9}}, {{0, 2}, {1, 8}}, {{0, 3}, {1, 7}}}, 1, 9, 3}};
  for (const Case& c : cases) {
    source->data = c.data;
    // The order matters: loadMetrics() reads the source and settles the range, and prepareDraw()
    // then turns the values into points. Points read without the second call could belong to the
    // case before.
    view->loadMetrics();
    view->prepareDraw();
    EXPECT_EQ(view->range().minY, c.minY) << c.what;
    EXPECT_EQ(view->range().maxY, c.maxY) << c.what;
    size_t drawn = 0;
    // A curve counts as drawn when it has points. With the empty curve in the middle just the
    // first one has them: the third is left out although it holds data.
    for (int64_t i = 0; i < view->curveCount(); ++i) drawn += view->pointsOf(i).empty() ? 0 : 1;
    EXPECT_EQ(drawn, c.drawnCurves) << c.what;
  }
  // The zero range: every point on the bottom line of the plot.
  source->data = {{{0, 0}, {1, 0}, {2, 0}}};
  view->loadMetrics();
  view->prepareDraw();
  // With a range of zero height a value can't be scaled by dividing through it, so the points are
  // put on a fixed line, 1 above the plot's lower edge and rounded down to a whole coordinate.
  for (const auto& p : view->pointsOf(0)) EXPECT_EQ(p.y, std::floor(view->curveRect().maxY() - 1));
  // The first and last points stand 1 inside the plot's left and right edges. The cursor positions
  // used further down build on this inset.
  EXPECT_EQ(view->pointsOf(0).front().x, view->curveRect().x() + 1);
  EXPECT_EQ(view->pointsOf(0).back().x, view->curveRect().maxX() - 1);
  // Clamping setters.
  view->setLegendRegion(1.5);
  // 1.5 is cut to 1 here and -0.2 is raised to 0 below; each setter is tried at one end of its
  // range.
  EXPECT_EQ(view->legendRegion(), 1);
  view->setYAxisScaleSpacing(-0.2);
  EXPECT_EQ(view->yAxisScaleSpacing(), 0);
  // The cursor: the left edge picks point 0, the callouts keep 5 points apart.
  source->data = {{{0, 5}, {1, 6}, {2, 7}}, {{0, 5}, {1, 6}, {2, 7}}};
  // Both curves hold the same values, so their callouts want the same height and have to be moved
  // apart, which is the harder case for the layout.
  view->setShowCursor(true);
  view->loadMetrics();
  view->prepareDraw();
  const gfx::Rect r = view->curveRect();
  // Point 0 lies at exactly x + 1, so the cursor stands on it. Each of the two curves gives a
  // callout, with the value written to one decimal: 5 becomes "5.0".
  view->updateTipsAtPosition({r.x() + 1, r.midY()});
  ASSERT_EQ(view->callouts().size(), 2u);
  EXPECT_EQ(view->callouts()[0].text, "5.0");
  const auto& a = view->callouts()[0].frame;
  const auto& b = view->callouts()[1].frame;
  // The gap is the lower callout's top minus the upper one's bottom, written with max and min
  // because either curve may end up on top. The 1e-9 allows for rounding in the floating-point
  // sums.
  EXPECT_GE(std::max(a.y(), b.y()) - std::min(a.maxY(), b.maxY()), 5 - 1e-9) << "equal values: pushed apart";
  EXPECT_GT(a.x(), r.x()) << "over the left half the callout stands right of the line";
  // The last point is at maxX - 1, so this position is half a unit to its left and far from the
  // point in the middle; the nearest is point 2 with the value 7.
  view->updateTipsAtPosition({r.maxX() - 1.5, r.midY()});
  EXPECT_EQ(view->callouts()[0].text, "7.0");
  EXPECT_LT(view->callouts()[0].frame.maxX(), r.maxX()) << "over the right half it stands left of the line";
  view->updateTipsAtPosition({r.x() - 20, r.midY()});
  EXPECT_FALSE(view->cursorVisible()) << "outside the plot the cursor hides";
}

// Times are seconds since 1970: the range keeps them to the second (13:06:00 is no 13:05).
TEST(CurveView, TheRangeKeepsTimesAndAmountsAsGiven) {
  auto source = std::make_shared<Curves>();
  auto view = std::make_shared<YRKLTCurveView>(gfx::Rect{0, 0, 320, 200});
  view->setDataSource(source);
  // A 32-bit float moves in steps of 128 seconds at this size, and in steps of 0.25 near
  // 2345678.9. The exact comparisons below therefore hold only if times and amounts stay in double
  // all the way to the range.
  const double from = 1466859960, to = from + 4 * 3600;  // 2016-06-25 13:06 and 17:06 GMT
  source->data = {{{from, 2345678.9}, {to, 5}}};
  view->loadMetrics();
  EXPECT_EQ(view->range().minX, from);
  EXPECT_EQ(view->range().maxX, to);
  EXPECT_EQ(view->range().maxY, 2345678.9);
}

TEST(CurveView, CalloutsPushedFromEitherEdge) {
  const gfx::Rect plot{0, 0, 100, 100};
  // Two callouts 10 high at the same y near the top: the highest is clamped, the other pushed down.
  gfx::Rect a{0, -4, 20, 10}, b{0, -3, 20, 10};
  // Pointers, because separateCallouts moves the frames in place. The checks use min and max of
  // the two and do not care which frame is taken as the upper one.
  std::vector<gfx::Rect*> frames{&a, &b};
  YRKLTCurveView::separateCallouts(frames, plot);
  EXPECT_EQ(std::min(a.y(), b.y()), 0);
  // The upper callout is clamped to 0 and ends at 10; with the gap of 5 the other starts at 15.
  EXPECT_EQ(std::max(a.y(), b.y()), 15);
  // Near the bottom: the lowest moved up to the edge, the other pushed up.
  gfx::Rect c{0, 95, 20, 10}, d{0, 94, 20, 10};
  std::vector<gfx::Rect*> low{&c, &d};
  YRKLTCurveView::separateCallouts(low, plot);
  EXPECT_EQ(std::max(c.maxY(), d.maxY()), 100);
  // The lower callout is moved to end at 100 and so starts at 90; the other must end 5 above that,
  // at 85, and with its height of 10 starts at 75.
  EXPECT_EQ(std::min(c.y(), d.y()), 75);
}

// ---------------------------------------------------------------- breakeven

TEST(Breakeven, GainsSharesAndTheEmptyTotal) {
  // A gain is the total of the amounts less amount times odds. For the first case the total is
  // 200: 200 - 100 * 1.5 = 50, 200 - 50 * 3.2 = 40 and 200 - 50 * 5 = -50. In the second, 12.7
  // counts as 12, so 12 - 12 * 2 = -12. Empty and unreadable amounts count as zero, and a total of
  // zero gives "--" throughout instead of a division by zero.
  struct Case {
    std::array<std::string, 3> amounts, odds, gains, shares;
  } cases[] = {{{"100", "50", "50"}, {"1.50", "3.20", "5.00"}, {"50.00", "40.00", "-50.00"}, {"50.00", "25.00", "25.00"}},
               {{"12.7", "0", "0"}, {"2", "0", "0"}, {"-12.00", "12.00", "12.00"}, {"105.83", "0.00", "0.00"}},
               {{"", "abc", "0"}, {"1.5", "2", "3"}, {"--", "--", "--"}, {"--", "--", "--"}}};
  for (const Case& c : cases) {
    const auto r = YRKLTBreakeven::calculate(c.amounts, c.odds);
    EXPECT_EQ(r.gains, c.gains) << c.amounts[0];
    EXPECT_EQ(r.shares, c.shares) << c.amounts[0];
  }
  // Each entry is the field's text, the piece typed and whether it is taken. An empty piece is a
  // deletion and must pass. A second point is refused, and so is a piece that mixes a digit and a
  // point, although "11." would hold one point only.
  const std::tuple<const char*, const char*, bool> filter[] = {{"1.5", ".", false}, {"1", ".", true}, {"1", "a", false},
                                                              {"1", "", true},     {"", "7", true},  {"1", "1.", false}};
  for (const auto& [current, typed, ok] : filter) EXPECT_EQ(YRKLTBreakeven::accepts(current, typed), ok) << current << "+" << typed;
}

TEST(Breakeven, MenusFillAndFreeTheFields) {
  auto view = YRKLTBreakevenAnalysisView::create({0, 0, 320, 300});
  auto volume = std::make_shared<YRKLTTradeAnalysisVolume>();
  // These volumes and the first company's odds are the numbers of the first calculation case, so
  // the third label must again read 200 - 50 * 5 = -50.00 as soon as the view is filled.
  volume->win = 100, volume->draw = 50, volume->lose = 50;
  auto a = std::make_shared<YRKLTTradeAnalysisInfoItem>(), b = std::make_shared<YRKLTTradeAnalysisInfoItem>();
  a->corpName = "环宇", a->winPL = 1.5f, a->drawPL = 3.2f, a->losePL = 5.0f;
  b->corpName = "金桥", b->winPL = 1.6f, b->drawPL = 3.0f, b->losePL = 4.5f;
  view->updateEntityWithVolumnEntity({volume}, {a, b});
  EXPECT_EQ(view->breakevenLabels()[2]->text(), "-50.00");
  // The menu lists the companies in the order given, with the entry for the user's own odds last.
  // Its row numbers follow from that: 1 is the second company and, with two companies, 2 is the
  // free entry.
  EXPECT_EQ(view->pick2Array(), (std::vector<std::string>{"环宇", "金桥", "自定义"}));
  // While a company is chosen its odds can't be edited; the fields open up only through the last
  // entry of the menu.
  EXPECT_FALSE(view->hostFields()[0]->isEnabled());
  // chooseRow() acts on the menu that is open, so the button has to come first each time; a choice
  // closes the round and the next one presses the button again.
  view->buttonAction(YRKLTBreakevenAnalysisView::kHostTag);
  ASSERT_TRUE(view->openMenu());
  view->chooseRow(1);
  EXPECT_EQ(view->hostFields()[2]->text(), "4.50");
  EXPECT_FALSE(view->hostFields()[2]->isEnabled());
  EXPECT_EQ(view->breakevenLabels()[2]->text(), "-50.00") << "a choice does not recalculate";
  view->buttonAction(YRKLTBreakevenAnalysisView::kHostTag);
  view->chooseRow(2);
  EXPECT_TRUE(view->hostFields()[0]->isEnabled()) << "自定义 frees the odds";
  // The free entry keeps the odds of the company chosen before as its starting values: 1.60 is the
  // second company's, not the first's.
  EXPECT_EQ(view->hostFields()[0]->text(), "1.60");
  view->buttonAction(YRKLTBreakevenAnalysisView::kCalculateTag);
  // Only the calculate button brings the labels up to date: 200 - 50 * 4.5 = -25.00 with the
  // second company's odds.
  EXPECT_EQ(view->breakevenLabels()[2]->text(), "-25.00");
  auto empty = YRKLTBreakevenAnalysisView::create({0, 0, 320, 300});
  empty->updateEntityWithVolumnEntity({}, {});
  EXPECT_TRUE(empty->hostFields()[0]->isEnabled()) << "no companies: the odds are the user's from the start";
  EXPECT_EQ(empty->indexLabels()[0]->text(), "--");
}

TEST(MatchLivePage, FastBetKindsAndTheRecordSummary) {
  // Each entry is lottery id, visibility bits and the expected kind. The bits are varied for 127
  // alone: 0x100 gives 1, 0x1 gives 2 and both together give 0. The other ids are asked with no
  // bits set, so there the id decides.
  const std::tuple<int, uint32_t, int> kinds[] = {{101, 0, 1},      {105, 0, 0},  {111, 0, 2}, {121, 0, 2},    {122, 0, 0},
                                                  {127, 0x100, 1},  {127, 0x101, 0}, {127, 0x1, 2}, {128, 0, 1}, {130, 0, 0}};
  for (const auto& [id, visible, kind] : kinds) EXPECT_EQ(YRKLTCompetitionLive::fastBetViewType(id, visible), kind) << id;
  // The team is looked up on both sides of each match: a 2:0 win at home, a 2:1 win away and a 1:1
  // draw. That makes 2 + 2 + 1 = 5 goals scored and 0 + 1 + 1 = 2 let in, so an away result must
  // be read the other way round.
  const std::vector<MilitarySuccessesEntity> lions = {
      {"联赛", "", "Lions", "Bears", 2, 0}, {"联赛", "", "Wolves", "Lions", 1, 2}, {"联赛", "", "Lions", "Foxes", 1, 1}};
  const auto text = YRKLTCompetitionLive::combatGainsTotalInfo(MilitarySuccessesTotalEntity{"Lions"}, lions);
  EXPECT_EQ(text.string(), "Lions赛3场 2胜 1平 0负 进5球 失2球");
  // find() counts UTF-8 bytes but attributes are indexed by UTF-16 units, and a Chinese character
  // takes three of the first and one of the second. "2胜" starts at byte 13 and at unit 9, so the
  // text before it is converted and measured.
  const auto at = [&](const std::string& part) {
    const size_t byte = text.string().find(part);
    return text.attributesAt(fnd::text::toUtf16(text.string().substr(0, byte)).size()).foregroundColor;
  };
  EXPECT_EQ(at("2胜"), gfx::Color::fromRGB(220, 40, 5));
  EXPECT_EQ(at("1平"), gfx::Color::fromRGB(120, 179, 27));
  EXPECT_EQ(at("0负"), gfx::Color::fromRGB(59, 82, 162));
  // Without a team there is nothing to count for, and the text is empty even though matches are
  // given.
  EXPECT_EQ(YRKLTCompetitionLive::combatGainsTotalInfo(std::nullopt, lions).string(), "");
  YRKLTSportsTeamInfo home, away;
  // The player lists are shared pointers that start out null, so they have to be created before
  // the loop can add to them.
  home.playerInfo = std::make_shared<std::vector<std::shared_ptr<YRKLTSportsTeamPlayerInfo>>>();
  away.playerInfo = std::make_shared<std::vector<std::shared_ptr<YRKLTSportsTeamPlayerInfo>>>();
  for (int i = 1; i <= 11; ++i) {
    auto p = std::make_shared<YRKLTSportsTeamPlayerInfo>();
    p->number = static_cast<uint16_t>(i);
    p->playerName = "p" + std::to_string(i);
    home.playerInfo->push_back(p);
    // Nine players against eleven: the rows follow the longer side, and from the tenth on the away
    // half has no name. Both sides may share the same player objects because lineUpOf is only
    // asked to read them.
    if (i <= 9) away.playerInfo->push_back(p);
  }
  const auto rows = YRKLTCompetitionLive::lineUpOf(&home, &away);
  ASSERT_EQ(rows.size(), 11u);
  EXPECT_EQ(rows[10].memberId, "11");
  EXPECT_EQ(rows[10].memberName2, "");
}

// A hall kept on screen: a tick's changes draw again only the rows that show them, and the kept
// picture then equals a fresh one.
TEST(GameLiveHall, ATickRedrawsOnlyTheRowsThatChanged) {
  // Declared first and so destroyed last: the driver, the window and the hall with its timer are
  // gone before the virtual clock is.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto hall = CMViewController::create<YRKLTGameLiveHomeViewController>();
  auto nav = std::make_shared<ui::NavigationController>(hall);
  ui::setRootViewController(*window, nav);
  driver.runUntilIdle();
  // Two replies are made by hand and given to the hall's controller directly: the list of matches,
  // and the events poll that goes with it. No server takes part, so what changes between two ticks
  // is decided by this test alone.
  auto scores = std::make_shared<YRKLTInterface200SubType121137>();
  scores->scoreLiveData = std::make_shared<std::vector<std::shared_ptr<YRKLTScoreLiveData>>>();
  auto events = std::make_shared<YRKLTInterface200SubType121138>();
  events->data = std::make_shared<std::vector<std::shared_ptr<YRKLTEventLiveListItem>>>();
  // Thirty rows of 87 are 2610 high, far more than the window's 667. The rows changed below are
  // the first three, which are on screen, so their redrawing can be measured.
  for (int i = 1; i <= 30; ++i) {
    auto d = std::make_shared<YRKLTScoreLiveData>();
    d->dMatchId = std::to_string(i);
    d->orderNumberName = "周四" + std::to_string(i);
    d->hasOrderNumberName = true;
    d->dHomeTeamName = "主队" + std::to_string(i);
    d->dAwayTeamName = "客队" + std::to_string(i);
    d->competitionName = "英超";
    d->dMatchStatusId = 31;
    d->dStartTime = "2026-12-31 11:00:00";
    d->halfStartTime = "2026-12-31 12:00:00";
    scores->scoreLiveData->push_back(d);
    auto e = std::make_shared<YRKLTEventLiveListItem>();
    e->matchId = d->dMatchId;
    e->statusId = "31";
    // Status and start time of the event item repeat what the list already says, so the first poll
    // brings no change of its own.
    e->startTime = d->halfStartTime;
    events->data->push_back(e);
  }
  hall->controller()->takeReplies("All", 0, fnd::Value::array({fnd::Value(std::static_pointer_cast<fnd::Object>(scores))}), true);
  driver.runUntilIdle();
  // The value wraps the shared events object itself. A change made to it later is therefore in the
  // next tick without a new reply being built.
  const fnd::Value tick = fnd::Value::array({fnd::Value(std::static_pointer_cast<fnd::Object>(events))});
  hall->controller()->takeReplies("Event", 1, tick, true);  // the first poll announces nothing
  driver.runUntilIdle();
  window->layoutIfNeeded();
  gfx::Context picture({375, 667}, 2);
  // The one full drawing of the kept picture. From here on only damaged parts are drawn into it,
  // so anything the hall fails to mark stays visibly old.
  ui::renderLayer(*window->layer(), picture);
  // The screen's picture is brought up to date as soon as the hall has taken a tick (the hall
  // heard the notification first), before the main loop's own display pass.
  std::optional<gfx::Rect> drawn;
  bool heard = false;
  // The block captures local variables by reference, which is why the observer is removed before
  // the test ends.
  auto observer = fnd::NotificationCenter::defaultCenter().addObserverForName(kGameLiveRefreshNotify, nullptr, [&](const fnd::Notification&) {
    heard = true;
    drawn = ui::renderDamage(*window->layer(), picture);
  });
  struct Case {
    const char* what;
    std::function<void()> change;
    // The limit is the height of the whole redrawn area: one row for one changed row, and two rows
    // and the 1 between them for two neighbours.
    double maxHeight;  // of the part drawn again; 0: nothing
  } cases[] = {
      {"nothing shown changed", [&] { (*events->data)[0]->homeYellow = 2; }, 0},
      {"a red card in the second row", [&] { (*events->data)[1]->homeRed = 1; }, YRKLTGameLiveHomeCell::kHeight},
      {"the red card gone, two in the third row", [&] {
         (*events->data)[1]->homeRed = 0;
         (*events->data)[2]->awayRed = 2;
       }, 2 * YRKLTGameLiveHomeCell::kHeight + 1},
  };
  // The cases build on each other. The red card given in the second case is still there when the
  // third begins, so taking it away changes row two while the new cards change row three.
  int n = 1;
  for (const Case& c : cases) {
    c.change();
    // Every tick carries a new number, 2, 3 and 4, so none of them looks like a repeat of the one
    // before.
    events->ticks = std::to_string(++n);
    // Reset for each case: drawn keeps its value from the last notification, and without this
    // check a tick that notified nobody could pass on the old result.
    heard = false;
    hall->controller()->takeReplies("Event", 1, tick, true);
    driver.runUntilIdle();
    ASSERT_TRUE(heard) << c.what;
    if (c.maxHeight == 0) {
      // An empty optional means that nothing at all was marked for drawing. The yellow cards
      // changed in the data, but no row shows them.
      EXPECT_FALSE(drawn) << c.what;
    } else {
      ASSERT_TRUE(drawn) << c.what;
      EXPECT_LE(drawn->height(), c.maxHeight) << c.what;
    }
    // The same layers drawn in full on a new surface are the yardstick. The height check alone
    // would also accept too little redrawing; comparing the pixels catches a row that changed
    // without being marked.
    gfx::Context fresh({375, 667}, 2);
    ui::renderLayer(*window->layer(), fresh);
    const gfx::Image a = picture.makeImage(), b = fresh.makeImage();
    int differ = 0;
    for (int y = 0; y < a.pixelHeight(); ++y)
      for (int x = 0; x < a.pixelWidth(); ++x) differ += a.pixelARGB(x, y) != b.pixelARGB(x, y);
    EXPECT_EQ(differ, 0) << c.what << ": the kept picture shows what a fresh one does";
  }
  fnd::NotificationCenter::defaultCenter().removeObserver(observer);
  ui::setRootViewController(*window, nullptr);
}

// Keeps the entity the page hands back when it is left, so that the test can compare it with the
// one it passed in.
struct FastBetTaker : GameFastBetViewDelegate {
  YRKLTSportsEntityPtr taken;
  void GameFastBetViewClick(const YRKLTSportsEntityPtr& e) override { taken = e; }
};

TEST(MatchLivePage, TheFastBetHandsItsChoicesBack) {
  // Puts the page in a navigation controller, loads both and opens the fast bet with a click of
  // kind 0 on the header. The controller is returned so that the caller keeps it, and the page's
  // place in it, alive until the block ends.
  const auto open = [](const std::shared_ptr<YRKLTCompetitionLiveVC>& page) {
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    page->GameLiveProfileViewClick(*page->profileView(), 0);
    return nav;
  };
  // Pools: the match model's results 0 and 2 come up chosen; draw added, all three go back.
  {
    YRKLTZcLotteryMatchEntity m;
    m.matchId = 7;
    m.odds = {"1.50", "3.20", "5.00"};
    auto model = std::make_shared<YRKLTZcLotteryMatchModel>();
    model->setEntity(m);
    model->addTag(0);
    model->addTag(2);
    auto page = CMViewController::create<YRKLTCompetitionLiveVC>();
    // The results chosen in the model before this call are what the page starts from; tags 0 and 2
    // come up as the first and third tiles.
    page->getCompetitionWithlotteryId(101, 203, "7", 0, model);
    auto nav = open(page);
    ASSERT_TRUE(page->fastBetView());
    EXPECT_EQ(page->fastBetView()->fastbetType(), 1);
    EXPECT_EQ(page->profileView()->frame().height(), 145);
    // The tab bar starts where the header ends, so it has to move with each change of the header's
    // height.
    EXPECT_EQ(page->segment()->frame().y(), 145);
    const auto& tiles = page->fastBetView()->optionViews();
    EXPECT_TRUE(tiles[0]->isSelected());
    EXPECT_FALSE(tiles[1]->isSelected());
    EXPECT_TRUE(tiles[2]->isSelected());
    EXPECT_EQ(tiles[1]->bottomLabel()->text(), "3.20");
    page->setFastBetOption(1, true);
    page->back();
    // Leaving writes the page's whole choice back into the model: the two results it came with and
    // the draw added on the page.
    EXPECT_EQ(model->cathectic(), (std::set<uint32_t>{0, 1, 2}));
  }
  {
    YRKLTZcLotteryMatchEntity m;
    // Only two odds for three results. The tiles are then without options, so the result chosen
    // beforehand has nothing to stand on and is gone from the model after leaving.
    m.odds = {"1.50", "3.20"};
    auto model = std::make_shared<YRKLTZcLotteryMatchModel>();
    model->setEntity(m);
    model->addTag(1);
    auto page = CMViewController::create<YRKLTCompetitionLiveVC>();
    page->getCompetitionWithlotteryId(101, 203, "8", 0, model);
    auto nav = open(page);
    for (const auto& tile : page->fastBetView()->optionViews())
      if (tile) { EXPECT_FALSE(tile->entity()) << "no options without three odds"; }
    page->back();
    EXPECT_TRUE(model->cathectic().empty());
  }
  // The single match: its handicap line edits the plain options; leaving clears the handicap fields.
  {
    auto e = std::make_shared<YRKLTSportsLotteryEntity>();
    e->victoryOdds = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(1.9f, 111);
    e->tieOdds = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(3.3f, 111);
    e->lossOdds = YRKLTSportsLotteryCathecticItem::cathecticItemWithOdds(3.6f, 111);
    // The plain win carries a share of its own. If a copy of it were left in the handicap field
    // after leaving, the check on concedeVictoryCathectic would show it.
    e->victoryCathectic = "50%";
    auto taker = std::make_shared<FastBetTaker>();
    auto page = CMViewController::create<YRKLTCompetitionLiveVC>();
    page->getSportCompetitionWithlotteryId(111, 201, "9", 0, e);
    page->setFastBetDelegate(taker);
    auto nav = open(page);
    EXPECT_EQ(page->fastBetView()->fastbetType(), 2);
    // Index 3 is the first tile of the second line. For this kind it stands for the plain win,
    // which is why victoryOdds itself turns up among the chosen items of type 111.
    page->setFastBetOption(3, true);
    page->back();
    // The delegate receives the very object that was passed in, not a copy; the caller's match has
    // been edited in place.
    ASSERT_EQ(taker->taken, e);
    EXPECT_FALSE(e->concedeVictoryOdds);
    EXPECT_EQ(e->concedeVictoryCathectic, "");
    ASSERT_TRUE(e->cathectic->cathecticItemsWithType(111));
    EXPECT_EQ(e->cathectic->cathecticItemsWithType(111)->front(), e->victoryOdds);
  }
  // Mixed play with both plays open: two lines, the header 175 high.
  {
    auto e = std::make_shared<YRKLTSportsLotteryEntity>();
    // Both bits set is the one combination of the kinds tested above that gives 127 both lines.
    e->gameVisible = 0x101;
    auto page = CMViewController::create<YRKLTCompetitionLiveVC>();
    page->getSportCompetitionWithlotteryId(127, 200, "10", 0, e);
    auto nav = open(page);
    EXPECT_EQ(page->fastBetView()->fastbetType(), 0);
    EXPECT_EQ(page->profileView()->frame().height(), 175);
    // A click of kind 1 closes the fast bet: the view is hidden rather than removed, and the
    // header falls back to 100. Open, it was 175 with two lines here and 145 in the pools case.
    page->GameLiveProfileViewClick(*page->profileView(), 1);
    EXPECT_TRUE(page->fastBetView()->isHidden());
    EXPECT_EQ(page->profileView()->frame().height(), 100);
  }
}

TEST(GameLiveFilter, LayoutCountsAndConfirm) {
  // The two heights differ by 239 - 135 = 104, which is twice 52. Index 6 starts again at the left
  // margin, and its top at 187 lies 52 above the lower end of the content.
  EXPECT_EQ(YRKLTGameLiveFilterViewController::contentHeight(7), 239);
  EXPECT_EQ(YRKLTGameLiveFilterViewController::contentHeight(0), 135);
  EXPECT_EQ(YRKLTGameLiveFilterViewController::buttonFrame(6).origin, (gfx::Point{15, 187}));
  auto list = std::make_shared<YRKLTGameLiveGameModel>();
  std::vector<std::shared_ptr<YRKLTScoreLiveData>> items;
  // Four matches in three leagues, with one league twice, so that counting leagues and counting
  // matches give different numbers.
  const char* leagues[] = {"英超", "西甲", "英超", "德甲"};
  for (int i = 0; i < 4; ++i) {
    auto d = std::make_shared<YRKLTScoreLiveData>();
    d->dMatchId = std::to_string(i + 1);
    d->orderNumberName = "00" + std::to_string(i + 1);
    d->hasOrderNumberName = true;
    d->competitionName = leagues[i];
    items.push_back(d);
  }
  list->parserFromObjects(items, 121);
  auto page = CMViewController::create<YRKLTGameLiveFilterViewController>();
  page->setGameModel(list);
  auto nav = std::make_shared<ui::NavigationController>(page);
  test::loadAsLotteryPage(*page);
  EXPECT_EQ(page->countText(), "共4场");
  // 2 clears the choice and 1, used below, turns it round. The count on the page follows at once,
  // while the list itself is untouched until done().
  page->selectAll(2);
  EXPECT_EQ(page->countText(), "共0场");
  page->toggle(0);  // 英超
  EXPECT_EQ(page->countText(), "共2场");
  page->selectAll(1);
  EXPECT_EQ(page->countText(), "共2场") << "the inverse: 西甲 and 德甲";
  page->cancel();
  // The page's own choice stands at two matches here, yet the list still holds four. The choice
  // also outlives cancel(): done() on the next line writes those same two.
  EXPECT_EQ(list->selectedModels().size(), 4u) << "cancel changes nothing";
  page->done();
  EXPECT_EQ(list->selectedModels().size(), 2u);
  page->selectAll(2);
  page->done();
  EXPECT_TRUE(list->selectedModels().empty()) << "no league chosen: no match shown";
}

// ---------------------------------------------------------------- pages on the server

class GameLivePagesTest : public test::LotteryPeerTest {
 protected:
  // The server asks this function for the time whenever it needs it. The base class is built
  // before serverNow, so here the lambda may only be stored; called during construction it would
  // read a member that does not exist yet.
  GameLivePagesTest() : LotteryPeerTest(quillon::peers::LotteryServer::Options{[this] { return serverNow.load(); }}) {}
  void SetUp() override {
    LotteryPeerTest::SetUp();
    // A failed ASSERT in the base's SetUp returns from that function only. Without this check the
    // setup would go on without a working server.
    if (HasFatalFailure()) return;
    YRKLTGameLivePages::registerPageClasses();
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // The pages leave the window while the server and the connection still exist; the base class
    // takes those down afterwards.
    ui::setRootViewController(*window, nullptr);
    LotteryPeerTest::TearDown();
  }
  // Counts the requests recorded so far under 3004 whose data carries the given type. The type is
  // the lottery number times 1000 plus the request, so 121137 is 137 for lottery 121. Nothing is
  // reset within a test, so checks compare with an earlier count.
  size_t sent(int64_t type) const {
    size_t n = 0;
    for (const auto& item : json.requestItems(3004))
      if (item["data"]["type"].intValue() == type) ++n;
    return n;
  }
  // Atomic because a test moves the clock on while the server may be reading it.
  std::atomic<int64_t> serverNow{kDay + 11 * 3600};
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
};

TEST_F(GameLivePagesTest, TheHallPollsOnTheClockAndBannersEachGoalOnce) {
  // The server's clock starts three minutes before the first goal of the day's first match.
  {
    // Asks a second source of replies, set to 13:00, what the day's first match will bring. The
    // schedule is therefore not written into the test: the minute of the first goal is looked up
    // and the real server's clock is set from it.
    test::LiveServerReplies peek(kDay + 13 * 3600);
    auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121137>(
        peek.reply(200, fnd::Value::dictionary({{"type", 121137}, {"gameType", "121"}, {"gameStatus", "0"}})));
    ASSERT_TRUE(list && list->scoreLiveData);
    auto detail = std::dynamic_pointer_cast<YRKLTInterface200SubType121105>(
        peek.reply(200, fnd::Value::dictionary({{"type", 121105}, {"dMatchId", list->scoreLiveData->at(0)->dMatchId}})));
    ASSERT_TRUE(detail);
    int minute = -1;
    // eventsList may be null for a match without events; the loop then runs over an empty vector
    // and the check on minute below reports it.
    for (const auto& e : detail->eventsList ? *detail->eventsList : std::vector<std::shared_ptr<YRKLTSportsEventInfoItem>>())
      if (e->eventCode == 1 || e->eventCode == 7) {
        // stoi stops at the first character that is no digit, so a sign after the minute does no
        // harm.
        minute = std::stoi(e->time);
        break;
      }
    ASSERT_GE(minute, 0) << "the day's first match scores";
    // Seconds from the match's start to half a minute before the goal's minute is full, with the
    // second half starting at 3600. A goal in minute 60 gives 3600 + 15 * 60 - 30 = 4470; less the
    // 180 of lead time that is 4290, or 12:11:30. A goal in the first three minutes would give a
    // negative start, which max() lifts to 0.
    const int64_t at = minute <= 45 ? minute * 60 - 30 : 3600 + (minute - 45) * 60 - 30;
    serverNow = kDay + 11 * 3600 + std::max<int64_t>(0, at - 180);
  }
  auto hall = CMViewController::create<YRKLTGameLiveHomeViewController>();
  auto nav = std::make_shared<ui::NavigationController>(hall);
  ui::setRootViewController(*window, nav);
  driver.advance(0.5);
  ASSERT_TRUE(waitUntil([&] {
    driver.advance(0.2);
    return hall->controller() && hall->controller()->allList() && !hall->controller()->allList()->originalModels().empty();
  }));
  EXPECT_EQ(sent(121138), 0u) << "no poll at once";
  // The test clock alone decides when the timer fires. waitUntil is still needed afterwards,
  // because the request travels to the server in real time.
  driver.advance(3);
  EXPECT_TRUE(waitUntil([&] { driver.advance(0.1); return sent(121138) == 1; })) << "the first poll about 3 s after opening";
  driver.advance(10);
  EXPECT_EQ(sent(121138), 1u);
  // 10 and 11 seconds make 21, just past the poll interval; after the first 10 the count must not
  // have moved.
  driver.advance(11);
  EXPECT_TRUE(waitUntil([&] { driver.advance(0.1); return sent(121138) == 2; })) << "then every 20 s";
  // The clock runs on until a goal shows; each banner buzzes once.
  const size_t buzzes = media::SystemSound::shared().vibrations();
  // The ticker goes on polling every 20 s; the server's clock runs a minute a poll.
  for (int i = 0; i < 60 && !hall->bannerShown(); ++i) {
    serverNow += 60;
    // Both values are taken before the clock moves: the count proves that exactly one request went
    // out, and the changed ticks show that its reply has been taken in.
    const size_t polls = sent(121138);
    const std::string ticks = hall->controller()->ticks();
    driver.advance(20);
    // Its request on its way to the server, with the test clock standing still: one poll in
    // every 20 s, however many came before.
    ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return sent(121138) == polls + 1; }, 10))
        << "poll " << polls + 1 << " within 20 s of the one before";
    // The result is not asserted: if the ticks have not changed after 10 seconds the loop simply
    // goes on to the next poll. The idle run then lets the hall act on the reply before
    // bannerShown() is looked at again.
    fnd::RunLoop::main().runUntil([&] { return hall->controller()->ticks() != ticks; }, 10);
    fnd::RunLoop::main().runUntilIdle();
  }
  ASSERT_TRUE(hall->bannerShown()) << "a goal of the day's first matches; polls " << sent(121138) << ", queued "
                                   << hall->controller()->eventQueue().size() << ", ticks " << hall->controller()->ticks();
  EXPECT_EQ(media::SystemSound::shared().vibrations(), buzzes + 1);
  const std::string message = hall->banner()->messageLabel()->attributedText()->string();
  const auto& row = hall->controller()->eventQueue().front();
  EXPECT_NE(message.find(row->entity->homeTeamName), std::string::npos);
  // The countdown starts anew with the banner, so it gets its full time however long the timer had
  // been running before.
  EXPECT_EQ(hall->timer()->newestCountDown(), 0u) << "the banner's 15 s run from now";
  // Fires the timer's pulse by hand instead of letting 15 seconds pass, during which further polls
  // could add to the queue.
  hall->newestPulse();
  EXPECT_TRUE(!hall->bannerShown() || hall->controller()->eventQueue().front() != row) << "then the next, or none";
  // A row opens the match live page on its events.
  hall->openMatchAtTableRow(0);
  // Longer than the second the match page waits before it asks, so its request is already on the
  // way.
  driver.advance(1.5);
  auto live = std::dynamic_pointer_cast<YRKLTCompetitionLiveVC>(nav->topViewController());
  ASSERT_TRUE(live);
  EXPECT_EQ(live->serviceType(), 200);
  EXPECT_EQ(live->gameType(), 1);
  EXPECT_TRUE(waitUntil([&] { driver.advance(0.1); return live->hasReply(0); })) << "its first request a second later";
}

// On the football list an opened match's analysis row, tapped, opens the match live page for
// that match.
TEST_F(GameLivePagesTest, TheAnalysisRowOfAnOpenedMatchOpensItsLivePage) {
  // 08:00, hours before the kick-off at 11:00 that the hall's test counts from, so the day's first
  // match has not begun.
  serverNow = kDay + 8 * 3600;
  auto list = CMViewController::create<YRKLTSportsLotterySportsViewController>();
  auto nav = std::make_shared<ui::NavigationController>(list);
  ui::setRootViewController(*window, nav);
  // A list with sections is not enough: the request must be finished too, or a later reply could
  // replace the entity that is compared below.
  ASSERT_TRUE(waitUntil([&] {
    driver.advance(0.5);
    return list->accordionView() && list->accordionView()->tableView()->numberOfSections() > 0 &&
           !list->model().requestOutstanding();
  }));
  auto table = list->accordionView()->tableView();
  auto row = std::dynamic_pointer_cast<YRKLTSportsLotteryBaseCell>(table->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(row && row->entity());
  const auto match = row->entity();
  // The tap on the left part opens the match, and its analysis row then appears directly below as
  // row 1 of the section.
  ASSERT_TRUE(driver.tap(*row->leftPart()));
  std::shared_ptr<YRKLTSportsLotteryAnalysisBaseCell> analysis;
  ASSERT_TRUE(waitUntil([&] {
    driver.advance(0.5);
    analysis = std::dynamic_pointer_cast<YRKLTSportsLotteryAnalysisBaseCell>(table->cellForRowAtIndexPath({0, 1}));
    // The row exists before its content does; the indicator stops once the content is in.
    return analysis && !analysis->indicator()->isAnimating();
  }));
  // Compared by pointer: the analysis row and the live page work on the list's own entity, so a
  // bet made there needs no copying back.
  EXPECT_EQ(analysis->entity(), match);
  ASSERT_TRUE(driver.tap(*analysis));
  driver.advance(1.5);
  auto live = std::dynamic_pointer_cast<YRKLTCompetitionLiveVC>(nav->topViewController());
  ASSERT_TRUE(live) << "the match live page";
  EXPECT_EQ(live->entity(), match);
  EXPECT_EQ(live->dMatchId(), match->matchId);
  EXPECT_EQ(live->serviceType(), 200);
}

TEST_F(GameLivePagesTest, TheFinishedTabPicksItsDayInTheCalendar) {
  auto hall = CMViewController::create<YRKLTGameLiveHomeViewController>();
  auto nav = std::make_shared<ui::NavigationController>(hall);
  ui::setRootViewController(*window, nav);
  driver.advance(1);
  EXPECT_FALSE(hall->dayButton()) << "no day button on the all tab";
  // The finished tab's day is yesterday by the server's clock, which the all tab's list brings:
  // the tab is chosen once that list is in, as a person sees it.
  ASSERT_TRUE(waitUntil([&] {
    driver.advance(0.2);
    return hall->controller() && hall->controller()->allList() && !hall->controller()->allList()->originalModels().empty();
  }));
  hall->switchToGameStatus(2);
  // Read once, since the expected names and ids below have to come from one and the same moment.
  const double today = static_cast<double>(serverNow.load());
  ASSERT_TRUE(waitUntil([&] {
    driver.advance(0.2);
    // 86400 seconds are one day, so the expected title is the name of the day before the server's
    // date.
    return hall->dayButton() && hall->dayButton()->currentTitle() == YRKLTGameLiveUnit::gameNameFromDate(today - 86400);
  })) << "yesterday's matches first, named on the button";
  EXPECT_EQ(hall->dayButton()->tag(), YRKLTGameLiveHomeViewController::kDayButtonTag);
  hall->toggleDayPicker();
  ASSERT_TRUE(hall->calendarShown());
  EXPECT_TRUE(hall->view()->viewWithTag(YRKLTUIUtil::kCoverViewTag)) << "the page is dimmed under the calendar";
  // Opening the calendar needs a chosen day to start from, and the year on its label is that day's
  // year in GMT.
  ASSERT_TRUE(hall->selectedDate());
  EXPECT_EQ(hall->calendarView()->yearLabel()->text(), fnd::format("%d", static_cast<int>(
      fnd::Calendar(fnd::TimeZone::gmt()).component(fnd::kUnitYear, *hall->selectedDate()))));
  hall->toggleDayPicker();
  EXPECT_FALSE(hall->calendarShown()) << "the button closes it again";
  EXPECT_FALSE(hall->view()->viewWithTag(YRKLTUIUtil::kCoverViewTag));
  hall->toggleDayPicker();
  // Three days back, so that the picked day differs from the one the tab started with and the
  // title really has to change.
  const fnd::Date picked(today - 3 * 86400);
  // The finished tab has already asked for yesterday's list, so the new request shows only as a
  // count above this one.
  const size_t before = sent(121137);
  const uint64_t pickedId = YRKLTGameLiveUnit::gameIdFromDate(picked.timeIntervalSince1970());
  // A day read before (an earlier repetition in this process) comes back from its archive.
  const bool archived = fnd::fs::isFile(YRKLTGameLiveHomeController::archivePath(121, pickedId));
  hall->selectDate(picked);
  EXPECT_FALSE(hall->calendarShown());
  EXPECT_EQ(hall->dayButton()->currentTitle(), YRKLTGameLiveUnit::gameNameFromDate(picked.timeIntervalSince1970()));
  if (!archived) {
    EXPECT_TRUE(waitUntil([&] { driver.advance(0.2); return sent(121137) > before; }));
    const auto items = json.requestItems(3004);
    ASSERT_FALSE(items.empty());
    fnd::Value asked;
    // Runs through the whole log and keeps the last match, which is the newest request of this
    // type.
    for (const auto& item : items)
      if (item["data"]["type"].intValue() == 121137) asked = item;
    EXPECT_EQ(asked["data"]["gameStatus"].stringValue(), "2");
    EXPECT_EQ(asked["data"]["gameId"].stringValue(), std::to_string(pickedId));
  }
  // Holds on both paths: the chosen day is remembered whether its matches came from the archive or
  // from the server.
  EXPECT_EQ(hall->controller()->lastGameId(), pickedId);
  hall->switchToGameStatus(0);
  EXPECT_FALSE(hall->dayButton());
}

TEST_F(GameLivePagesTest, TheSingleMatchAndPoolsFinishedTabsPickTheirDayInTheList) {
  // The lottery number goes into the request types as well: 111 asks with 111137 and 101 with
  // 101137.
  for (const int32_t type : {111, 101}) {
    auto hall = CMViewController::create<YRKLTGameLiveHomeViewController>();
    auto nav = std::make_shared<ui::NavigationController>(hall);
    ui::setRootViewController(*window, nav);
    driver.advance(1);
    // First the lottery, then the tab: the day list and the button's title have to belong to the
    // lottery just chosen.
    hall->switchToGameType(type);
    hall->switchToGameStatus(2);
    ASSERT_TRUE(waitUntil([&] {
      driver.advance(0.2);
      auto list = hall->controller()->gameIssueList();
      // More than one day is needed, because the second one is picked further down.
      return hall->dayButton() && list->count() > 1 && hall->dayButton()->currentTitle() == list->issueEntityAtIndex(0)->gameName;
    })) << type << ": the newest day first, named on the button";
    hall->toggleDayPicker();
    ASSERT_TRUE(hall->dayListShown()) << type;
    EXPECT_FALSE(hall->calendarShown());
    EXPECT_TRUE(hall->view()->viewWithTag(YRKLTUIUtil::kCoverViewTag)) << "the page is dimmed under the list";
    const auto& view = hall->gameIssueView();
    const auto list = hall->controller()->gameIssueList();
    ASSERT_EQ(view->gameItemArray().size(), list->count());
    EXPECT_EQ(view->gameItemArray()[1]->gameName, list->issueEntityAtIndex(1)->gameName);
    // A touch beside the rows closes it; the button opens it again.
    view->touchOutside();
    EXPECT_FALSE(hall->dayListShown());
    EXPECT_FALSE(hall->view()->viewWithTag(YRKLTUIUtil::kCoverViewTag));
    hall->toggleDayPicker();
    ASSERT_TRUE(hall->dayListShown());
    const size_t before = sent(type * 1000 + 137);
    const auto chosen = list->issueEntityAtIndex(1);
    // A day read before is read back from its archive, without asking.
    const bool archived = fnd::fs::isFile(YRKLTGameLiveHomeController::archivePath(type, chosen->gameId));
    // Row 1 of the table is entry 1 of the day list, so the rows keep the list's order. Choosing
    // also closes the list and lifts the dimming, as the next checks show.
    view->didSelectRowAtIndexPath(*view->table(), {0, 1});
    EXPECT_FALSE(hall->dayListShown());
    EXPECT_FALSE(hall->view()->viewWithTag(YRKLTUIUtil::kCoverViewTag));
    EXPECT_EQ(hall->dayButton()->currentTitle(), chosen->gameName);
    EXPECT_EQ(hall->controller()->lastGameId(), chosen->gameId);
    if (!archived) {
      ASSERT_TRUE(waitUntil([&] { driver.advance(0.2); return sent(type * 1000 + 137) > before; })) << type;
      std::string askedDay;
      for (const auto& item : json.requestItems(3004))
        if (item["data"]["type"].intValue() == type * 1000 + 137) askedDay = item["data"]["gameId"].stringValue();
      EXPECT_EQ(askedDay, std::to_string(chosen->gameId)) << type;
    }
    // Holds for both paths: an archived day already has its file, and a day just asked for gets
    // one after the reply is in.
    ASSERT_TRUE(waitUntil([&] {
      driver.advance(0.2);
      return fnd::fs::isFile(YRKLTGameLiveHomeController::archivePath(type, chosen->gameId));
    })) << type << ": the day's list is kept";
    // Takes this hall off the window, so the next round starts with a new one and its requests are
    // not mixed with those of the old.
    ui::setRootViewController(*window, nullptr);
  }
}

TEST_F(GameLivePagesTest, TheFollowedTabAsksForALogin) {
  auto hall = CMViewController::create<YRKLTGameLiveHomeViewController>();
  auto nav = std::make_shared<ui::NavigationController>(hall);
  ui::setRootViewController(*window, nav);
  driver.advance(1);
  // The all list goes out when the channel is up: waited for, not timed.
  ASSERT_TRUE(waitUntil([&] { driver.advance(0.2); return sent(121137) >= 1; }));
  hall->switchToGameStatus(4);
  driver.advance(1);
  EXPECT_EQ(hall->overlayText(), "请登录后查看");
  // The count was 1 before the tab was changed and must stay there: without a user the followed
  // tab shows its text and sends nothing.
  EXPECT_EQ(sent(121137), 1u) << "only the all list was asked";
}

TEST_F(GameLivePagesTest, EachTabAsksOnceAndAPullAsksAgain) {
  // 12:20 is twenty minutes after a second half that starts at 12:00, so the match chosen below
  // already has a score to show.
  serverNow = kDay + 12 * 3600 + 20 * 60;
  test::LiveServerReplies peek(serverNow.load());
  auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121137>(
      peek.reply(200, fnd::Value::dictionary({{"type", 121137}, {"gameType", "121"}, {"gameStatus", "0"}})));
  ASSERT_TRUE(list && list->scoreLiveData);
  const std::string id = list->scoreLiveData->at(0)->dMatchId;
  auto page = CMViewController::create<YRKLTCompetitionLiveVC>();
  page->getGameLiveWithlotteryId(121, 200, id, 1);
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  driver.advance(0.5);
  // Asks at once; the half second before it is shorter than the page's own delay of one second.
  page->requestMatchInfo();
  ASSERT_TRUE(waitUntil([&] { driver.advance(0.1); return page->hasReply(0); }));
  EXPECT_EQ(page->profileView()->scoreLabel()->text().find(":") != std::string::npos, true);
  const std::pair<int, int64_t> tabs[] = {{1, 121106}, {2, 121107}, {3, 121116}, {4, 121117}};
  for (const auto& entry : tabs) {
    // Plain variables and not a structured binding, because a lambda can't capture the names of a
    // binding before C++20, and the wait below captures tab.
    const int tab = entry.first;
    const int64_t type = entry.second;
    page->segment()->setSelectedSegmentIndex(tab);
    ASSERT_TRUE(waitUntil([&] { driver.advance(0.1); return page->hasReply(tab); })) << type;
    // Exactly one: waiting for the reply must not lead to a second request for the same tab.
    EXPECT_EQ(sent(type), 1u);
  }
  page->segment()->setSelectedSegmentIndex(1);
  driver.advance(0.5);
  EXPECT_EQ(sent(121106), 1u) << "a visit again sends nothing";
  // State 2 reported by the pull view is what starts a new request. It goes to the tab shown at
  // that moment, here 1, so 121106 rises to 2.
  page->collapseViewRpState(*page->collapseView(), 2);
  EXPECT_TRUE(waitUntil([&] { driver.advance(0.1); return sent(121106) == 2; })) << "a pull asks the shown tab again";
  // The trade tab: three curves from the trend, the tool filled from the volumes.
  page->segment()->setSelectedSegmentIndex(3);
  page->tables()[3]->reloadData();
  page->tables()[3]->layoutIfNeeded();
  // Cells are made only when they come into view, and the breakeven tool is far down the table.
  // Without the scroll and the layout after it, breakevenView() would still be null.
  page->tables()[3]->scrollToRowAtIndexPath({2, 0}, ui::TableViewScrollPosition::Top, false);
  page->tables()[3]->layoutIfNeeded();
  ASSERT_TRUE(page->curveView());
  EXPECT_EQ(page->curveView()->curveCount(), 3);
  ASSERT_TRUE(page->breakevenView());
  EXPECT_FALSE(page->breakevenView()->volFields()[0]->text().empty());
  // The odds tab: a company row opens its odds history with the server's changes.
  page->segment()->setSelectedSegmentIndex(2);
  page->didSelectRowAtIndexPath(*page->tables()[2], {0, 2});
  driver.advance(0.6);
  auto history = std::dynamic_pointer_cast<YRKLTIndexChangeVC>(nav->topViewController());
  ASSERT_TRUE(history);
  EXPECT_TRUE(waitUntil([&] { driver.advance(0.1); return !history->records().empty(); }));
  EXPECT_EQ(sent(121108), 1u);
}

// The analysis tab's standings filter opens its drop-down of three under the filter row; a
// chosen item shows that list, a second tap on the filter takes the menu away.
TEST_F(GameLivePagesTest, TheStandingsFilterOpensItsDropDownOfThree) {
  serverNow = kDay + 12 * 3600 + 20 * 60;
  test::LiveServerReplies peek(serverNow.load());
  auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121137>(
      peek.reply(200, fnd::Value::dictionary({{"type", 121137}, {"gameType", "121"}, {"gameStatus", "0"}})));
  ASSERT_TRUE(list && list->scoreLiveData);
  auto page = CMViewController::create<YRKLTCompetitionLiveVC>();
  page->getGameLiveWithlotteryId(121, 200, list->scoreLiveData->at(0)->dMatchId, 1);
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  driver.advance(0.5);
  page->requestMatchInfo();
  ASSERT_TRUE(waitUntil([&] { driver.advance(0.1); return page->hasReply(0); }));
  page->segment()->setSelectedSegmentIndex(1);
  ASSERT_TRUE(waitUntil([&] { driver.advance(0.1); return page->hasReply(1); }));
  auto& table = *page->tables()[1];
  table.reloadData();
  // Row 0 of the section is the filter itself, so a second row means that the standings have come.
  ASSERT_GT(table.numberOfRowsInSection(2), 1) << "the standings came";
  table.tapRowAtIndexPath({2, 0});
  auto menu = std::dynamic_pointer_cast<TitlePopMenuView>(table.viewWithTag(YRKLTCompetitionLiveVC::kJiFenMenuTag));
  ASSERT_TRUE(menu) << "the drop-down";
  EXPECT_EQ(menu->itemsArray(), (std::vector<std::string>{"全部", "主场", "客场"}));
  EXPECT_EQ(menu->defaultSelectIndex(), 0u);
  EXPECT_EQ(menu->frame().x(), 0);
  EXPECT_EQ(menu->frame().width(), 163);
  // The menu is used within the same step it was made in, so its rows are laid out by hand before
  // one of them is tapped.
  menu->layoutIfNeeded();
  menu->table()->reloadData();
  menu->table()->layoutIfNeeded();
  menu->table()->tapRowAtIndexPath({0, 2});
  EXPECT_FALSE(menu->superview()) << "a choice closes it";
  EXPECT_EQ(page->jiFenType(), 2);
  EXPECT_EQ(page->rowTexts(1, 2, 0).at(0), "客场");
  table.tapRowAtIndexPath({2, 0});
  ASSERT_TRUE(table.viewWithTag(YRKLTCompetitionLiveVC::kJiFenMenuTag));
  // The menu is made anew when it opens again and has to be told the current choice; starting at 0
  // would mark the wrong entry.
  EXPECT_EQ(std::dynamic_pointer_cast<TitlePopMenuView>(table.viewWithTag(YRKLTCompetitionLiveVC::kJiFenMenuTag))
                ->defaultSelectIndex(),
            2u);
  table.tapRowAtIndexPath({2, 0});
  EXPECT_FALSE(table.viewWithTag(YRKLTCompetitionLiveVC::kJiFenMenuTag)) << "a second tap takes it away";
  // Closing by a second tap is no choice: the list chosen before stays.
  EXPECT_EQ(page->jiFenType(), 2);
}

// The trade tab's chart, shown before its reply: the reply's points set its axes (the amounts
// and the times of the trend), and "总额" stands over the y-axis labels.
TEST_F(GameLivePagesTest, TheTradeChartTakesItsAxesFromTheReplyThatComesAfterIt) {
  serverNow = kDay + 12 * 3600 + 20 * 60;
  test::LiveServerReplies peek(serverNow.load());
  auto list = std::dynamic_pointer_cast<YRKLTInterface200SubType121137>(
      peek.reply(200, fnd::Value::dictionary({{"type", 121137}, {"gameType", "121"}, {"gameStatus", "0"}})));
  ASSERT_TRUE(list && list->scoreLiveData);
  auto page = CMViewController::create<YRKLTCompetitionLiveVC>();
  page->getGameLiveWithlotteryId(121, 200, list->scoreLiveData->at(0)->dMatchId, 1);
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  driver.advance(0.5);
  // The driver does not run between this and the hidden-chart check, so the page can't have
  // handled a reply yet. That gives the order this test is about: chart first, data later.
  page->segment()->setSelectedSegmentIndex(3);
  auto& table = *page->tables()[3];
  table.reloadData();
  table.layoutIfNeeded();
  // Asking for the cell makes the row, and with it the chart view, although there is nothing to
  // draw yet.
  ASSERT_TRUE(table.cellForRowAtIndexPath({1, 0}));
  auto curve = page->curveView();
  ASSERT_TRUE(curve) << "the chart row is made before the reply";
  EXPECT_TRUE(curve->isHidden());
  ASSERT_TRUE(waitUntil([&] { driver.advance(0.1); return page->hasReply(3); }));
  driver.advance(0.5);
  table.reloadData();
  table.layoutIfNeeded();
  table.cellForRowAtIndexPath({1, 0});
  driver.advance(0.5);
  std::vector<double> xs, ys;
  // The expected axes are taken from the page's own answers as the chart's data source, over its
  // three curves, so the check does not depend on the amounts the server makes up.
  for (int64_t i = 0; i < 3; ++i)
    for (const auto& e : page->datasForCurveView(*curve, i)) {
      xs.push_back(e.x);
      ys.push_back(e.y);
    }
  // Needed before the comparisons: min_element on an empty vector returns its end, which must not
  // be read.
  ASSERT_FALSE(xs.empty());
  EXPECT_FALSE(curve->isHidden());
  EXPECT_EQ(curve->range().minX, *std::min_element(xs.begin(), xs.end()));
  EXPECT_EQ(curve->range().maxX, *std::max_element(xs.begin(), xs.end()));
  EXPECT_GT(curve->range().maxY, 0) << "the amounts, not an empty range";
  EXPECT_EQ(curve->range().maxY, *std::max_element(ys.begin(), ys.end()));
  auto total = page->totalMoneyLabel();
  ASSERT_TRUE(total);
  EXPECT_EQ(total->text(), "总额");
  EXPECT_FALSE(total->isHidden());
  // The label is as wide as the axis texts plus 6, so it follows the longest amount and has no
  // fixed width.
  EXPECT_EQ(total->frame(), (gfx::Rect{0, 23, curve->yAxisTextSize().width + 6, 20}));
}

TEST_F(GameLivePagesTest, BasketballOddsLogsShowTheirRows) {
  auto page = CMViewController::create<YRKLTIndexChangeVC>();
  auto item = std::make_shared<YRKLTSportsIndexInfoItem>();
  item->corpId = "11";
  item->corpName = "环宇";
  page->setItem(item, "0", 131, 202, "0");
  auto nav = std::make_shared<ui::NavigationController>(page);
  test::loadAsLotteryPage(*nav);
  test::loadAsLotteryPage(*page);
  driver.advance(0.5);  // the page's own request, for a match the server has not got, is refused
  EXPECT_TRUE(page->records().empty());
  auto log = std::make_shared<YRKLTInterface200SubType121108>();
  log->parserFromData(fnd::Value::array({fnd::Value::dictionary({{"UpdateTime", "12-31\n09:00"}, {"V1", "1.70"}, {"V1Trend", 1},
                                                                 {"V2", "0"}, {"V3", "2.05"}, {"V3Trend", -1}})}),
                      fnd::Value());
  // The basketball change log's class is the football one's alias: its rows are shown.
  auto byName = fnd::ClassRegistry::shared().createAs<YRKLTInterface200SubType121108>("YRKLTInterface202SubType131108");
  // A null result would mean that the name is not registered or that its class is not the expected
  // one; basketball replies could then not be read.
  ASSERT_TRUE(byName);
  page->matchingSubInterResponseData(log);
  driver.advance(0.2);
  ASSERT_EQ(page->records().size(), 1u);
  // Row 0 is the header, so the first record is row 1.
  auto row = page->rowView(1);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->leftChangLab()->text(), "1.70");
  // The trend decides colour and arrow: 1 is red for the left value and -1 is blue for the right
  // one.
  EXPECT_EQ(row->leftChangLab()->textColor(), gfx::Color::fromRGB(220, 40, 5));
  EXPECT_FALSE(row->leftChangView()->image().isNull()) << "risen: an arrow";
  EXPECT_EQ(row->rightChangLab()->text(), "2.05");
  EXPECT_EQ(row->rightChangLab()->textColor(), gfx::Color::fromRGB(59, 82, 162));
  EXPECT_FALSE(row->rightChangView()->image().isNull());
  EXPECT_TRUE(row->midChangView()->image().isNull()) << "odds kind 0 leaves the middle value plain";
}

TEST_F(GameLivePagesTest, TheMiddleOddsValueByKind) {
  struct Case {
    const char* code;
    int8_t trend;
    gfx::Color text;
    bool arrow;
    const char* mark;
    gfx::Color markBackground;
  };
  // The row's own text colour where the kind leaves the middle value uncoloured.
  const gfx::Color plain = gfx::Color::fromRGB(50, 50, 50), black(0, 0, 0), blue = gfx::Color::fromRGB(59, 82, 162),
                   red = gfx::Color::fromRGB(220, 40, 5);
  // Kind 1 colours the value itself and adds an arrow, with black and no arrow at trend 0. Kind 2
  // leaves the value plain and puts a word on a coloured marker, empty and clear at trend 0. Kind
  // 0 ignores the trend, even when it is 1.
  const Case cases[] = {{"1", -1, blue, true, nullptr, {}},  {"1", 0, black, false, nullptr, {}},
                        {"2", -1, plain, false, "降", blue}, {"2", 1, plain, false, "升", red},
                        {"2", 0, plain, false, "", gfx::Color::clear()}, {"0", 1, plain, false, nullptr, {}}};
  for (const Case& c : cases) {
    auto page = CMViewController::create<YRKLTIndexChangeVC>();
    page->setItem(nullptr, c.code, 121, 200, "0");
    auto nav = std::make_shared<ui::NavigationController>(page);
    test::loadAsLotteryPage(*nav);
    test::loadAsLotteryPage(*page);
    auto log = std::make_shared<YRKLTInterface200SubType121108>();
    log->parserFromData(fnd::Value::array({fnd::Value::dictionary({{"UpdateTime", "12-31 09:00"}, {"V1", "1.70"}, {"V2", "半球"},
                                                                   {"V2Trend", c.trend}, {"V3", "2.05"}})}),
                        fnd::Value());
    page->matchingSubInterResponseData(log);
    ASSERT_TRUE(waitUntil([&] { driver.advance(0.1); return !page->records().empty(); })) << c.code;
    auto row = page->rowView(1);
    ASSERT_TRUE(row) << c.code;
    EXPECT_EQ(row->midChangLab()->text(), "半球");
    EXPECT_EQ(row->midChangLab()->textColor(), c.text) << c.code << " " << int(c.trend);
    // The arrow's view is compared only where the row has one; a kind without it is not at fault.
    if (row->midChangView()) { EXPECT_EQ(!row->midChangView()->image().isNull(), c.arrow) << c.code; }
    if (c.mark) {
      ASSERT_TRUE(row->midIndexLab());
      EXPECT_EQ(row->midIndexLab()->text(), c.mark);
      EXPECT_EQ(row->midIndexLab()->backgroundColor(), c.markBackground);
    } else {
      EXPECT_FALSE(row->midIndexLab()) << "only kind 2 has the marker";
    }
    // A second list replaces the first.
    log->parserFromData(fnd::Value::array(), fnd::Value());
    page->matchingSubInterResponseData(log);
    // The list must become empty here. Adding the new reply to the old records, or ignoring an
    // empty one, would leave the first row standing.
    ASSERT_TRUE(waitUntil([&] { driver.advance(0.1); return page->records().empty(); }));
    EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 1) << "the header row only";
  }
}

// Covered and let go on a memory warning, the odds history comes back with its list and its
// records, without asking again.
TEST_F(GameLivePagesTest, TheOddsHistoryComesBackWithItsRowsAfterAMemoryWarning) {
  auto page = CMViewController::create<YRKLTIndexChangeVC>();
  page->setItem(nullptr, "1", 121, 200, "0");
  auto nav = std::make_shared<ui::NavigationController>(page);
  ui::setRootViewController(*window, nav);
  ASSERT_TRUE(waitUntil([&] { driver.advance(0.1); return sent(121108) == 1; })) << "the page asks once";
  // Under the bar, 5 points in from the sides and the top, its foot 5 above the screen's.
  const gfx::Rect list{10, 5, 355, 667 - 20 - 44 - 5};
  ASSERT_TRUE(page->tableView());
  EXPECT_EQ(page->tableView()->frame(), list);
  auto log = std::make_shared<YRKLTInterface200SubType121108>();
  log->parserFromData(fnd::Value::array({fnd::Value::dictionary({{"UpdateTime", "12-31 09:00"}, {"V1", "1.70"}, {"V2", "3.10"},
                                                                 {"V3", "2.05"}})}),
                      fnd::Value());
  page->matchingSubInterResponseData(log);
  ASSERT_TRUE(waitUntil([&] { driver.advance(0.1); return !page->records().empty(); }));
  // Another page has to cover this one first: a view that is on screen would not be let go on the
  // warning.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  driver.advance(0.5);
  page->didReceiveMemoryWarning();
  // Makes sure that the view is really gone; otherwise the checks after the pop would only look at
  // the old one.
  ASSERT_FALSE(page->isViewLoaded());
  nav->popViewController(false);
  driver.advance(0.5);
  ASSERT_TRUE(page->tableView());
  // The table must hang in the view made after the pop. A table kept from before but never added
  // again would still answer for its rows and yet not be seen.
  EXPECT_EQ(page->tableView()->superview().get(), page->view().get()) << "the list is in the new view";
  EXPECT_EQ(page->tableView()->frame(), list);
  // The header and the one record: the records belong to the page and survive its view.
  EXPECT_EQ(page->tableView()->numberOfRowsInSection(0), 2);
  ASSERT_TRUE(page->rowView(1));
  EXPECT_EQ(page->rowView(1)->leftChangLab()->text(), "1.70");
  driver.advance(0.5);
  EXPECT_EQ(sent(121108), 1u) << "shown again, not asked again";
}

// ---------------------------------------------------------------- the fast bet of the football list

// The football list reaches a match's live page through the match's analysis row; what the fast
// bet chose there counts on the list as the match's record holds it.
class FootballFastBetTest : public test::LotteryPeerTest {
 protected:
  // 2026-12-30 08:00 UTC: the day's matches are on sale.
  FootballFastBetTest() : LotteryPeerTest(quillon::peers::LotteryServer::Options{[] { return int64_t{1798617600}; }}) {}
  void SetUp() override {
    LotteryPeerTest::SetUp();
    if (HasFatalFailure()) return;
    YRKLTGameLivePages::registerPageClasses();
    // The list remembers the play used last in the user defaults. The key is cleared before and
    // after, so this test starts from the default play and leaves nothing behind for others.
    fnd::UserDefaults::standard().removeObjectForKey(YRKLTSportsLotterySportsViewController::kLastPlayTypeKey);
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey(YRKLTSportsLotterySportsViewController::kLastPlayTypeKey);
    ui::setRootViewController(*window, nullptr);
    LotteryPeerTest::TearDown();
  }
  // One second of test time, enough for a transition and for what a page does shortly after it
  // appears.
  void settle() { driver.advance(1); }

  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
};

TEST_F(FootballFastBetTest, TheLivePagesFastBetCountsOnTheListAsTheMatchsRecordHoldsIt) {
  auto list = CMViewController::create<YRKLTSportsLotterySportsViewController>();
  auto nav = std::make_shared<ui::NavigationController>(list);
  ui::setRootViewController(*window, nav);
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !list->model().requestOutstanding() && list->model().entityAt(0, 0);
  }));
  auto table = list->accordionView()->tableView();
  // Fetches the cell anew at each use, because the table may have put another one in its place
  // since the last step.
  auto row = [&] { return std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(table->cellForRowAtIndexPath({0, 0})); };
  ASSERT_TRUE(row());
  const auto match = row()->entity();
  ASSERT_TRUE(driver.tap(*row()->leftPart()));
  std::shared_ptr<YRKLTSportsLotteryAnalysisBaseCell> analysis;
  ASSERT_TRUE(waitUntil([&] {
    settle();
    analysis = std::dynamic_pointer_cast<YRKLTSportsLotteryAnalysisBaseCell>(table->cellForRowAtIndexPath({0, 1}));
    return analysis && !analysis->indicator()->isAnimating();
  }));
  ASSERT_TRUE(driver.tap(*analysis));
  settle();
  auto live = std::dynamic_pointer_cast<YRKLTCompetitionLiveVC>(nav->topViewController());
  ASSERT_TRUE(live) << "the analysis row opens the match's live page";
  ASSERT_TRUE(driver.tap(*live->profileView()->fastBetBtn()));
  settle();
  ASSERT_TRUE(live->fastBetView() && !live->fastBetView()->isHidden());
  const auto& tiles = live->fastBetView()->optionViews();
  ASSERT_TRUE(tiles[0] && tiles[0]->entity() && tiles[2] && tiles[2]->entity());
  ASSERT_TRUE(driver.tap(*tiles[0]));
  ASSERT_TRUE(driver.tap(*tiles[2]));
  // The match holds both options while the live page is still open, so the edit happens at the tap
  // and not on leaving.
  EXPECT_EQ(match->cathectic->count(), 2u) << "the fast bet edits the list's own match";
  auto back = std::dynamic_pointer_cast<ui::Button>(live->navigationItem().leftBarButtonItem()->customView());
  ASSERT_TRUE(back);
  ASSERT_TRUE(driver.tap(*back));
  settle();
  ASSERT_EQ(nav->topViewController(), list);
  EXPECT_EQ(list->selectedLabel()->text(), "已选1场");
  // The label counts matches and the model counts options, so two options of one match are 1 there
  // and 2 here.
  EXPECT_EQ(list->model().counterOf(*match), 2u) << "two options of one match";

  // Back on the list, the row takes the options off one by one: the match counts until the last.
  ASSERT_TRUE(row());
  ASSERT_TRUE(row()->normalTiles()[0]->isSelected() && row()->normalTiles()[2]->isSelected());
  ASSERT_TRUE(driver.tap(*row()->normalTiles()[0]));
  settle();
  // One option is left, so the match still counts; it drops out only with the last one, which also
  // empties its record.
  EXPECT_EQ(list->selectedLabel()->text(), "已选1场");
  ASSERT_TRUE(driver.tap(*row()->normalTiles()[2]));
  settle();
  EXPECT_EQ(list->selectedLabel()->text(), "已选0场");
  EXPECT_EQ(match->cathectic->count(), 0u);
}

// From the football list as a person goes: a match's left column opens its analysis row, a tap
// on that row pushes the match's live page under the match's league, for the list's play and
// service, with the list as its fast-bet taker; the match information is asked a second later.
TEST_F(GameLivePagesTest, TheFootballListOpensAMatchLiveFromItsAnalysisRow) {
  using Football = YRKLTSportsLotterySportsViewController;
  // Clears the remembered play on the way in and on the way out. The destructor also runs when an
  // ASSERT ends the test early, which a line at the end would not.
  struct RememberedPlay {
    RememberedPlay() { fnd::UserDefaults::standard().removeObjectForKey(Football::kLastPlayTypeKey); }
    ~RememberedPlay() { fnd::UserDefaults::standard().removeObjectForKey(Football::kLastPlayTypeKey); }
  } remembered;
  auto list = CMViewController::create<Football>();
  auto nav = std::make_shared<ui::NavigationController>(list);
  ui::setRootViewController(*window, nav);
  auto table = list->accordionView()->tableView();
  std::shared_ptr<YRKLTSportsLotteryBaseCell> first;
  ASSERT_TRUE(waitUntil([&] {
    driver.advance(0.5);
    if (list->model().requestOutstanding() || list->model().currentDatas().empty()) return false;
    first = std::dynamic_pointer_cast<YRKLTSportsLotteryBaseCell>(table->cellForRowAtIndexPath({0, 0}));
    return first && first->entity();
  }));
  const YRKLTSportsEntityPtr match = first->entity();
  ASSERT_TRUE(driver.tap(*first->leftPart()));
  std::shared_ptr<YRKLTSportsLotteryAnalysisBaseCell> analysis;
  ASSERT_TRUE(waitUntil([&] {
    driver.advance(0.5);
    analysis = std::dynamic_pointer_cast<YRKLTSportsLotteryAnalysisBaseCell>(table->cellForRowAtIndexPath({0, 1}));
    return analysis && !analysis->indicator()->isAnimating();
  }));
  ASSERT_TRUE(driver.tap(*analysis));
  driver.advance(0.5);
  auto live = std::dynamic_pointer_cast<YRKLTCompetitionLiveVC>(nav->topViewController());
  ASSERT_TRUE(live) << "the analysis row pushes the match's live page";
  EXPECT_EQ(live->title(), match->events);
  EXPECT_EQ(live->lotteryId(), 127);
  EXPECT_EQ(live->serviceType(), 200);
  EXPECT_EQ(live->dMatchId(), match->matchId);
  EXPECT_EQ(live->entity(), match) << "the fast bet edits the list's own match";
  // The page logs what it sends by its short number, so "105" is counted here without the lottery
  // in front.
  const auto asked = [&] { return std::count(live->requestsSent().begin(), live->requestsSent().end(), "105"); };
  const auto before = asked();
  // Together with the 0.5 seconds after the tap this makes 1.1, just past the page's delay of one
  // second, so exactly one request is added.
  driver.advance(0.6);
  EXPECT_EQ(asked(), before + 1) << "the match information a second after the push";
}

}  // namespace YRKLTGameLivePages_test
}  // namespace yrk
