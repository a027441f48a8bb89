// The home family's small views: the user card's name and stars, the older header's answers to
// its advertisement slots, and the swap view's page factories.
#include <gtest/gtest.h>

#include "AdvertisementView.h"
#include "CMHomeSmallViews.h"
#include "CMLogMessage.h"
#include "CMSwapView.h"
#include "CMViewController.h"
#include "CarouselPageFactories.h"
#include "DLUserManagement.h"
#include "Foundation/Clock.h"
#include "StarLevelViews.h"
#include "UIKit/ImageView.h"
#include "UIKit/Label.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace CMHomeSmallViews_test {

// Gives each test a 375 × 667 screen at scale 1 and puts back the process-wide screen metrics and
// shared user afterwards, so that no test sees another's login.
class HomeSmallViewsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedScreen = ui::Screen::main().bounds().size;
    savedScale = ui::Screen::main().scale();
    ui::Screen::setMetrics({375, 667}, 1);
    savedUser = DLUserManagement::sharedPointer();
  }
  void TearDown() override {
    DLUserManagement::setShared(savedUser);
    ui::Screen::setMetrics(savedScreen, savedScale);
  }
  // Installs a fresh manager instead of updating the current one, so a key left out of `info` is
  // not inherited from an earlier login in the same test.
  void logIn(const fnd::Value& info) {
    auto user = DLUserManagement::create();
    user->saveUserInfo(info);
    DLUserManagement::setShared(user);
  }
  // Declared before the driver, so the virtual clock is in place when the driver is constructed
  // and outlives it on destruction.
  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  gfx::Size savedScreen;
  double savedScale = 1;
  std::shared_ptr<DLUserManagement> savedUser;
};

TEST_F(HomeSmallViewsTest, TheUserCardShowsTheNicknameOrTheUserNameAndTheLevelInStars) {
  const gfx::Image ground = gfx::Image::solidColor(gfx::Color::fromRGB(40, 60, 90), {200, 60});
  // The controller may be null because the card's constructor ignores it.
  auto card = std::make_shared<CMLumenCoinView>(gfx::Rect{0, 0, 200, 60}, nullptr, ground);
  EXPECT_TRUE(card->clipsToBounds());
  EXPECT_FALSE(card->backgroundImg().isNull());
  EXPECT_EQ(card->starView()->frame(), (gfx::Rect{58, 40, 56, 8}));

  logIn(fnd::Value::dictionary({{"uik_isLogin", true}, {"uik_username", "13800138000"}, {"uik_userlevel", 3}}));
  EXPECT_EQ(CMLumenCoinView::shownName(), "13800138000") << "no nickname: the user name";
  (void)ui::renderToImage(*card, 1);
  // The level reaches the star control only through drawRect, so the card has to be rendered
  // before this check.
  EXPECT_EQ(card->starView()->levelVal(), 3) << "drawing reads the level";
  const auto stars = StarLevelView::layoutStars(card->starView()->levelVal(), card->starView()->totalVal(),
                                                card->starView()->padding(), 8);
  ASSERT_EQ(stars.size(), 5u);
  EXPECT_EQ(std::count_if(stars.begin(), stars.end(), [](const StarSlot& s) { return s.kind == StarKind::Full; }), 3);
  // The limit is the star control's width; five 8-point stars with four gaps of 4 would end
  // exactly on it.
  EXPECT_LE(stars.back().rect.maxX(), 56) << "five stars in the control";

  // Here the nickname key is present but empty, unlike the first login, which has no such key;
  // both must lead to the user name.
  logIn(fnd::Value::dictionary({{"uik_isLogin", true}, {"uik_username", "u1"}, {"uik_nickname", ""}}));
  EXPECT_EQ(CMLumenCoinView::shownName(), "u1") << "an empty nickname counts as none";
  logIn(fnd::Value::dictionary({{"uik_isLogin", true}, {"uik_username", "u1"}, {"uik_nickname", "澄心"}}));
  EXPECT_EQ(CMLumenCoinView::shownName(), "澄心");
}

// A host that is both a page and a delegate, so the header's cast to a page succeeds. It records
// the flags in call order.
class HeaderHost : public CMViewController, public CMHomeHeaderViewDelegate {
 public:
  std::vector<bool> told;
  void homeHeaderViewAdvertiseViewIsShow(CMHomeHeaderView&, AdvertisementView&, bool isShow) override {
    told.push_back(isShow);
  }
};

// A delegate that is not a page; it inherits the empty notification and makes the header's cast
// fail.
class PlainHost : public CMHomeHeaderViewDelegate {};

TEST_F(HomeSmallViewsTest, TheOlderHeaderTellsItsHostAboutSlotsAndForbidsPreviewsOnlyOverAHiddenPage) {
  // The local pointer must stay alive for the whole test, since the header keeps only a weak
  // reference to its delegate.
  auto host = CMViewController::create<HeaderHost>();
  auto header = std::make_shared<CMHomeHeaderView>(gfx::Rect{0, 0, 375, 120}, host);
  EXPECT_EQ(header->backgroundColor(), gfx::Color::fromRGB(29, 32, 39));
  ASSERT_TRUE(header->dataHandler());
  EXPECT_EQ(header->codeArray().count(), 0u);
  EXPECT_EQ(header->ad101StockViewDic().count(), 0u);

  auto slot = std::make_shared<AdvertisementView>(gfx::Rect{0, 0, 375, 80});
  header->AdvertisementViewWillShow(*slot);
  header->AdvertisementViewWillHide(*slot);
  // Comparing the whole list checks the order and that each callback notified the host exactly
  // once.
  EXPECT_EQ(host->told, (std::vector<bool>{true, false}));

  // The host is not yet in a window, so it is a page that is not visible, the one case that
  // forbids previews.
  EXPECT_TRUE(header->AdvertisementViewIsForbidPreView(*slot)) << "the host page is not on screen";
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  ui::setRootViewController(*window, host);
  // Lets the work queued by the root change finish, so that the host counts as visible before the
  // next check.
  driver.runUntilIdle();
  EXPECT_FALSE(header->AdvertisementViewIsForbidPreView(*slot)) << "shown";
  ui::setRootViewController(*window, nullptr);

  // Before it shows, the slot runs its layout pass at the size its host gave it, even while its
  // pictures (which would give a fitting height) are not known yet.
  auto pending = AdvertisementView::viewWithRect({0, 0, 375, 80}, 9301, nullptr, nullptr);
  ASSERT_TRUE(pending->config());
  // The frame is moved to y = 40 after creation, so the check below shows that the current frame
  // is kept, origin included, and not the one the slot was made with.
  pending->setFrame({0, 40, 375, 80});
  header->AdvertisementViewWillShow(*pending);
  EXPECT_EQ(pending->frame(), (gfx::Rect{0, 40, 375, 80}));

  // Held in a variable so that the delegate is still alive below: the answer false then comes from
  // the failed cast, not from an expired pointer.
  auto plain = std::make_shared<PlainHost>();
  auto other = std::make_shared<CMHomeHeaderView>(gfx::Rect{0, 0, 375, 120}, plain);
  EXPECT_FALSE(other->AdvertisementViewIsForbidPreView(*slot)) << "a host that is no page never forbids";
}

TEST_F(HomeSmallViewsTest, TheFactoriesMakeTheSwapViewsPages) {
  auto window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  const std::vector<fnd::Value> texts = {fnd::Value("第一页"), fnd::Value("第二页")};

  // The base factory: empty containers, taps ignored.
  auto bare = std::make_shared<CMSwapView>(gfx::Rect{0, 100, 300, 120}, std::make_shared<CarouselFactory>());
  window->addSubview(bare);
  bare->resetData(texts);
  // The base factory supplies no page views, yet the tap below must still be delivered without
  // trouble.
  EXPECT_TRUE(bare->viewArray().empty());
  EXPECT_TRUE(driver.tap(*bare));

  // Text pages in a 23-point font; a tap writes the item to the log.
  auto text = std::make_shared<CMSwapView>(gfx::Rect{0, 250, 300, 120}, std::make_shared<TestCarouseFactory>());
  window->addSubview(text);
  text->resetData(texts);
  // Two items still give three page views, so the number of pages is not the number of items.
  ASSERT_EQ(text->viewArray().size(), 3u);
  auto label = std::dynamic_pointer_cast<ui::Label>(text->viewArray()[0]);
  ASSERT_TRUE(label);
  EXPECT_EQ(label->frame(), (gfx::Rect{0, 0, 300, 120}));
  EXPECT_DOUBLE_EQ(label->font().pointSize(), 23);
  std::vector<std::string> shown;
  for (const auto& page : text->viewArray()) shown.push_back(std::static_pointer_cast<ui::Label>(page)->text());
  // Searches all the pages, so the test does not depend on which of them holds the first text.
  EXPECT_NE(std::find(shown.begin(), shown.end(), "第一页"), shown.end());
  std::string logged;
  // The sink captures a local string by reference, so it has to be removed before `logged` goes
  // out of scope; that is done right after the tap.
  CMLogSetSink([&](std::string_view block) { logged += block; });
  EXPECT_TRUE(driver.tap(*text));
  CMLogSetSink(nullptr);
  EXPECT_NE(logged.find("[ERROR]"), std::string::npos);
  // Compared with the current item rather than a fixed text, so the check holds whichever page the
  // view stands on.
  EXPECT_NE(logged.find(text->currentItem()->stringValue()), std::string::npos);

  // Picture pages hand the tapped item to a delegate that takes it, and to no other.
  auto taker = std::make_shared<CarouseViewDelegate>();
  std::vector<std::string> taken;
  // Each delivery adds one entry, so the size of `taken` counts the taps that reached this
  // delegate.
  taker->selectCarouseWithData = [&](const fnd::Value& item) { taken.push_back(item["showimgurl"].stringValue()); };
  auto factory = std::make_shared<HotRecomCarouseFactory>(taker);
  auto pictures = std::make_shared<CMSwapView>(gfx::Rect{0, 400, 300, 120}, factory);
  window->addSubview(pictures);
  pictures->resetData({fnd::Value::dictionary({{"showimgurl", ""}}), fnd::Value::dictionary({{"showimgurl", ""}})});
  ASSERT_EQ(pictures->viewArray().size(), 3u);
  EXPECT_TRUE(std::dynamic_pointer_cast<ui::ImageView>(pictures->viewArray()[0]));
  EXPECT_TRUE(driver.tap(*pictures));
  EXPECT_EQ(taken.size(), 1u);
  // The replacement has no selectCarouseWithData set. The tap is still handled, but the count
  // stays at 1, which also shows that the former delegate is no longer called.
  factory->setDelegate(std::make_shared<CarouseViewDelegate>());
  EXPECT_TRUE(driver.tap(*pictures));
  EXPECT_EQ(taken.size(), 1u) << "a delegate without the operation hears nothing";
}

// The user card and the text pages of the swap view, as a person sees them, in both themes.
class Gallery_HomeSmallViews : public HomeSmallViewsTest {};

TEST_F(Gallery_HomeSmallViews, UserCardAndTextPages) {
  // The login comes before the page is shown because the card reads the shared user while it is
  // being drawn.
  logIn(fnd::Value::dictionary(
      {{"uik_isLogin", true}, {"uik_username", "13800138000"}, {"uik_nickname", "澄心"}, {"uik_userlevel", 3}}));
  quillon::gallery::showPage(__FILE__, "HomeSmallViews", "UserCardAndTextPages", {375, 667},
                             quillon::gallery::galleryViewPage([](const gfx::Rect& bounds) {
                               auto page = std::make_shared<ui::View>(bounds);
                               const gfx::Image ground = gfx::Image::solidColor(gfx::Color::fromRGB(45, 62, 96), {345, 60});
                               // The card and the swap view are 345 wide at x = 15, which leaves
                               // equal margins on the 375-point page.
                               page->addSubview(std::make_shared<CMLumenCoinView>(gfx::Rect{15, 90, 345, 60}, nullptr, ground));
                               auto swap = std::make_shared<CMSwapView>(gfx::Rect{15, 180, 345, 120},
                                                                        std::make_shared<TestCarouseFactory>());
                               swap->setBackgroundColor(gfx::Color::fromRGB(240, 240, 240));
                               page->addSubview(swap);
                               swap->resetData({fnd::Value("第一页"), fnd::Value("第二页"), fnd::Value("第三页")});
                               // Removed after the data is set, so that no rotation changes the
                               // page and the picture does not depend on when it is taken.
                               swap->removeTimer();
                               return page;
                             }));
}

}  // namespace CMHomeSmallViews_test
}  // namespace yrk
