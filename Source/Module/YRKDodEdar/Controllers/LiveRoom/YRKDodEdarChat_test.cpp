// The room page's chat layer without a network: the layers and the tool bar's place, the
// shut-up texts, the 200-line list, following and holding with the new-message pill, and the
// notice banner shown one at a time by the love timer.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Foundation/Clock.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "YRKDodEdarViewController.h"
#include "testing/OfflineRoomTestSupport.h"

namespace yrk {
namespace YRKDodEdarChat_test {

using QuietRoom = test::OfflineRoom;

class ChatLayerTest : public test::OfflineRoomPageTest {
 protected:
  // The base sets up first, then the room is opened, so each test of this fixture starts with
  // `page` on a live room and `driver` ready to run it.
  void SetUp() override {
    test::OfflineRoomPageTest::SetUp();
    openRoom(fnd::Value::dictionary({{"roomId", "100002"}, {"viewId", "anchor02"}}));
  }
  void say(const std::string& text) {
    page->addMessage("老王", "fan_laowang", "", text, gfx::Color::fromRGB(208, 177, 87), gfx::Color::white(), false, "");
  }
  // The last chat line is in the list's view.
  bool lastLineShown() {
    // What lies below the offset must fit in the frame, with half a point allowed for rounding. A
    // list shorter than its frame passes as well.
    auto& list = *page->msgtableview();
    return list.frame().height() >= list.contentSize().height - list.contentOffset().y - 0.5;
  }
  void queue(const std::string& text, int64_t type, int64_t duration) {
    // Adds to the queue held by OwnerMessageView, not to the page. Nothing shows until a tick lets
    // the page take the next notice. `type` -1 gives the compact barrage banner, 1 the full one,
    // and `duration` is in seconds.
    OwnerMessageView::addOwnerMessage(fnd::Value::dictionary(
        {{"message", text}, {"publishtime", ""}, {"type", type}, {"duration", duration}}));
  }
  void tick() {
    // Stands in for one beat of the page's timer by calling its handler directly, so a test
    // decides exactly when the page looks at the notice queue.
    page->handleLoveTimeRefresh();
    driver.runUntilIdle();
  }

};

TEST(ChatLayerTexts, ShutUpTexts) {
  struct Case {
    int32_t seconds;
    const char* text;
  };
  // The unit changes above a limit, not at it: 60 is still told in seconds and 3600 still in
  // minutes, while 61 and 3601 move to the next unit. Division drops the remainder, so 61 seconds
  // reads as 1 minute.
  for (const Case& c : {Case{61, "您已被禁言,剩余1分钟"}, Case{3600, "您已被禁言,剩余60分钟"}, Case{3601, "您已被禁言,剩余1小时"},
                        Case{60, "您已被禁言,剩余60秒"}, Case{-1, "您已被永久禁言"}}) {
    EXPECT_EQ(YRKDodEdarViewController::shutupText(c.seconds), c.text) << c.seconds;
  }
}

TEST_F(ChatLayerTest, TheControlLayerIsTheRightHandPageAndTheToolBarSitsAtTheBottom) {
  // Two pages of 375 side by side make the 750, and the offset of 375 opens the room on the second
  // one, where the control layer lies.
  EXPECT_EQ(page->contentScrollView()->contentSize(), (gfx::Size{750, 667}));
  EXPECT_EQ(page->contentScrollView()->contentOffset().x, 375);
  EXPECT_EQ(page->upperBackView()->frame(), (gfx::Rect{375, 0, 375, 667}));
  EXPECT_DOUBLE_EQ(page->spaceH(), 11.875);
  EXPECT_EQ(page->toolView()->frame(), (gfx::Rect{380, 622, 318, 40}));
  EXPECT_EQ(page->closeBtn()->frame(), (gfx::Rect{375 - 40 - 11.875 + 5, 622, 40, 40}));
  EXPECT_EQ(page->closeBtn()->superview(), page->view()) << "the close button stays when the controls go";
  // 622 is the bar's top. The list starts at 622 - 197 = 425 and ends at 613; under a compact
  // banner it starts at 475 and still ends at 613. Its width is 7/8 of 375, or 328.125.
  EXPECT_EQ(page->msgtableviewInitRect(), (gfx::Rect{0, 622 - 197, 375 * 7.0 / 8, 188}));
  EXPECT_EQ(page->msgtableviewShowOwnerMsgRect(), (gfx::Rect{0, 622 - 147, 375 * 7.0 / 8, 138}));
  // The share panel brought the bar down to the bottom edge; closing it puts bar and button back.
  page->toolView()->setFrame({380, 667, 318, 40});
  page->showToolBarAndCloseButton();
  // Showing the bar again puts it and the button at 667 - 55 = 612, a different height from the
  // 622 of the first layout.
  EXPECT_EQ(page->toolView()->frame().y(), 667 - 55);
  EXPECT_EQ(page->closeBtn()->frame().y(), 667 - 55);
  // A swipe to the left-hand page leaves the bare picture.
  say("看得见吗");
  driver.runUntilIdle();
  EXPECT_TRUE(driver.findText("老王：看得见吗"));
  page->contentScrollView()->setContentOffset({0, 0});
  driver.runUntilIdle();
  EXPECT_FALSE(driver.findText("老王：看得见吗"));
}

TEST_F(ChatLayerTest, ATapOnTheLayerIsALike) {
  // The point lies well above the list, whose top is at 425, and above the tool bar, so the touch
  // lands on the bare layer and counts as one like.
  ASSERT_TRUE(driver.tapAt(*page->upperBackView(), {187, 150}));
  driver.advance(0.5);
  EXPECT_EQ(page->currentupnumber(), 1);
}

TEST_F(ChatLayerTest, TheListKeepsTheNewestTwoHundredLines) {
  for (int i = 1; i <= 201; ++i) say("第" + std::to_string(i) + "条");
  driver.advance(1);
  ASSERT_EQ(page->messageViewArray().size(), 200u);
  EXPECT_NE(page->messageViewArray().front()->messageLabel()->attributedText()->string().find("第2条"), std::string::npos);
  EXPECT_EQ(page->msgtableview()->numberOfRowsInSection(0), 200);
  driver.runUntilIdle();
  EXPECT_TRUE(lastLineShown());
  // Cells are taken back as lines come: the list keeps no more given-back cells than it shows.
  size_t pooled = 0;
  while (page->msgtableview()->dequeueReusableCellWithIdentifier(YRKDodEdarViewController::kChatCellIdentifier)) ++pooled;
  EXPECT_LE(pooled, page->msgtableview()->visibleCells().size() + 2);
  page->msgtableview()->reloadData();
  // An empty sender is no line.
  page->addMessage("", "x", "", "无名", gfx::Color::white(), gfx::Color::white(), false, "");
  EXPECT_EQ(page->messageViewArray().size(), 200u);
}

TEST_F(ChatLayerTest, AListPulledBackCountsNewLinesInThePillUntilItFollowsAgain) {
  // Thirty lines make the list taller than its frame; with fewer there might be nothing to pull
  // back through.
  for (int i = 0; i < 30; ++i) say("行情" + std::to_string(i));
  driver.advance(1);
  ASSERT_TRUE(lastLineShown());
  auto& list = *page->msgtableview();
  // A finger moving down by 120 lowers the content offset, so the drag ends below where it began
  // and the list is held.
  ASSERT_TRUE(driver.drag(list, 0, 120, 100)) << "a pull toward older lines";
  driver.runUntilIdle();
  EXPECT_FALSE(page->bTableviewNeedScroll());
  for (int i = 0; i < 3; ++i) say("新的" + std::to_string(i));
  driver.runUntilIdle();
  EXPECT_EQ(page->newmsgnumber(), 3);
  ASSERT_TRUE(page->newmsgalert());
  // The list gives up its bottom strip while the pill is open. The tap on the pill undoes all of
  // it at once: following, pill, frame and scroll position.
  EXPECT_EQ(list.frame(), page->msgtableviewShowNewMsgAlertRect());
  EXPECT_FALSE(lastLineShown());
  ASSERT_TRUE(driver.tapText("3条新消息"));
  driver.advance(1);
  EXPECT_TRUE(page->bTableviewNeedScroll());
  EXPECT_FALSE(page->newmsgalert());
  EXPECT_EQ(list.frame(), page->msgtableviewInitRect());
  EXPECT_TRUE(lastLineShown());

  // Held again, scrolling to the last line by hand follows as well.
  ASSERT_TRUE(driver.drag(list, 0, 120, 100));
  driver.runUntilIdle();
  say("再来一条");
  ASSERT_TRUE(page->newmsgalert());
  // No drag takes part here: a change of offset that brings the last line into view is enough for
  // a held list to follow again and close its pill.
  list.setContentOffset(list.maximumContentOffset());
  driver.runUntilIdle();
  EXPECT_TRUE(page->bTableviewNeedScroll());
  EXPECT_FALSE(page->newmsgalert());
}

TEST_F(ChatLayerTest, APushTowardNewerLinesKeepsFollowing) {
  for (int i = 0; i < 30; ++i) say("行情" + std::to_string(i));
  driver.advance(1);
  auto& list = *page->msgtableview();
  // Setting the offset by code does not hold the list, since holding is decided when a drag ends.
  // Starting 100 short of the end leaves room for a push of 60, so it is the direction of the drag
  // that is tested, not arrival at the last line.
  list.setContentOffset({0, list.maximumContentOffset().y - 100});
  driver.runUntilIdle();
  ASSERT_TRUE(driver.drag(list, 0, -60, 100));
  driver.runUntilIdle();
  EXPECT_TRUE(page->bTableviewNeedScroll());
  say("跟上");
  driver.runUntilIdle();
  EXPECT_FALSE(page->newmsgalert());
}

TEST_F(ChatLayerTest, ABarrageNoticeShowsCompactForItsDurationAndTheListMakesRoom) {
  say("先来一条");
  queue("弹幕来了", -1, 10);
  tick();
  auto banner = page->ownermsgview();
  ASSERT_TRUE(banner);
  EXPECT_DOUBLE_EQ(banner->frame().height(), 58);
  EXPECT_DOUBLE_EQ(banner->messageView()->backgroundColor().a, 0.5);
  // Past the one-second fade in, so the banner is opaque and the list has its shorter frame of
  // 138.
  driver.advance(1.5);
  EXPECT_DOUBLE_EQ(banner->alpha(), 1);
  EXPECT_DOUBLE_EQ(page->msgtableview()->frame().height(), 138);
  driver.advance(8);
  EXPECT_EQ(page->ownermsgview(), banner) << "still within its ten seconds";
  // Now 12.5 seconds since the tick: the fade in, the ten seconds and the fade out are all over.
  // The local pointer keeps the banner alive so that its missing superview can be checked.
  driver.advance(3);
  EXPECT_FALSE(page->ownermsgview());
  EXPECT_FALSE(banner->superview());
  EXPECT_DOUBLE_EQ(page->msgtableview()->frame().height(), 188);
}

TEST_F(ChatLayerTest, NoticesShowOneAtATimeAndWaitWhileTheListIsHeld) {
  queue("第一条公告", 1, 5);
  queue("第二条公告", 1, 5);
  tick();
  ASSERT_TRUE(page->ownermsgview());
  EXPECT_EQ(page->ownermsgview()->textview()->text(), "第一条公告");
  EXPECT_DOUBLE_EQ(page->ownermsgview()->frame().height(), 188 + 17);
  ASSERT_TRUE(page->ownermsgview()->closeButton());
  // A tick while a banner stands must leave the queue alone; taking the second notice now would
  // lose it. The count of 1 shows it is still waiting.
  tick();
  EXPECT_EQ(page->ownermsgview()->textview()->text(), "第一条公告") << "no overlap";
  EXPECT_EQ(OwnerMessageView::queuedCount(), 1u);
  // The close button ends it early; the next waits for a tick after the fade-out.
  ASSERT_TRUE(driver.tap(*page->ownermsgview()->closeButton()));
  driver.advance(1.5);
  EXPECT_FALSE(page->ownermsgview());

  // While the list is held nothing new shows.
  for (int i = 0; i < 30; ++i) say("行情" + std::to_string(i));
  driver.advance(1);
  ASSERT_TRUE(driver.drag(*page->msgtableview(), 0, 120, 100));
  driver.runUntilIdle();
  ASSERT_FALSE(page->bTableviewNeedScroll());
  tick();
  EXPECT_FALSE(page->ownermsgview());
  // Does what a tap on the pill does. Once the list follows, the next tick shows the notice that
  // the tick before it had left in the queue.
  page->footerButtonClick();
  tick();
  ASSERT_TRUE(page->ownermsgview());
  EXPECT_EQ(page->ownermsgview()->textview()->text(), "第二条公告");
}

TEST_F(ChatLayerTest, TheBannerGoesWithThePageAndItsHideNoLongerFires) {
  queue("公告", 1, 30);
  tick();
  ASSERT_TRUE(page->ownermsgview());
  // Covering the page drops its banner at once, with no fade to wait for.
  nav->pushViewController(std::make_shared<ui::ViewController>(), false);
  driver.runUntilIdle();
  EXPECT_FALSE(page->ownermsgview());
  nav->popViewController(false);
  // Runs past the notice's 30 seconds, the time at which a hide that was still pending would come
  // due.
  driver.advance(31);
  EXPECT_FALSE(page->ownermsgview());
  queue("下一条", 1, 5);
  tick();
  ASSERT_TRUE(page->ownermsgview()) << "the banner's place is free again";
}

TEST_F(ChatLayerTest, ALineShowsItsTextAsItCameAndANameTapOpensTheSendersPage) {
  std::vector<std::string> opened;
  YRKDodEdarEnvironment e;
  // The lambda keeps a reference to the local `opened`, so this environment must not outlive the
  // test; the default one is put back at the end.
  e.openInBrowser = [&](const std::string& url) { opened.push_back(url); };
  YRKDodEdarViewController::setEnvironment(std::move(e));
  say("<a href=\"x\">点我</a>");
  driver.runUntilIdle();
  // Markup in a message is shown letter for letter, not read as a link, so a sender cannot make a
  // line look like something else.
  EXPECT_TRUE(driver.findText("老王：<a href=\"x\">点我</a>"));
  page->messageViewButtonClick(*page->messageViewArray().back());
  ASSERT_EQ(opened.size(), 1u);
  // The address carries the sender's user name as given to addMessage, not the display name shown
  // in the line.
  EXPECT_NE(opened[0].find("/friend/grzyun?un=fan_laowang"), std::string::npos);
  YRKDodEdarViewController::setEnvironment({});
}

}  // namespace YRKDodEdarChat_test
}  // namespace yrk
