/*
 * Exercises the callback helpers through simulated taps and alert answers in a visible window,
 * then checks destruction hooks, observation callbacks and timer helpers without one. Most
 * callbacks write to counters or logs local to the test, captured by reference, so they must not
 * fire after the test body ends. Comparing a whole log at once catches missing, extra and
 * reordered calls together. Work queued on the main queue runs when the test pumps the main run
 * loop.
 */
#include "UIControl+BlockActionInvoke.h"

#include <gtest/gtest.h>

#include <thread>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Timer.h"
#include "NSObject+CMDeallocating.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/UITest.h"
#include "UIKit/Window.h"

namespace yrk {
namespace UIControl_BlockActionInvoke_test {

struct WindowFixture : ::testing::Test {
  void SetUp() override {
    window = std::make_shared<ui::Window>();
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // SetUp made this the key window, so it is hidden before the fixture lets go of it.
    window->setHidden(true);
    window.reset();
  }
  std::shared_ptr<ui::Window> window;
  ui::test::Driver driver;
};

using BlockActionTest = WindowFixture;

TEST_F(BlockActionTest, EachMaskKeepsItsOwnCallbackAndARebindReplacesIt) {
  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({20, 100, 100, 44});
  window->addSubview(button);
  std::vector<std::string> calls;
  UIButton_Util::bindTouchUpInsideEventCallback(*button, [&](ui::Control&) { calls.push_back("first"); });
  // Same mask as the bind above, so "first" must never appear in the log.
  UIButton_Util::bindTouchUpInsideEventCallback(*button, [&](ui::Control& sender) {
    EXPECT_EQ(&sender, button.get());
    calls.push_back("up");
  });
  UIButton_Util::bindTouchEvent(*button, ui::ControlEvents::TouchDown, [&](ui::Control&) { calls.push_back("down"); });
  ASSERT_TRUE(driver.tap(*button));
  EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
  // Nothing is bound to ValueChanged, so the log stays at the two entries from the tap.
  button->sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_TRUE(UIControl_BlockActionInvoke::eventHandler(*button, ui::ControlEvents::TouchDown));
  EXPECT_FALSE(UIControl_BlockActionInvoke::eventHandler(*button, ui::ControlEvents::TouchCancel));
}

TEST_F(BlockActionTest, ActionBlockIsOneCallbackForEveryMaskAdded) {
  auto control = std::make_shared<ui::Control>(gfx::Rect{0, 0, 10, 10});
  int first = 0, second = 0;
  UIControl_TargetAction::addActionBlock(*control, [&](ui::Control&) { ++first; }, ui::ControlEvents::TouchDown);
  // Replaces the first callback before any event is sent, which is why first ends at 0. Only
  // ValueChanged is a new bit here; targeting TouchDown again would bring second to 3.
  UIControl_TargetAction::addActionBlock(*control, [&](ui::Control&) { ++second; },
                                         ui::ControlEvents::TouchDown | ui::ControlEvents::ValueChanged);
  control->sendActionsForControlEvents(ui::ControlEvents::TouchDown);
  control->sendActionsForControlEvents(ui::ControlEvents::ValueChanged);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);  // TouchDown once, though added twice
}

TEST_F(BlockActionTest, WholeViewButtonSitsBehindTheSubviews) {
  auto panel = std::make_shared<ui::View>(gfx::Rect{0, 80, 200, 60});
  auto label = std::make_shared<ui::View>(gfx::Rect{0, 0, 50, 20});
  // The label lies in front of the button, so it must not take touches itself.
  label->setUserInteractionEnabled(false);
  panel->addSubview(label);
  window->addSubview(panel);
  auto button = UIButton_Util::buttonInsertSuperView(*panel);
  EXPECT_EQ(panel->subviews().front(), button);
  EXPECT_EQ(button->frame(), panel->bounds());
  int taps = 0;
  UIButton_Util::bindTouchUpInsideEventCallback(*button, [&](ui::Control&) { ++taps; });
  ASSERT_TRUE(driver.tap(*panel));
  EXPECT_EQ(taps, 1);
}

TEST_F(BlockActionTest, RecognizerLeavesControlsAndHigherLevelsAlone) {
  auto background = std::make_shared<ui::View>(gfx::Rect{0, 0, 375, 400});
  window->addSubview(background);
  int backgroundTaps = 0, advertTaps = 0, buttonTaps = 0;
  auto backgroundTap = UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
      [&](ui::GestureRecognizer& r) {
        // Counts the Ended state alone, so other state changes reported for the same tap do not
        // add to the total.
        if (r.state() == ui::GestureRecognizerState::Ended) ++backgroundTaps;
      });
  UIGestureRecognizer_TargetAction::setRecognizerLevel(*backgroundTap, 2);
  ui::addGestureRecognizer(*background, backgroundTap);

  auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
  button->setFrame({10, 10, 80, 40});
  background->addSubview(button);
  UIButton_Util::bindTouchUpInsideEventCallback(*button, [&](ui::Control&) { ++buttonTaps; });
  // The touched view is itself a control, so the background recognizer's delegate refuses the
  // touch before any level is compared.
  ASSERT_TRUE(driver.tap(*button));
  EXPECT_EQ(buttonTaps, 1);
  EXPECT_EQ(backgroundTaps, 0);

  // The point lies outside the button, which spans 10 to 90 across and 10 to 50 down, and the
  // advert is not there yet.
  ASSERT_TRUE(driver.tapAt(*background, {200, 300}));
  EXPECT_EQ(backgroundTaps, 1);

  auto advert = std::make_shared<ui::View>(gfx::Rect{0, 100, 375, 100});
  background->addSubview(advert);
  auto advertTap = UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
      [&](ui::GestureRecognizer& r) {
        if (r.state() == ui::GestureRecognizerState::Ended) ++advertTaps;
      });
  // The background recognizer (2) sees 3 > 2 and refuses the touch; the advert's (3) sees 2, which
  // is not greater, and takes it.
  UIGestureRecognizer_TargetAction::setRecognizerLevel(*advertTap, 3);
  ui::addGestureRecognizer(*advert, advertTap);
  ASSERT_TRUE(driver.tap(*advert));
  EXPECT_EQ(advertTaps, 1);
  EXPECT_EQ(backgroundTaps, 1);  // the higher level wins where both see the touch
}

TEST_F(BlockActionTest, AlertCompletionRunsOnceWithTheButtonIndex) {
  std::vector<int64_t> answers;
  auto alert = UIAlertView_Util::initWithTitle("提示", "确认下单?", "取消", "确定");
  UIAlertView_Util::showWithCompletion(alert, [&](int64_t index) { answers.push_back(index); });
  ASSERT_TRUE(driver.answerAlert("取消"));
  fnd::RunLoop::main().runUntilIdle();
  // A second answer must add nothing, because the delegate emptied its callback during the first
  // one.
  alert->clickButton(1);  // after the dismissal: the callback is gone
  EXPECT_EQ(answers, (std::vector<int64_t>{0}));

  auto other = UIAlertView_Util::initWithTitle("", "m", "取消", "确定");
  std::thread worker([other] { UIAlertView_TargetAction::showOnMainThread(other); });
  // Joining ensures the block has been queued, not that it has run; the alert appears once the
  // main run loop is pumped below.
  worker.join();
  ASSERT_TRUE(fnd::RunLoop::main().runUntil([&] { return other->isVisible(); }, 5));
  // The alert is already on screen without a completion, so this also checks that a callback can
  // be attached late. The other button follows cancel and answers with index 1.
  UIAlertView_Util::showWithCompletion(other, [&](int64_t index) { answers.push_back(index); });
  ASSERT_TRUE(driver.answerAlert("确定"));
  EXPECT_EQ(answers, (std::vector<int64_t>{0, 1}));
}

// --- Destruction hooks and callback observation

class Tracked : public fnd::Object {
  FND_CLASS(Tracked)

 public:
  explicit Tracked(std::vector<std::string>* log = nullptr) : log_(log) {}
  // A derived destructor runs before its base's, so this entry marks when the object's own part
  // goes. The log must outlive the object; without one nothing is recorded.
  ~Tracked() override {
    if (log_) log_->push_back("own destructor");
  }

 private:
  std::vector<std::string>* log_;
};

TEST(CMDeallocatingTest, CallbacksRunInOrderOnceWhenTheObjectGoes) {
  std::vector<std::string> log;
  auto object = std::make_shared<Tracked>(&log);
  // Kept for comparing addresses only. When the hooks run, the Tracked part is already destroyed,
  // so they may not use its members.
  fnd::Object* raw = object.get();
  NSObject_CMDeallocating::swizzleDeallocInsertBlockAction(*object, [&](fnd::Object& o) {
    EXPECT_EQ(&o, raw);
    log.push_back("first");
  });
  NSObject_CMDeallocating::swizzleDeallocInsertBlockAction(*object, [&](fnd::Object&) { log.push_back("second"); });
  object.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"own destructor", "first", "second"}));

  // Run early by hand: the list is then empty at destruction.
  log.clear();
  auto early = std::make_shared<Tracked>();
  NSObject_CMDeallocating::swizzleDeallocInsertBlockAction(*early, [&](fnd::Object&) { log.push_back("ran"); });
  // Runs the hook while the object still lives; the single "ran" in the log shows that destruction
  // does not repeat it.
  NSObject_CMDeallocating::executeBeforeDelloc(*early);
  early.reset();
  EXPECT_EQ(log, (std::vector<std::string>{"ran"}));
}

class Quote : public fnd::Object {
  FND_CLASS(Quote)

 public:
  void setPrice(double p) {
    // The old value has to be read before the store, since observers are told both. A change is
    // reported even when the price is the same as before.
    double old = price_;
    price_ = p;
    fnd::KeyValueObserving::didChangeValueForKey(*this, "price", old, p);
  }

 private:
  double price_ = 0;
};

// An observer with its own change handler, for the case where that handler is called in place of
// the callback.
class SelfHandling : public fnd::Object, public fnd::KeyValueObserver {
  FND_CLASS(SelfHandling)

 public:
  int handled = 0;
  void observeValueForKeyPath(const std::string&, fnd::Object&, const fnd::Value&) override { ++handled; }
};

TEST(BlockKVOTest, EachObserverHasItsCallbackUntilItGoes) {
  using NSObject_BlockKVO::addObserver;
  auto quote = std::make_shared<Quote>();
  auto a = std::make_shared<Tracked>(), b = std::make_shared<Tracked>();
  std::vector<std::string> heard;
  const uint32_t both = fnd::KeyValueObservingOptionNew | fnd::KeyValueObservingOptionOld;
  addObserver(*quote, *a, "price", both, [&](const fnd::Value& o, const fnd::Value& n) {
    heard.push_back("a " + o.stringValue() + "->" + n.stringValue());
  });
  // Asks for the new value only, so the old one arrives absent and prints as "-". The first entry
  // is therefore "b -->1", while the observer asking for both hears "a 0->1".
  addObserver(*quote, *b, "price", fnd::KeyValueObservingOptionNew, [&](const fnd::Value& o, const fnd::Value& n) {
    heard.push_back(std::string("b ") + (o.isAbsent() ? "-" : "?") + "->" + n.stringValue());
  });
  quote->setPrice(1);
  // Destroying an observer must remove its registration by itself; the test never removes one
  // explicitly. The count drops from 2 to 1, and the next price reaches the other observer alone.
  a.reset();
  EXPECT_EQ(fnd::KeyValueObserving::observerCount(*quote, "price"), 1u);
  quote->setPrice(2);
  b.reset();
  EXPECT_EQ(fnd::KeyValueObserving::observerCount(*quote, "price"), 0u);
  // With both observers gone this price must leave no entry, so the log ends at "b -->2".
  quote->setPrice(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"a 0->1", "b -->1", "b -->2"}));

  auto own = std::make_shared<SelfHandling>();
  bool callbackCalled = false;
  addObserver(*quote, *own, "price", both, [&](const fnd::Value&, const fnd::Value&) { callbackCalled = true; });
  quote->setPrice(4);
  EXPECT_EQ(own->handled, 1);
  EXPECT_FALSE(callbackCalled);
}

TEST(BlockKVOTest, ObservedObjectGoingFirstLeavesTheObserverSafe) {
  auto quote = std::make_shared<Quote>();
  auto observer = std::make_shared<Tracked>();
  int calls = 0;
  NSObject_BlockKVO::addObserver(*quote, *observer, "price", fnd::KeyValueObservingOptionNew,
                                 [&](const fnd::Value&, const fnd::Value&) { ++calls; });
  quote->setPrice(1);
  // Reverses the usual order: the observed object goes while its observer still has clean-up to do
  // for it.
  quote.reset();    // the registrations go with it
  observer.reset();  // its clean-up finds the observed object gone
  EXPECT_EQ(calls, 1);

  // An observer destroyed on another thread while the observed object reports changes.
  auto shared = std::make_shared<Quote>();
  for (int round = 0; round < 20; ++round) {
    auto watcher = std::make_shared<Tracked>();
    NSObject_BlockKVO::addObserver(*shared, *watcher, "price", fnd::KeyValueObservingOptionNew,
                                   [](const fnd::Value&, const fnd::Value&) {});
    // Moving the pointer leaves the thread's lambda holding the test's last reference, so the
    // watcher's destruction starts there while the loop below reports 50 changes. Repeating this
    // 20 times varies how the two overlap.
    std::thread killer([w = std::move(watcher)]() mutable { w.reset(); });
    for (int i = 0; i < 50; ++i) shared->setPrice(i);
    // The join ends the round's destruction before the next watcher is made, and before the final
    // count expects 0.
    killer.join();
  }
  EXPECT_EQ(fnd::KeyValueObserving::observerCount(*shared, "price"), 0u);
}

TEST(TimerUtilTest, SuspendResumeAndRestartTheWait) {
  fnd::ScopedVirtualClock clock;
  int fires = 0;
  auto timer = fnd::Timer::scheduledTimer(10, true, [&](fnd::Timer&) { ++fires; });
  NSTimer_Util::util_suspend(*timer);
  // Ten intervals of 10 seconds pass on the virtual clock, yet a suspended timer must not fire.
  clock->advanceStepwise(100);
  EXPECT_EQ(fires, 0);
  NSTimer_Util::util_resume(*timer);
  // The clock is not advanced after the resume, so this fire cannot come from waiting out another
  // interval.
  fnd::RunLoop::main().runUntil([&] { return fires == 1; }, 5);
  EXPECT_EQ(fires, 1);  // at once
  NSTimer_Util::util_nextFire(*timer);
  EXPECT_DOUBLE_EQ(timer->fireDate(), fnd::Clock::monotonic() + 10);
  // The timer repeats and its block refers to the local counter, so it has to stop before the test
  // returns.
  timer->invalidate();
}

}  // namespace UIControl_BlockActionInvoke_test
}  // namespace yrk
