// The controller helpers: the keyboard manager over the simulated keyboard, the typed push and
// pop transitions, and the page's small services (quick HUD, busy panel, message box).
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CustomPushAnimation.h"
#include "Foundation/Clock.h"
#include "UIKit/Application.h"
#include "UIKit/Button.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/ImageView.h"
#include "UIKit/Keyboard.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ScrollView.h"
#include "UIKit/TextField.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"
#include "UINavigationBar+Customizer.h"
#include "UINavigationController+CustomNaviAnimation.h"
#include "UIView+Util.h"
#include "UIViewController+KeyboardManager.h"
#include "UIViewController+Util.h"

namespace yrk {
namespace ControllerUtil_test {

namespace KM = UIViewController_KeyboardManager;
namespace NA = UINavigationController_CustomNaviAnimation;
namespace VU = UIViewController_Util;

class Page : public ui::ViewController {
  FND_CLASS(Page)
};

// Differs from Page in its class name alone, which is what the pop by name searches for.
class OtherPage : public ui::ViewController {
  FND_CLASS(OtherPage)
};

// Gives each test a 320 by 480 window with one page inside a navigation controller. Tests that run
// a table call TearDown and SetUp by hand for each row, so both must work repeatedly on the same
// fixture object.
class PageWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    ui::Keyboard::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 320, 480});
    root = std::make_shared<Page>();
    nav = std::make_shared<ui::NavigationController>(root);
    ui::setRootViewController(*window, nav);
    window->makeKeyAndVisible();
    driver.runUntilIdle();
  }
  void TearDown() override {
    ui::Keyboard::shared().reset();
    // The references are dropped before the queue is drained, so work still pending runs while the
    // fixture no longer holds the pages or the window.
    nav.reset();
    root.reset();
    window.reset();
    driver.runUntilIdle();
    ui::resetEventDispatch();
    ui::WindowRegistry::shared().reset();
  }
  double viewHeight() { return root->view()->bounds().height(); }

  fnd::ScopedVirtualClock clock;
  ui::test::Driver driver;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<Page> root;
  std::shared_ptr<ui::NavigationController> nav;
};

// ---- keyboard manager

class KeyboardManagerTest : public PageWindowTest {
 protected:
  // A form panel at y 64 whose field's bottom leaves `freeSpace` points above the view's bottom
  // (less the 10-point spacing).
  void makeForm(double freeSpace, bool scrolling = false) {
    const auto& view = root->view();
    const double h = viewHeight();
    if (scrolling) {
      auto scroll = std::make_shared<ui::ScrollView>(gfx::Rect{0, 0, 320, h});
      scroll->setContentSize({320, 2 * h});
      // A resting offset other than zero lets the tests tell a return to the earlier place from a
      // plain scroll to the top.
      scroll->setContentOffset({0, 30});
      panel = scroll;
    } else {
      panel = std::make_shared<ui::View>(gfx::Rect{0, 64, 320, h - 64});
    }
    view->addSubview(panel);
    // With a view 480 high and freeSpace 100 the field's bottom is at 370. A 216-point keyboard
    // starts at 264 and the spacing asks for 254, so the field misses 116 points, which is 216
    // less freeSpace.
    const double fieldBottomInView = h - 10 - freeSpace;
    // In the plain panel the top loses the panel's own 64 and the field's height of 30. In the
    // scroll view the content offset of 30 already shifts the field up by its height, so nothing
    // is subtracted.
    const double top = scrolling ? fieldBottomInView : fieldBottomInView - 64 - 30;
    field = std::make_shared<ui::TextField>(gfx::Rect{20, top, 280, 30});
    panel->addSubview(field);
    KM::buildKeyboardManager(*root, panel);
    KM::addTextFieldToManager(*root, field);
  }
  // One more watched field on the panel, placed as makeForm places its field.
  std::shared_ptr<ui::TextField> addField(double freeSpace, bool scrolling) {
    const double fieldBottomInView = viewHeight() - 10 - freeSpace;
    const double top = scrolling ? fieldBottomInView : fieldBottomInView - 64 - 30;
    auto f = std::make_shared<ui::TextField>(gfx::Rect{20, top, 280, 30});
    panel->addSubview(f);
    KM::addTextFieldToManager(*root, f);
    return f;
  }
  // One virtual second outlasts the keyboard and panel animations, so the tests read resting
  // positions.
  void settle() { driver.advance(1); }

  ui::ViewPtr panel;
  std::shared_ptr<ui::TextField> field;
};

TEST_F(KeyboardManagerTest, APlainPanelRisesJustAboveTheKeyboardAndComesBack) {
  struct Case {
    const char* name;
    double freeSpace;
    bool autoAdjust;
    double expectedY;  // panel origin while the keyboard is up
  };
  // 216-point keyboard; the panel sits at 64 under the bar (less 20 + 44 when adjusting).
  const Case cases[] = {
      {"lifted by the missing space", 100, true, 64 - 116},
      {"lifted by the whole keyboard", 100, false, 64 - 216},
      {"field already clear of the keyboard", 226, true, 64},
  };
  // The first row lifts by 216 - 100 = 116. Without adjustment the free space is ignored and the
  // panel rises the full 216. In the last row 216 - 226 is negative, so the panel must stay at 64
  // and not sink.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    makeForm(c.freeSpace);
    KM::setAutoAdjustKeyboardHeight(*root, c.autoAdjust);
    ASSERT_TRUE(field->becomeFirstResponder());
    settle();
    EXPECT_EQ(KM::selectedTextField(*root), field);
    EXPECT_DOUBLE_EQ(panel->frame().y(), c.expectedY);
    // Checked while the keyboard is still up, because this recorded point is what the panel
    // returns to when the field resigns.
    EXPECT_EQ(KM::origOffset(*root), (gfx::Point{0, 64})) << "the position before the keyboard is recorded";
    field->resignFirstResponder();
    settle();
    EXPECT_DOUBLE_EQ(panel->frame().y(), 64);
    EXPECT_FALSE(KM::selectedTextField(*root));
  }
}

TEST_F(KeyboardManagerTest, AScrollViewPanelScrollsToTheNeededOffsetAndBack) {
  makeForm(100, true);
  ASSERT_TRUE(field->becomeFirstResponder());
  settle();
  // A scroll view keeps its frame and moves its content instead: the offset of 30 grows by the
  // missing 116 to 146.
  EXPECT_EQ(std::static_pointer_cast<ui::ScrollView>(panel)->contentOffset(), (gfx::Point{0, 146}));
  field->resignFirstResponder();
  settle();
  EXPECT_EQ(std::static_pointer_cast<ui::ScrollView>(panel)->contentOffset(), (gfx::Point{0, 30}));
}

TEST_F(KeyboardManagerTest, NothingMovesWhenSwitchedOffOrForAFieldNotWatched) {
  makeForm(100);
  KM::setShouldChangeFrameWhenShowKeyboard(*root, false);
  ASSERT_TRUE(field->becomeFirstResponder());
  settle();
  EXPECT_DOUBLE_EQ(panel->frame().y(), 64);
  // Switched on again before the keyboard falls, so the hiding is handled with the switch on but
  // without a position recorded at the showing.
  KM::setShouldChangeFrameWhenShowKeyboard(*root, true);
  field->resignFirstResponder();
  settle();
  EXPECT_DOUBLE_EQ(panel->frame().y(), 64) << "no position was recorded: the panel stays";
  KM::removeTextFieldFromManager(*root, field);
  // A null field is not kept: the list must still be empty after this call.
  KM::addTextFieldToManager(*root, nullptr);
  EXPECT_TRUE(KM::textFields(*root).empty());
  ASSERT_TRUE(field->becomeFirstResponder());
  settle();
  EXPECT_DOUBLE_EQ(panel->frame().y(), 64);
}

TEST_F(KeyboardManagerTest, ATapOutsideClosesTheKeyboardButAButtonStillGetsItsTap) {
  makeForm(100);
  KM::setTouchOutsideDisappearKeyboard(*root, true);
  // On the page, beside the panel that moves.
  auto button = std::make_shared<ui::Button>(gfx::Rect{20, viewHeight() - 60, 100, 40});
  int pressed = 0;
  button->addTarget([&pressed](ui::Control&, const ui::Event*) { ++pressed; }, ui::ControlEvents::TouchUpInside);
  root->view()->addSubview(button);
  auto gesture = KM::disappearKeyboardGesture(*root);
  ASSERT_TRUE(gesture);
  EXPECT_FALSE(gesture->isEnabled()) << "only while a field is edited";

  ASSERT_TRUE(field->becomeFirstResponder());
  settle();
  EXPECT_TRUE(gesture->isEnabled());
  ASSERT_TRUE(driver.tap(*button));
  settle();
  EXPECT_EQ(pressed, 1);
  EXPECT_TRUE(field->isFirstResponder()) << "the button's tap is not taken for closing";

  // In a view 480 high the lifted field covers y 224 to 254 and the button starts at 420, so this
  // point misses both and counts as a tap outside.
  ASSERT_TRUE(driver.tapAt(*root->view(), {300, 200}));
  settle();
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_FALSE(ui::Keyboard::shared().isVisible());
  EXPECT_DOUBLE_EQ(panel->frame().y(), 64);
  EXPECT_FALSE(gesture->isEnabled());
}

TEST_F(KeyboardManagerTest, TheBackgroundEndsEditingAndDestroyForgetsEverything) {
  makeForm(100);
  ASSERT_TRUE(field->becomeFirstResponder());
  settle();
  ui::Application app;
  app.launch();
  // Going to the background has to end editing by itself; no field is asked to resign here.
  app.enterBackground();
  settle();
  EXPECT_FALSE(field->isFirstResponder());
  EXPECT_FALSE(KM::selectedTextField(*root));
  app.enterForeground();

  KM::destroyKeyboardManager(*root);
  EXPECT_FALSE(KM::panelView(*root));
  EXPECT_TRUE(KM::textFields(*root).empty());
  // Taken after the manager is destroyed, so the check compares against wherever the panel stands
  // now and does not depend on the resting place.
  const double y = panel->frame().y();
  ASSERT_TRUE(field->becomeFirstResponder());
  settle();
  EXPECT_DOUBLE_EQ(panel->frame().y(), y) << "no keyboard notification is handled any more";
}

// The keyboard stays up while the focus goes from field to field: a covered field lifts the
// panel by what it still misses, a field already clear leaves it, and when the keyboard falls
// the panel comes back to where it was before the first field; a field handed over twice lifts
// the panel once.
TEST_F(KeyboardManagerTest, TheFocusMovingBetweenFieldsKeepsThePlaceToComeBackTo) {
  struct Case {
    const char* name;
    bool scrolling;
    double secondFreeSpace;  // of the field the focus goes to (the first one misses 100)
    double first, second;    // the panel's place (origin y, or content offset y) with each field
    double rest;
  };
  // Lifts are counted from the resting place and do not add up: a second field with 50 free needs
  // 216 - 50 = 166 in total, giving 64 - 166 or 30 + 166. A field with 300 free needs none, yet
  // the panel keeps the first lift until the keyboard falls.
  const Case cases[] = {
      {"plain, on to a field already clear", false, 300, 64 - 116, 64 - 116, 64},
      {"plain, on to a field lower down", false, 50, 64 - 116, 64 - 166, 64},
      {"scrolling, on to a field already clear", true, 300, 146, 146, 30},
      {"scrolling, on to a field lower down", true, 50, 146, 196, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    makeForm(100, c.scrolling);
    KM::addTextFieldToManager(*root, field);
    const auto second = addField(c.secondFreeSpace, c.scrolling);
    // Reads the one value that moves for each kind of panel. The signs are opposite: lifting
    // lowers the origin of a plain panel but raises the offset of a scroll view.
    const auto place = [&] {
      auto scroll = std::dynamic_pointer_cast<ui::ScrollView>(panel);
      return scroll ? scroll->contentOffset().y : panel->frame().y();
    };
    ASSERT_TRUE(field->becomeFirstResponder());
    settle();
    EXPECT_DOUBLE_EQ(place(), c.first);
    // The first field is not resigned beforehand, so the focus passes directly while the keyboard
    // is up. The place to return to must not be overwritten with the lifted one.
    ASSERT_TRUE(second->becomeFirstResponder());
    settle();
    EXPECT_EQ(KM::selectedTextField(*root), second);
    EXPECT_DOUBLE_EQ(place(), c.second);
    second->resignFirstResponder();
    settle();
    EXPECT_FALSE(ui::Keyboard::shared().isVisible());
    EXPECT_DOUBLE_EQ(place(), c.rest);
  }
}

// ---- typed transitions

TEST_F(PageWindowTest, PushTypesSlideThePageInBeforeItJoinsTheStack) {
  struct Case {
    int32_t type;
    bool pushes;
    gfx::Point start;  // where the sliding view starts; (0, 0) for the platform's own push
    bool slides;
  };
  const double w = 320, h = 480;
  // Types 0, 1 and 8 use the platform's push. Type 6 enters from below, 7 from above, 9 and 2 from
  // the left. Types 3, 4 and 5 push nothing, so the root page must still be on top at the end.
  const Case cases[] = {
      {0, true, {}, false},      {1, true, {}, false},     {8, true, {}, false},    {6, true, {0, h}, true},
      {7, true, {0, -h}, true},  {9, true, {-w, 0}, true}, {2, true, {-w, 0}, true}, {3, false, {}, false},
      {4, false, {}, false},     {5, false, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    TearDown();
    SetUp();
    auto page = std::make_shared<OtherPage>();
    const size_t before = nav->view()->subviewCount();
    NA::pushViewController(*nav, page, c.type);
    if (c.slides) {
      EXPECT_EQ(nav->viewControllers().size(), 1u) << "not on the stack while it slides";
      // Touches are blocked during the slide, while the new page is on screen but not yet on the
      // stack; they must work again once it ends.
      EXPECT_FALSE(nav->view()->isUserInteractionEnabled());
      ASSERT_EQ(nav->view()->subviewCount(), before + 1);
      auto moving = nav->view()->subviews().back();
      EXPECT_TRUE(moving->isDescendantOf(nav->view().get()));
      // The presentation frame gives the place drawn at this moment of the animation, whereas the
      // plain frame may already hold the final one.
      EXPECT_EQ(moving->presentationFrame().origin, c.start);
      driver.advance(0.15);
      const gfx::Point mid = moving->presentationFrame().origin;
      // Only one axis moves in each row, so either comparison is enough. For a start of (0, 480)
      // the x test is 0 < 0 and fails, and y decides.
      EXPECT_TRUE(std::abs(mid.x) < std::abs(c.start.x) || std::abs(mid.y) < std::abs(c.start.y)) << "moving in";
    }
    driver.advance(1);
    EXPECT_EQ(nav->topViewController(), c.pushes ? ui::ViewControllerPtr(page) : ui::ViewControllerPtr(root));
    EXPECT_TRUE(nav->view()->isUserInteractionEnabled());
    EXPECT_EQ(nav->view()->subviewCount(), before) << "the sliding view is gone";
    if (c.pushes) {
      EXPECT_EQ(page->view()->frame(), nav->topViewController()->view()->frame());
    }
  }
}

TEST_F(PageWindowTest, PopTypeSevenSlidesAPictureOfTheScreenAway) {
  EXPECT_FALSE(NA::popViewControllerAnimation(*nav, 7)) << "a single page stays";
  EXPECT_EQ(nav->viewControllers().size(), 1u);
  auto page = std::make_shared<OtherPage>();
  NA::pushViewController(*nav, page, 0);
  driver.advance(1);
  const size_t before = nav->view()->subviewCount();
  // The stack changes immediately and the old screen lives on only as a picture. The extra subview
  // is therefore an image view laid on top, not the popped page.
  EXPECT_EQ(NA::popViewControllerAnimation(*nav, 7), page);
  EXPECT_EQ(nav->topViewController(), root) << "popped at once";
  ASSERT_EQ(nav->view()->subviewCount(), before + 1);
  auto cover = std::dynamic_pointer_cast<ui::ImageView>(nav->view()->subviews().back());
  ASSERT_TRUE(cover);
  EXPECT_FALSE(cover->image().isNull());
  driver.advance(0.15);
  // A positive y part of the way through shows that the picture leaves downwards.
  EXPECT_GT(cover->presentationFrame().y(), 0);
  driver.advance(1);
  EXPECT_EQ(nav->view()->subviewCount(), before);
  EXPECT_FALSE(NA::popViewControllerAnimation(*nav, 4));
}

TEST_F(PageWindowTest, PopToANamedClassFindsItOnTheStack) {
  auto second = std::make_shared<OtherPage>();
  auto third = std::make_shared<Page>();
  NA::pushViewController(*nav, second, 0);
  NA::pushViewController(*nav, third, 0);
  // A name that matches no page must leave all three pages in place, not pop to the root.
  UINavigationController_SM_UTIL::popToStackViewControllerWithName(*nav, "NoSuchClass", false);
  EXPECT_EQ(nav->viewControllers().size(), 3u);
  UINavigationController_SM_UTIL::popToStackViewControllerWithName(*nav, "OtherPage", false);
  EXPECT_EQ(nav->topViewController(), second);
}

TEST_F(PageWindowTest, TheFlipShowsTheNextPageAndReportsTheEnd) {
  struct Case {
    int64_t type;
    bool cancelled;
  };
  // Type 1 folds the width and type 0 the height. The second row is also cancelled, so the two
  // rows together cover both directions and both outcomes.
  for (const Case c : {Case{1, false}, Case{0, true}}) {
    auto container = std::make_shared<ui::View>(gfx::Rect{0, 0, 320, 480});
    window->addSubview(container);
    auto context = std::make_shared<CustomTransitionContext>();
    context->containerView = container;
    context->fromView = std::make_shared<ui::View>(container->bounds());
    context->toView = std::make_shared<ui::View>(container->bounds());
    // Only the source view is placed by hand; putting the destination into the container is the
    // animation's job, and the front of the subview list is the lowest layer.
    container->addSubview(context->fromView);
    std::vector<bool> reports;
    context->completeTransition = [&reports](bool completed) { reports.push_back(completed); };
    context->cancelled = c.cancelled;
    auto flip = std::make_shared<CustomPushAnimation>();
    flip->setType(c.type);
    EXPECT_DOUBLE_EQ(flip->transitionDuration(*context), 0.3);
    flip->animateTransition(context);
    ASSERT_EQ(container->subviews().front(), context->toView) << "the destination goes below the source";
    driver.advance(0.1);
    const gfx::Rect folding = context->fromView->presentationFrame();
    EXPECT_TRUE(c.type == 1 ? folding.width() < 320 : folding.height() < 480);
    driver.advance(1);
    // Comparing the whole list proves that the end is reported exactly once, with true for the
    // finished run and false for the cancelled one.
    EXPECT_EQ(reports, std::vector<bool>{!c.cancelled});
    // The same end state is expected in both rows: the source is removed and the destination is
    // visible and untransformed, even after a cancelled transition.
    EXPECT_FALSE(context->fromView->superview());
    EXPECT_FALSE(context->toView->isHidden());
    EXPECT_TRUE(context->toView->transform().isIdentity());
    container->removeFromSuperview();
  }
}

TEST_F(PageWindowTest, BarBackgroundsCornersAndItems) {
  const auto& bar = nav->navigationBar();
  const gfx::Image picture = gfx::Image::solidColor(gfx::Color::fromRGB(20, 60, 120), {320, 44});
  // The picture is set through the page, but it must arrive on the bar of the navigation
  // controller around it.
  NavigationFunc::setNavigationBarBackgrounImageImage(*root, picture);
  EXPECT_FALSE(bar->backgroundImage().isNull());
  EXPECT_FALSE(UINavigationBar_Customizer::tintImage(*bar).isNull());

  UINavigationBar_Customizer::drawRoundCornerAndShadow(*bar, {0, 2}, 0.6, kRectCornerBottomLeft | kRectCornerBottomRight,
                                                       {8, 8});
  ASSERT_TRUE(bar->layer()->mask());
  // The mask is taller than the bar by the corner height of 8, so the rounding takes place under
  // the bar and does not cut into it.
  EXPECT_DOUBLE_EQ(bar->layer()->mask()->frame().height(), bar->bounds().height() + 8) << "the corners fall below";
  const gfx::Path corners =
      UINavigationBar_Customizer::roundedCornersPath({0, 0, 100, 50}, kRectCornerTopLeft, {10, 10});
  // The corner's circle has its centre at (10, 10) and a radius of 10. The point (1, 1) is about
  // 12.7 away from that centre, so it falls outside the path.
  EXPECT_FALSE(corners.contains({1, 1})) << "the rounded corner is cut";
  EXPECT_TRUE(corners.contains({99, 1})) << "a square corner is kept";

  int pressed = 0;
  const gfx::Image bg = gfx::Image::solidColor(gfx::Color::white(), {40, 30});
  // The position argument 1 puts the item on the right of the bar, and the 2 used further down
  // makes it the title view. The last argument becomes the tag.
  auto item = NavigationFunc::setNavigationTitleItem(*root, "完成", gfx::Color::black(), gfx::Color::gray(), bg, bg,
                                                     gfx::Font::systemFont(14), [&pressed] { ++pressed; }, 1, 77);
  ASSERT_TRUE(root->navigationItem().rightBarButtonItem());
  EXPECT_EQ(root->navigationItem().rightBarButtonItem()->customView(), item);
  EXPECT_EQ(item->tag(), 77);
  EXPECT_EQ(item->frame().size, (gfx::Size{40, 30})) << "as large as its background picture";
  item->sendActionsForControlEvents(ui::ControlEvents::TouchUpInside);
  EXPECT_EQ(pressed, 1);
  auto title = NavigationFunc::setNavigationImageItem(*root, bg, bg, bg, bg, nullptr, 2, 5);
  EXPECT_EQ(root->navigationItem().titleView(), title);
}

// ---- the page's small services

TEST_F(PageWindowTest, QuickHudTimesOutUnlessItsTimeOutIsZero) {
  // Called without a time, the HUD must still show after 14 seconds and be gone after 16. A time
  // of zero keeps it up until it is hidden explicitly.
  auto hud = VU::showIndicateHud(*root);
  auto stays = VU::showIndicateHudWithTimeOut(*root, 0);
  driver.advance(14);
  EXPECT_TRUE(hud->isShowing());
  driver.advance(2);
  EXPECT_FALSE(hud->isShowing());
  EXPECT_TRUE(stays->isShowing());
  VU::hideIndicateHud(*root);
  driver.advance(1);
  EXPECT_FALSE(stays->isShowing());
}

TEST_F(PageWindowTest, BusyPanelAndMessageBoxAreShownOnceAndTakenAway) {
  const auto& view = root->view();
  VU::showBusyIndicatorHud(*root);
  // Counted after the first call, so the panel is already included and a second call must add
  // nothing.
  const size_t count = view->subviewCount();
  VU::showBusyIndicatorHud(*root);
  EXPECT_EQ(view->subviewCount(), count) << "one panel at a time";
  auto panel = view->viewWithTag(VU::kBusyIndicatorTag);
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->frame().size, (gfx::Size{105, 90}));
  EXPECT_FALSE(view->isUserInteractionEnabled());
  VU::hideBusyIndicatorHud(*root);
  driver.runUntilIdle();
  EXPECT_FALSE(view->viewWithTag(VU::kBusyIndicatorTag));
  EXPECT_TRUE(view->isUserInteractionEnabled());

  VU::showMessageBoxWithRenderCallback(*root, [](ui::View& box) { box.setBackgroundColor(gfx::Color::white()); });
  auto box = view->viewWithTag(VU::kMessageBoxTag);
  ASSERT_TRUE(box);
  // The box keeps 20 points free on each side of the 320-point page, which leaves a width of 280.
  EXPECT_EQ(box->frame(), (gfx::Rect{20, 50, 280, 100}));
  EXPECT_TRUE(view->viewWithTag(UIView_Util::kOverlayTag));
  VU::hideMessageBox(*root);
  EXPECT_FALSE(view->viewWithTag(VU::kMessageBoxTag));
  EXPECT_FALSE(view->viewWithTag(UIView_Util::kOverlayTag));
  // Puts up an overlay with no message box, to show that hiding the box clears the overlay even
  // when there is no box to find.
  UIView_Util::showOverlayWithBackgroundColor(*view, gfx::Color::black());
  VU::hideMessageBox(*root);
  EXPECT_FALSE(view->viewWithTag(UIView_Util::kOverlayTag)) << "without a box only the overlay goes";
}

TEST_F(PageWindowTest, PresentationNeedsANavigationControllerAndFlagsStartOff) {
  auto loose = std::make_shared<OtherPage>();
  // This page is in no navigation controller, so the request is refused with a false result.
  EXPECT_FALSE(VU::presentToViewController(*loose, std::make_shared<Page>()));
  auto shown = std::make_shared<OtherPage>();
  EXPECT_TRUE(VU::presentToViewController(*root, shown, false));
  driver.advance(1);
  // The navigation controller does the presenting, not the page that was passed in, so it is the
  // one to ask. The dismissal below starts from the shown page instead.
  EXPECT_EQ(nav->presentedViewController(), shown);
  VU::dismissFromViewControllerWithAnimate(*shown, false);
  driver.advance(1);
  EXPECT_FALSE(nav->presentedViewController());

  EXPECT_FALSE(VU::disableScreenEdgeGesture(*root));
  EXPECT_FALSE(VU::enableSideGesture(*root));
  VU::setEnableSideGesture(*root, true);
  EXPECT_TRUE(VU::enableSideGesture(*root));
  // The page that was refused above can be given a navigation controller of its own, with itself
  // on top.
  auto wrapper = VU::wrapperedNavigationController(*loose);
  EXPECT_EQ(wrapper->topViewController(), loose);
}

}  // namespace ControllerUtil_test
}  // namespace yrk
