// The large-order cells: frames from the screen's width, the shares the pie gets, theme changes
// that recolour without touching the texts, and the gallery of the three cells in both themes.
#include "CMLargeOrderCells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/NotificationCenter.h"
#include "UIKit/Screen.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace CMLargeOrderCells_test {

// Swaps the metrics of the main screen for the length of a scope. Since the screen is shared by
// the whole process, the destructor puts the old size and scale back, even when a failed ASSERT
// leaves the test early.
class ScreenWidth {
 public:
  // The initialisers read the old size and scale before the body overwrites them; reading them in
  // the body after setMetrics would save the test's own values. Only the width varies, while
  // height 667 and scale 2 stay fixed.
  explicit ScreenWidth(double width) : saved_(ui::Screen::main().bounds().size), scale_(ui::Screen::main().scale()) {
    ui::Screen::setMetrics({width, 667}, 2);
  }
  ~ScreenWidth() { ui::Screen::setMetrics(saved_, scale_); }

 private:
  gfx::Size saved_;
  double scale_;
};

// Frames compare to a thousandth of a point (thirds of the width do not come out exact).
::testing::AssertionResult SameFrame(const gfx::Rect& a, const gfx::Rect& b) {
  const double e = 1e-3;
  // The tolerance is absolute, so a difference of exactly 0.001 already fails, and so does a NaN,
  // because comparisons with it are false.
  if (std::abs(a.minX() - b.minX()) < e && std::abs(a.minY() - b.minY()) < e && std::abs(a.width() - b.width()) < e &&
      std::abs(a.height() - b.height()) < e)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << a.minX() << " " << a.minY() << "; " << a.width() << " " << a.height()
                                       << ") is not (" << b.minX() << " " << b.minY() << "; " << b.width() << " "
                                       << b.height() << ")";
}

// Both widths run the same checks with expectations written in terms of W, so a frame hard-coded
// for one width fails at the other.
TEST(LargeOrderCells, FramesFollowTheScreenWidthNotTheCell) {
  for (double W : {320.0, 414.0}) {
    SCOPED_TRACE(W);
    ScreenWidth screen(W);
    auto single = CMLargeOrderCellBase::create<CMSingleCell>();
    single->setFrame({0, 0, 1000, 280});  // a wider cell changes nothing
    EXPECT_TRUE(SameFrame(single->topLineView()->frame(), gfx::Rect{0, 0, W, 0.5}));
    // rightTotalBillLabel lies in the left half and leftTotalBillLabel in the right one. At W =
    // 320 they span 10 to 160 and 170 to 310.
    EXPECT_TRUE(SameFrame(single->rightTotalBillLabel()->frame(), gfx::Rect{10, 1, W / 2 - 10, 23}));
    EXPECT_TRUE(SameFrame(single->leftTotalBillLabel()->frame(), gfx::Rect{W / 2 + 10, 1, W / 2 - 20, 23}));
    for (int k = 0; k < 4; ++k) {
      const double y = CMSingleCell::kRowTops[k];
      EXPECT_TRUE(SameFrame(single->sellBillTagLabel(k)->frame(), gfx::Rect{10, y, 80, 24}));
      // The sell figure ends 5 before the middle and the buy caption of the same row starts 5
      // after it. At W = 320 that is 155 and 165.
      EXPECT_TRUE(SameFrame(single->sellBillLabel(k)->frame(), gfx::Rect{W / 2 - 85, y, 80, 24}));
      EXPECT_TRUE(SameFrame(single->buyBillTagLabel(k)->frame(), gfx::Rect{W / 2 + 5, y, 80, 24}));
      // Only the right edge is pinned here, so the width of the buy figures may change without
      // failing this test.
      EXPECT_EQ(single->buyBillLabel(k)->frame().maxX(), W - 10) << "the right column ends 10 before the screen";
      EXPECT_EQ(single->sellBillTagLabel(k)->text(), CMSingleCell::kSellCaptions[k]);
      EXPECT_EQ(single->buyBillTagLabel(k)->text(), CMSingleCell::kBuyCaptions[k]);
    }
    // The half-point line at 119 ends at 119.5, exactly where the pie starts. The pie's 160 points
    // then end at 279.5, inside the 280 the cell is given.
    EXPECT_TRUE(SameFrame(single->bottomLineView()->frame(), gfx::Rect{0, 119, W, 0.5}));
    EXPECT_TRUE(SameFrame(single->pieChartView()->frame(), gfx::Rect{0, 119.5, W, 160}));
    EXPECT_EQ(single->selectionStyle(), ui::TableViewCellSelectionStyle::None);
    EXPECT_EQ(single->reuseIdentifier(), "totalsinglecell");

    auto counts = CMLargeOrderCellBase::create<CMOrganizeAmountCell>();
    const auto& content = counts->contentView();
    // The bordered view begins half a point left of the screen and is W + 1 wide, so both of its
    // side edges lie half a point outside the screen.
    EXPECT_TRUE(SameFrame(content->viewWithTag(CMOrganizeAmountCell::kFrameTag)->frame(), gfx::Rect{-0.5, 0, W + 1, 25}));
    EXPECT_TRUE(SameFrame(content->viewWithTag(CMOrganizeAmountCell::kBuyCaptionTag)->frame(), gfx::Rect{10, 0, W / 4, 25}));
    EXPECT_TRUE(SameFrame(content->viewWithTag(CMOrganizeAmountCell::kSellCaptionTag)->frame(), gfx::Rect{W / 2, 0, W / 4, 25}));
    // The counts fill the second and fourth quarters less 10 at the right. At W = 320 they end at
    // 150 and 310.
    EXPECT_TRUE(SameFrame(counts->buyLabel()->frame(), gfx::Rect{W / 4, 0, W / 4 - 10, 25}));
    EXPECT_TRUE(SameFrame(counts->sellLabel()->frame(), gfx::Rect{3 * W / 4, 0, W / 4 - 10, 25}));

    auto row = CMLargeOrderCellBase::create<CMOrganizeAmountListCell>();
    EXPECT_TRUE(SameFrame(row->btmLineView()->frame(), gfx::Rect{0, 19.5, W, 0.5}));
    // Compares the pointers: the view found by tag has to be the very one the accessor returns,
    // not just one with an equal frame.
    EXPECT_EQ(row->contentView()->viewWithTag(CMOrganizeAmountListCell::kLineTag), row->btmLineView());
    // Three columns of a third each, the outer two cut by 10 at the screen's edge. At W = 320 the
    // left one spans 10 to about 106.67 and the right one about 213.33 to 310.
    EXPECT_TRUE(SameFrame(row->leftLabel()->frame(), gfx::Rect{10, 0, W / 3 - 10, 20}));
    EXPECT_TRUE(SameFrame(row->middleLabel()->frame(), gfx::Rect{W / 3, 0, W / 3, 20}));
    EXPECT_TRUE(SameFrame(row->rightLabel()->frame(), gfx::Rect{2 * W / 3, 0, W / 3 - 10, 20}));
  }
}

TEST(LargeOrderCells, TheFiguresGoToTheirLabelsAndThePieGetsTheShares) {
  // The cell takes both lists super-large first. The pie wants buy small first, so pieBuy is the
  // reverse of buy, while pieSell keeps the order of sell.
  struct Case {
    const char* name;
    std::vector<std::string> buy, sell;
    std::vector<std::string> pieBuy, pieSell;  // buy small first, sell extra-large first
  };
  // A share is the value over the sum of its own side, with two decimals, and "--" where that
  // comes to nothing. In the second case 1.5 + 4.5 = 6, so 1.5 gives 25.00% and 4.5 gives 75.00%.
  // With the single buy figure "10" the share is 100.00%, and the reversal puts it last, behind
  // the three missing classes.
  const Case cases[] = {
      {"ten to forty",
       {"10", "20", "30", "40"},
       {"--", "--", "--", "--"},
       {"40.00%", "30.00%", "20.00%", "10.00%"},
       {"--", "--", "--", "--"}},
      {"no buy figures",
       {"--", "--", "--", "--"},
       {"1.5", "0", "4.5", "--"},
       {"--", "--", "--", "--"},
       {"25.00%", "--", "75.00%", "--"}},
      {"texts with units read by their number", {"2万", "2万", "0", "0"}, {"3", "1", "0", "0"},
       {"--", "--", "50.00%", "50.00%"}, {"75.00%", "25.00%", "--", "--"}},
      // Each side sums its own values, whatever the length of the other list.
      {"short sell list", {"10", "30", "60", "0"}, {"5", "5"}, {"--", "60.00%", "30.00%", "10.00%"},
       {"50.00%", "50.00%", "--", "--"}},
      {"short buy list", {"10"}, {"1", "1", "1", "1"}, {"--", "--", "--", "100.00%"},
       {"25.00%", "25.00%", "25.00%", "25.00%"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new cell for each case, so that a label left unset cannot pass on the text of the case
    // before.
    auto cell = CMLargeOrderCellBase::create<CMSingleCell>();
    cell->setDataWithTotalBuyTotalSellBuyArraySellArrayFundIn("共 12单   3.5手/单", "共 -- 单   -- 手/单", c.buy, c.sell,
                                                              "1.2亿");
    EXPECT_EQ(cell->rightTotalBillLabel()->text(), "共 12单   3.5手/单") << "total buy in the left half";
    EXPECT_EQ(cell->leftTotalBillLabel()->text(), "共 -- 单   -- 手/单");
    for (size_t k = 0; k < 4; ++k) {
      // A class missing from a short list leaves its label empty, whereas its share in the pie
      // reads "--".
      EXPECT_EQ(cell->buyBillLabel(int(k))->text(), k < c.buy.size() ? c.buy[k] : "");
      EXPECT_EQ(cell->sellBillLabel(int(k))->text(), k < c.sell.size() ? c.sell[k] : "");
    }
    EXPECT_EQ(cell->pieChartView()->buyRateArray(), c.pieBuy);
    EXPECT_EQ(cell->pieChartView()->sellRateArray(), c.pieSell);
    EXPECT_EQ(cell->pieChartView()->moneyTotal(), "1.2亿");
  }
}

// A copy of the pie's Sector with an equality operator, which Sector itself lacks, so that whole
// lists can be compared at once. The angles compare exactly, without a tolerance.
struct PieSector {
  double start, sweep;
  uint64_t colorID;
  bool operator==(const PieSector&) const = default;
};
// Keeps the order of sectors(), so the expectations pin the drawing order as well as the angles.
std::vector<PieSector> sectorsOf(const CMPieChartView& pie) {
  std::vector<PieSector> out;
  for (const auto& s : pie.sectors()) out.push_back({s.startAngle, s.sweep, s.colorID});
  return out;
}

TEST(LargeOrderCells, ThePieFillsSellFromTheBottomAndBuyFromTheTop) {
  auto pie = std::make_shared<CMPieChartView>(gfx::Rect{0, 0, 320, 160});
  // Buy small first, sell super-large first.
  pie->setBuyRateArraySellRateArrayMoneyTotal({"40.00%", "30.00%", "20.00%", "10.00%"},
                                              {"50.00%", "--", "30.00%", "20.00%"}, "+1.2亿");
  // The sell list is read from its end: 20% sweeps 20 x 1.8 = 36 from 90, 30% sweeps 54 from 126,
  // "--" is skipped, and 50% sweeps 90 from 180. That ends at 270, the top, where the buy half
  // begins as -90.
  EXPECT_EQ(sectorsOf(*pie), (std::vector<PieSector>{{90, 36, 318},      // sell small
                                                     {126, 54, 317},     // sell medium
                                                     {180, 90, 315},     // sell super-large (large is 0)
                                                     {-90, 18, 319},     // buy super-large
                                                     {-72, 36, 320},     // buy large
                                                     {-36, 54, 321},     // buy medium
                                                     {18, 72, 322}}));   // buy small

  // Shares over 100 run on into the other half; the legend keeps the texts, "--" for 0.
  pie->setBuyRateArraySellRateArrayMoneyTotal({"60%", "60%", "0", "0"}, {"abc", "50%", "-10%", "80%"}, "");
  // Sell takes 80% as 144 from 90, skips -10%, takes 50% as 90 from 234 and reads "abc" as 0. It
  // ends at 324, which is 54 past the top; the buy sectors come later in the list and are painted
  // over that overlap.
  EXPECT_EQ(sectorsOf(*pie), (std::vector<PieSector>{{90, 144, 318}, {234, 90, 316}, {-90, 108, 321},
                                                     {18, 108, 322}}));
  const auto legend = pie->legendForBounds(pie->bounds());
  // An ASSERT, because the checks below index up to entry 7 and must not run on a shorter list.
  ASSERT_EQ(legend.size(), 8u);
  // Sell column from the bottom up: small, medium, large, super-large.
  EXPECT_EQ(legend[0].label, "小");
  EXPECT_EQ(legend[0].text, "80%");
  // With H = 160 the first sell row is at 160 - 30 = 130, and each further one is 160 / 4 = 40
  // higher, which puts the fourth at 10.
  EXPECT_EQ(legend[0].square, (gfx::Rect{8, 130, 15, 15}));
  EXPECT_EQ(legend[1].text, "-10%") << "only a share of 0 reads \"--\"";
  EXPECT_EQ(legend[3].label, "特");
  // This class was given as "abc", so a text without a number is replaced in the legend too, not
  // only a literal 0.
  EXPECT_EQ(legend[3].text, "--");
  EXPECT_EQ(legend[3].textRect, (gfx::Rect{28, 10, 60, 13}));
  // Buy column from the top down: super-large first.
  EXPECT_EQ(legend[4].label, "特");
  EXPECT_EQ(legend[4].text, "--");
  // From the width of 320: the square is at 320 - 25 = 295, and the share text of the buy column
  // at 320 - 88 = 232.
  EXPECT_EQ(legend[4].square, (gfx::Rect{295, 10, 15, 15}));
  EXPECT_EQ(legend[7].label, "小");
  EXPECT_EQ(legend[7].text, "60%");
  EXPECT_EQ(legend[7].textRect, (gfx::Rect{232, 130, 60, 13}));
  EXPECT_TRUE(legend[7].alignRight);

  // This helper counts its angle from the top, unlike the sectors, which count from the right. So
  // 90 gives the rightmost point (10, 0).
  const auto point = CMPieChartView::conversionPointWithAngelAngelRadius(90, 10);
  EXPECT_NEAR(point[0], 10, 1e-9);
  EXPECT_NEAR(point[1], 0, 1e-9);
}

TEST(LargeOrderCells, ThePieReadsFourClassesWhateverTheListLengths) {
  auto pie = std::make_shared<CMPieChartView>(gfx::Rect{0, 0, 320, 160});
  // Short lists read their missing classes as 0; entries past the fourth are not read.
  pie->setBuyRateArraySellRateArrayMoneyTotal({"50%"}, {"10%", "20%", "30%", "40%", "99%", "99%"}, "x");
  // The single buy entry is the small class. The three missing ones sweep nothing, so its 90
  // degrees start right at the top. The sell sweeps 72 + 54 + 36 + 18 make 180; reading either 99%
  // would change them.
  EXPECT_EQ(sectorsOf(*pie), (std::vector<PieSector>{{90, 72, 318}, {162, 54, 317}, {216, 36, 316}, {252, 18, 315},
                                                     {-90, 90, 322}}));
  pie->setBuyRateArraySellRateArrayMoneyTotal({}, {}, "x");
  EXPECT_TRUE(pie->sectors().empty());
  // Without any shares the legend keeps its eight entries, while the list of sectors is empty.
  for (const auto& entry : pie->legendForBounds(pie->bounds())) EXPECT_EQ(entry.text, "--");
}

TEST(LargeOrderCells, ThePieShowsANewInflowTextWithTheSameShares) {
  auto pie = std::make_shared<CMPieChartView>(gfx::Rect{0, 0, 320, 160});
  const std::vector<std::string> buy{"40%", "30%", "20%", "10%"}, sell{"25%", "25%", "25%", "25%"};
  pie->setBuyRateArraySellRateArrayMoneyTotal(buy, sell, "+1.2亿");
  // Only the third value differs, so a setter that compared just the two lists would return early
  // and keep the old text.
  pie->setBuyRateArraySellRateArrayMoneyTotal(buy, sell, "+1.5亿");
  EXPECT_EQ(pie->capitalInflowsStr(), "+1.5亿") << "the centre follows the inflow even when the shares stay";
}

TEST(LargeOrderCells, AThemeChangeRecoloursAndKeepsTheTexts) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared with the other tests, so the index found here is set again at the
  // end.
  const uint64_t start = themes.themeIndex();
  // Starting from a known theme makes the switch to 0 below a real change, whatever theme was
  // active before.
  themes.changeThemeWithIndex(1);
  auto single = CMLargeOrderCellBase::create<CMSingleCell>();
  auto counts = CMLargeOrderCellBase::create<CMOrganizeAmountCell>();
  auto row = CMLargeOrderCellBase::create<CMOrganizeAmountListCell>();
  single->setDataWithTotalBuyTotalSellBuyArraySellArrayFundIn("b", "s", {"1", "2", "3", "4"}, {"4", "3", "2", "1"}, "x");
  counts->loadCellWithInStringOutString(" 3 笔", " --笔");
  row->loadCellWithTimeOrganizationNameCountString("10:31", "机构买入", "1200手");
  row->setCellElementColor(gfx::Color::fromRGB(1, 2, 3));
  // Colours taken under theme 1, compared with those of theme 0 and again after the switch back.
  const gfx::Color lightSell = single->sellBillLabel(0)->textColor();
  const gfx::Color lightLine = row->btmLineView()->backgroundColor();

  themes.changeThemeWithIndex(0);
  // Shows that the two themes differ in this colour; without that, the equality below could hold
  // for a label that never changed.
  EXPECT_NE(single->sellBillLabel(0)->textColor(), lightSell);
  EXPECT_EQ(single->sellBillLabel(0)->textColor(), CMLargeOrderCellBase::themeColor(CMSingleCell::kColorIDSell));
  EXPECT_EQ(single->leftTotalBillLabel()->textColor(), CMLargeOrderCellBase::themeColor(CMSingleCell::kColorIDBuy));
  EXPECT_EQ(single->topLineView()->backgroundColor(), CMLargeOrderCellBase::themeColor(417));
  EXPECT_EQ(counts->contentView()->viewWithTag(CMOrganizeAmountCell::kFrameTag)->layer()->borderColor(),
            CMLargeOrderCellBase::themeColor(417));
  EXPECT_NE(row->btmLineView()->backgroundColor(), lightLine);
  // A colour set through setCellElementColor is not a theme colour, so the change of theme must
  // leave it alone while the line of the same row follows.
  EXPECT_EQ(row->leftLabel()->textColor(), gfx::Color::fromRGB(1, 2, 3)) << "the block's colour stays";
  EXPECT_EQ(single->buyBillLabel(3)->text(), "4");
  EXPECT_EQ(counts->buyLabel()->text(), " 3 笔");
  EXPECT_EQ(row->middleLabel()->text(), "机构买入");

  // A cell made without create<>() starts listening once it is placed.
  auto placed = std::make_shared<CMOrganizeAmountListCell>();
  // The cell was built under theme 0. It can only match lightLine, taken under theme 1 from
  // another row, if adding it to a view made it react to the change.
  auto table = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 100});
  table->addSubview(placed);
  themes.changeThemeWithIndex(1);
  EXPECT_EQ(placed->btmLineView()->backgroundColor(), lightLine);
  EXPECT_EQ(single->sellBillLabel(0)->textColor(), lightSell);

  // Cells that went away hear nothing more.
  single.reset();
  counts.reset();
  row.reset();
  themes.changeThemeWithIndex(start);
}

// The three cells as the block stacks them: statistics, counts and three rows of trades.
ui::ViewPtr galleryCells(const gfx::Rect& bounds) {
  auto page = std::make_shared<ui::View>(bounds);
  double y = 20;
  auto single = CMLargeOrderCellBase::create<CMSingleCell>();
  single->setFrame({0, y, bounds.width(), 280});
  single->setDataWithTotalBuyTotalSellBuyArraySellArrayFundIn("共 1268单   35.2手/单", "共 1107单   31.6手/单",
                                                              {"1.25亿", "8650万", "6320万", "4180万"},
                                                              {"9870万", "7240万", "5510万", "3960万"}, "+3950万");
  page->addSubview(single);
  y += 290;
  auto counts = CMLargeOrderCellBase::create<CMOrganizeAmountCell>();
  counts->setFrame({0, y, bounds.width(), 25});
  counts->loadCellWithInStringOutString(" 38 笔", " 21 笔");
  page->addSubview(counts);
  y += 30;
  const char* const rows[][3] = {{"14:52", "机构吃货", "3260手"}, {"14:31", "机构吐货", "1850手"}, {"13:07", "机构吃货", "920手"}};
  for (size_t k = 0; k < 3; ++k) {
    auto row = CMLargeOrderCellBase::create<CMOrganizeAmountListCell>();
    row->setFrame({0, y, bounds.width(), 20});
    row->loadCellWithTimeOrganizationNameCountString(rows[k][0], rows[k][1], rows[k][2]);
    // The colour is looked up once, while the page is built, and a row keeps it over a later theme
    // change. The theme to be shown has to be active before this runs.
    row->setCellElementColor(CMLargeOrderCellBase::themeColor(k == 1 ? CMSingleCell::kColorIDSell
                                                                     : CMSingleCell::kColorIDBuy));
    row->btmLineView()->setHidden(k != 2);  // the block shows the line on the last row only
    page->addSubview(row);
    y += 20;
  }
  return page;
}

QUILLON_GALLERY_PAGE_SIZED(LargeOrderCells, StatisticsAndTrades, 375, 420,
                           quillon::gallery::galleryViewPage(galleryCells, 425));

}  // namespace CMLargeOrderCells_test
}  // namespace yrk
