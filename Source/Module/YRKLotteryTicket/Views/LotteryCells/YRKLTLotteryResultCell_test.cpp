// The draw result row of the history lists: result texts to balls and digits, the trial number,
// Quick3's sum and pattern, the pools' marks, the cards and their hand, the header line of each
// row style, and a reused row taking a new draw.
#include "YRKLTLotteryResultCell.h"

#include <gtest/gtest.h>

#include "UIKit/ViewController.h"
#include "UIKit/Window.h"
#include "YRKLTAnnouncementEntities.h"
#include "YRKLTDrawResultViews.h"
#include "YRKLTPlanReplies.h"
#include "YRKUIThemeManger.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTLotteryResultCell_test {

// The issue number goes into gameName, which is where the row's header gets it ("2026150" shows as
// "第2026150期"). The default draw time carries seconds so that the header test can see them cut.
// teamInfo is not set here; the match rows add it themselves.
std::shared_ptr<YRKLTAnnouncementItem> item(int64_t game, const std::string& issue, const std::string& result,
                                            const std::string& drawTime = "2026-12-28 21:30:00") {
  auto i = std::make_shared<YRKLTAnnouncementItem>();
  i->gameTypeId = game;
  i->gameName = issue;
  i->result = result;
  i->drawTime = drawTime;
  i->lotteryName = "双色球";
  return i;
}

// Keeps the order a row needs: loadUISubviews builds the result view from the game id and the
// result text, then setAnnouncementItem fills it. The number of ball labels is settled in the
// first step, so a later setAnnouncementItem on the returned cell is what a reused row goes
// through.
std::shared_ptr<YRKLTLotteryResultCell> row(int64_t game, int32_t style, const std::string& result) {
  auto cell = std::make_shared<YRKLTLotteryResultCell>(ui::TableViewCellStyle::Default, "c", style);
  cell->loadUISubviews(game, result);
  cell->setAnnouncementItem(item(game, "2026150", result));
  return cell;
}

// Keeps the order and the empty texts, so one comparison with an expected list checks the number
// of labels as well as what they show.
std::vector<std::string> texts(const std::vector<std::shared_ptr<ui::Label>>& labels) {
  std::vector<std::string> out;
  for (const auto& l : labels) out.push_back(l->text());
  return out;
}

TEST(LotteryResultCell, ResultTextsToNumberLabels) {
  using V = std::vector<std::string>;
  struct Case {
    int64_t game;
    int32_t style;
    const char* result;
    // The list also fixes the label count. Game 1 with "123|456" must give three digits, since the
    // part after the bar is its trial number, while the ball games carry on across the bar.
    V numbers;
    size_t reds;           // how many of them are red (the rest blue)
    const char* viewClass;
  } cases[] = {
      {2, 1, "01,02,03,04,05,06|07", {"01", "02", "03", "04", "05", "06", "07"}, 6, "YRKLTShuangSeQiuCellView"},
      {2, 2, "01,02,03,04,05,06", {"01", "02", "03", "04", "05", "06"}, 6, "YRKLTShuangSeQiuCellView"},
      {4, 2, "01,02,03,04,05|06,07", {"01", "02", "03", "04", "05", "06", "07"}, 5, "YRKLTShuangSeQiuCellView"},
      // (3 + 1) / 3 = 1 ball for "1,2": its text is the first number.
      {3, 2, "1,2", {"1"}, 1, "YRKLTShuangSeQiuCellView"},
      {204, 5, "01,05,09,10,11", {"01", "05", "09", "10", "11"}, 5, "YRKLTShuangSeQiuCellView"},
      {5, 2, "123", {"1", "2", "3"}, 3, "YRKLTPaiLieSanCellView"},
      {7, 1, "1234567", {"1", "2", "3", "4", "5", "6", "7"}, 7, "YRKLTPaiLieSanCellView"},
      {1, 2, "123|456", {"1", "2", "3"}, 3, "YRKLTFuCai3DCellView"},
      {205, 5, "126", {"1", "2", "6"}, 3, "YRKLTKuaiSanCellView"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    auto cell = row(c.game, c.style, c.result);
    auto view = std::dynamic_pointer_cast<YRKLTDigitalCellView>(cell->resultView());
    // A view of another type ends the whole test here, not just this case, because the lines below
    // use the pointer.
    ASSERT_TRUE(view);
    EXPECT_EQ(view->className(), c.viewClass);
    EXPECT_EQ(view->tag(), c.game);
    EXPECT_EQ(texts(view->lableArray()), c.numbers);
    // Style 1 expects white text on both sides of the bar; the other styles in the table tell the
    // two kinds apart by text colour.
    const bool images = c.style == 1;
    for (size_t k = 0; k < view->lableArray().size(); ++k) {
      const auto& label = view->lableArray()[k];
      // Colours are compared for the four games shown in the ball view. For game 4,
      // "01,02,03,04,05|06,07" has five reds, so labels 5 and 6 must be blue.
      if (c.game == 2 || c.game == 3 || c.game == 4 || c.game == 204) {
        const gfx::Color plain = k < c.reds ? YRKLTDigitalCellView::kRedText : YRKLTDigitalCellView::kBlueText;
        EXPECT_EQ(label->textColor(), images ? gfx::Color::white() : plain) << k;
      }
    }
  }
}

TEST(LotteryResultCell, ResultTextsForOneLine) {
  // A blank after every character; the balls' text keeps its "|" and turns "," into blanks.
  EXPECT_EQ(YRKLTPaiLieSanCellView().loadResultString("123"), "1 2 3 ");
  EXPECT_EQ(YRKLTShuangSeQiuCellView().loadResultString("01,02,03|04"), "01 02 03|04");
  const YRKLTDigitalCellView base;
  EXPECT_EQ(base.getRedballArray("01,02|03,04"), (std::vector<std::string>{"01", "02"}));
  EXPECT_EQ(base.getBlueballArray("01,02|03,04"), (std::vector<std::string>{"03", "04"}));
  // Without a bar the blue list is empty, not a second copy of the numbers.
  EXPECT_TRUE(base.getBlueballArray("01,02").empty());
}

TEST(LotteryResultCell, BallsSitInARowCentred) {
  auto cell = row(2, 1, "01,02,03,04,05,06|07");
  auto view = std::dynamic_pointer_cast<YRKLTDigitalCellView>(cell->resultView());
  ASSERT_TRUE(view);
  // The view starts at the header's dividing line, y 30, and is as wide as the background picture,
  // which keeps a margin of 5 on either side of the cell.
  EXPECT_EQ(view->frame(), (gfx::Rect{0, 30, cell->frame().width() - 10, 65}));
  // A ball k at 10 + 36 k, 32 wide, centred in the 65-point view; the label fills it.
  for (size_t k = 0; k < 7; ++k) {
    const ui::ViewPtr ball = view->lableArray()[k]->superview();
    ASSERT_TRUE(ball);
    // 16.5 is (65 - 32) / 2. The last of the seven balls starts at 10 + 36 * 6 = 226 and ends at
    // 258; neighbours are 4 points apart.
    EXPECT_EQ(ball->frame(), (gfx::Rect{10 + 36.0 * k, 16.5, 32, 32})) << k;
  }
}

TEST(LotteryResultCell, TrialNumberSumAndPattern) {
  const struct {
    int64_t game;
    const char* result;
    const char* note;
    // A size word and a parity word for the sum: 1 + 2 + 6 = 9 is 小 and 单, 10 is still 小 but 双, 15
    // is 大 and 单. Game 1 has no such label, so its entries are empty and not read.
    const char* pattern;
  } cases[] = {
      {1, "123|456", "试机号:456", ""}, {1, "123", "", ""},          {205, "126", "和值:9", "小 单"},
      {205, "456", "和值:15", "大 单"}, {205, "226", "和值:10", "小 双"}, {205, "112", "和值:4", "小 双"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.result);
    auto cell = row(c.game, 2, c.result);
    // The view's class picks the branch; a view that is neither of the two stops at the assertion
    // below.
    if (auto d3 = std::dynamic_pointer_cast<YRKLTFuCai3DCellView>(cell->resultView())) {
      EXPECT_EQ(d3->tryNumberLabel()->text(), c.note);
    } else {
      auto q3 = std::dynamic_pointer_cast<YRKLTKuaiSanCellView>(cell->resultView());
      ASSERT_TRUE(q3);
      EXPECT_EQ(q3->valueLabel()->text(), c.note);
      EXPECT_EQ(q3->patternLabel()->text(), c.pattern);
    }
  }
}

TEST(LotteryResultCell, AReusedRowShowsOnlyTheNewDraw) {
  // Fewer numbers than labels: the labels left over are cleared, not left with the old draw's.
  auto balls = row(2, 2, "01,02,03,04,05,06|07");
  // The new numbers go into the seven labels made for the first draw. Three of them get 08 to 10,
  // and the other four must read "", or the old 04 to 07 would stand beside the new draw.
  balls->setAnnouncementItem(item(2, "2026151", "08,09,10"));
  auto view = std::dynamic_pointer_cast<YRKLTDigitalCellView>(balls->resultView());
  EXPECT_EQ(texts(view->lableArray()), (std::vector<std::string>{"08", "09", "10", "", "", "", ""}));
  // More numbers than labels: the rest are dropped.
  balls->setAnnouncementItem(item(2, "2026152", "11,12,13,14,15,16,17|18,19"));
  EXPECT_EQ(texts(view->lableArray()), (std::vector<std::string>{"11", "12", "13", "14", "15", "16", "17"}));
  EXPECT_EQ(balls->scheduledLabel()->text(), "第2026152期");

  // 3D: a draw without a trial number clears the last one's.
  auto d3 = row(1, 2, "123|456");
  // "789" has no bar and so no trial number; the label must go back to "" instead of keeping
  // "试机号:456".
  d3->setAnnouncementItem(item(1, "2026151", "789"));
  auto d3View = std::dynamic_pointer_cast<YRKLTFuCai3DCellView>(d3->resultView());
  EXPECT_EQ(texts(d3View->lableArray()), (std::vector<std::string>{"7", "8", "9"}));
  EXPECT_EQ(d3View->tryNumberLabel()->text(), "");

  // The pools' marks are laid out again for the new draw ("," between marks skipped).
  auto pools = row(101, 2, "3,1,0,1,3,1,0,3,3,1,0,1,3,0");
  auto marks = std::dynamic_pointer_cast<YRKLTShengFuCaiCellView>(pools->resultView());
  ASSERT_TRUE(marks);
  ASSERT_EQ(marks->markLabels().size(), 14u);
  EXPECT_EQ(marks->markLabels()[0]->text(), "3");
  // Marks step by 21 from 10, so the last one stands at 283. If the commas took places too, it
  // would be the 27th character and stand at 10 + 21 * 26 = 556.
  EXPECT_EQ(marks->markLabels()[13]->frame().x(), 10 + 21 * 13);
  // The same 14 marks must come out of a text without commas. The labels are read through
  // markLabels() again, because laying out anew may replace them.
  pools->setAnnouncementItem(item(101, "2026151", "00000000000001"));
  ASSERT_EQ(marks->markLabels().size(), 14u);
  EXPECT_EQ(marks->markLabels()[0]->text(), "0");
  EXPECT_EQ(marks->markLabels()[13]->text(), "1");

  // A draw without its result yet (or one of another shape): no cards, hand or sum of the
  // previous draw stay on show.
  for (const char* none : {"", "S,R|1,2"}) {
    SCOPED_TRACE(none);
    // Starts from a full run, so that the ranks, the suit pictures and the hand all hold something
    // to be cleared.
    auto poker = row(207, 5, "S,R,P|1,12,13");
    poker->setAnnouncementItem(item(207, "2026151", none));
    auto cards = std::dynamic_pointer_cast<YRKLTPoker3CellView>(poker->resultView());
    ASSERT_TRUE(cards);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(cards->resultLabel(i)->text(), "") << i;
      // The picture is cleared separately from the rank; a suit left behind would still show a
      // card of the old draw.
      EXPECT_TRUE(cards->suitImageView(i)->image().isNull()) << i;
    }
    EXPECT_EQ(cards->typeLabel()->text(), "");
  }
  auto quick3 = row(205, 5, "126");
  quick3->setAnnouncementItem(item(205, "2026151", ""));
  auto dice = std::dynamic_pointer_cast<YRKLTKuaiSanCellView>(quick3->resultView());
  ASSERT_TRUE(dice);
  EXPECT_EQ(texts(dice->lableArray()), (std::vector<std::string>{"", "", ""}));
  // With no result there is no sum, so the label goes blank and does not read "和值:0". The three
  // digit labels stay in the view, emptied.
  EXPECT_EQ(dice->valueLabel()->text(), "");
  EXPECT_EQ(dice->patternLabel()->text(), "");

  // An empty issue clears the issue label.
  balls->setAnnouncementItem(item(2, "", "01,02"));
  EXPECT_EQ(balls->scheduledLabel()->text(), "");
}

TEST(LotteryResultCell, CardsAndTheirHand) {
  struct Case {
    // Style 4 expects the poker background and 5 does not; ranks, suits and hand are read the same
    // way in both.
    int32_t style;
    const char* result;
    // 1, 11, 12 and 13 become A, J, Q and K. The order of the text is kept: 1,12,13 shows as A Q K
    // although it counts as a run that ends in the ace.
    std::vector<std::string> ranks;
    // Empty when the cards form none of the named hands. A run needs no common suit (S,R,P is
    // enough for 顺子); with one suit it becomes 同花顺, and three equal ranks are 豹子.
    const char* hand;
  } cases[] = {
      {4, "S,R,P|1,12,13", {"A", "Q", "K"}, "顺子"},         // Q K A is a run
      {5, "S,S,S|3,4,5", {"3", "4", "5"}, "同花顺"},
      {4, "R,D,P|7,7,7", {"7", "7", "7"}, "豹子"},
      {5, "S,R,P|2,9,11", {"2", "9", "J"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    auto cell = row(207, c.style, c.result);
    auto cards = std::dynamic_pointer_cast<YRKLTPoker3CellView>(cell->resultView());
    ASSERT_TRUE(cards);
    EXPECT_EQ(cards->isWithPokerBG(), c.style == 4);
    EXPECT_EQ(cards->frame().height(), 53);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(cards->resultLabel(i)->text(), c.ranks[i]) << i;
      EXPECT_FALSE(cards->suitImageView(i)->image().isNull()) << i;
    }
    EXPECT_EQ(cards->typeLabel()->text(), c.hand);
  }
  // Texts of another shape change nothing.
  auto cell = row(207, 4, "S,R,P|1,12,13");
  auto cards = std::dynamic_pointer_cast<YRKLTPoker3CellView>(cell->resultView());
  // The texts break the shape in different ways: two suits, no ranks, two ranks, a third part,
  // nothing at all. loadPoker3Result leaves the cards alone for them, so the clearing a reused row
  // needs comes from the setAnnouncementItem path and not from this call.
  for (const char* bad : {"S,R|1,2,3", "S,R,P", "S,R,P|1,2", "S,R,P|1,2,3|4", ""}) {
    cards->loadPoker3Result(bad);
    EXPECT_EQ(cards->resultLabel(0)->text(), "A") << bad;
  }
  EXPECT_EQ(YRKLTPoker3CellView::getTextColorWithSuit("R"), gfx::Color::red());
  EXPECT_EQ(YRKLTPoker3CellView::getTextColorWithSuit("P"), gfx::Color::black());
  // An unknown suit letter gives a clear colour and a null image, so it does not borrow the look
  // of another suit.
  EXPECT_EQ(YRKLTPoker3CellView::getTextColorWithSuit("X"), gfx::Color::clear());
  EXPECT_TRUE(YRKLTPoker3CellView::getImageWithSuit("X").isNull());
  EXPECT_EQ(YRKLTPoker3CellView::getTextWithNumber(0), "");
  // 10 is the last rank written in digits; the letters begin at 11.
  EXPECT_EQ(YRKLTPoker3CellView::getTextWithNumber(10), "10");
}

TEST(LotteryResultCell, HeaderLineByRowStyle) {
  for (int32_t style : {0, 1, 2, 3, 4, 5}) {
    SCOPED_TRACE(style);
    auto cell = row(2, style, "01,02|03");
    const double w = cell->frame().width();
    // The picture's height and its top margin of 5 add up to the row height: 95 makes 100 for
    // styles 0 and 3, 83 makes 88 for the others. The gallery test below places its rows with
    // these heights.
    EXPECT_EQ(cell->bgImageView()->frame(), (gfx::Rect{5, 5, w - 10, style == 0 || style == 3 ? 95.0 : 83.0}));
    EXPECT_EQ(cell->horzLineImageV()->frame(), (gfx::Rect{0, 30, w - 10, 1}));
    // Styles 0 to 2 carry the arrow and 3 to 5 do not, while the game name goes with 0 and 3. The
    // two choices are independent, so a change to one must not move the other.
    EXPECT_EQ(!cell->rightArrowImageV()->image().isNull(), style <= 2);
    EXPECT_EQ(cell->scheduledLabel()->text(), "第2026150期");
    EXPECT_EQ(cell->timeLabel()->text(), "2026-12-28 21:30");
    // With the game name first in the line, the time is pinned by its right end. Without it the
    // issue label opens the line at 10 and the time follows 18 points behind it, so the time
    // shifts with the width of the issue text.
    if (style == 0 || style == 3) {
      EXPECT_FALSE(cell->lotteryNameLabel()->isHidden());
      EXPECT_EQ(cell->lotteryNameLabel()->frame().x(), 10);
      EXPECT_EQ(cell->timeLabel()->frame().maxX(), 284) << "the time ends at 284";
    } else {
      EXPECT_TRUE(cell->lotteryNameLabel()->isHidden()) << "no game name on the history rows";
      EXPECT_EQ(cell->scheduledLabel()->frame().x(), 10);
      EXPECT_EQ(cell->timeLabel()->frame().x(), cell->scheduledLabel()->frame().maxX() + 18);
    }
  }
  // A game without a result view shows its header only.
  auto plain = row(112, 3, "");
  // resultView() is null here, so code that uses it has to check first; setAnnouncementItem must
  // still fill the header.
  EXPECT_FALSE(plain->resultView());
  EXPECT_EQ(plain->scheduledLabel()->text(), "第2026150期");
}

TEST(LotteryResultCell, MatchWithItsScore) {
  auto cell = std::make_shared<YRKLTLotteryResultCell>(ui::TableViewCellStyle::Default, "c", 3);
  // A match has no result text. Its view is made all the same, and the teams and scores come from
  // teamInfo.
  cell->loadUISubviews(121, "");
  auto i = item(121, "20261227", "");
  // item() leaves teamInfo unset, so it is created and filled before the item is handed over; the
  // labels are filled during that call.
  i->teamInfo = std::make_shared<YRKLTTeamInfoItem>();
  i->teamInfo->homeTeam = "曼联";
  i->teamInfo->awayTeam = "切尔西";
  i->teamInfo->homeScore = 2;
  i->teamInfo->awayScore = 1;
  cell->setAnnouncementItem(i);
  auto match = std::dynamic_pointer_cast<YRKLTJingCaiCellView>(cell->resultView());
  ASSERT_TRUE(match);
  EXPECT_EQ(match->homeTeamLabel()->text(), "曼联");
  EXPECT_EQ(match->awayTeamLabel()->text(), "切尔西");
  EXPECT_EQ(match->homeScoreLabel()->text(), "2");
  EXPECT_EQ(match->awayScoreLabel()->text(), "1");
}

// A plan in full whose bet description holds `lines`.
std::shared_ptr<YRKLTInterface208SubType1101> planWith(const std::vector<std::shared_ptr<YRKLTNumberItem>>& lines) {
  auto plan = std::make_shared<YRKLTInterface208SubType1101>();
  // A new plan already has its betDescription, which is written through here. The vector is a
  // copy, but the line objects in it are shared with the caller. An empty list gives an empty
  // vector, not null, so the null case in the test below is set by hand.
  plan->betDescription->numbers = std::make_shared<std::vector<std::shared_ptr<YRKLTNumberItem>>>(lines);
  return plan;
}

TEST(DigitalLotteryCell, BetLineDescriptionAndBallRow) {
  auto line = std::make_shared<YRKLTNumberItem>();
  line->betTypeId = 2;
  // Seven bets at 2 yuan each give the "7注  14元" expected below; bet type 2 supplies the 复式 in
  // front.
  line->quntity = 7;
  auto record = planWith({line});
  YRKLTDigitalLotteryCell cell(ui::TableViewCellStyle::Default, "bet", 80);
  EXPECT_EQ(cell.digitalLotteryAttributedView()->frame().height(), 55);
  EXPECT_EQ(cell.descriptionLabel()->frame().y(), 55);
  // No plan, no bet description, no numbers, or a line beyond them: nothing changes.
  auto withoutDescription = std::make_shared<YRKLTInterface208SubType1101>();
  withoutDescription->betDescription = nullptr;
  auto withoutNumbers = planWith({});
  withoutNumbers->betDescription->numbers = nullptr;
  // These calls come before the first good one, because the checks after them need a description
  // that is still empty and a background not yet gray. Index 1 is just past the single line, and
  // -1 must be refused too.
  cell.updateData(nullptr, 0);
  cell.updateData(withoutDescription, 0);
  cell.updateData(withoutNumbers, 0);
  cell.updateData(record, 1);
  cell.updateData(record, -1);
  EXPECT_EQ(cell.descriptionLabel()->text(), "");
  EXPECT_NE(cell.digitalLotteryAttributedView()->backgroundColor(), gfx::Color::gray());
  cell.updateData(record, 0);
  EXPECT_EQ(cell.descriptionLabel()->text(), "复式  7注  14元");
  EXPECT_EQ(cell.digitalLotteryAttributedView()->backgroundColor(), gfx::Color::gray());

  auto balls = cell.digitalLotteryAttributedView();
  // The second list is read from the red count on: with two reds, "x" and "y" at 0 and 1 are
  // skipped and "09" at 2 becomes the blue ball. Callers therefore pad it with one entry for each
  // red.
  balls->updateData({"01", "02"}, {"x", "y", "09"}, {});
  ASSERT_EQ(balls->ballLabels().size(), 3u) << "the blue ones beyond the red count";
  EXPECT_EQ(balls->ballLabels()[2]->text(), "09");
  EXPECT_EQ(balls->ballLabels()[2]->textColor(), YRKLTDigitalLotteryAttributedView::kBlue);
  EXPECT_GT(balls->ballLabels()[1]->frame().x(), balls->ballLabels()[0]->frame().maxX()) << "in a row, not on one spot";
  // Filled again (a reused row): only the new numbers, from the start of the row.
  balls->updateData({"11"}, {"", "12"}, {});
  ASSERT_EQ(balls->ballLabels().size(), 2u);
  // Looks at the view tree as well as the label list: a renewed list alone would not show that the
  // old balls had left the screen.
  EXPECT_EQ(balls->subviews().size(), 2u) << "the last fill's balls are gone from the view";
  EXPECT_EQ(balls->ballLabels()[0]->text(), "11");
  EXPECT_EQ(balls->ballLabels()[0]->frame().x(), 10);
  EXPECT_EQ(balls->ballLabels()[1]->text(), "12");

  using A = YRKLTDigitalLotteryAttributedView;
  // The height is 25 without balls plus 30 for a row of them: seven numbers fit in one row (55),
  // eleven need two (85).
  EXPECT_EQ(A::getViewHeight({"01,02,03,04,05,06|07"}, 2), 55);
  EXPECT_EQ(A::getViewHeight({"01,02,03,04,05,06,07,08,09,10|11"}, 2), 85);
  EXPECT_EQ(A::getViewHeight({"01,02|03|04"}, 2), 25) << "not two parts: no numbers";
  // The text that gives 55 with 2 as the second argument gives the height without balls with 4.
  EXPECT_EQ(A::getViewHeight({"01,02,03,04,05,06|07"}, 4), 25);
}

TEST(LotteryResultCell, RowsInBothThemes) {
  auto& themes = YRKUIThemeManger::sharedYRKUIThemeManger();
  // The theme manager is shared by the whole process, so the index is kept here and put back at
  // the end; otherwise later tests would run in the last theme of this loop.
  const uint64_t start = themes.themeIndex();
  for (const auto& [theme, name] : {std::pair<uint64_t, const char*>{1, "light"}, {0, "dark"}}) {
    // The theme changes before the window and rows are built, so whatever they read from it while
    // being made is already the new one.
    themes.changeThemeWithIndex(theme);
    auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 480});
    window->makeKeyAndVisible();
    auto page = std::make_shared<ui::ViewController>();
    ui::setRootViewController(*window, page);
    page->view()->setBackgroundColor(gfx::Color::fromRGB(255, 231, 197));
    double y = 0;
    // Stacks views from the top, with `y` captured by reference. The first page ends at 3 * 100 +
    // 80 = 380 and the second at 5 * 88 = 440, both within the 480-point window.
    auto place = [&](const ui::ViewPtr& v, double h) {
      v->setFrame({0, y, 375, h});
      page->view()->addSubview(v);
      y += h;
    };
    // Differs from row() in three ways: the game name is given, since styles 0 and 3 show it; a
    // match gets its teams; and the clear background lets the page colour show around the row's
    // picture.
    auto rowOf = [&](int64_t game, int32_t style, const std::string& result, const char* lotteryName) {
      auto cell = std::make_shared<YRKLTLotteryResultCell>(ui::TableViewCellStyle::Default, "c", style);
      cell->loadUISubviews(game, result);
      auto i = item(game, "2026150", result);
      i->lotteryName = lotteryName;
      if (game == 121) {
        i->teamInfo = std::make_shared<YRKLTTeamInfoItem>();
        i->teamInfo->homeTeam = "曼联";
        i->teamInfo->awayTeam = "切尔西";
        i->teamInfo->homeScore = 2;
        i->teamInfo->awayScore = 1;
      }
      cell->setAnnouncementItem(i);
      cell->setBackgroundColor(gfx::Color::clear());
      return cell;
    };
    place(rowOf(2, 0, "01,02,03,04,05,06|07", "双色球"), 100);
    place(rowOf(101, 3, "31013103310130", "胜负彩"), 100);
    place(rowOf(121, 3, "", "竞彩足球"), 100);
    auto betLine = std::make_shared<YRKLTDigitalLotteryCell>(ui::TableViewCellStyle::Default, "bet", 80);
    auto line = std::make_shared<YRKLTNumberItem>();
    line->betTypeId = 1;
    line->quntity = 1;
    auto record = planWith({line});
    // Six reds, so six empty entries stand before the blue "11" at index 6.
    betLine->digitalLotteryAttributedView()->updateData({"03", "09", "15", "21", "27", "32"}, {"", "", "", "", "", "", "11"}, {});
    betLine->updateData(record, 0);
    place(betLine, 80);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryCells", std::string("ResultRows_") + name);

    // The history rows: the newest draw of each family with its pictures, older ones without.
    for (const auto& v : page->view()->subviews()) v->removeFromSuperview();
    // Back to the top; otherwise the history rows would start at 380 and run out of the window.
    y = 0;
    place(rowOf(1, 1, "123|456", "福彩3D"), 88);
    place(rowOf(5, 2, "123", "排列三"), 88);
    place(rowOf(205, 4, "126", "快三"), 88);
    place(rowOf(207, 4, "S,R,P|1,12,13", "快乐扑克3"), 88);
    place(rowOf(207, 5, "D,P,S|7,9,7", "快乐扑克3"), 88);
    quillon::gallery::checkWindowGolden(*window, __FILE__, "LotteryCells", std::string("HistoryRows_") + name);
    // The page is detached before the registry is reset, and the next theme then builds a window
    // and page of its own.
    ui::setRootViewController(*window, nullptr);
    ui::WindowRegistry::shared().reset();
  }
  themes.changeThemeWithIndex(start);
}

}  // namespace YRKLTLotteryResultCell_test
}  // namespace yrk
