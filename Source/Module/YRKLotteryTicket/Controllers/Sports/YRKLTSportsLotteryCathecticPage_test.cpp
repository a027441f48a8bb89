// The option page of one match on its own: a match that would pass the play's most matches takes
// no option, and a page that lost its copy to a low-memory warning hands back nothing on "确定",
// which is still announced. Reached from a match row of the football list, what it hands back
// (or not, on "取消") is that list's.
#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "SportsTicketTestSupport.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTPeerTestSupport.h"
#include "YRKLTSportsLotteryBaseViewController.h"
#include "YRKLTSportsLotteryCathecticViewController.h"

namespace yrk {
namespace YRKLTSportsLotteryCathecticPage_test {

using Page = YRKLTSportsLotteryCathecticViewController;

// Plays the list's part as the page's delegate. `calls` tells a dismissal with no record from no
// dismissal at all, since `handed` is null in both. The page holds its delegate weakly, so a test
// has to keep its own shared_ptr to this object until the button has been tapped.
struct ListPage : YRKLTSportsLotteryCathecticControllerDelegate {
  int calls = 0;
  std::shared_ptr<YRKLTSportsLotteryCathectic> handed;
  void cathecticViewControllerDidDismiss(Page&, const ui::IndexPath&, const ui::IndexPath&,
                                         const std::shared_ptr<YRKLTSportsLotteryCathectic>& cathectic) override {
    ++calls;
    handed = cathectic;
  }
};

class OptionPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    window->makeKeyAndVisible();
    test::answerLeftAlerts(driver, [this] { settle(); });
    fnd::NotificationCenter::defaultCenter().addObserver(observer, Page::kCathecticChangeNotification, nullptr,
                                                         [this](const fnd::Notification&) { ++notices; });
  }
  void TearDown() override {
    test::answerLeftAlerts(driver, [this] { settle(); });
    // The block registered in SetUp captures this fixture, so it has to go first: a later post
    // would count into a destroyed `notices`.
    fnd::NotificationCenter::defaultCenter().removeObserver(observer);
    ui::setRootViewController(*window, nullptr);
  }
  void settle() { driver.advance(1); }
  // Everything is set before the page gets its place in the window, because loadUIData() reads the
  // play and the match while it builds the row and the panel; a setter called later rebuilds
  // neither. A null `list` leaves the page without a delegate.
  std::shared_ptr<Page> open(bool overMax, const std::shared_ptr<ListPage>& list) {
    auto page = CMViewController::create<Page>();
    page->setPlayViewProvider(std::make_shared<YRKLTSportsLotteryPlayTypeScore>());
    page->setEntity(match);
    page->setIsOverMaxAllowed(overMax);
    if (list) page->setDelegate(list);
    ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(page));
    settle();
    return page;
  }
  // Title and message in one string, so a single comparison checks both. With no panel up it is
  // empty, and a missing alert fails the comparison instead of dereferencing null.
  std::string alertMessage() const {
    auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(driver.find(ui::test::Query::ofClass("AlertPanelView")));
    return panel ? panel->title() + "|" + panel->message() : "";
  }

  // Declared first, so it is constructed before the driver and the window and destroyed after
  // them: both live wholly under the virtual clock.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<fnd::Object> observer = std::make_shared<fnd::Object>();
  YRKLTSportsEntityPtr match = test::sportsMatch(0);
  int notices = 0;
};

TEST_F(OptionPageTest, AMatchOverThePlaysMostTakesNoOption) {
  auto list = std::make_shared<ListPage>();
  auto page = open(true, list);
  ASSERT_TRUE(page->playView());
  // Two tiles in turn, to show that the refusal is repeated and is not used up by the first alert.
  for (const int64_t tag : {200, 203}) {
    auto tile = page->playView()->tile(tag);
    ASSERT_TRUE(tile);
    ASSERT_TRUE(driver.tap(*tile));
    settle();
    // The 15 is the score play's maxAllowSelectedGame(), as open() sets a play; the page's own 15
    // is for a page without one.
    EXPECT_EQ(alertMessage(), "提示|请最多选择15场比赛") << tag;
    EXPECT_FALSE(tile->isSelected()) << tag;
    // The alert is closed before the next round, so the text read there belongs to that round's
    // tap.
    EXPECT_TRUE(driver.answerAlert("确定"));
    settle();
  }
  EXPECT_EQ(page->cathectic()->count(), 0u);
  // The copy exists but holds no items, so "确定" passes a record with count 0. A null pointer would
  // have told the list that the page was cancelled.
  ASSERT_TRUE(driver.tapText("确定"));
  settle();
  ASSERT_EQ(list->calls, 1);
  ASSERT_TRUE(list->handed) << "an empty choice, not none";
  EXPECT_EQ(list->handed->count(), 0u);
}

TEST_F(OptionPageTest, AfterALowMemoryWarningConfirmHandsBackNothingButIsAnnounced) {
  struct Case {
    bool withList;
  } cases[] = {{true}, {false}};
  // Both rounds use the fixture's one `match`. Its record stays empty through the first round,
  // which is why the second page also starts from an empty copy and counts 1 after its tap.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withList ? "with the list as delegate" : "without a delegate");
    auto list = c.withList ? std::make_shared<ListPage>() : nullptr;
    auto page = open(false, list);
    auto tile = page->playView()->tile(201);
    ASSERT_TRUE(tile);
    ASSERT_TRUE(driver.tap(*tile));
    // An option is taken before the warning, so the null handed back later can be put down to the
    // lost copy and not to an empty choice.
    EXPECT_EQ(page->cathectic()->count(), 1u);
    page->receiveLowMemoryWarning();
    // `notices` runs on across the two rounds, so each compares with the count just before its own
    // "确定": 0 to 1 in the first, 1 to 2 in the second.
    const int before = notices;
    ASSERT_TRUE(driver.tapText("确定"));
    settle();
    EXPECT_EQ(notices, before + 1);
    if (list) {
      EXPECT_EQ(list->calls, 1);
      EXPECT_FALSE(list->handed) << "the copy is gone: like a cancel";
    }
    EXPECT_EQ(match->cathectic->count(), 0u) << "the match's own record is untouched";
  }
}

// ---------------------------------------------------------------- from the football list

class OptionPageFromTheListTest : public test::LotteryPeerTest {
 protected:
  using List = YRKLTSportsLotterySportsViewController;
  // 2026-12-30 08:00 UTC: the day's matches are on sale.
  OptionPageFromTheListTest()
      : LotteryPeerTest(quillon::peers::LotteryServer::Options{[] { return int64_t{1798617600}; }}) {}
  void SetUp() override {
    LotteryPeerTest::SetUp();
    // A fatal failure inside the base's SetUp ends just that function, so this one has to look for
    // it and stop before it builds a list on a half-made setup.
    if (HasFatalFailure()) return;
    // Removed before the list is created and again in TearDown, so no value stored under this key
    // passes from one test to another.
    fnd::UserDefaults::standard().removeObjectForKey(List::kLastPlayTypeKey);
    window->makeKeyAndVisible();
    list = CMViewController::create<List>();
    nav = std::make_shared<ui::NavigationController>(list);
    ui::setRootViewController(*window, nav);
    // Each poll also moves the page's time on through settle(). An idle model alone is not enough,
    // as it could be idle without having any matches, so the first match of the first day has to
    // be there too.
    ASSERT_TRUE(test::waitUntil([&] {
      settle();
      return !list->model().requestOutstanding() && list->model().entityAt(0, 0);
    }));
  }
  void TearDown() override {
    fnd::UserDefaults::standard().removeObjectForKey(List::kLastPlayTypeKey);
    ui::setRootViewController(*window, nullptr);
    LotteryPeerTest::TearDown();
  }
  void settle() { driver.advance(1); }
  // Looked up at each call and not kept, so a test sees the cell the table has now. Null when
  // there is no cell at that place or it is of another class.
  std::shared_ptr<YRKLTSportsLotteryCombineCell> row() const {
    return std::dynamic_pointer_cast<YRKLTSportsLotteryCombineCell>(
        list->accordionView()->tableView()->cellForRowAtIndexPath({0, 0}));
  }
  // Taps `button` of the row and lets the split slide open: the option page on top.
  std::shared_ptr<Page> openFrom(ui::Button& button) {
    // The checks here are EXPECT_*, because ASSERT_* returns without a value and does not compile
    // in a function that returns one. A failure shows up as a null result, which the callers
    // assert on.
    EXPECT_TRUE(driver.tap(button));
    EXPECT_TRUE(list->view()->viewWithTag(5677) && list->view()->viewWithTag(5688)) << "the list splits at the row";
    // This has to be checked before settle(), which moves the time past the slide and brings the
    // page up.
    EXPECT_EQ(nav->topViewController(), list) << "and the page comes once the halves are apart";
    settle();
    auto options = std::dynamic_pointer_cast<Page>(nav->topViewController());
    EXPECT_TRUE(options && options->playView());
    // A page without its panel counts as not opened, so callers may use playView() once they have
    // checked the result.
    return options && options->playView() ? options : nullptr;
  }
  // Back on the list with the split closed.
  void expectListShown() {
    EXPECT_EQ(nav->topViewController(), list);
    EXPECT_FALSE(nav->isNavigationBarHidden());
    EXPECT_FALSE(list->view()->viewWithTag(5677) || list->view()->viewWithTag(5688) || list->view()->viewWithTag(5699));
  }

  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  std::shared_ptr<ui::NavigationController> nav;
  std::shared_ptr<List> list;
};

TEST_F(OptionPageFromTheListTest, WhatIsChosenOnThePageOfARowComesBackToThatList) {
  ASSERT_TRUE(row());
  // A shared pointer of its own, so the later checks read the same match even if the table
  // replaces the cell. The three rounds below build on one another through this match's record.
  const auto match = row()->entity();
  // Cancelled: the split closes and the list keeps nothing.
  auto options = openFrom(*row()->teamsPart());
  ASSERT_TRUE(options);
  ASSERT_TRUE(driver.tap(*options->playView()->tile(201)));
  ASSERT_TRUE(driver.tapText("取消"));
  settle();
  expectListShown();
  // Tile 201 went into the page's copy, and "取消" passed null. A page that wrote through to the
  // match would show 1 here.
  EXPECT_EQ(match->cathectic->count(), 0u);
  EXPECT_EQ(list->selectedLabel()->text(), "已选0场");

  // Confirmed: the score and the goals come back to this list's match, its row and its bar.
  options = openFrom(*row()->teamsPart());
  ASSERT_TRUE(options);
  ASSERT_TRUE(driver.tap(*options->playView()->tile(201)));
  ASSERT_TRUE(driver.tap(*options->playView()->tile(302)));
  ASSERT_TRUE(driver.tapText("确定"));
  settle();
  expectListShown();
  EXPECT_EQ(match->cathectic->count(), 2u);
  // The model counts the options of one match and the bar counts matches: tiles 201 and 302 make 2
  // options, yet "已选1场".
  EXPECT_EQ(list->model().counterOf(*match), 2u);
  EXPECT_EQ(list->selectedLabel()->text(), "已选1场");
  ASSERT_TRUE(row() && row()->extraButton());
  const std::string chosen = row()->extraButton()->titleForState(ui::ControlState::Normal).value_or("");
  EXPECT_NE(chosen.find("1:0"), std::string::npos) << chosen;
  EXPECT_NE(chosen.find("2球"), std::string::npos) << chosen;

  // The row's line of those choices opens the page again on them; an emptied choice drops the match.
  options = openFrom(*row()->extraButton());
  ASSERT_TRUE(options);
  // The new page takes its copy from the match's record, which now holds both options, so the
  // tiles come up selected and a tap on either takes it out again.
  EXPECT_TRUE(options->playView()->tile(201)->isSelected());
  EXPECT_TRUE(options->playView()->tile(302)->isSelected());
  ASSERT_TRUE(driver.tap(*options->playView()->tile(201)));
  ASSERT_TRUE(driver.tap(*options->playView()->tile(302)));
  // The copy is now empty but not null, so the list takes it over and clears the match. With "取消"
  // the two options would have stayed.
  ASSERT_TRUE(driver.tapText("确定"));
  settle();
  expectListShown();
  EXPECT_EQ(match->cathectic->count(), 0u);
  EXPECT_EQ(list->model().counterOf(*match), 0u);
  EXPECT_EQ(list->selectedLabel()->text(), "已选0场");
  ASSERT_TRUE(row());
  // The button may be gone or just be out of the window; either will do.
  EXPECT_FALSE(row()->extraButton() && row()->extraButton()->window()) << "the row is back to its own height";
}

}  // namespace YRKLTSportsLotteryCathecticPage_test
}  // namespace yrk
