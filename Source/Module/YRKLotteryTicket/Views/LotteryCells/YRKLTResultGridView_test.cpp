// The result grid's drawing as a list of marks: which texts land in which cells, the fills and
// lines, and what the looks setter keeps.
#include <gtest/gtest.h>

#include "YRKLTResultGridView.h"

namespace yrk {
namespace YRKLTResultGridView_test {

using Grid = YRKLTResultGridView;
using Kind = Grid::Mark::Kind;

// Keeps the marks in the order they were painted. The tests below pick texts by position and
// compare fills in painting order, so sorting or regrouping here would break them.
std::vector<Grid::Mark> marksOf(const std::vector<Grid::Mark>& all, Kind kind) {
  std::vector<Grid::Mark> out;
  for (const auto& m : all)
    if (m.kind == kind) out.push_back(m);
  return out;
}

// A 301 x 76 grid: cells 300 / columns wide, rows 75 / rows high.
std::shared_ptr<Grid> grid(int columns, int rows, std::vector<std::string> fixed, std::vector<std::vector<std::string>> data,
                           int dataType, int64_t alignment = 1) {
  // One point comes off each side before the division, so 301 x 76 leaves 300 x 75, which splits
  // evenly: 3 columns and 3 rows give cells of 100 x 25.
  auto g = CMView::create<Grid>(gfx::Rect{0, 0, 301, 76});
  g->gridWithLevelRowCount(columns, rows, std::move(fixed), std::move(data), dataType, alignment);
  return g;
}

// Every cell's text, row by row ("" for a blank cell).
std::vector<std::vector<std::string>> cells(const Grid& g) {
  // Reads through textAt and not through the marks, so a blank cell still has an entry and each
  // text's place in the table can be compared.
  std::vector<std::vector<std::string>> out(static_cast<size_t>(g.verticalRowCount()));
  for (int r = 0; r < g.verticalRowCount(); ++r)
    for (int c = 0; c < g.levelRowCount(); ++c) out[static_cast<size_t>(r)].push_back(g.textAt(c, r));
  return out;
}

// The flat title list fills the header row first. With data type 1 the titles after it run down
// the first column: with 3 columns, title 3 lands in row 1 and title 4 in row 2, and the data
// starts at column 1. With type 0 the data starts at column 0.
TEST(ResultGridView, TextsByDataTypeAlignmentAndBlankRows) {
  using Rows = std::vector<std::vector<std::string>>;
  const struct {
    const char* name;
    int columns, rows, dataType;
    int64_t alignment;
    std::vector<std::string> fixed;
    Rows data, shown;
  } cases[] = {
      {"titles head the columns and the lines", 3, 3, 1, 1, {"奖项", "注数", "金额", "一等奖", "二等奖"},
       {{"5", "1,000.00"}, {"40", "200.00"}}, {{"奖项", "注数", "金额"}, {"一等奖", "5", "1,000.00"}, {"二等奖", "40", "200.00"}}},
      {"titles head the columns only", 2, 3, 0, 1, {"销量", "奖池"}, {{"a", "b"}, {"c", "d"}},
       {{"销量", "奖池"}, {"a", "b"}, {"c", "d"}}},
      {"an empty row stays blank", 2, 3, 0, 1, {"销量", "奖池"}, {{}, {"c", "d"}}, {{"销量", "奖池"}, {"", ""}, {"c", "d"}}},
      {"other alignments draw no data", 3, 3, 1, 0, {"奖项", "注数", "金额", "一等奖", "二等奖"}, {{"5", "6"}, {"7", "8"}},
       {{"奖项", "注数", "金额"}, {"一等奖", "", ""}, {"二等奖", "", ""}}},
      {"one row is the header alone", 3, 1, 0, 1, {"a", "b", "c"}, {{"x", "y", "z"}}, {{"a", "b", "c"}}},
      // Callers should give full rows; short lists leave blanks instead of reading past them.
      {"short rows and titles leave blanks", 3, 3, 1, 1, {"奖项", "注数", "金额", "一等奖"}, {{"5"}},
       {{"奖项", "注数", "金额"}, {"一等奖", "5", ""}, {"", "", ""}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto g = grid(c.columns, c.rows, c.fixed, c.data, c.dataType, c.alignment);
    // Line titles take the first column from the data, so 3 columns leave 2 for it; without them
    // all columns hold data.
    EXPECT_EQ(g->twoLevelRowCount(), c.dataType == 1 ? c.columns - 1 : c.columns);
    EXPECT_EQ(cells(*g), c.shown);
  }
}

TEST(ResultGridView, HeaderTitlesBlackDataGreyInTheirCells) {
  const auto g = grid(3, 3, {"奖项", "注数", "金额", "一等奖", "二等奖"}, {{"5", "6"}, {"7", "8"}}, 1);
  const auto texts = marksOf(g->layoutIn(g->bounds()), Kind::Text);
  // Three header titles, two line titles and four data texts. This is an ASSERT because the checks
  // below index into the list and would read past the end of a shorter one.
  ASSERT_EQ(texts.size(), 3u + 2u + 4u);
  // cw = int(300) / 3, rh = int(75) / 3; the header sits at the top, data rows 1 point lower.
  EXPECT_EQ(texts[1].rect, (gfx::Rect{100, 0, 100, 25}));
  EXPECT_EQ(texts[1].colour, gfx::Color::black());
  EXPECT_EQ(texts[3].text, "一等奖");
  EXPECT_EQ(texts[3].rect, (gfx::Rect{0, 26, 100, 25}));
  EXPECT_EQ(texts[3].colour, Grid::kDataTextColour);
  EXPECT_EQ(texts.back().text, "8");
  // Column 2 of row 2: x is 2 * 100 and y is 2 * 25 + 1.
  EXPECT_EQ(texts.back().rect, (gfx::Rect{200, 51, 100, 25}));
  EXPECT_EQ(texts.back().colour, Grid::kDataTextColour);
}

TEST(ResultGridView, LinesFillsAndStripes) {
  const struct {
    int columns, rows;
    bool striped;
    std::vector<gfx::Rect> fills;  // in painting order, the header last
    // Only inner lines are counted: columns - 1 upright and rows - 1 level, so 2 x 3 gives 1 and
    // 2, while 3 x 1 gives 2 and 0.
    size_t vertical, horizontal;
  } cases[] = {
      {3, 1, false, {{0, 1, 300, 75}}, 2, 0},
      {2, 3, false, {{0, 1, 300, 25}}, 1, 2},
      // Rows 2, 4 ... are striped; the rectangles below the bottom are clipped away when drawn.
      {2, 3, true, {{0, 51, 300, 25}, {0, 101, 300, 25}, {0, 1, 300, 25}}, 1, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.columns << "x" << c.rows << (c.striped ? " striped" : ""));
    auto g = CMView::create<Grid>(gfx::Rect{0, 0, 301, 76});
    // Only the fill colour and the stripe flag change here; the line colour is left out, which is
    // why the lines below must still have the default one.
    g->drawLineWidth(0, std::nullopt, std::nullopt, std::nullopt, gfx::Color::red(), std::nullopt, c.striped);
    // Titles and data are empty because fills and lines depend on the counts alone.
    g->gridWithLevelRowCount(c.columns, c.rows, {}, {}, 0, 1);
    const auto marks = g->layoutIn(g->bounds());
    std::vector<gfx::Rect> fills;
    for (const auto& m : marksOf(marks, Kind::Fill)) fills.push_back(m.rect);
    EXPECT_EQ(fills, c.fills);
    size_t vertical = 0, horizontal = 0;
    for (const auto& m : marksOf(marks, Kind::Line)) {
      EXPECT_EQ(m.colour, Grid::kLineColour);
      // A line is a rectangle without thickness, so zero width marks an upright one and everything
      // else is level.
      if (m.rect.width() == 0) {
        ++vertical;
        EXPECT_EQ(m.rect.height(), 75);  // top to int(h - 1)
      } else {
        ++horizontal;
        EXPECT_GT(m.rect.y(), 1);  // below the header, never along the bottom edge
        EXPECT_LT(m.rect.y(), 75);
      }
    }
    EXPECT_EQ(vertical, c.vertical);
    EXPECT_EQ(horizontal, c.horizontal);
  }
}

TEST(ResultGridView, LooksSetterKeepsWhatIsNotGiven) {
  Grid g;
  EXPECT_EQ(g.lineWidth(), 1);
  EXPECT_EQ(g.lineColor(), Grid::kLineColour);
  EXPECT_EQ(g.firstRowColor(), Grid::kFirstRowColour);
  EXPECT_FALSE(g.isFillColorInRect());
  // A width of 0 and an absent colour both mean "keep the present value". The stripe flag has no
  // such value and is taken on every call.
  g.drawLineWidth(0, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, true);
  EXPECT_EQ(g.lineWidth(), 1);
  EXPECT_EQ(g.lineColor(), Grid::kLineColour);
  EXPECT_EQ(g.bgColor(), gfx::Color::white());
  EXPECT_EQ(g.fillcolor(), gfx::Color::white());
  EXPECT_TRUE(g.isFillColorInRect());
  g.drawLineWidth(2, gfx::Color::red(), gfx::Color::blue(), gfx::Color::green(), gfx::Color::black(), gfx::Color::gray(),
                  false);
  EXPECT_EQ(g.lineWidth(), 2);
  EXPECT_EQ(g.lineColor(), gfx::Color::red());
  EXPECT_EQ(g.firstRowColor(), gfx::Color::green());
  EXPECT_EQ(g.fillcolor(), gfx::Color::black());
  EXPECT_FALSE(g.isFillColorInRect());
  // The background follows bgColor when the table is set.
  g.gridWithLevelRowCount(1, 1, {"a"}, {}, 0, 1);
  EXPECT_EQ(g.backgroundColor(), gfx::Color::blue());
}

// The last row keeps what is left over, so five items cut by two give rows of 2, 2 and 1.
TEST(ResultGridView, RowsOfCutsAFlatList) {
  EXPECT_EQ(Grid::rowsOf({"a", "b", "c", "d", "e"}, 2),
            (std::vector<std::vector<std::string>>{{"a", "b"}, {"c", "d"}, {"e"}}));
  // A row length of 0 gives no rows at all, even though the list has an item.
  EXPECT_TRUE(Grid::rowsOf({"a"}, 0).empty());
}

}  // namespace YRKLTResultGridView_test
}  // namespace yrk
