// The basketball pages against the loopback lottery server: the play they open on and the list
// they ask for, choices kept across play switches, the submit checks, the expand page, the line
// history and its view, the filter, and a ticket confirmed, paid into the server's book and
// settled on the test clock.
#include <gtest/gtest.h>

#include <atomic>

#include "DigitalPagesTestSupport.h"
#include "Foundation/Json.h"
#include "Foundation/UserDefaults.h"
#include "LotteryServerAccount.h"
#include "UIKit/ImageView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTLcLotteryBaseViewController.h"
#include "YRKLTLcLotteryFilterViewController.h"
#include "YRKLTLcLotteryScoreChangeListView.h"
#include "YRKLTLcLotteryTestSupport.h"
#include "YRKLTLcLotteryTransferViewController.h"
#include "YRKLTSmallControls.h"
#include "YRKCommonRequestModule.h"
#include "subType103Item.h"
#include "YRKLTPagePeerTestSupport.h"
#include "YRKLTRequestOrderData.h"
#include "YRKLTSportsLotteryImageCache.h"

namespace yrk {
namespace YRKLTLcLotteryPages_test {

using Base = YRKLTLcLotteryBaseViewController;
using test::waitUntil;
// 2026-12-30 08:00 UTC: four matches of today and four of tomorrow on sale.
constexpr int64_t kNow = 1798617600;

// Runs the basketball pages in a real window against a lottery server on the loopback and checks
// what they show, send and store. The fixture picks the play through the remembered-play default,
// opens the page, waits for its list and closes it again, so one test can go through several
// plays. Taps go through the driver; some steps call page methods directly to reach a state
// sooner. Requests are told apart by the last three digits of their type. The plain tests further
// down build expand, filter and line-history views from hand-made models and need no server.
class BasketballPageTest : public test::LotteryPagePeerTest {
 protected:
  BasketballPageTest() : LotteryPagePeerTest(kNow) {}
  void SetUp() override {
    LotteryPagePeerTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before the rest is used.
    if (HasFatalFailure()) return;
    // Without a remembered play the tests start from the default page; TearDown removes the key
    // again so that a play stored by one test does not choose the page of the next.
    fnd::UserDefaults::standard().removeObjectForKey(Base::kDefaultGameTypeKey);
    test::answerLeftAlerts(driver, [this] { settle(); });
  }
  void TearDown() override {
    // The page goes first, while what the base class set up is still there.
    close();
    fnd::UserDefaults::standard().removeObjectForKey(Base::kDefaultGameTypeKey);
    LotteryPagePeerTest::TearDown();
  }
  // The list answered and taken. A first request can meet the loopback channel before it is
  // up and come back failed; the page then shows nothing, as on a phone, and is asked again.
  void waitForList(const std::shared_ptr<Base>& p) {
    for (int round = 0; round < 3; ++round) {
      EXPECT_TRUE(waitUntil([&] {
        // Settling inside the condition lets replies be delivered between two looks at the
        // counter.
        settle();
        return p->requestsOutstanding() <= 0;
      }));
      settle();
      // The counter also falls to zero after a failed reply, so the model is what tells success.
      // After three rounds without one the helper simply returns, and the caller's own checks on
      // the model report it.
      if (p->gameModel()) return;
      p->_doNetRequest_Home();
    }
  }
  std::shared_ptr<Base> open(std::shared_ptr<Base> p = nullptr) {
    // Without an argument the class picks the page from the remembered play, so a test stores the
    // play number before calling this.
    page = p ? p : Base::defaultViewController();
    show(page);
    waitForList(page);
    return page;
  }
  void close() {
    // The window lets go of the page and the loop is settled before the fixture drops its own
    // references. A test that still holds a page in a local pointer keeps that page alive past
    // this call.
    ui::setRootViewController(*window, nullptr);
    settle();
    page.reset();
    nav.reset();
  }
  std::shared_ptr<Base> top() { return std::dynamic_pointer_cast<Base>(nav->topViewController()); }
  std::vector<fnd::Value> requests(int64_t operation) const {
    // A type is the play times 1000 plus the operation: 135100 is play 135 asking for its list
    // (100), and 131100 matches the same filter. The result therefore covers all plays of the test
    // so far.
    return requestsWhere([operation](int64_t type) { return type % 1000 == operation; });
  }
  // Taps option `tag` of the row at (section, row).
  void tapOption(const std::shared_ptr<Base>& p, int64_t section, int64_t row, int64_t tag) {
    auto cell = p->cellAt({section, row});
    // A failed ASSERT leaves this helper and not the test, so the caller goes on with its next
    // line.
    ASSERT_TRUE(cell) << section << "," << row;
    for (const auto& o : cell->optionViews())
      if (o->tag() == tag) {
        ASSERT_TRUE(driver.tap(*o));
        settle();
        return;
      }
    // Reached when no option of the row has the tag, since a tapped option returns from inside the
    // loop.
    FAIL() << "no option " << tag;
  }

  std::shared_ptr<Base> page;
};

// Each case stores a play, opens the default page and looks at the request it sent. A stored 0
// stands for "nothing stored" and 999 for a play that does not exist; both lead to the mixed page.
// The close at the end of a round empties the model cache, so the next round has to ask the server
// again.
TEST_F(BasketballPageTest, OpensOnThePlayUsedLastAndAsksForItsList) {
  struct Case {
    int64_t stored;
    const char* page;
    int64_t type;
    const char* title;
  } cases[] = {{0, "YRKLTLcHtLotteryViewController", 135100, "混合投注"},
               {133, "YRKLTLcSfcLotteryViewController", 133100, "胜分差"},
               {131, "YRKLTLcSfLotteryViewController", 131100, "胜负"},
               {999, "YRKLTLcHtLotteryViewController", 135100, "混合投注"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.page);
    // Skipped for 0, so the first case really runs without the key.
    if (c.stored) fnd::UserDefaults::standard().setInteger(c.stored, Base::kDefaultGameTypeKey);
    open();
    EXPECT_EQ(page->className(), c.page);
    ASSERT_FALSE(requests(100).empty());
    // Requests of earlier rounds are still in the list; the last one belongs to this page.
    const fnd::Value last = requests(100).back();
    EXPECT_EQ(last["data"]["type"].stringValue(), std::to_string(c.type));
    EXPECT_EQ(last["header"]["service"].stringValue(), "202");
    EXPECT_EQ(page->titleView()->titleS()->text(), c.title);
    ASSERT_TRUE(page->gameModel());
    EXPECT_EQ(page->gameModel()->dateCount(), 2u);
    auto table = page->accordionView()->tableView();
    EXPECT_EQ(table->numberOfRowsInSection(0), 4);
    auto header = std::dynamic_pointer_cast<YRKLTLcLotteryHeaderView>(table->headerViewForSection(0));
    ASSERT_TRUE(header);
    EXPECT_EQ(header->countLayer()->string(), "共4场比赛可投");
    close();
    // A reply being delivered as the page closes holds it until the main loop lets it go.
    EXPECT_TRUE(waitUntil([&] {
      settle();
      // Integer division turns the type back into the play number the cache is keyed by: 135100 /
      // 1000 = 135.
      return YRKLTLcLotteryDataCache::shareInstance().gameModelWithType(static_cast<int32_t>(c.type / 1000)) == nullptr;
    })) << "the last page gone, its model goes";
    EXPECT_FALSE(YRKLTSportsLotteryImageCache::sharedImageCache().isOpenCache()) << "and its pictures";
  }
}

// Goes from mixed to win/loss and back, then refreshes, and counts the list requests on the way.
// The count separates a list that was fetched from one taken out of the cache, and the selected
// text shows that the two choices went along.
TEST_F(BasketballPageTest, ChoicesSurvivePlaySwitchesWhileAPageIsOpen) {
  open();
  tapOption(page, 0, 0, 1);
  tapOption(page, 0, 1, 2);
  EXPECT_EQ(page->selectedTextLayer()->string(), "已选2场比赛");
  // The baseline: a switch that raises this number asked the server.
  const size_t listsBefore = requests(100).size();
  // Calls the menu's callback directly with a fresh menu, the row's index and its title, in place
  // of opening the menu and tapping.
  page->titleMenuClick(*TitlePopMenuView::create({}, page->titles()), 1, "胜负");
  settle();
  auto winLoss = top();
  ASSERT_TRUE(winLoss);
  EXPECT_EQ(winLoss->lotteryType(), 131);
  waitForList(winLoss);
  const size_t afterWinLoss = requests(100).size();
  EXPECT_GT(afterWinLoss, listsBefore) << "the win/loss play had no list yet";
  EXPECT_EQ(fnd::UserDefaults::standard().integerForKey(Base::kDefaultGameTypeKey), 131);
  winLoss->titleMenuClick(*TitlePopMenuView::create({}, winLoss->titles()), 0, "混合投注");
  settle();
  auto mixed = top();
  EXPECT_EQ(mixed->lotteryType(), 135);
  EXPECT_EQ(requests(100).size(), afterWinLoss) << "the mixed play's list came from the cache";
  EXPECT_EQ(mixed->selectedTextLayer()->string(), "已选2场比赛");
  EXPECT_TRUE(mixed->gameModel()->matchModelAtOrigIndexPath({0, 0})->containsViewTag(1));
  // A refresh carries them over too.
  mixed->_doNetRequest_HomeRefresh();
  waitForList(mixed);
  // The count is read through the page again, because a refresh may have put a new model in place
  // of the old one.
  EXPECT_EQ(mixed->gameModel()->selectedMatchCount(), 2u);
  // Picking the current play does nothing.
  mixed->titleMenuClick(*TitlePopMenuView::create({}, mixed->titles()), 0, "混合投注");
  settle();
  EXPECT_EQ(top(), mixed);
  // The fixture has to hold the page that is now on top, since close() works with this pointer.
  page = mixed;
}

// The play menu as a person opens it, from a tap on the title: centred under the navigation bar
// on a 375-point screen, the current play marked; a pick replaces the page in the same stack.
TEST_F(BasketballPageTest, TheTitleOpensThePlayMenuAndAPickReplacesThePage) {
  open();
  tapOption(page, 0, 0, 1);
  // Compared after the pick: a replaced page keeps the depth, a pushed one would add one.
  const size_t depth = nav->viewControllers().size();
  ASSERT_TRUE(driver.tap(*page->titleView()));
  settle();
  auto menu = std::dynamic_pointer_cast<TitlePopMenuView>(window->viewWithTag(Base::kTitleMenuTag));
  ASSERT_TRUE(menu) << "the title's tap reaches the page";
  // The menu is 142 points wide on a 320-point screen and scales with the width: 166.40625 here,
  // which puts its left edge at 104.296875.
  const double w = 375.0 / 320 * 142;
  const gfx::Rect frame = menu->convertRectToView(menu->bounds(), window.get());
  EXPECT_DOUBLE_EQ(frame.x(), (375 - w) / 2);
  // The 20 points of the status bar and the 44 of the navigation bar.
  EXPECT_DOUBLE_EQ(frame.y(), 20 + 44);
  EXPECT_DOUBLE_EQ(frame.width(), w);
  EXPECT_EQ(menu->defaultSelectIndex(), 0u) << "the mixed play is the list's first";
  ASSERT_TRUE(driver.tapText("让分胜负"));
  settle();
  EXPECT_FALSE(window->viewWithTag(Base::kTitleMenuTag)) << "a pick closes the menu";
  auto handicap = top();
  ASSERT_TRUE(handicap);
  EXPECT_EQ(handicap->lotteryType(), 132);
  EXPECT_EQ(nav->viewControllers().size(), depth);
  waitForList(handicap);
  EXPECT_EQ(handicap->titleView()->titleS()->text(), "让分胜负");
  // Back on the mixed play through the same menu: its choice is still there.
  ASSERT_TRUE(driver.tap(*handicap->titleView()));
  settle();
  auto again = std::dynamic_pointer_cast<TitlePopMenuView>(window->viewWithTag(Base::kTitleMenuTag));
  ASSERT_TRUE(again) << "the new page's title opens the menu too";
  // The handicap play is the third entry, after the mixed play (0) and the win/loss play (1).
  EXPECT_EQ(again->defaultSelectIndex(), 2u);
  // The marked row opens at the top of the list; the first row is a scroll up.
  again->table()->setContentOffset({0, 0});
  settle();
  ASSERT_TRUE(driver.tapText("混合投注"));
  settle();
  auto mixed = top();
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->lotteryType(), 135);
  EXPECT_EQ(mixed->selectedTextLayer()->string(), "已选1场比赛");
  page = mixed;
}

// Tries the submit check on both sides of its limit. Play 131 with one match gets a toast and
// stays on the page; play 133, the margin play, lets a single match through to the confirmation
// page as a single bet.
TEST_F(BasketballPageTest, SubmitNeedsTwoMatchesOffTheMarginPlayAndOneOnIt) {
  fnd::UserDefaults::standard().setInteger(131, Base::kDefaultGameTypeKey);
  open();
  tapOption(page, 0, 0, 1);
  page->onSubmit();
  settle();
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "至少选择2场比赛");
  // The refused submit must not have pushed anything.
  EXPECT_EQ(nav->topViewController(), page);
  close();

  fnd::UserDefaults::standard().setInteger(133, Base::kDefaultGameTypeKey);
  open();
  // Chosen on the model, not by a tap: the third match of the second day, addressed by its place
  // in the unfiltered list.
  page->gameModel()->matchModelAtOrigIndexPath({1, 2})->setChosen(3, true);
  // An empty filter set hides every match, so the selected one is out of sight when the page is
  // submitted.
  page->gameModel()->setFilterSet({});
  page->onSubmit();
  settle();
  auto confirm = std::dynamic_pointer_cast<YRKLTLcLotteryTransferViewController>(nav->topViewController());
  ASSERT_TRUE(confirm) << "a hidden selected match still goes";
  EXPECT_EQ(page->gameModel()->filterSet(), page->gameModel()->competitionSet()) << "the filter is reset";
  EXPECT_EQ(confirm->selectPassModeBtn()->titleForState(ui::ControlState::Normal), "单关");
  // One option of one match is one bet, and a bet costs 2 yuan.
  EXPECT_EQ(confirm->notesTextLayer()->string(), "1注 1倍 2元");
  EXPECT_EQ(confirm->title(), "篮彩胜分差");
}

// Works on the margin play with options 2 and 7 picked beforehand. The expand page edits a choice
// of its own: cancel must leave the match as it was, and confirm must write back exactly what is
// shown.
TEST_F(BasketballPageTest, TheExpandPageGivesBackExactlyWhatWasPickedOnConfirm) {
  fnd::UserDefaults::standard().setInteger(133, Base::kDefaultGameTypeKey);
  open();
  auto model = page->gameModel()->matchModelAtOrigIndexPath({0, 0});
  model->resetCathectic({2, 7});
  // The model was changed behind the table's back, so the row needs a reload before its button
  // shows the new picks.
  page->accordionView()->tableView()->reloadData();
  settle();
  auto cell = std::dynamic_pointer_cast<YRKLTLcSfcLotteryCell>(page->cellAt({0, 0}));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->cathecticButton()->titleForState(ui::ControlState::Normal), "客11-15, 主6-10");
  ASSERT_TRUE(driver.tap(*cell->headerButton()));
  settle();
  auto expand = std::dynamic_pointer_cast<YRKLTLcSfcLotteryExpandViewController>(nav->topViewController());
  ASSERT_TRUE(expand);
  std::set<int64_t> shown;
  for (const auto& o : expand->optionViews())
    if (o->isSelected()) shown.insert(o->tag());
  EXPECT_EQ(shown, (std::set<int64_t>{2, 7}));
  // Toggles option 0 on in the expand page; the cancel that follows has to forget it.
  for (const auto& o : expand->optionViews())
    if (o->tag() == 0) o->onTap();
  expand->onCancel();
  settle();
  EXPECT_EQ(model->cathectic(), (std::set<uint64_t>{2, 7})) << "cancel drops the page's picks";
  ASSERT_TRUE(driver.tap(*page->cellAt({0, 0})->headerButton()));
  settle();
  // The same page object is used for the second visit, so this also proves that the cancelled pick
  // is gone. From {2, 7}, toggling 0 and 2 gives {0, 7}; had the cancelled 0 stayed, the same taps
  // would switch it off and leave {7}.
  for (const auto& o : expand->optionViews())
    if (o->tag() == 0 || o->tag() == 2) o->onTap();
  expand->onSubmit();
  settle();
  EXPECT_EQ(nav->topViewController(), page);
  EXPECT_EQ(model->cathectic(), (std::set<uint64_t>{0, 7}));
}

TEST_F(BasketballPageTest, TheExpandPageOpensAndClosesThroughTheSplitPicture) {
  open();
  // The first and second rows: the upper half barely moves for the first.
  for (int64_t row : {1, 0}) {
    SCOPED_TRACE(row);
    auto cell = std::dynamic_pointer_cast<YRKLTLcHtLotteryCell>(page->cellAt({0, row}));
    ASSERT_TRUE(cell);
    // Measured before the split, because the navigation bar is hidden and the pieces move
    // afterwards.
    const gfx::Rect r = cell->convertRectToView(cell->bounds(), window.get());
    // No settle follows, so the checks below see the state while the slide is still under way.
    page->expandWithLotteryCell(*cell);
    // The cut is a whole number of points: the row's bottom edge in the window with its fraction
    // dropped.
    const int64_t S = static_cast<int64_t>(r.y() + r.height());
    EXPECT_EQ(page->seperator(), S);
    auto upper = page->view()->viewWithTag(Base::kUpperPieceTag);
    auto lower = page->view()->viewWithTag(Base::kLowerPieceTag);
    auto backdrop = page->view()->viewWithTag(Base::kBackdropTag);
    ASSERT_TRUE(upper && lower && backdrop);
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_EQ(nav->topViewController(), page) << "the expand page waits for the picture";
    // The picture cut at the row's bottom edge (the frames read already where the slide ends).
    auto upperImage = std::dynamic_pointer_cast<ui::ImageView>(upper)->image();
    auto lowerImage = std::dynamic_pointer_cast<ui::ImageView>(lower)->image();
    EXPECT_EQ(upperImage.size().height, double(S));
    // The two pieces share the cut line, so their heights add up to the full 667 points of the
    // window.
    EXPECT_EQ(lowerImage.size().height, 667.0 - S);
    EXPECT_EQ(upper->bounds().height(), double(S));
    // Cut in the screen's pixels, not in points.
    const float scale = static_cast<float>(ui::Screen::main().scale());
    // scaleRect turns points into pixels. An image cut in points would be too small by the
    // screen's scale and look blurred when drawn at full size.
    EXPECT_EQ(upperImage.pixelHeight(), Base::scaleRect({0, 0, 375, double(S)}, scale).height());
    EXPECT_EQ(lowerImage.pixelWidth(), Base::scaleRect({0, double(S), 375, 667.0 - S}, scale).width());
    settle();
    // Once the slide has ended the expand page is on top of the stack.
    ASSERT_TRUE(std::dynamic_pointer_cast<YRKLTLcHtLotteryExpandViewController>(nav->topViewController()));
    // The tapped row's top edge under the status bar, the lower half off the screen.
    EXPECT_EQ(upper->convertRectToView(upper->bounds(), window.get()).y(), r.height() - S + 20);
    EXPECT_EQ(lower->convertRectToView(lower->bounds(), window.get()).y(), 667);

    std::dynamic_pointer_cast<YRKLTLcLotteryExpandViewController>(nav->topViewController())->onCancel();
    // The expand page is popped at once, and the split picture is still in the view to slide back
    // together.
    EXPECT_EQ(nav->topViewController(), page);
    EXPECT_TRUE(upper->superview()) << "the picture closes first";
    settle();
    // After the settle all three helper views are gone and the bar is back, so the next round
    // starts from an ordinary page.
    EXPECT_FALSE(upper->superview() || lower->superview() || backdrop->superview());
    EXPECT_FALSE(nav->isNavigationBarHidden());
  }
}

// The row appears twice, once as the end of the slide picture and once as the expand page's own
// view. Both have to be in the same place, or the change from one to the other would show as a
// jump. It is checked for the two row heights, 74 and 104 points.
TEST_F(BasketballPageTest, TheExpandPagesRowStandsWhereTheSlideLeftItUnderARedStatusStrip) {
  ASSERT_EQ(window->bounds().width(), 375);
  struct Case {
    int32_t play;
    double rowHeight;
  } cases[] = {{133, 74}, {135, 104}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.play);
    close();
    fnd::UserDefaults::standard().setInteger(c.play, Base::kDefaultGameTypeKey);
    open();
    auto cell = page->cellAt({0, 1});
    ASSERT_TRUE(cell);
    // Taken before the expand page opens, to compare with the bar after it has closed.
    const gfx::Color barColor = nav->navigationBar()->barTintColor(), itemColor = nav->navigationBar()->tintColor();
    ASSERT_TRUE(driver.tap(*cell->headerButton()));
    auto upper = page->view()->viewWithTag(Base::kUpperPieceTag);
    ASSERT_TRUE(upper);
    settle();
    auto expand = std::dynamic_pointer_cast<YRKLTLcLotteryExpandViewController>(nav->topViewController());
    ASSERT_TRUE(expand);
    // The slide leaves the row's top edge under the status bar; the page's own row starts there.
    const gfx::Rect slid = upper->convertRectToView(upper->bounds(), window.get());
    // The row is the lowest part of the upper piece, so its top is the piece's bottom edge less
    // the row's height.
    const double rowTopAfterSlide = slid.maxY() - cell->frame().height();
    const gfx::Rect row = expand->cell()->convertRectToView(expand->cell()->bounds(), window.get());
    EXPECT_EQ(row, (gfx::Rect{0, rowTopAfterSlide, 375, c.rowHeight}));
    EXPECT_EQ(row.y(), 20);
    const gfx::Rect board = expand->board()->convertRectToView(expand->board()->bounds(), window.get());
    // The board fills the space from under the row down to 50 points above the bottom. For a row
    // of 74 it starts at 94 and is 523 high, for a row of 104 it starts at 124 and is 493 high;
    // both end at 617.
    EXPECT_EQ(board, (gfx::Rect{0, 20 + c.rowHeight, 375, 667 - 20 - 50 - c.rowHeight}));
    // The red strip stands where the hidden navigation bar leaves the status bar.
    bool strip = false;
    for (const auto& v : expand->view()->subviews())
      strip = strip || (v->frame() == gfx::Rect{0, 0, 375, 20} && v->backgroundColor() == gfx::Color::fromRGB(227, 8, 6));
    EXPECT_TRUE(strip);
    expand->onCancel();
    settle();
    EXPECT_EQ(nav->navigationBar()->barTintColor(), barColor) << "the bet page's bar keeps its colours";
    EXPECT_EQ(nav->navigationBar()->tintColor(), itemColor);
  }
}

TEST_F(BasketballPageTest, AHalfHiddenRowComesIntoViewBeforeTheSplit) {
  open();
  auto table = page->accordionView()->tableView();
  // The list's place in the window is read while the navigation bar is still shown; the expected
  // cut line further down is built from it.
  const gfx::Rect list = table->convertRectToView(table->bounds(), window.get());
  auto header = table->headerViewForSection(0);
  ASSERT_TRUE(header);
  const double headerHeight = header->frame().height();
  // How far the list scrolls from its top so that the first row starts `at` points below the
  // list's top edge (negative: above it).
  const auto rowAt = [&](double at) {
    auto first = page->cellAt({0, 0});
    // A row at y = 25 in the content gives 15 for `at` = 10: scrolled by 15, it starts 10 points
    // below the list's top. The offsets in the table of cases are worked out once, while the list
    // is still at its top.
    return first ? first->frame().y() - at : 0.0;
  };
  // The first row on screen that hangs over the list's bottom edge.
  const auto rowOverTheBottom = [&]() -> YRKLTLcIndexPath {
    // The scan of a day ends at its first row without a cell. The list is at offset 0 when this is
    // used, so the rows on screen are counted from the first day's first row.
    for (int64_t section = 0; section < 2; ++section)
      for (int64_t row = 0; auto cell = page->cellAt({section, row}); ++row)
        if (cell->frame().maxY() > table->contentOffset().y + table->bounds().height()) return {section, row};
    // No row has this path; it stands for "nothing hangs over the edge".
    return {-1, -1};
  };
  struct Case {
    const char* name;
    double offset;  // the list's content offset before the tap
    bool bottom;
  } cases[] = {
      // The row's top under the pinned date header (its title still shows below the header).
      {"under the date header", rowAt(10), false},
      {"over the bottom edge", 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    table->setContentOffset({0, c.offset});
    settle();
    const YRKLTLcIndexPath path = c.bottom ? rowOverTheBottom() : YRKLTLcIndexPath{0, 0};
    auto cell = std::dynamic_pointer_cast<YRKLTLcHtLotteryCell>(page->cellAt(path));
    ASSERT_TRUE(cell);
    // The row's position as seen in the list: its place in the content less the scroll offset.
    const double before = cell->frame().y() - table->contentOffset().y;
    // A precondition: with a row already in full view the test would pass without any scrolling.
    ASSERT_TRUE(before < headerHeight || before + cell->frame().height() > table->bounds().height())
        << "the row starts half hidden";
    // Not settled on purpose, since the row must have been brought into view by the time the
    // picture is cut.
    ASSERT_TRUE(driver.tap(*cell->headerButton()));
    // Read in the list: the split has hidden the navigation bar meanwhile.
    const double top = cell->frame().y() - table->contentOffset().y;
    EXPECT_GE(top, headerHeight) << "the whole row shows under its date header";
    EXPECT_LE(top + cell->frame().height(), table->bounds().height()) << "and above the list's bottom edge";
    // The cut has to follow the row's new position, not the place where it was tapped.
    EXPECT_EQ(page->seperator(), static_cast<int64_t>(list.y() + top + cell->frame().height()));
    settle();
    auto expand = std::dynamic_pointer_cast<YRKLTLcHtLotteryExpandViewController>(nav->topViewController());
    ASSERT_TRUE(expand);
    // The scroll must not change which match is opened.
    EXPECT_EQ(expand->modelIndexPath(), path);
    expand->onCancel();
    settle();
  }
}

// Follows one history from the tap to the rows. The view opens as soon as the button is tapped,
// with the caption for the handicap; the rows come later, when the reply has filled the match's
// list.
TEST_F(BasketballPageTest, AHandicapHistoryIsAskedForItsMatchAndShownWhenItComes) {
  open();
  auto cell = std::dynamic_pointer_cast<YRKLTLcHtLotteryCell>(page->cellAt({0, 0}));
  ASSERT_TRUE(cell);
  const auto match = page->gameModel()->matchModelAtOrigIndexPath({0, 0});
  ASSERT_TRUE(driver.tap(*cell->rqsButton()));
  settle();
  // Two waits are needed: this one for the request to reach the server, a later one for its reply
  // to reach the model.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !requests(101).empty();
  })) << "the history is asked for";
  const fnd::Value asked = requests(101).back();
  EXPECT_EQ(asked["data"]["type"].stringValue(), "135101");
  // "0" asks for the handicap line, and the total line is asked for with "1".
  EXPECT_EQ(asked["data"]["t"].stringValue(), "0");
  EXPECT_EQ(asked["data"]["matchId"].stringValue(), std::to_string(match->entity()->gameMatchId));
  auto view = page->changeListView();
  ASSERT_TRUE(view);
  EXPECT_TRUE(view->showView());
  EXPECT_EQ(view->isTotalLabel()->text(), "让分");
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return match->concedeList() && !match->concedeList()->changeList().empty();
  }));
  settle();
  const auto history = match->concedeList()->changeList();
  EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), static_cast<int64_t>(history.size()));
  // The history runs from old to new, so its last entry equals the line the match carries now.
  EXPECT_EQ(history.back()->data, match->entity()->rqs.value_or("")) << "the newest line is the list's";
  // A tap on a row closes it like a tap anywhere else, and its rows go at once.
  auto row = view->tableView()->cellForRowAtIndexPath({0, 0});
  ASSERT_TRUE(row);
  ASSERT_TRUE(driver.tap(*row));
  EXPECT_FALSE(view->showView());
  // Checked without a settle: the rows must be gone with the tap, not at the end of a fade.
  EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), 0);
}

// The same history through the expand page's own button. It has its own view, so the reply must
// reload that one and not the bet page's. Asking a second time must find the existing view and not
// add another.
TEST_F(BasketballPageTest, TheMixedExpandPagesTotalLineHistoryFillsItsOneListView) {
  open();
  auto cell = page->cellAt({0, 0});
  ASSERT_TRUE(cell);
  const auto match = page->gameModel()->matchModelAtOrigIndexPath({0, 0});
  ASSERT_TRUE(driver.tap(*cell->headerButton()));
  settle();
  auto expand = std::dynamic_pointer_cast<YRKLTLcHtLotteryExpandViewController>(nav->topViewController());
  ASSERT_TRUE(expand);
  ASSERT_TRUE(driver.tap(*expand->totalButton()));
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return !requests(101).empty();
  })) << "the history is asked for";
  const fnd::Value asked = requests(101).back();
  EXPECT_EQ(asked["data"]["t"].stringValue(), "1");
  EXPECT_EQ(asked["data"]["matchId"].stringValue(), std::to_string(match->entity()->gameMatchId));
  auto view = expand->changeListView();
  ASSERT_TRUE(view);
  // The view has to belong to the expand page and cover it completely, so that a tap anywhere on
  // it can close it.
  EXPECT_EQ(view->superview().get(), expand->view().get());
  EXPECT_EQ(view->frame(), expand->view()->bounds());
  EXPECT_TRUE(view->showView());
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return match->totalList() && !match->totalList()->changeList().empty();
  }));
  settle();
  EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), static_cast<int64_t>(match->totalList()->changeList().size()))
      << "the reply reloads the expand page's view";
  // Closed and asked again: the one view serves.
  ASSERT_TRUE(driver.tap(*view->tableView()->cellForRowAtIndexPath({0, 0})));
  EXPECT_FALSE(view->showView());
  ASSERT_TRUE(driver.tap(*expand->totalButton()));
  settle();
  EXPECT_EQ(expand->changeListView(), view);
  EXPECT_TRUE(view->showView());
  // Counts the history views among the subviews; a second tap that built a new one would give 2.
  size_t views = 0;
  for (const auto& v : expand->view()->subviews()) views += std::dynamic_pointer_cast<YRKLTLcLotteryScoreChangeListView>(v) ? 1 : 0;
  EXPECT_EQ(views, 1u);
  // The second tap may have sent another request; it is allowed to finish before the page goes
  // away.
  ASSERT_TRUE(waitUntil([&] {
    settle();
    return page->requestsOutstanding() <= 0;
  }));
  expand->onCancel();
  settle();
}

// Goes through the filter twice. The first visit switches everything off and cancels, which must
// leave the list's filter as it was. The second keeps one competition and submits, and the list
// must then hold that competition's matches and no others.
TEST_F(BasketballPageTest, TheFilterNarrowsTheListAndCancelLeavesIt) {
  open();
  ASSERT_TRUE(driver.tapText("筛选"));
  settle();
  auto filterNav = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  ASSERT_TRUE(filterNav);
  auto filter = std::dynamic_pointer_cast<YRKLTLcLotteryFilterViewController>(filterNav->topViewController());
  ASSERT_TRUE(filter);
  ASSERT_EQ(filter->buttons().size(), page->gameModel()->competitionSet().size());
  EXPECT_EQ(filter->countTextLayer()->string(), "共8场");
  ASSERT_TRUE(driver.tapText("反选"));  // everything off
  EXPECT_EQ(filter->countTextLayer()->string(), "共0场");
  ASSERT_TRUE(driver.tapText("取消"));
  settle();
  EXPECT_EQ(page->gameModel()->filterSet(), page->gameModel()->competitionSet());
  page->onFilter();
  settle();
  // A new visit presents a new navigation controller, so both pointers are fetched again.
  filterNav = std::dynamic_pointer_cast<ui::NavigationController>(nav->presentedViewController());
  filter = std::dynamic_pointer_cast<YRKLTLcLotteryFilterViewController>(filterNav->topViewController());
  // This control leaves nothing selected, so the toggle that follows makes the first competition
  // the only one.
  filter->tapControlButton(2);
  filter->buttons()[0]->onTap();
  const std::string kept = filter->buttons()[0]->value().stringValue();
  filter->onSubmit();
  settle();
  // Called by hand to have the page take up the changed filter.
  page->viewWillAppear(false);
  EXPECT_EQ(page->gameModel()->filterSet(), (std::set<std::string>{kept}));
  // Adds up both days of the filtered list; the count taken from the unfiltered list for the same
  // competition must agree.
  const size_t shown = page->gameModel()->matchCountInSection(0) + page->gameModel()->matchCountInSection(1);
  EXPECT_EQ(shown, page->gameModel()->matchCountInOrigList({kept}));
}

// Takes a ticket from the taps to the payout. The confirmation page makes the order, which goes
// straight to the server's account book, where cost, stored count and prize are checked against
// figures worked out by the server itself.
TEST_F(BasketballPageTest, ATwoMatchTicketIsPaidIntoTheBookAndSettledOnTheClock) {
  fnd::UserDefaults::standard().setInteger(131, Base::kDefaultGameTypeKey);
  open();
  tapOption(page, 0, 0, 1);
  // The second match gets both of its options, so the pair of matches makes 1 x 2 = 2 bets, 4 yuan
  // at a multiple of 1.
  tapOption(page, 0, 1, 0);
  tapOption(page, 0, 1, 1);
  page->onSubmit();
  settle();
  auto confirm = std::dynamic_pointer_cast<YRKLTLcLotteryTransferViewController>(nav->topViewController());
  ASSERT_TRUE(confirm);
  settle();
  EXPECT_EQ(confirm->selectPassModeBtn()->titleForState(ui::ControlState::Normal), "2串1");
  EXPECT_EQ(confirm->notesTextLayer()->string(), "2注 1倍 4元");
  auto& field = *confirm->multipleField();
  // Returning false means the field must not apply the typed text; the page has already put the
  // highest allowed multiple there and shown the toast.
  EXPECT_FALSE(confirm->textFieldShouldChangeCharactersInRangeReplacementString(field, {0, 1}, "250000"));
  EXPECT_EQ(field.text(), "100000");
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "最大100000倍");
  field.setText("");
  // A field left empty goes back to 1, so the order never has a multiple of nothing.
  confirm->textFieldDidEndEditing(field);
  EXPECT_EQ(field.text(), "1");
  EXPECT_TRUE(confirm->textFieldShouldChangeCharactersInRangeReplacementString(field, {0, 1}, "3"));
  // The delegate only allowed the change; with no real keyboard here the test enters the text
  // itself.
  field.setText("3");

  // The order, paid into the server's book on its own count.
  lottery.accounts().openAccount("9", "player", 100, 0);
  // The order must carry a purchase token handed out by the account service.
  const auto token = lottery.accounts().answer207("9", fnd::Value::dictionary({{"type", "114"}}));
  auto order = confirm->orderData();
  order->buytoken = token.data["buytoken"].str();
  order->lotteryUserId = "9";
  const fnd::Value sent = fnd::json::parse(order->getRequestDataString().value());
  // Play 131, operation 102: the order, built by the same rule as the list request's type.
  EXPECT_EQ(sent["type"].intValue(), 131102);
  const fnd::Value description = fnd::json::parse(sent["betDescription"].str());
  EXPECT_EQ(description["type"].str(), "JczqFushi");
  EXPECT_EQ(description["GgType"][0].str(), "2-1");
  const auto answer = lottery.accounts().order(202, sent);
  ASSERT_EQ(answer.error, "0") << answer.msg;
  // 2 bets x multiple 3 x 2 yuan = 12, which leaves 88 of the 100.
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9"), 100 - 12);

  // A count the server does not make is refused.
  fnd::Value forged = sent;
  // Quantity 1 and 6 yuan agree with each other (1 x 3 x 2) but not with the description, which
  // makes 2 bets. So the refusal has to come from the server counting the bets itself.
  forged.set("quantity", 1);
  forged.set("totalAmount", 6);
  // A token of its own, so that the refusal cannot be blamed on one that was already spent.
  const auto token2 = lottery.accounts().answer207("9", fnd::Value::dictionary({{"type", "114"}}));
  forged.set("buytoken", token2.data["buytoken"].str());
  EXPECT_NE(lottery.accounts().order(202, forged).error, "0");

  // The next day the scores are in: the ticket pays what the server's own odds and scores make.
  const auto expected = lottery.basketballPrize(131, description, kNow);
  EXPECT_FALSE(expected) << "nothing before the matches are played";
  // One day later by the test clock; the sale time passed to the prize calculation stays the same.
  clock = kNow + 86400;
  const auto won = lottery.basketballPrize(131, description, kNow);
  ASSERT_TRUE(won);
  lottery.accounts().settle();
  const auto tickets = lottery.accounts().tickets("9");
  ASSERT_EQ(tickets.size(), 1u);
  EXPECT_TRUE(tickets[0].drawn);
  // The calculated prize is for a multiple of 1 and the ticket was bought with 3. The small
  // tolerance allows for rounding in the floating-point product.
  EXPECT_NEAR(tickets[0].prize, *won * 3, 1e-6);
}

// A banker under a combined mode: within each three matches that hold the banker, 3串4 counts
// every pair as well as the three, and the server charges the ticket on that same count.
TEST_F(BasketballPageTest, ABankerUnderACombinedModeIsChargedOnThePagesCount) {
  fnd::UserDefaults::standard().setInteger(131, Base::kDefaultGameTypeKey);
  open();
  for (int64_t row = 0; row < 4; ++row) tapOption(page, 0, row, 1);
  // The fourth match gets its second option, which makes the groups it belongs to more expensive
  // than the other one.
  tapOption(page, 0, 3, 0);
  page->onSubmit();
  settle();
  auto confirm = std::dynamic_pointer_cast<YRKLTLcLotteryTransferViewController>(nav->topViewController());
  ASSERT_TRUE(confirm);
  settle();
  auto first = std::dynamic_pointer_cast<YRKLTLcLotteryTransferCell>(confirm->tableView()->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(first);
  // Makes the first match the banker, the one that has to be in every group.
  ASSERT_TRUE(driver.tap(*first->markButton()));
  settle();
  ASSERT_TRUE(first->matchModel()->mark());
  ASSERT_TRUE(driver.tap(*confirm->selectPassModeBtn()));
  settle();
  ASSERT_TRUE(confirm->passModeView());
  auto combined = confirm->passModeView()->buttonNamed("3串4");
  ASSERT_TRUE(combined);
  ASSERT_TRUE(driver.tap(*combined));
  settle();
  confirm->dismissPassModeView();
  settle();
  // Three groups (the banker with two of the other three), each of three pairs and the three:
  // 4, and 7 for each of the two groups that hold the match of two options.
  EXPECT_EQ(confirm->notes(), 18u);
  EXPECT_EQ(confirm->notesTextLayer()->string(), "18注 1倍 36元");

  lottery.accounts().openAccount("9", "player", 100, 0);
  const auto token = lottery.accounts().answer207("9", fnd::Value::dictionary({{"type", "114"}}));
  auto order = confirm->orderData();
  order->buytoken = token.data["buytoken"].str();
  order->lotteryUserId = "9";
  const fnd::Value sent = fnd::json::parse(order->getRequestDataString().value());
  const fnd::Value description = fnd::json::parse(sent["betDescription"].str());
  EXPECT_EQ(description["GgType"][0].str(), "3-4");
  // The server reaches its count from the description alone, so the banker and the mode must both
  // have been written into it.
  EXPECT_EQ(lottery.basketballNotes(131, description, kNow), std::optional<int64_t>(18));
  const auto answer = lottery.accounts().order(202, sent);
  ASSERT_EQ(answer.error, "0") << answer.msg;
  EXPECT_DOUBLE_EQ(lottery.accounts().cash("9"), 100 - 36);
}

// Uses of `funcId` the statistics module has recorded.
int64_t usesOf(int64_t funcId) {
  int64_t n = 0;
  for (const fnd::Value& v : YRKCommonRequestModule::sharedInstance().accountCommList().items())
    if (auto item = v.objectAs<subType103Item>(); item && item->funcId() == funcId) n += item->usetimes();
  return n;
}

// Ordering without a pass mode opens the sheet; its mode buttons keep their taps, a tap beside
// it puts it away with the choice, and only an order that goes is counted. Editing the multiple
// lifts the page over the keyboard until a tap ends it.
TEST_F(BasketballPageTest, TheSheetAndTheMultipleGiveWayToATapOnThePage) {
  fnd::UserDefaults::standard().setInteger(131, Base::kDefaultGameTypeKey);
  open();
  // One option in each of three matches, and no pass mode chosen yet on the page that opens.
  for (int64_t row = 0; row < 3; ++row) tapOption(page, 0, row, 1);
  page->onSubmit();
  settle();
  auto confirm = std::dynamic_pointer_cast<YRKLTLcLotteryTransferViewController>(nav->topViewController());
  ASSERT_TRUE(confirm);
  settle();
  // The statistics object is shared and may hold earlier uses, so the checks compare with this
  // starting value.
  const int64_t paid = usesOf(4548);
  ASSERT_TRUE(driver.tap(*confirm->purchaseButton()));
  settle();
  EXPECT_EQ(ui::ToastCenter::shared().shownTexts().back(), "请选择过关方式");
  ASSERT_TRUE(confirm->passModeView());
  // The page's tap recognizer is on while there is something to put away and off again afterwards;
  // left on, it could take part in ordinary taps on the page.
  EXPECT_TRUE(confirm->tapRecognizer()->isEnabled());
  EXPECT_EQ(usesOf(4548), paid) << "a refused order is not counted";
  auto mode = confirm->passModeView()->buttonNamed("3串1");
  ASSERT_TRUE(mode);
  ASSERT_TRUE(driver.tap(*mode));
  settle();
  ASSERT_TRUE(confirm->passModeView()) << "a mode button keeps the sheet";
  // Three matches of one option, all in one combination, are a single bet.
  EXPECT_EQ(confirm->notesTextLayer()->string(), "1注 1倍 2元");
  auto cover = driver.find(ui::test::Query::withTag(3838238));
  ASSERT_TRUE(cover);
  // A point near the cover's corner, away from the sheet itself.
  ASSERT_TRUE(driver.tapAt(*cover, {20, 20}));
  settle();
  EXPECT_FALSE(confirm->passModeView());
  EXPECT_FALSE(confirm->tapRecognizer()->isEnabled());
  EXPECT_EQ(confirm->selectPassModeBtn()->titleForState(ui::ControlState::Normal), "3串1");

  // Kept so that the lift, 216 points up, and the return to exactly the same place can be
  // compared.
  const double top = confirm->view()->frame().y();
  ASSERT_TRUE(driver.tap(*confirm->multipleField()));
  settle();
  ASSERT_TRUE(confirm->multipleField()->isFirstResponder());
  EXPECT_DOUBLE_EQ(confirm->view()->frame().y(), top - 216);
  // A point in the field's container that is not on the field, so the tap ends the editing instead
  // of renewing it.
  ASSERT_TRUE(driver.tapAt(*confirm->multipleField()->superview(), {145, 50}));
  settle();
  EXPECT_FALSE(confirm->multipleField()->isFirstResponder());
  EXPECT_DOUBLE_EQ(confirm->view()->frame().y(), top);
  EXPECT_FALSE(confirm->tapRecognizer()->isEnabled());

  ASSERT_TRUE(driver.tap(*confirm->purchaseButton()));
  settle();
  // The mode has been chosen by now, so this order goes and adds exactly one.
  EXPECT_EQ(usesOf(4548), paid + 1);
}

// The agreement line shows its title in orange and underlined, the rest grey; the yellow
// "继续选择比赛" darkens while held.
TEST_F(BasketballPageTest, TheConfirmationPagesAgreementAndContinueButtonLook) {
  fnd::UserDefaults::standard().setInteger(131, Base::kDefaultGameTypeKey);
  open();
  tapOption(page, 0, 0, 1);
  tapOption(page, 0, 1, 1);
  page->onSubmit();
  settle();
  auto confirm = std::dynamic_pointer_cast<YRKLTLcLotteryTransferViewController>(nav->topViewController());
  ASSERT_TRUE(confirm);
  settle();
  auto label = std::dynamic_pointer_cast<ui::Label>(driver.find(ui::test::Query::withText("我已同意《用户合买代购协议》其中条款")));
  ASSERT_TRUE(label);
  ASSERT_TRUE(label->attributedText());
  const gfx::AttributedString text = *label->attributedText();
  const gfx::Color grey = gfx::Color::fromRGB(148, 148, 148), orange = gfx::Color::fromRGB(244, 121, 0);
  struct Case {
    size_t at;
    gfx::Color color;
    bool underlined;
  } cases[] = {{0, grey, false}, {3, grey, false}, {4, orange, true}, {13, orange, true}, {14, grey, false}, {17, grey, false}};
  for (const auto& c : cases) {
    const auto a = text.attributesAt(c.at);
    // A character without a colour reads as clear, which equals neither grey nor orange and so
    // fails the check.
    EXPECT_EQ(a.foregroundColor.value_or(gfx::Color::clear()), c.color) << c.at;
    EXPECT_EQ(a.underline == gfx::UnderlineStyle::Single, c.underlined) << c.at;
  }
  auto more = std::dynamic_pointer_cast<ui::Button>(driver.find(ui::test::Query::withText("继续选择比赛")));
  ASSERT_TRUE(more);
  // The darkening comes from a separate background picture for the held state.
  EXPECT_FALSE(more->backgroundImageForState(ui::ControlState::Highlighted).isNull());
}

// Back from the confirmation page, by its "继续选择比赛" or by a tap on one of its matches: the
// bankers go, every day is open again (one folded while a filter hid matches too), and a tapped
// match's row is brought up.
TEST_F(BasketballPageTest, BackFromTheConfirmationPageOpensEveryDayAndFindsTheTappedMatch) {
  fnd::UserDefaults::standard().setInteger(131, Base::kDefaultGameTypeKey);
  for (const bool tapMatch : {false, true}) {
    SCOPED_TRACE(tapMatch ? "a match tapped" : "continue");
    open();
    auto model = page->gameModel();
    tapOption(page, 0, 0, 1);
    // The last match of the second day, far enough down that the list has to scroll to show it.
    model->matchModelAtOrigIndexPath({1, 3})->setChosen(0, true);
    auto table = page->accordionView()->tableView();
    // Day one folded from its header, day two while a filter leaves a single competition.
    auto header = table->headerViewForSection(0);
    ASSERT_TRUE(header);
    // Folds the first day the way a person would, while all matches are still listed.
    ASSERT_TRUE(driver.tap(*header));
    settle();
    ASSERT_TRUE(model->isSectionCollapse(0));
    EXPECT_EQ(table->numberOfRowsInSection(0), 0);
    model->setFilterSet({*model->competitionSet().begin()});
    // Needed before the next line: with no day left, the unsigned subtraction would wrap round to
    // a huge index.
    ASSERT_GT(model->dateCount(), 0u);
    // A filter may leave fewer days than before, so the last remaining one is taken rather than a
    // fixed index.
    model->setSectionCollapse(model->dateCount() - 1, true);
    ASSERT_TRUE(driver.tapText("确定"));
    settle();
    auto confirm = std::dynamic_pointer_cast<YRKLTLcLotteryTransferViewController>(nav->topViewController());
    ASSERT_TRUE(confirm);
    // Goes by the paths of the unfiltered list, so selected matches hidden by the filter become
    // bankers too.
    for (const auto& p : model->selectedMatchIndexPaths()) model->matchModelAtOrigIndexPath(p)->setMark(true);
    if (tapMatch) {
      // The confirmation page lists the selected matches in order, so its second row is the one
      // chosen at {1, 3}.
      auto row = confirm->tableView()->cellForRowAtIndexPath({0, 1});
      ASSERT_TRUE(row);
      ASSERT_TRUE(driver.tap(*row));
    } else {
      ASSERT_TRUE(driver.tapText("继续选择比赛"));
    }
    settle();
    ASSERT_EQ(nav->topViewController(), page);
    for (const auto& p : model->selectedMatchIndexPaths()) EXPECT_FALSE(model->matchModelAtOrigIndexPath(p)->mark());
    for (size_t s = 0; s < model->dateCount(); ++s) EXPECT_FALSE(model->isSectionCollapse(s)) << s;
    // Four rows in both days show that the folds and the filter are both gone.
    EXPECT_EQ(table->numberOfRowsInSection(0), 4);
    EXPECT_EQ(table->numberOfRowsInSection(1), 4);
    EXPECT_EQ(page->selectedTextLayer()->string(), "已选2场比赛");
    const double offset = table->contentOffset().y;
    if (tapMatch) {
      const double rowTop = table->rectForRowAtIndexPath({1, 3}).y();
      const double end = table->contentSize().height - table->bounds().height();
      // A row near the end cannot reach the top, because the list does not scroll past its last
      // screen; the smaller of the two offsets is the right one.
      EXPECT_DOUBLE_EQ(offset, std::min(rowTop, end)) << "the tapped match at the top, or the list at its end";
      EXPECT_GT(offset, 0);
    } else {
      EXPECT_EQ(offset, 0) << "no match asked for, the list stays where it was";
    }
    close();
  }
}

// With a match chosen, leaving brings up a question first. Answering it with cancel must leave the
// choice in place.
TEST_F(BasketballPageTest, LeavingWithChoicesAsksFirst) {
  open();
  tapOption(page, 0, 0, 0);
  page->onLeave();
  settle();
  EXPECT_TRUE(driver.isAlertShown());
  EXPECT_TRUE(driver.tapText("取消"));
  settle();
  EXPECT_EQ(page->gameModel()->selectedMatchCount(), 1u);
}

// Each play's page on a 375-point screen: its column titles over the list (the win/loss titles
// keep their 85 points, the others scale), and what it sets on its rows from the match.
TEST_F(BasketballPageTest, EachPlaysPageTitlesItsColumnsAndFillsItsRows) {
  // On 375 points the scale is 1.171875, so the first column is 80.859375 wide and a scaled title
  // 99.609375. The frames are compared exactly, which is why the expected values are built from
  // the same factors.
  const double s = 375.0 / 320, a = s * 69, w = 85 * s;
  using Titles = std::vector<std::pair<std::string, std::pair<double, double>>>;
  const struct {
    int64_t play;
    Titles titles;
  } cases[] = {
      {131, {{"赛事", {0, a}}, {"主负", {a + 10, 85}}, {"主胜", {a + 160, 85}}}},
      {132, {{"赛事", {0, a}}, {"主负", {a + 10, w}}, {"主胜", {a + 160 * s, w}}}},
      {133, {{"赛事", {0, a}}, {"客队", {a + 25, w}}, {"主队", {a + 150 * s, w}}}},
      {134, {{"赛事", {0, a}}, {"客队", {a + 5, w}}, {"主队", {a + 165 * s, w}}}},
      {135, {{"赛事", {0, a}}, {"主负", {a, w}}, {"让分", {a + w, w}}, {"主胜", {a + 2 * w, w}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.play);
    fnd::UserDefaults::standard().setInteger(c.play, Base::kDefaultGameTypeKey);
    open();
    ASSERT_EQ(page->lotteryType(), c.play);
    std::shared_ptr<ui::ImageView> strip;
    // The strip is recognised by its type and its frame; there is no accessor for it here.
    for (const auto& v : page->view()->subviews())
      if (auto image = std::dynamic_pointer_cast<ui::ImageView>(v); image && image->frame() == gfx::Rect{0, 0, 375, 25})
        strip = image;
    ASSERT_TRUE(strip) << "the column strip spans the screen";
    EXPECT_EQ(strip->backgroundColor(), gfx::Color::fromRGB(248, 248, 248));
    Titles shown;
    for (const auto& l : strip->layer()->sublayers())
      if (auto text = std::dynamic_pointer_cast<ui::TextLayer>(l)) {
        EXPECT_EQ(text->frame().y(), 5);
        EXPECT_EQ(text->frame().height(), 20);
        shown.push_back({text->string(), {text->frame().x(), text->frame().width()}});
      }
    EXPECT_EQ(shown, c.titles);

    auto model = page->gameModel()->matchModelAtIndexPath({0, 0});
    ASSERT_TRUE(model);
    // After a reload the row may be shown by another cell, so the cell is asked for again and the
    // old pointer is no longer used.
    const auto refill = [&] {
      page->accordionView()->tableView()->reloadData();
      settle();
      return page->cellAt({0, 0});
    };
    auto cell = page->cellAt({0, 0});
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "LcHtLotteryCell");
    if (c.play == 132) {
      for (size_t r = 0; r < page->gameModel()->matchCountInSection(0); ++r) {
        auto row = std::dynamic_pointer_cast<YRKLTLcRfsfLotteryCell>(page->cellAt({0, static_cast<int64_t>(r)}));
        // A row outside the screen has no cell to look at.
        if (!row) continue;
        const std::string rqs = page->gameModel()->matchModelAtIndexPath({0, static_cast<int64_t>(r)})->entity()->rqs.value_or("");
        EXPECT_EQ(row->rqsButton()->titleForState(ui::ControlState::Normal), rqs);
        EXPECT_EQ(row->rqsButton()->titleColorForState(ui::ControlState::Normal),
                  std::stod(rqs) < 0 ? gfx::Color::fromRGB(60, 80, 160) : gfx::Color::fromRGB(215, 10, 0))
            << rqs;
      }
    } else if (c.play == 133) {
      auto row = std::dynamic_pointer_cast<YRKLTLcSfcLotteryCell>(cell);
      ASSERT_TRUE(row);
      // With nothing picked the button invites a bet on a filled background; after a pick it shows
      // the chosen bands on a clear one.
      EXPECT_EQ(row->cathecticButton()->titleForState(ui::ControlState::Normal), "胜分差投注");
      EXPECT_EQ(row->cathecticButton()->backgroundColor(), gfx::Color::fromRGB(244, 232, 210));
      ASSERT_TRUE(model->setChosen(0, true));
      row = std::dynamic_pointer_cast<YRKLTLcSfcLotteryCell>(refill());
      ASSERT_TRUE(row);
      EXPECT_EQ(row->cathecticButton()->titleForState(ui::ControlState::Normal), model->sfcDesc().value_or("?"));
      EXPECT_EQ(row->cathecticButton()->backgroundColor(), gfx::Color::clear());
    } else if (c.play == 134) {
      auto row = std::dynamic_pointer_cast<YRKLTLcDxfLotteryCell>(cell);
      ASSERT_TRUE(row);
      EXPECT_EQ(row->totalScoreButton()->titleForState(ui::ControlState::Normal), model->entity()->totalScore.value_or("?"));
    } else if (c.play == 135) {
      // Win/loss and handicap picks keep the row; a big/small or margin pick grows it.
      EXPECT_EQ(cell->frame().height(), 104);
      // Options 0 and 1 are win/loss, 2 and 3 handicap, 4 and 5 big/small, and the margin bands
      // follow. So 1 and 3 leave the row at 104, and 4 adds 35 points for the line that describes
      // the pick.
      ASSERT_TRUE(model->setChosen(1, true));
      ASSERT_TRUE(model->setChosen(3, true));
      EXPECT_EQ(refill()->frame().height(), 104);
      ASSERT_TRUE(model->setChosen(4, true));
      cell = refill();
      EXPECT_EQ(cell->frame().height(), 139);
      auto row = std::dynamic_pointer_cast<YRKLTLcHtLotteryCell>(cell);
      ASSERT_TRUE(row);
      EXPECT_EQ(row->cathecticButton()->titleForState(ui::ControlState::Normal), model->htDesc());
    } else {
      EXPECT_EQ(cell->frame().height(), 74);
    }
    close();
  }
}

// The history view is made once and outlives the view it was placed in. After a memory warning the
// expand page builds a new view, and the old history view has to be placed in that one, or the
// next tap would open it where nobody sees it.
TEST_F(BasketballPageTest, AfterAMemoryWarningTheMixedExpandPagesLineViewIsInTheRebuiltView) {
  open();
  auto cell = page->cellAt({0, 0});
  page->expandWithLotteryCell(*cell);
  settle();
  auto expand = std::dynamic_pointer_cast<YRKLTLcHtLotteryExpandViewController>(nav->topViewController());
  ASSERT_TRUE(expand);
  expand->onTotal();
  settle();
  auto view = expand->changeListView();
  ASSERT_TRUE(view);
  // The page is taken off the screen first, because a page in use keeps its view through a memory
  // warning.
  expand->onCancel();
  settle();
  expand->didReceiveMemoryWarning();
  settle();
  page->expandWithLotteryCell(*page->cellAt({0, 0}));
  settle();
  // The first opening was for the total line and this one is for the handicap; both share the
  // view.
  expand->onConcede();
  settle();
  EXPECT_EQ(expand->changeListView(), view) << "the same view serves the next tap";
  EXPECT_EQ(view->superview().get(), expand->view().get()) << "and is part of the rebuilt view";
  EXPECT_TRUE(view->showView());
}


// An expand page of `Page` over the first match of a one-match mixed list whose plays on sale
// are the bits of `visible`.
template <class Page>
std::shared_ptr<Page> expandOver(int64_t visible) {
  auto m = test::lcGameModel({{20261230, "2026-12-30 周三", {test::lcItem(100, 1, "NBA", "-3.5", visible)}}}, 135);
  auto page = CMViewController::create<Page>();
  // Asking for the view creates it, so the match is filled into a page that already has its board.
  page->view()->setFrame({0, 0, 375, 667});
  test::loadAsLotteryPage(*page);
  page->setMatchModel(m->matchModelAtOrigIndexPath({0, 0}));
  return page;
}

// The cases clear one bit each: 0x70 lacks 0x80 and with it the total play, 0xb0 lacks 0x40 and
// with it the margin play, and 0x30 lacks both. The page is filled twice for the same match, and
// the note for a missing play must still be there just once.
TEST(BasketballExpandPageTest, TheMixedPageHidesAPlayTheMatchLacksAndSaysSoOnce) {
  struct Case {
    int64_t visible;
    bool total, margin;
  } cases[] = {{0xf0, true, true}, {0x70, false, true}, {0xb0, true, false}, {0x30, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.visible);
    auto page = expandOver<YRKLTLcHtLotteryExpandViewController>(c.visible);
    // Filled twice, as when the page is shown again for the same match.
    page->setMatchModel(page->matchModel());
    for (const auto& o : page->optionViews()) {
      const int64_t t = o->tag();
      // Options 0 to 3 stay in every case, 4 and 5 follow the total play, and the rest follow the
      // margin play.
      if (t < 4) EXPECT_FALSE(o->isHidden()) << t;
      else EXPECT_EQ(o->isHidden(), t < 6 ? !c.total : !c.margin) << t;
    }
    for (int64_t tag : {11945, 11946, 11947, 11948, 11949})
      EXPECT_EQ(page->board()->viewWithTag(tag)->isHidden(), !c.total) << tag;
    for (int64_t tag : {12945, 12946, 12947}) EXPECT_EQ(page->board()->viewWithTag(tag)->isHidden(), !c.margin) << tag;
    // The heights of the notes are collected, so a doubled note, a missing one and one in the
    // wrong place would all show. With both plays gone the list is {30, 120}.
    std::vector<double> labels;
    for (const auto& v : page->board()->subviews())
      if (v->tag() == YRKLTLcLotteryExpandViewController::kUnviewableTag) labels.push_back(v->frame().y());
    std::vector<double> expected;
    if (!c.total) expected.push_back(30);
    if (!c.margin) expected.push_back(120);
    EXPECT_EQ(labels, expected);
    // The line is set on the button even when the play is hidden.
    EXPECT_EQ(page->totalButton()->titleForState(ui::ControlState::Normal), "165.5");
  }
  // The margin page shows every band whatever the match offers.
  auto margin = expandOver<YRKLTLcSfcLotteryExpandViewController>(0x30);
  size_t shown = 0;
  for (const auto& o : margin->optionViews()) shown += o->isHidden() ? 0 : 1;
  EXPECT_EQ(shown, 12u);
}

// One day of matches over `competitions` names, two matches to each name.
YRKLTLcLotteryGameModelPtr competitionsModel(size_t competitions) {
  test::LcDay day{20261230, "2026-12-30 周三", {}};
  // Names repeat in turn: 3 competitions give L0, L1, L2, L0, L1, L2. With 0 the loop does not
  // run, so the remainder is never taken by zero.
  for (size_t i = 0; i < competitions * 2; ++i)
    day.items.push_back(test::lcItem(100 + i, static_cast<int>(i + 1), "L" + std::to_string(i % competitions)));
  return test::lcGameModel({day}, 131);
}

std::shared_ptr<YRKLTLcLotteryFilterViewController> filterOver(const YRKLTLcLotteryGameModelPtr& m) {
  auto page = CMViewController::create<YRKLTLcLotteryFilterViewController>();
  // The model has to be there before the next line asks for the view, as the toggles are made from
  // it.
  page->setGameModel(m);
  page->view()->setFrame({0, 0, 375, 603});
  test::loadAsLotteryPage(*page);
  return page;
}

TEST(BasketballFilterPageTest, TogglesStandThreeToARowAndTheCountSitsUnderTheCard) {
  struct Case {
    size_t competitions;
    double content;
    const char* count;
  } cases[] = {{0, 135, "共0场"}, {3, 135, "共6场"}, {7, 239, "共14场"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.competitions);
    // One row of toggles gives 135, and so does none. Seven toggles need three rows, two more at
    // 52 points each: 135 + 104 = 239.
    EXPECT_EQ(YRKLTLcLotteryFilterViewController::contentHeight(c.competitions), c.content);
    auto m = competitionsModel(c.competitions);
    auto page = filterOver(m);
    const auto& buttons = page->buttons();
    ASSERT_EQ(buttons.size(), c.competitions);
    for (size_t i = 0; i < buttons.size(); ++i) {
      EXPECT_EQ(buttons[i]->tag(), static_cast<int64_t>(100 + i));
      // The column is i % 3 and the row i / 3: toggle 5 stands at x = 225, y = 135, and toggle 6
      // starts the third row at x = 15, y = 187.
      EXPECT_EQ(buttons[i]->frame(), (gfx::Rect{15.0 + 105 * static_cast<double>(i % 3), 83.0 + 52 * static_cast<double>(i / 3), 70, 37}));
      EXPECT_TRUE(buttons[i]->isSelected());
    }
    ASSERT_TRUE(page->countTextLayer());
    EXPECT_EQ(page->countTextLayer()->string(), c.count);
    // The card is shorter than the page here: the scroll view shrinks to it and the count
    // stands 20 points under the scroll view's height, centred on the 375-point page.
    EXPECT_EQ(page->countTextLayer()->frame(), (gfx::Rect{157.5, c.content + 20, 60, 30}));
  }
}

TEST(BasketballFilterPageTest, APageBuiltAgainAfterAMemoryWarningHoldsOneToggleACompetition) {
  auto m = competitionsModel(4);
  // Set before the page is built, so the toggles start from a filter and not from "all on".
  m->setFilterSet({"L1"});
  auto page = filterOver(m);
  ASSERT_EQ(page->buttons().size(), 4u);
  page->didReceiveMemoryWarning();  // off-screen: the view goes
  ASSERT_FALSE(page->isViewLoaded());
  test::loadAsLotteryPage(*page);
  // A list of toggles that was not emptied with the old view would hold 8 now.
  ASSERT_EQ(page->buttons().size(), 4u);
  // This control inverts the choice: from {L1} to the other three, which have two matches each and
  // so make 6.
  page->tapControlButton(1);
  EXPECT_EQ(page->selectedSet(), (std::set<std::string>{"L0", "L2", "L3"}));
  EXPECT_EQ(page->countTextLayer()->string(), "共6场");
  page->onSubmit();
  EXPECT_EQ(m->filterSet(), (std::set<std::string>{"L0", "L2", "L3"}));
}

std::shared_ptr<YRKLTLcLotteryConcedeChangeList> changes(const std::vector<int8_t>& trends) {
  auto list = std::make_shared<YRKLTLcLotteryConcedeChangeList>();
  std::vector<std::shared_ptr<YRKLTLcLotteryChangeListItem>> items;
  // Entry i reads "i.5" at "12-30 1i:00", so a row's texts tell its place; with one digit for i
  // the time stays well formed up to ten entries.
  for (size_t i = 0; i < trends.size(); ++i) {
    auto item = std::make_shared<YRKLTLcLotteryChangeListItem>();
    item->data = std::to_string(i) + ".5";
    item->time = "12-30 1" + std::to_string(i) + ":00";
    item->trend = trends[i];
    items.push_back(item);
  }
  list->setChangeList(items);
  return list;
}

// A row takes 20 points. The body is never lower than one row, even with none to show, and never
// higher than five, after which the table scrolls.
TEST(BasketballLineChangeViewTest, TheCardHoldsUpToFiveRowsAndScrollsBeyond) {
  struct Case {
    size_t rows;
    double body;
  } cases[] = {{0, 20}, {1, 20}, {5, 100}, {6, 100}, {9, 100}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rows);
    auto view = YRKLTLcLotteryScoreChangeListView::initWithFrame({0, 0, 375, 600});
    view->setShowView(true, "湖人", "热火", changes(std::vector<int8_t>(c.rows, 0)), 7, false);
    // The card is 84 points higher than the body and centred in the 600: one row gives a height of
    // 104 at y = 248, five or more give 184 at y = 208.
    EXPECT_EQ(view->contentView()->frame(), (gfx::Rect{25, (600 - (c.body + 84)) / 2, 270, c.body + 84}));
    EXPECT_EQ(view->tableView()->frame(), (gfx::Rect{15, 45, 240, c.body + 22}));
    EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), static_cast<int64_t>(c.rows));
  }
}

TEST(BasketballLineChangeViewTest, RowsShowTheTrendAndAReopeningReplacesTheMatch) {
  auto view = YRKLTLcLotteryScoreChangeListView::initWithFrame({0, 0, 375, 600});
  // 1 is a rise and -1 a fall. The 0 and the 5 check that both "no change" and a value outside the
  // known ones come out grey.
  view->setShowView(true, "湖人", "热火", changes({1, -1, 0, 5}), 7, false);
  EXPECT_FALSE(view->isHidden());
  EXPECT_EQ(view->alpha(), 1);
  const gfx::Color rows[] = {gfx::Color::fromRGB(215, 10, 0), gfx::Color::fromRGB(60, 80, 160), gfx::Color::gray(),
                             gfx::Color::gray()};
  for (int64_t r = 0; r < 4; ++r) {
    SCOPED_TRACE(r);
    auto cell = std::dynamic_pointer_cast<YRKLTLcLotteryScoreChangeListCell>(view->tableView()->cellForRowAtIndexPath({0, r}));
    ASSERT_TRUE(cell);
    EXPECT_EQ(cell->reuseIdentifier(), "ChangeListCell");
    EXPECT_EQ(cell->rqsLabel()->text(), std::to_string(r) + ".5");
    EXPECT_EQ(cell->timeLabel()->text(), "12-30 1" + std::to_string(r) + ":00");
    EXPECT_EQ(cell->rqsLabel()->textColor(), rows[r]);
    ASSERT_TRUE(cell->selectedBackgroundView());
    EXPECT_EQ(cell->selectedBackgroundView()->backgroundColor(), gfx::Color::fromRGB(54, 54, 54));
  }
  // Asked again while open: the new match, caption and rows, no second fade.
  view->setShowView(true, "广东", "北京", changes({}), 9, true);
  EXPECT_TRUE(view->showView());
  // Read right after the call: a second fade would have started from a lower alpha.
  EXPECT_EQ(view->alpha(), 1);
  EXPECT_EQ(view->matchId(), 9u);
  EXPECT_EQ(view->homeLabel()->text(), "广东");
  EXPECT_EQ(view->awayLabel()->text(), "北京");
  // The last argument chooses the caption, true for the total line and false for the handicap.
  EXPECT_EQ(view->isTotalLabel()->text(), "总分");
  // The new history is empty, so the card shrinks from four rows to the one-row minimum: 20 + 84 =
  // 104.
  EXPECT_EQ(view->contentView()->frame().height(), 104);
  EXPECT_EQ(view->tableView()->numberOfRowsInSection(0), 0);
}

}  // namespace YRKLTLcLotteryPages_test
}  // namespace yrk
