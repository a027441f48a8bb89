// The option page of one match on its own: a match that would pass the play's most matches takes
// no option, and a page that lost its copy to a low-memory warning hands back nothing on "确定",
// which is still announced.
#include <gtest/gtest.h>

#include "Foundation/Clock.h"
#include "Foundation/NotificationCenter.h"
#include "SportsTicketTestSupport.h"
#include "UIKit/AlertView.h"
#include "UIKit/NavigationController.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTSportsLotteryCathecticViewController.h"

namespace yrk {
namespace YRKLTSportsLotteryCathecticPage_test {

using Page = YRKLTSportsLotteryCathecticViewController;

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
    fnd::NotificationCenter::defaultCenter().removeObserver(observer);
    ui::setRootViewController(*window, nullptr);
  }
  void settle() { driver.advance(1); }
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
  std::string alertMessage() const {
    auto panel = std::dynamic_pointer_cast<ui::AlertPanelView>(driver.find(ui::test::Query::ofClass("AlertPanelView")));
    return panel ? panel->title() + "|" + panel->message() : "";
  }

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
  for (const int64_t tag : {200, 203}) {
    auto tile = page->playView()->tile(tag);
    ASSERT_TRUE(tile);
    ASSERT_TRUE(driver.tap(*tile));
    settle();
    EXPECT_EQ(alertMessage(), "提示|请最多选择15场比赛") << tag;
    EXPECT_FALSE(tile->isSelected()) << tag;
    EXPECT_TRUE(driver.answerAlert("确定"));
    settle();
  }
  EXPECT_EQ(page->cathectic()->count(), 0u);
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
  for (const auto& c : cases) {
    SCOPED_TRACE(c.withList ? "with the list as delegate" : "without a delegate");
    auto list = c.withList ? std::make_shared<ListPage>() : nullptr;
    auto page = open(false, list);
    auto tile = page->playView()->tile(201);
    ASSERT_TRUE(tile);
    ASSERT_TRUE(driver.tap(*tile));
    EXPECT_EQ(page->cathectic()->count(), 1u);
    page->receiveLowMemoryWarning();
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

}  // namespace YRKLTSportsLotteryCathecticPage_test
}  // namespace yrk
