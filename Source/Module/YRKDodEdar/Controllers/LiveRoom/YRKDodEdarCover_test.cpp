// The room page without a network: the loading cover's dots, its fade at the first picture and
// its failure state, audio mode without an audio/video context, the first-run guide and the
// overlay under the anchor's card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeyedArchiver.h"
#include "UIKit/ViewController.h"
#include "testing/OfflineRoomTestSupport.h"

namespace yrk {
namespace YRKDodEdarCover_test {

// Each test opens one viewer's page with a waiting picture. There is no stream, so frame() stands
// in for the arrival of a picture.
class RoomCoverTest : public test::OfflineRoomPageTest {
 protected:
  void SetUp() override {
    // The base fixture is set up first. The guide's flag is archived and would outlast a test, so
    // it is removed each time; otherwise a guide dismissed in one test would make the next one a
    // second visit.
    OfflineRoomPageTest::SetUp();
    KeyedArchiver::removeArchiverFileWithKey(YRKDodEdarViewController::kIntroduceKey);
  }
  void open() {
    openRoom(fnd::Value::dictionary({{"roomId", "100002"}, {"viewId", "anchor02"}, {"waitImage", "hot_play_back_default"}}));
  }
  // Hands the page a 2 by 2 planar picture. Four brightness bytes and two colour bytes make the 6
  // of the array, which is static so that the pointer stays valid after the call returns.
  void frame() {
    GL_AVData data;
    data.width = 2;
    data.height = 2;
    static const uint8_t bytes[6] = {};
    data.data = bytes;
    data.dataFormat = GL_AVData::kPlanar;
    page->avCtr()->setAvData(data);
    // The cover is taken down by a direct call, so the test does not depend on the drawing of the
    // picture.
    page->hideGaussianView();
  }
};

TEST_F(RoomCoverTest, TheCoverCountsItsDotsUntilTheFirstPictureThenFadesOnce) {
  open();
  const std::string base = YRKDodEdarViewController::kLoadingText;
  std::vector<std::string> seen{page->loadLabel()->text()};
  // The label opens with one dot, and each half second moves it on: 1, 2, 3, 0, then 1 again. Four
  // steps are the fewest that show the wrap as well as the empty state.
  for (int i = 0; i < 4; ++i) {
    driver.advance(0.5);
    seen.push_back(page->loadLabel()->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{base + ".", base + "..", base + "...", base, base + "."}));
  // The picture is 60 by 43 about the middle of a 375 by 667 page, so it starts at x 157.5 and y
  // 312.
  EXPECT_EQ(page->loadImg()->frame(), (gfx::Rect{375 / 2.0 - 30, 667 / 2.0 - 21.5, 60, 43}));

  frame();
  EXPECT_FALSE(page->loadingTimer()->isValid());
  // 0.4 s is still inside the fade; the 0.2 s that follow bring it to 0.6 s, past its end.
  driver.advance(0.4);
  EXPECT_FALSE(page->gaussianView()->layer()->animationKeys().empty()) << "the cover fades over half a second";
  driver.advance(0.2);
  EXPECT_EQ(page->gaussianView()->alpha(), 0);
  EXPECT_TRUE(page->gaussianView()->superview()) << "it stays, transparent";
  frame();
  EXPECT_TRUE(page->gaussianView()->layer()->animationKeys().empty()) << "a second picture does not fade it again";

  driver.advance(YRKDodEdarViewController::kLoadingFailureDelay);
  // Only the beginning is compared, because the number of dots depends on when the timer stopped.
  EXPECT_EQ(page->loadLabel()->text().substr(0, base.size()), base) << "a room that played never fails";
}

TEST_F(RoomCoverTest, WithoutAPictureTheCoverSaysTheAnchorIsAway) {
  open();
  // One second short of the delay the text must not have changed; the 1.5 s after it end half a
  // second beyond the delay.
  driver.advance(YRKDodEdarViewController::kLoadingFailureDelay - 1);
  EXPECT_NE(page->loadLabel()->text(), YRKDodEdarViewController::kNoAnchorText);
  driver.advance(1.5);
  EXPECT_EQ(page->loadLabel()->text(), YRKDodEdarViewController::kNoAnchorText);
  EXPECT_EQ(page->loadLabel()->frame().width(), 150);
  // The failure picture is narrower than the loading one, 43 instead of 60, so its frame moves to
  // x 166.5 while y stays at 312.
  EXPECT_EQ(page->loadImg()->frame(), (gfx::Rect{375 / 2.0 - 21, 667 / 2.0 - 21.5, 43, 43}));
  EXPECT_FALSE(page->loadingTimer()->isValid());
}

TEST_F(RoomCoverTest, AudioModeWithoutAnAudioVideoContextLeavesTheRoom) {
  open();
  ASSERT_TRUE(driver.tap(*page->audioBtn()));
  driver.advance(1);
  // One controller left on the stack means that the page was popped.
  EXPECT_EQ(nav->viewControllers().size(), 1u) << "the page does not stay on screen";
  EXPECT_FALSE(window->viewWithTag(YRKDodEdarViewController::kAudioSignTag)) << "no sound to come back to";
  EXPECT_TRUE(page->hasLeftRoom());
}

TEST_F(RoomCoverTest, TheGuideShowsOnceAndHoldsTheChatListBackUntilDismissed) {
  open();
  EXPECT_TRUE(page->msgtableview()->isHidden()) << "on a first run the list waits for the guide";
  page->setUpIntroduce();
  auto guide = page->introduceView();
  ASSERT_TRUE(guide);
  EXPECT_EQ(guide->frame(), (gfx::Rect{375, 0, 375, 667}));
  auto text = std::dynamic_pointer_cast<ui::Label>(driver.findText(YRKDodEdarViewController::kGuideText));
  ASSERT_TRUE(text);
  // The whole line shows: the label is as tall as its 28-point text, about the line's middle.
  const gfx::Size need = text->sizeThatFits({10000, 10000});
  EXPECT_GE(text->frame().height(), need.height);
  EXPECT_GE(text->frame().width(), need.width);
  // The line's box starts at y 205 and is 30 high, so a label of another height must still have
  // its middle at 220.
  EXPECT_DOUBLE_EQ(text->frame().midY(), 205 + 15);
  EXPECT_FALSE(text->isTruncated());
  ASSERT_TRUE(driver.tap(*guide->viewWithIdentifier("dodedar-guide-ok")));
  EXPECT_FALSE(guide->superview());
  EXPECT_FALSE(page->msgtableview()->isHidden());
  EXPECT_TRUE(page->bNotShowPopOver());

  // The next visit (the flag is read back from the archive): no guide, the list at once.
  nav->popViewController(false);
  // Lets the first page finish leaving before the second one opens.
  driver.runUntilIdle();
  // The flag is cleared only in SetUp, so this second opening sees what the dismissal archived.
  open();
  EXPECT_FALSE(page->msgtableview()->isHidden());
  page->setUpIntroduce();
  EXPECT_FALSE(page->introduceView());
}

TEST_F(RoomCoverTest, ASwipeToTheRightClearsTheGuide) {
  open();
  page->setUpIntroduce();
  auto guide = page->introduceView();
  ASSERT_TRUE(guide);
  ASSERT_TRUE(driver.swipe(*guide, ui::test::Driver::Direction::Right));
  EXPECT_FALSE(guide->superview());
  EXPECT_FALSE(page->msgtableview()->isHidden());
}

TEST_F(RoomCoverTest, ATouchBesideTheAnchorsCardClosesCardAndOverlay) {
  open();
  page->showUserCard();
  driver.advance(0.5);
  auto card = page->userCard();
  ASSERT_TRUE(card);
  auto overlay = page->view()->viewWithTag(YRKDodEdarViewController::kOverlayTag);
  ASSERT_TRUE(overlay);
  ASSERT_TRUE(driver.tap(*card));
  driver.advance(0.5);
  EXPECT_TRUE(page->userCard()) << "a touch on the card keeps it";
  // A point near the overlay's corner, beside the card.
  ASSERT_TRUE(driver.tapAt(*overlay, {10, 10}));
  driver.advance(0.5);
  EXPECT_FALSE(page->userCard());
  EXPECT_FALSE(page->view()->viewWithTag(YRKDodEdarViewController::kOverlayTag));
}

}  // namespace YRKDodEdarCover_test
}  // namespace yrk
