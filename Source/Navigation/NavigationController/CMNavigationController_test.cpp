/*
 * Drives CMNavigationController in a real window, on a virtual clock the tests move by hand. The
 * fixture makes the controller the window's root and gives it its own YRKAppContext, where
 * held-back operations are stored. LiveRoomPage plays the other half of that exchange: it hears
 * the controller's notification, turns the window to portrait and runs the stored step. Several
 * tests look at the stack right after a call and again after settle(), because the difference
 * shows whether the operation was held back.
 */
#include "CMNavigationController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "UIKit/PanGestureRecognizer.h"
#include "UIKit/ScreenEdgePanGestureRecognizer.h"
#include "UIKit/Window.h"
#include "UIViewController+Util.h"
#include "YRKAppContext.h"
#include "YRKStockBaseViewController.h"

namespace yrk {
namespace CMNavigationController_test {

// Takes the place of the outside delegate. Both callbacks write to one list, so a single
// comparison proves their order and their number.
class RecordingDelegate : public ui::NavigationControllerDelegate {
 public:
  void willShowViewController(ui::NavigationController&, ui::ViewController& vc, bool) override {
    events.push_back("will:" + vc.title());
  }
  void didShowViewController(ui::NavigationController& nav, ui::ViewController& vc, bool) override {
    events.push_back("did:" + vc.title());
    // Sampled inside the callback because a later reading could not tell which came first: it is
    // true only if the controller had switched the swipe on before passing didShow on.
    edgeSwipeWhenTold = nav.interactivePopGestureEnabled();
  }
  std::vector<std::string> events;
  bool edgeSwipeWhenTold = false;
};

// A live room as far as the navigation controller relies on it: it turns with the device, turns
// itself to portrait (a step of the main queue) on kNavigationControllerAnimationNotification
// while on screen, and runs the context's `rotate` step after each turn that ends in portrait.
class LiveRoomPage : public ui::ViewController, public YRKDodEdarViewControllerInterface {
 public:
  // Not owned, and read without a null check after each turn to portrait, so it must be set before
  // the page can be rotated.
  YRKAppContext* context = nullptr;
  int turns = 0;
  void viewWillAppear(bool animated) override {
    ui::ViewController::viewWillAppear(animated);
    // The notification centre keeps the block, so a strong reference here would keep the page
    // alive through its own observer.
    std::weak_ptr<LiveRoomPage> weak = sharedAs<LiveRoomPage>();
    // The page appears again when a page above it is popped. Removing the old registration first
    // keeps one observer, so one post asks for one turn.
    fnd::NotificationCenter::defaultCenter().removeObserver(this, kNavigationControllerAnimationNotification);
    fnd::NotificationCenter::defaultCenter().addObserver(shared_from_this(), kNavigationControllerAnimationNotification,
                                                         nullptr, [weak](const fnd::Notification&) {
                                                           // Turning in a later step of the main queue lets the
                                                           // push or pop that posted the notification return
                                                           // before the stack changes.
                                                           fnd::DispatchQueue::mainQueue().async([weak] {
                                                             auto self = weak.lock();
                                                             // A page that is gone, has no view loaded or is in
                                                             // no window leaves this null, and no turn is made.
                                                             auto window = self && self->isViewLoaded()
                                                                               ? self->view()->window()
                                                                               : nullptr;
                                                             if (window)
                                                               ui::rotateWindow(*window, ui::InterfaceOrientation::Portrait);
                                                           });
                                                         });
  }
  void viewDidDisappear(bool animated) override {
    // A covered or popped page stops listening until viewWillAppear registers it again, so it
    // cannot turn the window for another page.
    fnd::NotificationCenter::defaultCenter().removeObserver(this, kNavigationControllerAnimationNotification);
    ui::ViewController::viewDidDisappear(animated);
  }
  bool shouldAutorotate() const override { return true; }
  ui::InterfaceOrientationMask supportedInterfaceOrientations() const override {
    return ui::InterfaceOrientationMask::AllButUpsideDown;
  }
  void didRotateFromInterfaceOrientation(ui::InterfaceOrientation from) override {
    ui::ViewController::didRotateFromInterfaceOrientation(from);
    // Counted before the portrait check, so turns that end in landscape count too.
    ++turns;
    if (interfaceOrientation() != ui::InterfaceOrientation::Portrait) return;
    // The step is taken out and the slot emptied before it runs. It therefore runs once, and an
    // operation it may store itself is not wiped afterwards. A turn that ends in landscape returns
    // above and leaves the step waiting.
    std::function<void()> step = context->rotate();
    context->setRotate(nullptr);
    if (step) step();
  }
};

// A page of the application that turns to landscape only.
class LandscapePage : public YRKStockBaseViewController {
 public:
  bool shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation o) const override {
    return o == ui::InterfaceOrientation::LandscapeRight;
  }
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
    return ui::InterfaceOrientation::LandscapeRight;
  }
};

// The title is the page's identity in these tests: stackTitles() and RecordingDelegate both report
// pages by it.
std::shared_ptr<ui::ViewController> page(const std::string& title) {
  auto vc = std::make_shared<ui::ViewController>();
  vc->setTitle(title);
  return vc;
}

class CMNavigationControllerTest : public ::testing::Test {
 protected:
  // The context is handed over before any test pushes, so held-back operations land in the
  // fixture's context and not in the shared one. The final settle() lets the root page finish
  // appearing, which keeps its callbacks out of what a test records later.
  void SetUp() override {
    ui::WindowRegistry::shared().reset();
    window = std::make_shared<ui::Window>(gfx::Rect{0, 0, 375, 667});
    window->makeKeyAndVisible();
    nav = std::make_shared<CMNavigationController>(page("root"));
    nav->setAppContext(&context);
    ui::setRootViewController(*window, nav);
    settle();
  }
  void TearDown() override {
    ui::setRootViewController(*window, nullptr);
    ui::WindowRegistry::shared().reset();
  }
  // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
  void settle() { ASSERT_TRUE(clock->advanceStepwise(2.0)); }
  std::vector<std::string> stackTitles() const {
    std::vector<std::string> titles;
    for (const auto& vc : nav->viewControllers()) titles.push_back(vc->title());
    return titles;
  }
  // The push happens in portrait from a plain page, so it is not held back. The page must have
  // appeared before the window turns, since only then does it listen for the notification. On
  // return its turn count is 1.
  std::shared_ptr<LiveRoomPage> pushLiveRoomInLandscape() {
    auto room = std::make_shared<LiveRoomPage>();
    room->setTitle("live");
    room->context = &context;
    nav->pushViewController(room, true);
    settle();
    EXPECT_TRUE(ui::rotateWindow(*window, ui::InterfaceOrientation::LandscapeLeft));
    return room;
  }

  // Members are destroyed in reverse order: the controller goes before the context it points to
  // without owning, and the clock goes last.
  fnd::ScopedVirtualClock clock;
  YRKAppContext context;
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<CMNavigationController> nav;
};

TEST_F(CMNavigationControllerTest, EdgeSwipeFollowsTheStackAndThePagesFlag) {
  RecordingDelegate outside;
  nav->setDelegate(&outside);
  EXPECT_EQ(nav->ui::NavigationController::delegate(), nav.get());  // still its own platform delegate
  EXPECT_EQ(nav->selfDelegate(), &outside);
  const auto& edge = nav->interactivePopGestureRecognizer();
  ui::PanGestureRecognizer otherRecognizer;

  EXPECT_FALSE(nav->interactivePopGestureEnabled());  // root page: no swipe back

  nav->pushViewController(page("a"), true);
  EXPECT_FALSE(nav->interactivePopGestureEnabled());  // off until the page has appeared
  settle();
  EXPECT_TRUE(nav->interactivePopGestureEnabled());
  EXPECT_EQ(edge->delegate().get(), static_cast<ui::GestureRecognizerDelegate*>(nav.get()));
  EXPECT_EQ(nav->gestureRecognizerShouldBegin(*edge), true);
  EXPECT_EQ(nav->gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(*edge, otherRecognizer), true);
  // With the arguments swapped the question is about another recogniser, and the controller claims
  // precedence for the edge swipe alone.
  EXPECT_EQ(nav->gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(otherRecognizer, *edge), false);
  EXPECT_EQ(outside.events, (std::vector<std::string>{"will:a", "did:a"}));
  EXPECT_TRUE(outside.edgeSwipeWhenTold);  // told after the controller's own handling

  auto locked = page("locked");
  UIViewController_Util::setDisableScreenEdgeGesture(*locked, true);
  nav->pushViewController(locked, true);
  settle();
  EXPECT_FALSE(nav->interactivePopGestureEnabled());
  EXPECT_EQ(nav->gestureRecognizerShouldBegin(*edge), false);
  EXPECT_EQ(nav->gestureRecognizerShouldBeRequiredToFailByGestureRecognizer(*edge, otherRecognizer), false);
  // The flag holds back only the edge swipe; other recognisers still begin on the locked page.
  EXPECT_EQ(nav->gestureRecognizerShouldBegin(otherRecognizer), true);

  nav->popToRootViewController(false);
  settle();
  EXPECT_FALSE(nav->interactivePopGestureEnabled());
  EXPECT_EQ(edge->delegate(), nullptr);
  // The delegate is a local that the controller does not own. It is taken off before it goes out
  // of scope, because TearDown() still works with the controller.
  nav->setDelegate(nullptr);
}

TEST_F(CMNavigationControllerTest, PopToRootIsAnnouncedEvenOnTheRootPage) {
  int notices = 0;
  // Passing the controller as the object counts its own posts only. The block refers to a local
  // counter, so the observer has to be removed before the test returns.
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kCMNavigationControllerWillPopToRootNotification, nav, [&](const fnd::Notification&) { ++notices; });
  EXPECT_TRUE(nav->popToRootViewController(true).empty());
  EXPECT_EQ(notices, 1);
  nav->pushViewController(page("a"), false);
  settle();
  // The answer lists the pages taken off, here just "a"; the root stays and is not in it.
  EXPECT_EQ(nav->popToRootViewController(false).size(), 1u);
  EXPECT_EQ(notices, 2);
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(CMNavigationControllerTest, PushFromALandscapeLiveRoomWaitsForPortraitAndRunsOnlyTheLastOperation) {
  pushLiveRoomInLandscape();
  int turnRequests = 0;
  auto token = fnd::NotificationCenter::defaultCenter().addObserverForName(
      kNavigationControllerAnimationNotification, nullptr, [&](const fnd::Notification&) { ++turnRequests; });

  nav->pushViewController(page("a"), true);
  // Both calls post, which makes two turn requests, but the slot holds one step and "b" overwrites
  // "a". The first turn to portrait runs and clears it, so the second request finds nothing to
  // run.
  nav->pushViewController(page("b"), true);  // a second one before the live room has turned
  EXPECT_EQ(stackTitles(), (std::vector<std::string>{"root", "live"}));  // the calls returned first
  EXPECT_EQ(turnRequests, 2);

  settle();
  EXPECT_EQ(nav->interfaceOrientation(), ui::InterfaceOrientation::Portrait);
  EXPECT_EQ(stackTitles(), (std::vector<std::string>{"root", "live", "b"}));
  EXPECT_FALSE(context.rotate());  // run once and cleared
  fnd::NotificationCenter::defaultCenter().removeObserver(token);
}

TEST_F(CMNavigationControllerTest, PopOfALiveRoomWaitsOnlyInLandscape) {
  auto room = pushLiveRoomInLandscape();
  EXPECT_EQ(nav->popViewController(true), nullptr);  // held back
  nav->pushViewController(page("after"), true);      // asked after the pop: replaces it
  EXPECT_EQ(stackTitles(), (std::vector<std::string>{"root", "live"}));
  settle();
  // The held-back pop was overwritten by the push, so "live" was never removed and "after" sits on
  // top of it.
  EXPECT_EQ(stackTitles(), (std::vector<std::string>{"root", "live", "after"}));

  // In portrait the pop happens at once and answers the live room.
  nav->popViewController(false);
  // Lets "after" leave fully, so that the live room is the top page, now in portrait, when the
  // next pop is asked.
  settle();
  EXPECT_EQ(nav->popViewController(false), room);
  settle();
  EXPECT_EQ(stackTitles(), (std::vector<std::string>{"root"}));
}

TEST_F(CMNavigationControllerTest, TheTopPageAnswersRotationQuestions) {
  EXPECT_EQ(nav->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::Portrait);
  // The root page supports portrait only, so the window refuses the turn.
  EXPECT_FALSE(ui::rotateWindow(*window, ui::InterfaceOrientation::LandscapeLeft));
  pushLiveRoomInLandscape();
  EXPECT_EQ(nav->supportedInterfaceOrientations(), ui::InterfaceOrientationMask::AllButUpsideDown);
  EXPECT_EQ(nav->interfaceOrientation(), ui::InterfaceOrientation::LandscapeLeft);
  // A page of the platform's kind: whether it turns follows its orientations.
  EXPECT_TRUE(nav->shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation::LandscapeRight));
  EXPECT_FALSE(nav->shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation::PortraitUpsideDown));
  // The window is in LandscapeLeft at this point, so this is the page's preference and not the
  // current orientation.
  EXPECT_EQ(nav->preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::Portrait);

  // The application's pages answer for themselves.
  nav->pushViewController(std::make_shared<LandscapePage>(), false);
  // The live room is still in landscape, so the push above is held back. Without this wait the
  // live room would still be the one answering.
  settle();
  EXPECT_TRUE(nav->shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation::LandscapeRight));
  EXPECT_FALSE(nav->shouldAutorotateToInterfaceOrientation(ui::InterfaceOrientation::Portrait));
  EXPECT_EQ(nav->preferredInterfaceOrientationForPresentation(), ui::InterfaceOrientation::LandscapeRight);
}

// The window sends each rotation step to every page it shows: the top page of the stack hears
// each step once.
TEST_F(CMNavigationControllerTest, TheTopPageHearsEachRotationStepOnce) {
  auto room = pushLiveRoomInLandscape();
  ASSERT_TRUE(ui::rotateWindow(*window, ui::InterfaceOrientation::LandscapeRight));
  // One turn in the helper and one here. If the controller passed the steps on as well, each turn
  // would count twice and give 4.
  EXPECT_EQ(room->turns, 2);
}

}  // namespace CMNavigationController_test
}  // namespace yrk
