/*
 * Drives page, navigation, tab and modal controllers inside a real window and compares the exact
 * order of the calls they receive. Pages and the navigation delegate write into one list of
 * strings, so calls to different objects can be checked as a single sequence. Time is virtual: a
 * test starts a change, compares what happened at once, then advances the clock, runs the main
 * loop until it is idle and compares the rest. The log is usually cleared just before the step
 * under test, so a list holds that step alone. Rotation is tested at the end with its own page
 * type, clock and window, and one test compares a rendered page with a stored image.
 */
#include "TestSupport/SourcePath.h"
#include "UIKit/ViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Foundation/Clock.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Graphics/testing/ImageCompare.h"
#include "UIKit/EventDispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Render.h"
#include "UIKit/Screen.h"
#include "UIKit/TabBarController.h"
#include "UIKit/Window.h"

namespace ui {
namespace ViewController_test {

using Log = std::vector<std::string>;

// A page that writes its life-cycle calls into a shared log as "<name>.<call>".
class Page : public ViewController {
 public:
  // The title is set from the member because the parameter has already been moved from. The
  // navigation delegate logs titles, so its entries name a page the same way the page does itself.
  Page(std::string name, Log& log) : name_(std::move(name)), log_(log) { setTitle(name_); }
  void viewDidLoad() override { log_.push_back(name_ + ".load"); }
  // A trailing star marks an animated call, so "A.willAppear" and "A.willAppear*" are different
  // entries and a wrong flag fails the list comparison.
  void viewWillAppear(bool a) override { log_.push_back(name_ + ".willAppear" + (a ? "*" : "")); }
  void viewDidAppear(bool a) override { log_.push_back(name_ + ".didAppear" + (a ? "*" : "")); }
  void viewWillDisappear(bool a) override { log_.push_back(name_ + ".willDisappear" + (a ? "*" : "")); }
  void viewDidDisappear(bool a) override { log_.push_back(name_ + ".didDisappear" + (a ? "*" : "")); }
  // A null parent means the page has left its container; any other value means it has joined one.
  void didMoveToParentViewController(ViewController* p) override {
    log_.push_back(name_ + (p ? ".didMoveIn" : ".didMoveOut"));
  }

 private:
  std::string name_;
  // Held by reference, so the log must outlive the page, including pages that a window or a
  // container still holds.
  Log& log_;
};

// Puts the delegate's calls into the pages' own log, which shows where willShow and didShow fall
// among the life-cycle calls.
struct NavLog : NavigationControllerDelegate {
  explicit NavLog(Log& l) : log(l) {}
  // The animated flag is not recorded, so these entries carry no star even in the animated cases.
  void willShowViewController(NavigationController&, ViewController& vc, bool) override {
    log.push_back("nav.willShow " + vc.title());
  }
  void didShowViewController(NavigationController&, ViewController& vc, bool) override {
    log.push_back("nav.didShow " + vc.title());
  }
  Log& log;
};

// Gives a test a visible 320 by 240 window, a virtual clock, an empty log and a page A that is not
// yet in any controller.
class ControllerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is shared by the whole process, so it is reset before and after a test to keep
    // one test's windows out of the next.
    WindowRegistry::shared().reset();
    window = std::make_shared<Window>(gfx::Rect{0, 0, 320, 240});
    // The window is shown before any root is set, because a root in a hidden window loads its view
    // but gets no appear calls.
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // Takes the pages out while the log still exists. Members are destroyed in reverse order, so
    // the window goes after the log, and a page still held by it then would refer to a dead list.
    setRootViewController(*window, nullptr);
    settle();
    WindowRegistry::shared().reset();
  }
  // ASSERT_TRUE needs a function returning void. A failure here ends settle() and marks the test
  // as failed, but the calling test body goes on.
  static void settle() { ASSERT_TRUE(fnd::RunLoop::main().runUntilIdle(5)); }
  // Moves the clock in one jump and then runs the loop dry, so the end of an animation is handled
  // before the caller looks at the log.
  void advance(double s) {
    clock->advance(s);
    settle();
  }
  std::shared_ptr<Page> page(const std::string& name) { return std::make_shared<Page>(name, log); }
  // A navigation controller shown as the window's root, with page A at the bottom; log cleared.
  std::shared_ptr<NavigationController> shownNav() {
    // Uses whatever page the member holds now; a test that needs an unused root assigns a new one
    // first.
    auto nav = std::make_shared<NavigationController>(a);
    setRootViewController(*window, nav);
    // The delegate is set after the root is shown, and the log is cleared after both, so a test's
    // list starts with its own change and not with A's first appearance.
    nav->setDelegate(&navLog);
    log.clear();
    return nav;
  }

  // Declared first, so virtual time is in force before the window and pages are made and until
  // after they are destroyed.
  fnd::ScopedVirtualClock clock;
  std::shared_ptr<Window> window;
  Log log;
  // This delegate and page A both refer to the log, which is why the log is declared above them.
  NavLog navLog{log};
  std::shared_ptr<Page> a = page("A");
};

TEST_F(ControllerTest, ViewLoadsLazilyAndOnce) {
  auto p = page("P");
  EXPECT_FALSE(p->isViewLoaded());
  // Asking for the view is what loads it. The check before this line shows that isViewLoaded()
  // only reports and does not load.
  ViewPtr v = p->view();
  EXPECT_TRUE(p->isViewLoaded());
  EXPECT_EQ(p->view(), v);
  // Two calls of view() and still one entry: the second call returned the same view without
  // loading again.
  EXPECT_EQ(log, Log{"P.load"});
  EXPECT_EQ(v->nextResponder(), p);  // the controller follows its view in the responder chain
}

TEST_F(ControllerTest, RootOfAVisibleWindowAppearsAtOnceAndAHiddenWindowsWhenShown) {
  // Built by hand and not with shownNav(), which would clear the entries this test is about:
  // joining the container comes before loading and appearing.
  auto nav = std::make_shared<NavigationController>(a);
  setRootViewController(*window, nav);
  EXPECT_EQ(log, (Log{"A.didMoveIn", "A.load", "A.willAppear", "A.didAppear"}));
  EXPECT_EQ(rootViewController(*window), nav);
  EXPECT_EQ(a->navigationController(), nav);

  auto hidden = std::make_shared<Window>(gfx::Rect{0, 0, 100, 100});
  auto p = page("P");
  log.clear();
  setRootViewController(*hidden, p);
  // A hidden window's root is loaded as soon as it is set, but the appear calls wait until the
  // window is shown.
  EXPECT_EQ(log, Log{"P.load"});
  hidden->makeKeyAndVisible();
  EXPECT_EQ(log, (Log{"P.load", "P.willAppear", "P.didAppear"}));
  // TearDown() empties the fixture's own window, so this second one is emptied here.
  setRootViewController(*hidden, nullptr);
}

// One push or pop with its expected calls in two halves. Without animation the whole sequence
// belongs to the first half and the second is empty.
struct StackCase {
  const char* what;
  bool animated;
  bool pop;
  Log beforeSlide;  // calls made at once
  Log afterSlide;   // calls made when the slide ends
};

TEST_F(ControllerTest, PushAndPopCallTheLifeCycleInThePlatformsOrder) {
  // The animated lists are the plain ones cut in two. A push makes eight calls: four at once
  // (load, both "will" calls, willShow) and four after the slide. A pop makes seven, three and
  // four, since A's view is still loaded and needs no load call.
  const std::vector<StackCase> cases = {
      {"push", false, false,
       {"B.load", "A.willDisappear", "B.willAppear", "nav.willShow B", "A.didDisappear", "B.didAppear", "B.didMoveIn",
        "nav.didShow B"},
       {}},
      {"push animated", true, false,
       {"B.load", "A.willDisappear*", "B.willAppear*", "nav.willShow B"},
       {"A.didDisappear*", "B.didAppear*", "B.didMoveIn", "nav.didShow B"}},
      {"pop", false, true,
       {"B.willDisappear", "A.willAppear", "nav.willShow A", "B.didDisappear", "A.didAppear", "B.didMoveOut",
        "nav.didShow A"},
       {}},
      {"pop animated", true, true,
       {"B.willDisappear*", "A.willAppear*", "nav.willShow A"},
       {"B.didDisappear*", "A.didAppear*", "B.didMoveOut", "nav.didShow A"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new A for each case: the last one already has a loaded view and a parent, so its entries
    // would differ. Replacing the window's root also sends calls to the old stack, but shownNav()
    // clears the log after that.
    a = page("A");
    auto nav = shownNav();
    auto b = page("B");
    if (c.pop) {
      // A pop needs something above A, so B is pushed without animation, which completes at once,
      // and its entries are dropped.
      nav->pushViewController(b, false);
      log.clear();
      // The popped page is returned straight away, even when its slide has only begun.
      EXPECT_EQ(nav->popViewController(c.animated), b);
    } else {
      nav->pushViewController(b, c.animated);
    }
    EXPECT_EQ(log, c.beforeSlide);
    EXPECT_EQ(nav->isTransitioning(), c.animated);
    log.clear();
    // Goes slightly past the slide's length, so its end lies inside the jump and not on the edge.
    advance(NavigationController::kPushDuration + 0.05);
    EXPECT_EQ(log, c.afterSlide);
    EXPECT_FALSE(nav->isTransitioning());
    EXPECT_EQ(nav->topViewController(), c.pop ? ViewControllerPtr(a) : ViewControllerPtr(b));
    EXPECT_EQ(b->parentViewController(), c.pop ? nullptr : ViewControllerPtr(nav));
    // Only the top page's view is in the window.
    EXPECT_TRUE(nav->topViewController()->view()->window() != nullptr);
    // A's view is in the window exactly when the case was a pop; after a push B's view has taken
    // its place.
    EXPECT_EQ(a->view()->window() != nullptr, c.pop);
  }
}

TEST_F(ControllerTest, ChangesDuringASlideWaitAndRunInOrder) {
  auto nav = shownNav();
  auto b = page("B"), c = page("C"), d = page("D");
  // This push starts a slide at once; the three changes after it find the slide running and are
  // queued, even the one without animation. The stack goes A B, A B C, A B, A B D.
  nav->pushViewController(b, true);
  nav->pushViewController(c, true);
  EXPECT_EQ(nav->popViewController(true), nullptr);  // queued: known only when it runs
  nav->pushViewController(d, false);
  EXPECT_EQ(nav->viewControllers().size(), 2u);  // only B so far
  // Page C has had no appear call, so a queued push does not touch its page early.
  EXPECT_TRUE(std::find(log.begin(), log.end(), "C.willAppear*") == log.end());

  // The queued slides follow one another, a later one beginning when the former has ended, so the
  // clock is moved in steps and not in one jump.
  clock->advanceStepwise(3);
  settle();
  ASSERT_EQ(nav->viewControllers().size(), 3u);
  EXPECT_EQ(nav->viewControllers()[2], d);
  // B was fully shown before C started, and C left before D came.
  auto pos = [&](const char* s) { return std::find(log.begin(), log.end(), s) - log.begin(); };
  // An entry missing from the log gets the position log.size(), so a missing left-hand entry makes
  // the comparison fail.
  EXPECT_LT(pos("B.didAppear*"), pos("C.willAppear*"));
  // The names differ by a star because C was popped with animation and D pushed without.
  EXPECT_LT(pos("C.didDisappear*"), pos("D.willAppear"));
  EXPECT_EQ(log.back(), "nav.didShow D");
}

TEST_F(ControllerTest, PopToRootSkipsTheMiddlePagesAndTheBackButtonPops) {
  auto nav = shownNav();
  auto b = page("B"), c = page("C");
  // Sets the whole stack in one call. A was already showing, C ends on top, and B goes in between
  // without being shown.
  nav->setViewControllers({a, b, c});
  EXPECT_EQ(nav->topViewController(), c);
  ASSERT_TRUE(nav->navigationBar()->backButton());
  // The button takes its text from the page below the top: with C showing, that is B.
  EXPECT_EQ(nav->navigationBar()->backButton()->title(), "< B");
  log.clear();
  auto popped = nav->popToRootViewController(false);
  // The removed pages are listed from the bottom up.
  EXPECT_EQ(popped, (std::vector<ViewControllerPtr>{b, c}));
  // C gets the full set of disappear calls. B was never on screen, so it is only told that it left
  // the container.
  EXPECT_EQ(log, (Log{"C.willDisappear", "A.willAppear", "nav.willShow A", "C.didDisappear", "A.didAppear",
                      "B.didMoveOut", "C.didMoveOut", "nav.didShow A"}));
  EXPECT_FALSE(nav->navigationBar()->backButton());  // nothing below the root

  nav->pushViewController(b, false);
  b->navigationItem().setHidesBackButton(true);
  // Set on A but shown while B is on top, since the page below supplies the back button. The later
  // title is therefore "< Home" and not "< A".
  a->navigationItem().setBackBarButtonItem(std::make_shared<BarButtonItem>("Home", BarButtonItem::Style::Plain, nullptr));
  nav->pushViewController(c, false);
  nav->popViewController(false);  // the bar is rebuilt for B, which hides its back button
  EXPECT_FALSE(nav->navigationBar()->backButton());
  b->navigationItem().setHidesBackButton(false);
  // Pushing and popping C once more has the bar built again for B, now that its flag is cleared.
  nav->pushViewController(c, false);
  nav->popViewController(false);
  ASSERT_TRUE(nav->navigationBar()->backButton());
  EXPECT_EQ(nav->navigationBar()->backButton()->title(), "< Home");
  // Goes through the button's own action; the advance after it gives a slide time to finish before
  // the top page is read.
  nav->navigationBar()->backButton()->press();
  advance(1);
  EXPECT_EQ(nav->topViewController(), a);

  // The edge swipe pops only while enabled and with a page below.
  nav->pushViewController(b, false);
  nav->setInteractivePopGestureEnabled(false);
  EXPECT_FALSE(nav->handleInteractivePopGesture());
  nav->setInteractivePopGestureEnabled(true);
  EXPECT_TRUE(nav->handleInteractivePopGesture());
  advance(1);
  EXPECT_EQ(nav->topViewController(), a);
  // With A alone on the stack there is nothing to pop, so the gesture reports that it did nothing.
  EXPECT_FALSE(nav->handleInteractivePopGesture());
}

TEST_F(ControllerTest, SwipeFromTheLeftEdgePops) {
  auto nav = shownNav();
  nav->pushViewController(page("B"), false);
  // Sends a straight drag of eleven points through the window's event dispatch, not through the
  // controller's gesture method. From x = 3 to x = 200 the middle point (i = 5) is 3 + 197 * 5 /
  // 10 = 101.5. The clock then moves on so that a pop started by the drag is complete.
  auto swipe = [&](gfx::Point from, gfx::Point to) {
    std::vector<gfx::Point> pts;
    for (int i = 0; i <= 10; ++i)
      pts.push_back({from.x + (to.x - from.x) * i / 10, from.y + (to.y - from.y) * i / 10});
    events::drag(*window, pts);
    advance(1);
  };
  swipe({160, 150}, {300, 150});  // not from the edge
  EXPECT_EQ(nav->viewControllers().size(), 2u);
  nav->setInteractivePopGestureEnabled(false);
  // The same drag pops further down once the gesture is enabled, so the flag alone makes the
  // difference.
  swipe({3, 150}, {200, 150});
  EXPECT_EQ(nav->viewControllers().size(), 2u);
  nav->setInteractivePopGestureEnabled(true);
  swipe({3, 150}, {200, 150});
  EXPECT_EQ(nav->topViewController(), a);
}

TEST_F(ControllerTest, BarButtonItemsRunTheirActions) {
  auto nav = shownNav();
  int taps = 0;
  auto item = std::make_shared<BarButtonItem>("Edit", BarButtonItem::Style::Plain, [&](BarButtonItem&) { ++taps; });
  a->navigationItem().setRightBarButtonItem(item);
  nav->setViewControllers({a});  // the same top: the bar is refreshed
  ASSERT_TRUE(nav->navigationBar()->rightButton());
  nav->navigationBar()->rightButton()->press();
  // The item is disabled after the bar was built and without another refresh. The second press
  // must still have no effect, so the count stays at 1.
  item->setEnabled(false);
  nav->navigationBar()->rightButton()->press();
  EXPECT_EQ(taps, 1);
}

TEST_F(ControllerTest, ModalPresentationAndDismissalOrder) {
  auto root = a;
  // The page is the root itself, with no container, so the lists below hold life-cycle calls and
  // completion entries alone.
  setRootViewController(*window, root);
  auto m = page("M");
  log.clear();
  int done = 0;
  // The completion writes into the same log, which fixes its place after the last didAppear and
  // not merely the fact that it ran.
  ASSERT_TRUE(root->presentViewController(m, true, [&] { log.push_back("presented"); ++done; }));
  EXPECT_EQ(log, (Log{"M.load", "A.willDisappear*", "M.willAppear*"}));
  EXPECT_TRUE(m->isBeingPresented());
  EXPECT_FALSE(root->presentViewController(page("X"), false));  // already presenting
  log.clear();
  advance(ViewController::kPresentDuration + 0.05);
  EXPECT_EQ(log, (Log{"A.didDisappear*", "M.didAppear*", "presented"}));
  EXPECT_EQ(root->presentedViewController(), m);
  EXPECT_EQ(m->presentingViewController(), root);
  EXPECT_EQ(root->view()->window(), nullptr);  // full screen: the page below left the window
  EXPECT_EQ(m->view()->window(), window);

  log.clear();
  // Sent to the presented page, which takes itself away. Without animation the five entries,
  // completion included, are there when the call returns.
  ASSERT_TRUE(m->dismissViewController(false, [&] { log.push_back("dismissed"); }));
  EXPECT_EQ(log, (Log{"M.willDisappear", "A.willAppear", "M.didDisappear", "A.didAppear", "dismissed"}));
  EXPECT_EQ(root->presentedViewController(), nullptr);
  EXPECT_EQ(root->view()->window(), window);
  EXPECT_EQ(m->view()->window(), nullptr);
  EXPECT_FALSE(root->dismissViewController(false));  // nothing to dismiss
  // Still 1 after the dismissal: the presentation's completion ran once and is not used again.
  EXPECT_EQ(done, 1);

  // A page whose view is in no window cannot present.
  auto lone = page("L");
  EXPECT_FALSE(lone->presentViewController(page("Y"), false));
}

TEST_F(ControllerTest, MemoryWarningDropsAnOffScreenViewThatIsBuiltAgainLater) {
  auto nav = shownNav();
  auto b = page("B");
  nav->pushViewController(b, false);
  // Holding the old view keeps its address in use, so the later inequality cannot be upset by a
  // new view made at the same address.
  ViewPtr oldA = a->view();
  log.clear();
  // The views are checked right after this line with no run of the loop, so the controllers must
  // act while the notification is being posted.
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationDidReceiveMemoryWarningNotification);
  EXPECT_FALSE(a->isViewLoaded());  // below the top: off-screen
  EXPECT_TRUE(b->isViewLoaded());   // on screen: kept
  EXPECT_TRUE(nav->isViewLoaded());
  nav->popViewController(false);
  // Compared with an ordinary pop there is one extra entry, A.load, and it comes first: the view
  // has to exist before the page is told it will appear.
  EXPECT_EQ(log, (Log{"A.load", "B.willDisappear", "A.willAppear", "nav.willShow A", "B.didDisappear", "A.didAppear",
                      "B.didMoveOut", "nav.didShow A"}));
  EXPECT_NE(a->view(), oldA);
  EXPECT_EQ(a->view()->window(), window);
}

TEST_F(ControllerTest, AChildPresentsFromItsRootAndACoveredPageIsRebuiltAfterAMemoryWarning) {
  auto nav = shownNav();
  auto b = page("B"), m = page("M");
  nav->pushViewController(b, false);
  log.clear();
  ASSERT_TRUE(b->presentViewController(m, false));
  // B asked, but its outermost container is recorded as the presenter, because the whole of that
  // container gets covered.
  EXPECT_EQ(m->presentingViewController(), nav);
  // The container passes the disappear calls to its top page. A, lower in the stack, hears
  // nothing.
  EXPECT_EQ(log, (Log{"M.load", "B.willDisappear", "M.willAppear", "B.didDisappear", "M.didAppear"}));
  fnd::NotificationCenter::defaultCenter().post(fnd::UIApplicationDidReceiveMemoryWarningNotification);
  EXPECT_FALSE(nav->isViewLoaded());  // covered by the presented page
  EXPECT_TRUE(m->isViewLoaded());
  log.clear();
  ASSERT_TRUE(nav->dismissViewController(false));
  // B's view was dropped together with the container's, so it loads again after M's willDisappear
  // and before its own willAppear.
  EXPECT_EQ(log, (Log{"M.willDisappear", "B.load", "B.willAppear", "M.didDisappear", "B.didAppear"}));
  EXPECT_EQ(b->view()->window(), window);
  EXPECT_EQ(nav->navigationBar()->window(), window);
  // The bar was rebuilt too, and from the current stack, so it again offers the way back to A.
  EXPECT_EQ(nav->navigationBar()->backButton()->title(), "< A");

  // The child that presented dismisses as well, through the same container.
  ASSERT_TRUE(b->presentViewController(m, false));
  ASSERT_TRUE(b->dismissViewController(false));
  EXPECT_EQ(nav->presentedViewController(), nullptr);
  EXPECT_EQ(m->view()->window(), nullptr);

  // A page inside a presented navigation controller dismisses that controller.
  auto inner = page("I");
  auto presentedNav = std::make_shared<NavigationController>(inner);
  ASSERT_TRUE(b->presentViewController(presentedNav, false));
  // The inner page presented nothing and was not presented itself; the request goes up to the
  // navigation controller around it, which was.
  ASSERT_TRUE(inner->dismissViewController(false));
  EXPECT_EQ(nav->presentedViewController(), nullptr);
  EXPECT_EQ(presentedNav->view()->window(), nullptr);
  EXPECT_FALSE(b->dismissViewController(false));  // nothing to dismiss
}

// Keeps its own list, apart from the fixture's, so a test can show that a refused tab reached the
// delegate but no page.
struct TabLog : TabBarControllerDelegate {
  bool shouldSelectViewController(TabBarController&, ViewController& vc) override {
    log.push_back("should " + vc.title());
    // Returning false refuses the selection; here that depends on the page's title.
    return vc.title() != "Locked";
  }
  void didSelectViewController(TabBarController&, ViewController& vc) override { log.push_back("did " + vc.title()); }
  Log log;
};

TEST_F(ControllerTest, TabSwitchCallbacksAndDelegate) {
  auto tab = std::make_shared<TabBarController>();
  auto b = page("B"), locked = page("Locked");
  tab->setViewControllers({a, b, locked});
  setRootViewController(*window, tab);
  EXPECT_EQ(tab->selectedIndex(), 0);
  EXPECT_EQ(tab->tabBar()->items().size(), 3u);
  log.clear();
  tab->setSelectedIndex(1);
  // Unlike a push, the old page is told it will disappear before the new page's view is loaded.
  EXPECT_EQ(log, (Log{"A.willDisappear", "B.load", "B.willAppear", "A.didDisappear", "B.didAppear"}));
  EXPECT_EQ(a->view()->window(), nullptr);

  TabLog delegate;
  tab->setDelegate(&delegate);
  log.clear();
  // True means that the bar has such an item, not that the tab changed: the delegate refuses this
  // one, while index 7 below gives false.
  EXPECT_TRUE(tab->tabBar()->selectItemFromUser(2));
  EXPECT_EQ(tab->selectedIndex(), 1);  // refused
  EXPECT_TRUE(log.empty());
  tab->tabBar()->selectItemFromUser(0);
  EXPECT_EQ(tab->selectedIndex(), 0);
  // The refused tab has a "should" entry and no "did" entry.
  EXPECT_EQ(delegate.log, (Log{"should Locked", "should A", "did A"}));
  EXPECT_FALSE(tab->tabBar()->selectItemFromUser(7));
  tab->setSelectedIndex(9);  // ignored
  EXPECT_EQ(tab->selectedIndex(), 0);

  // Replacing the pages keeps a selection in range and drops the old children.
  tab->setViewControllers({b});
  EXPECT_EQ(tab->selectedViewController(), b);
  EXPECT_EQ(a->parentViewController(), nullptr);
  // The tab controller is on screen, so the new selection appears at once and the page taken out
  // is left in the disappeared state.
  EXPECT_EQ(b->appearState(), ViewController::AppearState::Appeared);
  EXPECT_EQ(a->appearState(), ViewController::AppearState::Disappeared);
}

TEST_F(ControllerTest, ControllerClassesAreFoundByName) {
  // A registry of the test's own, so what it finds was put there by the one registration call
  // below.
  fnd::ClassRegistry registry;
  registerUIKitControllerClasses(registry);
  for (const char* name : {"ViewController", "NavigationController", "TabBarController", "Application"})
    EXPECT_TRUE(registry.contains(name)) << name;
  EXPECT_TRUE(registry.isSubclassOf("NavigationController", "ViewController"));
  EXPECT_NE(registry.createAs<NavigationController>("NavigationController"), nullptr);
}

// A page with fixed shapes and colours for the image test: a pale background with a blue card near
// its top left corner.
class Content : public ViewController {
 public:
  void loadView() override {
    auto v = std::make_shared<View>(gfx::Rect{0, 0, 320, 240});
    v->setBackgroundColor(gfx::Color::fromRGBHex(0xEAF2FB));
    auto card = std::make_shared<View>(gfx::Rect{16, 16, 120, 60});
    card->setBackgroundColor(gfx::Color::fromRGBHex(0x3366CC));
    v->addSubview(card);
    // A page that overrides loadView() hands over its root view here, complete with its subviews.
    setView(v);
  }
};

TEST_F(ControllerTest, NavigationPageGolden) {
  auto root = std::make_shared<Content>();
  root->setTitle("Quotes");
  auto nav = std::make_shared<NavigationController>(root);
  setRootViewController(*window, nav);
  auto detail = std::make_shared<Content>();
  detail->setTitle("Detail");
  detail->navigationItem().setRightBarButtonItem(
      std::make_shared<BarButtonItem>("Edit", BarButtonItem::Style::Plain, nullptr));
  nav->pushViewController(detail, false);
  // Two pixels to the point: the 320 point wide window gives an image 640 pixels wide.
  gfx::Image img = renderToImage(*window, 2);
  ASSERT_EQ(img.pixelWidth(), 640);
  EXPECT_TRUE(gfx::test::matchesGolden(
      img, quillon::test::sourceFolderOf(__FILE__) / "testdata" / "controllers_navigation.png", 8, 0.01));
  // The content starts below the bar; the bar keeps its colour under the status bar.
  gfx::Color content = img.colorAt(300, 200);
  // The sample misses the card, whose right edge is at 16 + 120 = 136 points or 272 pixels. The
  // background's blue is 0xFB, about 0.98; the card's 0xCC would give 0.8 and fail.
  EXPECT_NEAR(content.b, 0xFB / 255.0, 0.02);
  gfx::Color bar = img.colorAt(300, 10);
  EXPECT_NEAR(bar.r, 0xF7 / 255.0, 0.02);
}

}  // namespace ViewController_test
}  // namespace ui

namespace ui {
namespace ViewController_test {

// A page that records the rotation steps it is sent.
class TurningPage : public ViewController {
 public:
  TurningPage(std::string name, InterfaceOrientationMask mask, std::vector<std::string>* log)
      : name_(std::move(name)), mask_(mask), log_(log) {}
  InterfaceOrientationMask supportedInterfaceOrientations() const override { return mask_; }
  void willRotateToInterfaceOrientation(InterfaceOrientation to, double) override {
    log_->push_back(name_ + " will " + std::to_string(int(to)));
  }
  void willAnimateRotationToInterfaceOrientation(InterfaceOrientation to, double) override {
    // Also records the view's width, which shows whether the new size is already in place when
    // this step runs.
    log_->push_back(name_ + " animate " + std::to_string(int(to)) + " " +
                    std::to_string(int(view()->bounds().size.width)));
  }
  void viewWillTransitionToSize(gfx::Size size) override {
    log_->push_back(name_ + " size " + std::to_string(int(size.width)) + "x" + std::to_string(int(size.height)));
  }
  // This step gets the orientation that was left, not the new one, so a turn from portrait to
  // landscape logs "did 1" after "will 3".
  void didRotateFromInterfaceOrientation(InterfaceOrientation from) override {
    log_->push_back(name_ + " did " + std::to_string(int(from)));
  }

 private:
  std::string name_;
  InterfaceOrientationMask mask_;
  std::vector<std::string>* log_;
};

TEST(InterfaceRotation, WindowFollowsTheDeviceWhenTheTopPageAllows) {
  fnd::ScopedVirtualClock clock;
  WindowRegistry::shared().reset();
  // The screen is shared by the process, so the test sets its starting orientation instead of
  // relying on the last one.
  Screen::main().setOrientation(DeviceOrientation::Portrait);
  std::vector<std::string> log;
  auto window = std::make_shared<Window>(gfx::Rect{0, 0, 375, 667});
  window->makeKeyAndVisible();
  auto root = std::make_shared<TurningPage>("root", InterfaceOrientationMask::AllButUpsideDown, &log);
  // The child allows portrait only, yet the window turns below: the root's mask decides, not the
  // child's.
  auto child = std::make_shared<TurningPage>("child", InterfaceOrientationMask::Portrait, &log);
  root->addChildViewController(child);
  setRootViewController(*window, root);
  child->view()->setFrame(root->view()->bounds());
  // Lets the child follow its parent to the new size, so that its own entry shows a width of 667
  // as well.
  child->view()->setAutoresizingMask(AutoresizingMask::FlexibleWidth | AutoresizingMask::FlexibleHeight);
  root->view()->addSubview(child->view());

  // Device landscape-left is the interface's landscape-right; children get every step too.
  Screen::main().setOrientation(DeviceOrientation::LandscapeLeft);
  EXPECT_EQ(interfaceOrientation(*window), InterfaceOrientation::LandscapeRight);
  EXPECT_EQ(window->bounds().size, (gfx::Size{667, 375}));
  EXPECT_EQ(root->view()->bounds().size, (gfx::Size{667, 375}));
  // A step goes to the root and then the child before the next step begins. The width of 667 in
  // the animate entries means the bounds change before that call.
  EXPECT_EQ(log, (std::vector<std::string>{"root will 3", "child will 3", "root animate 3 667", "child animate 3 667",
                                           "root size 667x375", "child size 667x375", "root did 1", "child did 1"}));
  EXPECT_EQ(root->interfaceOrientation(), InterfaceOrientation::LandscapeRight);

  // Face up, and upside down (not supported), change nothing.
  log.clear();
  Screen::main().setOrientation(DeviceOrientation::FaceUp);
  Screen::main().setOrientation(DeviceOrientation::PortraitUpsideDown);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(interfaceOrientation(*window), InterfaceOrientation::LandscapeRight);

  // A presented portrait-only page decides while it is shown.
  Screen::main().setOrientation(DeviceOrientation::Portrait);
  EXPECT_EQ(window->bounds().size, (gfx::Size{375, 667}));
  auto modal = std::make_shared<TurningPage>("modal", InterfaceOrientationMask::Portrait, &log);
  root->presentViewController(modal, false, nullptr);
  // The turn back to portrait was logged by root and child; clearing here leaves the list empty
  // for the refused turn.
  log.clear();
  Screen::main().setOrientation(DeviceOrientation::LandscapeRight);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(interfaceOrientation(*window), InterfaceOrientation::Portrait);

  // A plain test has no TearDown(), so the window, screen and registry are put back by hand.
  setRootViewController(*window, nullptr);
  Screen::main().setOrientation(DeviceOrientation::Portrait);
  WindowRegistry::shared().reset();
}

}  // namespace ViewController_test
}  // namespace ui
