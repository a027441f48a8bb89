// The lucky-number wheel as a person uses it: the checks before a spin, the spin's lines for the
// chosen game and count, the bet that only the chosen game's issue reply carries on, a sector
// picked by a tap, the lights of a spin, and the page moving up over the keyboard.
#include <gtest/gtest.h>

#include "DLUserManagementTestSupport.h"
#include <cmath>

#include "Foundation/Clock.h"
#include "LotteryServer.h"
#include "SubInterfacePeerJson.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKLTDigitalReplies.h"
#include "YRKLTLuckyNUmberVC.h"
#include "YRKLTReplyClasses.h"
#include "YRKProjectContext.h"
#include "YRKSubInterTestSupport.h"

namespace yrk {
namespace YRKLTLuckyNumberPage_test {

using Page = YRKLTLuckyNUmberVC;
using LN = YRKLTLuckyNumbers;

class LuckyNumberPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    page = CMViewController::create<Page>();
    page->view()->setFrame({0, 0, 375, 603});
  }
  void spin() {
    page->btn1Action();
    driver.advance(2.5);
  }
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<Page> page;
};

TEST_F(LuckyNumberPageTest, AFreshPageSpinsFiveDoubleColourBallLines) {
  EXPECT_EQ(page->lotteryId(), 2);
  EXPECT_EQ(page->servieceLuckyType(), 205);
  EXPECT_EQ(page->lotteryCount(), 5);
  spin();
  ASSERT_EQ(page->issueResultArray().size(), 5u);
  for (const auto& line : page->issueResultArray()) {
    EXPECT_EQ(line.buyType, 16);
    EXPECT_EQ(line.numbers.size(), std::string("03 07 15 21 28 33,09").size()) << line.numbers;
  }
  EXPECT_FALSE(page->animationIng());
  // Kinds are ignored while the results show.
  page->btnAction(LN::Phone);
  EXPECT_EQ(page->currentSelectedBtnTag(), LN::Constellation);
}

TEST_F(LuckyNumberPageTest, ChecksTheInputBeforeASpin) {
  page->getLotteryId(5);  // 排五
  EXPECT_EQ(page->lotteryId(), 6);
  EXPECT_EQ(page->servieceLuckyType(), 204);
  page->btnAction(LN::Phone);
  page->segmentAction(0);
  spin();
  EXPECT_EQ(page->lastAlert(), "请先输入您的手机号码！");
  EXPECT_TRUE(page->issueResultArray().empty());
  page->field(LN::PhoneField)->setText("18112345678");
  spin();
  EXPECT_EQ(page->lastAlert(), "请输入正确的手机号码！");
  page->field(LN::PhoneField)->setText("13912345678");
  spin();
  ASSERT_EQ(page->issueResultArray().size(), 1u);
  EXPECT_EQ(page->issueResultArray()[0].numbers.size(), std::string("1 | 2 | 3 | 4 | 5").size());

  // Typing: a year out of range is refused as it is typed.
  page->closeAction();
  page->btnAction(LN::Birthday);
  auto year = page->field(LN::Year);
  year->setText("189");
  EXPECT_FALSE(page->textFieldShouldChangeCharactersInRangeReplacementString(*year, {3, 0}, "9"));
  EXPECT_EQ(page->lastAlert(), "生日年份不合法！");
}

// The issue reply of a game under its service, with the current issue's identifier and number.
std::shared_ptr<YRKLTInterface204SubType1100> issueReply(int service, int game, const std::string& issue) {
  auto reply = std::make_shared<YRKLTInterface204SubType1100>();
  reply->setService(service);
  reply->setBsType(game);
  reply->setOptType(100);
  reply->model = std::make_shared<YRKLTNumericModelInfo>();
  reply->model->gameId = "G" + issue;
  reply->model->gameName = issue;
  return reply;
}

TEST_F(LuckyNumberPageTest, OnlyTheChosenGamesIssueReplyBets) {
  spin();
  page->tzAction();  // double colour ball waits for its issue
  page->getLotteryId(1);  // the user moves to big happy before the reply
  page->matchingSubInterResponseData(issueReply(205, 2, "2026150"));
  EXPECT_TRUE(page->handedTo().empty()) << "lines of one game never go to another's bet";

  page->closeAction();
  spin();
  page->tzAction();
  auto other = std::make_shared<YRKLTSubInterfaceBase>();  // no issue in it
  other->setService(205);
  other->setBsType(4);
  other->setOptType(100);
  page->matchingSubInterResponseData(other);
  EXPECT_TRUE(page->handedTo().empty());
  page->matchingSubInterResponseData(issueReply(205, 4, "2026151"));
  EXPECT_EQ(page->handedTo(), "YRKLTBigHappyBetlIssueVC");
  EXPECT_EQ(page->gameId(), "G2026151");
  EXPECT_EQ(page->gameName(), "2026151");
}

// The page in a navigation controller on a key window of a phone's screen, touched as a person does.
class LuckyNumberShownPageTest : public ::testing::Test {
 protected:
  void show(gfx::Size screen) {
    saved = ui::Screen::main().bounds().size;
    ui::Screen::setMetrics(screen, 1);
    window = std::make_shared<ui::Window>(gfx::Rect{{0, 0}, screen});
    window->makeKeyAndVisible();
    page = CMViewController::create<Page>();
    ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(page));
    driver.advance(0.5);
  }
  void TearDown() override {
    if (!window) return;
    ui::setRootViewController(*window, nullptr);
    window.reset();
    ui::WindowRegistry::shared().reset();
    ui::Screen::setMetrics(saved, 1);
  }
  // A tap on the middle of a sector of the wheel.
  bool tapSector(int sector) {
    auto wheel = page->wheel();
    const double a = sector * M_PI / 6 + M_PI / 12, c = wheel->bounds().width() / 2;
    return driver.tapAt(*wheel, {c + 80 * std::sin(a), c - 80 * std::cos(a)});
  }
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  gfx::Size saved;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Page> page;
};

// The game is chosen from the title's drop-down, as a person taps it: the menu lists the seven
// games once however often the title is tapped, hides the lines of the last spin, and its choice
// names the game in the title and sets the game and its service.
TEST_F(LuckyNumberShownPageTest, TheTitleMenuChoosesTheGame) {
  show({375, 667});
  auto nav = page->navigationController();
  page->btn1Action();
  driver.advance(2.5);
  auto panel = page->view()->viewWithTag(Page::kResultPanelTag);
  ASSERT_TRUE(panel && !panel->isHidden());
  ASSERT_EQ(nav->topViewController()->navigationItem().titleView(), page->titleV());
  EXPECT_EQ(page->titleV()->titleS()->text(), "双色球");
  ASSERT_TRUE(driver.tap(*page->titleV()->button()));
  driver.advance(0.1);
  EXPECT_TRUE(panel->isHidden()) << "opening the menu hides the results";
  auto menu = page->view()->viewWithTag(Page::kGameMenuTag);
  ASSERT_TRUE(menu) << "the menu lies on the page";
  auto wrapper = std::dynamic_pointer_cast<CancelPopMenuView>(menu);
  ASSERT_TRUE(wrapper);
  const gfx::Rect at = wrapper->popMenu()->frame();
  EXPECT_EQ(at.origin, (gfx::Point{106, 0})) << "centred at the top at 375 points";
  EXPECT_EQ(at.width(), 163);
  page->titleViewClick();
  int menus = 0;
  for (const auto& v : page->view()->subviews()) menus += v->tag() == Page::kGameMenuTag;
  EXPECT_EQ(menus, 1) << "a second tap opens no second menu";
  EXPECT_EQ(wrapper->popMenu()->itemsArray(),
            (std::vector<std::string>{"双色球", "大乐透", "七乐彩", "福彩3D", "排三", "排五", "七星彩"}));
  ASSERT_TRUE(driver.tapText("大乐透"));
  driver.advance(0.1);
  EXPECT_FALSE(page->view()->viewWithTag(Page::kGameMenuTag)) << "a choice closes the menu";
  EXPECT_EQ(page->lotteryId(), 4);
  EXPECT_EQ(page->servieceLuckyType(), 205);
  EXPECT_EQ(page->titleV()->titleS()->text(), "大乐透");
  ASSERT_TRUE(driver.tap(*page->titleV()->button()));
  driver.advance(0.1);
  wrapper = std::dynamic_pointer_cast<CancelPopMenuView>(page->view()->viewWithTag(Page::kGameMenuTag));
  ASSERT_TRUE(wrapper);
  wrapper->popMenu()->table()->scrollToRowAtIndexPath(ui::IndexPath::forRow(6, 0), ui::TableViewScrollPosition::Bottom, false);
  driver.advance(0.1);
  ASSERT_TRUE(driver.tapText("七星彩"));
  driver.advance(0.1);
  EXPECT_EQ(page->lotteryId(), 7);
  EXPECT_EQ(page->servieceLuckyType(), 204);
}

// Leaving the page mid-spin stops its lights, and the title no longer answers for it.
TEST_F(LuckyNumberShownPageTest, LeavingThePageStopsTheLights) {
  show({375, 667});
  auto holder = std::make_shared<ui::ViewController>();
  ui::setRootViewController(*window, std::make_shared<ui::NavigationController>(holder));
  driver.advance(0.5);
  holder->presentViewController(std::make_shared<ui::NavigationController>(page), false);
  driver.advance(0.5);
  page->btn1Action();
  driver.advance(0.5);
  ASSERT_TRUE(page->lightTimer());
  ASSERT_TRUE(driver.tapText("返回"));
  driver.advance(0.5);
  EXPECT_FALSE(holder->presentedViewController());
  EXPECT_FALSE(page->lightTimer()) << "the lights stop with the page";
  EXPECT_FALSE(page->titleV()->delegate());
}

TEST_F(LuckyNumberShownPageTest, ATapOnASectorTurnsThePointerThereInASecond) {
  show({375, 667});
  EXPECT_EQ(page->currentTag(), 0);
  EXPECT_DOUBLE_EQ(page->wheel()->pointerAngle(), M_PI / 12);
  ASSERT_TRUE(tapSector(3));
  EXPECT_EQ(page->currentTag(), 3);
  EXPECT_TRUE(page->animationIng());
  EXPECT_LT(page->wheel()->pointerAngle(), 7 * M_PI / 12) << "the pointer is on its way";
  // While it turns, other sectors, kinds and start are ignored.
  ASSERT_TRUE(tapSector(8));
  page->btnAction(LN::Zodiac);
  page->btn1Action();
  EXPECT_EQ(page->currentTag(), 3);
  EXPECT_EQ(page->currentSelectedBtnTag(), LN::Constellation);
  driver.advance(1.1);
  EXPECT_FALSE(page->animationIng());
  EXPECT_TRUE(page->issueResultArray().empty()) << "start during the turn did nothing";
  EXPECT_NEAR(page->wheel()->pointerAngle(), 7 * M_PI / 12, 1e-9);
  // The sector the pointer rests on turns nothing; another one does.
  ASSERT_TRUE(tapSector(3));
  EXPECT_FALSE(page->animationIng());
  ASSERT_TRUE(tapSector(11));
  EXPECT_TRUE(page->animationIng());
  driver.advance(1.1);
  EXPECT_EQ(page->currentTag(), 11);
  EXPECT_NEAR(page->wheel()->pointerAngle(), 23 * M_PI / 12, 1e-9);
  // A spin starts from the sector and ends on it.
  page->btn1Action();
  driver.advance(2.5);
  EXPECT_EQ(page->issueResultArray().size(), 5u);
  EXPECT_NEAR(page->wheel()->pointerAngle(), 23 * M_PI / 12, 1e-9);
  EXPECT_EQ(page->wheel()->sectorAt({page->wheel()->bounds().width() / 2, page->wheel()->bounds().height() / 2}), -1)
      << "the centre cap is no sector";
}

TEST_F(LuckyNumberPageTest, TheLightsSwapEveryThreeTenthsOfASecondWhileTheWheelSpins) {
  auto ringTwoShown = [this] {
    EXPECT_NE(page->jpView1()->isHidden(), page->jpView2()->isHidden()) << "one ring shows at a time";
    return !page->jpView2()->isHidden();
  };
  EXPECT_TRUE(ringTwoShown());
  page->btn1Action();
  ASSERT_TRUE(page->lightTimer());
  // Ticks at 0.3, 0.6 ... 1.8 s; looked at between them.
  driver.advance(0.15);
  for (int tick = 0; tick <= 6; ++tick) {
    EXPECT_EQ(ringTwoShown(), tick % 2 == 0) << "after " << tick << " ticks";
    driver.advance(0.3);
  }
  // The spin ended at 2 s: the timer is gone and the rings stay as they were.
  EXPECT_FALSE(page->animationIng());
  EXPECT_FALSE(page->lightTimer());
  EXPECT_TRUE(ringTwoShown());
  driver.advance(1);
  EXPECT_TRUE(ringTwoShown());

  // With an input panel up its backgrounds swap instead, and the rings rest.
  page->closeAction();
  page->btnAction(LN::QQ);
  page->field(LN::QQField)->setText("12345");
  auto second = page->inputPanel()->viewWithTag(101), first = page->inputPanel()->viewWithTag(100);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->isHidden());
  EXPECT_FALSE(second->isHidden());
  page->btn1Action();
  driver.advance(0.45);
  EXPECT_FALSE(first->isHidden());
  EXPECT_TRUE(second->isHidden());
  EXPECT_TRUE(ringTwoShown());
  driver.advance(2);
  EXPECT_FALSE(page->lightTimer());
}

TEST_F(LuckyNumberShownPageTest, TheViewMovesUpWhileAFieldLowOnAShortScreenIsEdited) {
  struct Case {
    gfx::Size screen;
    double lift;
  };
  // The field's top (154 in the view) + 115 over the view's height less the keyboard's 216.
  for (const Case& c : {Case{{320, 480}, 154 + 115 - (480 - 64 - 216)}, Case{{375, 667}, 0}}) {
    SCOPED_TRACE(c.screen.width);
    show(c.screen);
    const gfx::Rect normal = page->view()->frame();
    ASSERT_DOUBLE_EQ(normal.height(), c.screen.height - 64);
    page->btnAction(LN::Birthday);
    auto month = page->field(LN::Month);
    ASSERT_TRUE(driver.tap(*month));
    driver.advance(0.5);
    EXPECT_TRUE(month->isFirstResponder());
    EXPECT_DOUBLE_EQ(page->view()->frame().y(), normal.y() - c.lift);
    EXPECT_DOUBLE_EQ(page->view()->frame().height(), normal.height());
    month->resignFirstResponder();
    driver.advance(0.5);
    EXPECT_EQ(page->view()->frame(), normal) << "the view is back when editing ends";
    TearDown();
  }
}

}  // namespace YRKLTLuckyNumberPage_test
}  // namespace yrk
