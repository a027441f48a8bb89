/*
 * Checks the analysis rows through makeRow and the read accessors: heights, texts, handicap
 * colours, answers from the provider, and the geometry at a fixed screen width. No request is
 * sent; the tests call the completion themselves with a match they filled. The last test replaces
 * the global screen metrics for its own duration, because a row takes its width from the screen
 * when it is made.
 */
#include "YRKLTSportsLotteryAnalysisCell.h"

#include <gtest/gtest.h>

#include "UIKit/Screen.h"

namespace yrk {
namespace YRKLTSportsLotteryAnalysisCell_test {

using Cell = YRKLTSportsLotteryAnalysisBaseCell;

// Shares come first and the nine figures after them, so a Combine row gives fifteen texts, with
// the record starting at index 6.
std::vector<std::string> texts(const Cell& cell) {
  std::vector<std::string> out;
  for (const auto& l : cell.ratioLabels()) out.push_back(l->text());
  for (const auto& l : cell.valueLayers()) out.push_back(l->string());
  return out;
}

TEST(SportsAnalysisRows, EachPlaysRowHasItsHeightAndSharesLines) {
  struct Case {
    const char* className;
    double height;
    size_t shares;
  } cases[] = {{"YRKLTSportsLotteryAnalysisNormalCell", 124, 3},
               {"YRKLTSportsLotteryAnalysisConcedeCell", 124, 3},
               {"YRKLTSportsLotteryAnalysisCombineCell", 145, 6},
               {"YRKLTSportsLotteryAnalysisNoProportionCell", 103, 0}};
  // One table covers both lookups by name, the height and the class, which have to agree for each
  // kind.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    EXPECT_EQ(Cell::heightForAnalysisCellOfClass(c.className), c.height);
    auto cell = Cell::makeRow(c.className);
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->className(), c.className);
    EXPECT_EQ(cell->ratioLabels().size(), c.shares);
    // Every kind has the same three rows of three figures; only the number of share labels
    // changes.
    EXPECT_EQ(cell->valueLayers().size(), 9u);
  }
  EXPECT_FALSE(Cell::makeRow("YRKLTSportsLotteryNoSuchCell"));
}

TEST(SportsAnalysisRows, AMatchShowsItsFiguresAndAbsentOnesAsDashes) {
  // Some fields are left empty on purpose, in each group of three, to see the dash take their
  // place.
  auto m = std::make_shared<YRKLTSportsLotteryEntity>();
  m->victoryCathectic = "52%";
  m->tieCathectic = "30%";
  m->lossCathectic = "18%";
  // Markup in a value must come out as its characters and not be interpreted.
  m->concedeVictoryCathectic = "<b>40%</b>";
  m->historyVictory = "3胜";
  m->historyTie = "1平";
  m->averageOddsLoss = "4.10";
  m->newestProbabilityVictory = "48%";
  auto combine = Cell::makeRow("YRKLTSportsLotteryAnalysisCombineCell");
  combine->setEntity(m);
  // Read in threes: plain shares, handicap shares, record, average odds, probabilities. The 4.10
  // stands last in its group because only the loss odds are set.
  EXPECT_EQ(texts(*combine), (std::vector<std::string>{"52%", "30%", "18%", "<b>40%</b>", "-", "-", "3胜", "1平", "-", "-",
                                                       "-", "4.10", "48%", "-", "-"}))
      << "server texts shown as they came, as plain text";
  auto concede = Cell::makeRow("YRKLTSportsLotteryAnalysisConcedeCell");
  concede->setEntity(m);
  // The same match in a Concede row puts the handicap share at index 0, where a Combine row has
  // the plain one.
  EXPECT_EQ(concede->ratioLabels()[0]->text(), "<b>40%</b>");
  EXPECT_EQ(concede->ratioLabels()[1]->text(), "-");
}

TEST(SportsAnalysisRows, TheHandicapSharesTakeTheSideThatGivesIt) {
  struct Case {
    int64_t handicap;
    gfx::Color concede, combine, combineText;
  } cases[] = {{-1, gfx::Color::fromRGB(60, 81, 162), gfx::Color::fromRGB(144, 205, 255), gfx::Color::fromRGB(53, 116, 170)},
               {0, gfx::Color::fromRGB(60, 81, 162), gfx::Color::fromRGB(144, 205, 255), gfx::Color::fromRGB(53, 116, 170)},
               {1, gfx::Color::fromRGB(220, 40, 5), gfx::Color::fromRGB(255, 157, 158), gfx::Color::fromRGB(160, 69, 170)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.handicap);
    auto m = std::make_shared<YRKLTSportsLotteryEntity>();
    m->concedePoints = c.handicap;
    auto concede = Cell::makeRow("YRKLTSportsLotteryAnalysisConcedeCell");
    // Green is the colour given by build; it gives way to blue or red with the first match, even
    // at a handicap of 0.
    EXPECT_EQ(concede->ratioLabels()[0]->backgroundColor(), gfx::Color::fromRGB(118, 181, 25)) << "before a match";
    concede->setEntity(m);
    EXPECT_EQ(concede->ratioLabels()[2]->backgroundColor(), c.concede);
    auto combine = Cell::makeRow("YRKLTSportsLotteryAnalysisCombineCell");
    combine->setEntity(m);
    // Index 0 belongs to the plain line, whose colour must not follow the handicap; index 4 is the
    // middle label of the handicap line.
    EXPECT_EQ(combine->ratioLabels()[0]->backgroundColor(), gfx::Color::fromRGB(255, 225, 179));
    EXPECT_EQ(combine->ratioLabels()[4]->backgroundColor(), c.combine);
    EXPECT_EQ(combine->ratioLabels()[4]->textColor(), c.combineText);
  }
}

TEST(SportsAnalysisRows, TheCompletionShowsTheMatchAndStopsTheSpinnerAndATapAsksForTheDetail) {
  struct Page : YRKLTSportsLotteryAnalysisDelegate {
    int asked = 0;
    void analysisShowMatchDetail(YRKLTSportsLotteryAnalysisBaseCell&) override { ++asked; }
  };
  auto cell = Cell::makeRow("YRKLTSportsLotteryAnalysisNormalCell");
  // The row keeps only a weak pointer to its delegate, so the test holds the page until the count
  // is read.
  auto page = std::make_shared<Page>();
  cell->setDelegate(page);
  cell->startActivityAnimation();
  auto m = std::make_shared<YRKLTSportsLotteryEntity>();
  m->victoryCathectic = "61%";
  YRKLTDataProviderDefault provider;
  // The row has no match yet, so it accepts this one and shows it without an earlier setEntity.
  cell->dataProviderCompleteWithObject(provider, fnd::Value(std::static_pointer_cast<fnd::Object>(m)));
  EXPECT_FALSE(cell->indicator()->isAnimating());
  EXPECT_EQ(cell->ratioLabels()[0]->text(), "61%");
  // Calls the step that a finished touch leads to, without making up a touch event.
  cell->showDetail();
  EXPECT_EQ(page->asked, 1);
}

TEST(SportsAnalysisRows, AReusedRowKeepsItsNewMatchWhenTheOldMatchsAnswerComesLate) {
  auto cell = Cell::makeRow("YRKLTSportsLotteryAnalysisNormalCell");
  auto first = std::make_shared<YRKLTSportsLotteryEntity>(), second = std::make_shared<YRKLTSportsLotteryEntity>();
  // The ids only tell the two apart for a reader of the test; the row compares the pointers.
  first->gameMatchId = "1", second->gameMatchId = "2";
  cell->setEntity(first);
  cell->startActivityAnimation();
  // The row is reused for the second match, whose request goes out; the first's answer comes.
  cell->setEntity(second);
  first->victoryCathectic = "70%";
  YRKLTDataProviderDefault provider;
  // The answer carries the first match while the row holds the second, so the completion returns
  // before it changes a label or the spinner.
  cell->dataProviderCompleteWithObject(provider, fnd::Value(std::static_pointer_cast<fnd::Object>(first)));
  EXPECT_EQ(cell->entity(), second);
  EXPECT_EQ(cell->ratioLabels()[0]->text(), "-") << "the old match's analysis is not shown for the new one";
  EXPECT_TRUE(cell->indicator()->isAnimating()) << "the row's own answer is still to come";
  // Setting the field alone does not alter the label: the text is read when the completion passes
  // the same match to setEntity again.
  second->victoryCathectic = "35%";
  cell->dataProviderCompleteWithObject(provider, fnd::Value(std::static_pointer_cast<fnd::Object>(second)));
  EXPECT_EQ(cell->ratioLabels()[0]->text(), "35%");
  EXPECT_FALSE(cell->indicator()->isAnimating());
}


// The footer's label, found by its text anywhere in the row.
std::shared_ptr<ui::Label> footerLabel(const ui::View& view) {
  for (const auto& v : view.subviews()) {
    // A child is tested before its own subviews are searched, and the first label with this text
    // ends the search.
    if (auto label = std::dynamic_pointer_cast<ui::Label>(v); label && label->text() == "详细赛事分析 >>") return label;
    if (auto found = footerLabel(*v)) return found;
  }
  return nullptr;
}

TEST(SportsAnalysisRows, TheCardItsColumnsAndFooterAt375Points) {
  struct ScopedScreen {
    // The member initializers below run before this body, so saved and scale already hold the
    // former metrics when the width becomes 375. The object must exist before the first row is
    // made.
    ScopedScreen() { ui::Screen::setMetrics({375, 667}, scale); }
    // Runs also when an ASSERT leaves the test early, so later tests get their screen back.
    ~ScopedScreen() { ui::Screen::setMetrics(saved, scale); }
    gfx::Size saved = ui::Screen::main().bounds().size;
    double scale = ui::Screen::main().scale();
  } screen;
  // The card is 375 - 10 = 365 wide and a column is 285 / 3 = 95.
  const double f = 365, m = (f - 80) / 3;
  struct Case {
    const char* className;
    double shares;  // height of the shares row
  } cases[] = {{"YRKLTSportsLotteryAnalysisNormalCell", 20},
               {"YRKLTSportsLotteryAnalysisConcedeCell", 20},
               {"YRKLTSportsLotteryAnalysisCombineCell", 41},
               {"YRKLTSportsLotteryAnalysisNoProportionCell", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.className);
    auto cell = Cell::makeRow(c.className);
    ASSERT_TRUE(cell);
    const double H = Cell::heightForAnalysisCellOfClass(c.className);
    EXPECT_EQ(cell->frame(), (gfx::Rect{0, 0, 375, H}));
    ASSERT_TRUE(cell->selectedBackgroundView());
    EXPECT_EQ(cell->selectedBackgroundView()->backgroundColor(), gfx::Color::fromRGB(54, 54, 54));
    const auto label = footerLabel(*cell);
    // The label sits in the footer and the footer in the card; both steps up are checked before
    // they are taken.
    ASSERT_TRUE(label && label->superview() && label->superview()->superview());
    const auto footer = label->superview();
    const auto card = footer->superview();
    EXPECT_EQ(card->frame(), (gfx::Rect{5, 2, f, H - 8}));
    EXPECT_EQ(card->backgroundColor(), gfx::Color::white());
    // 85 for one line of shares, 106 for two and 65 for none.
    EXPECT_EQ(footer->frame(), (gfx::Rect{0, c.shares + 65, f, 30})) << "under the content area";
    // With one line of shares the footer ends at 85 + 30 = 115 in a card of 116.
    EXPECT_LE(footer->frame().maxY(), card->frame().height());
    EXPECT_EQ(footer->backgroundColor(), gfx::Color::fromRGB(245, 245, 245));
    EXPECT_EQ(cell->indicator()->frame(), (gfx::Rect{(f - 50) / 2, (c.shares + 65 - 50) / 2, 50, 50}));
    // The value columns of the record, odds and probability rows.
    const double firstRow = c.shares > 0 ? c.shares + 1 : 0;
    // i % 3 is the column and i / 3 the row. With one line of shares, i = 4 is the middle of the
    // second row: x 173, inside the band from 42 to 62.
    for (size_t i = 0; i < cell->valueLayers().size(); ++i) {
      const gfx::Rect r = cell->valueLayers()[i]->frame();
      // A tolerance is used because m comes from a division.
      EXPECT_NEAR(r.x(), 77 + static_cast<double>(i % 3) * (m + 1), 1e-9) << i;
      EXPECT_NEAR(r.width(), m, 1e-9) << i;
      EXPECT_GE(r.y(), firstRow + 21.0 * static_cast<double>(i / 3)) << i;
      EXPECT_LE(r.maxY(), firstRow + 21.0 * static_cast<double>(i / 3) + 20) << i;
    }
    for (size_t i = 0; i < cell->ratioLabels().size(); ++i) {
      const gfx::Rect r = cell->ratioLabels()[i]->frame();
      // Label frames are relative to the shares area, so the 77 points of the title column do not
      // appear: i = 5 of a Combine row is at x 192, y 21.
      EXPECT_EQ(r, (gfx::Rect{static_cast<double>(i % 3) * (m + 1), 21.0 * static_cast<double>(i / 3), m, 20})) << i;
    }
  }
}

}  // namespace YRKLTSportsLotteryAnalysisCell_test
}  // namespace yrk
