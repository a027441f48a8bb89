/*
 * Puts up and takes down one loading indicator per controller, keeping its state in the
 * controller's associated values. Show, hide and message calls go through onMain, which queues
 * them, and the ...Now helpers then decide from the showing flag at the moment they run. showNow
 * sets that flag and arms the time-out as a pair; hideNow, creation and destroyHUD undo both. An
 * armed time-out that is not cancelled ends in _showDefaultTimeoutHudAtView, which clears the flag
 * so that the next request can show the same indicator again.
 */
#include "UIViewController+HUD.h"

#include <algorithm>
#include <utility>

#include "DLDataManagement.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Thread.h"
#include "Graphics/Font.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"
#include "YRKTradeDataManagement.h"

namespace yrk::UIViewController_HUD {

namespace hud_detail {

constexpr const char kHudKey[] = "hud";
constexpr const char kTargetViewKey[] = "targetView";
constexpr const char kShowingKey[] = "showing";
constexpr const char kTimeOutValKey[] = "timeOutVal";
// The two trade keys are written by markTradePage alone; creation and destroyHUD leave them as
// they are, so a page may be marked before or after its indicator is created.
constexpr const char kTradePageKey[] = "tradeTimeOutPage";
constexpr const char kTradeChannelKey[] = "tradeTimeOutChannel";
// The name of the armed time-out among the controller's delayed calls.
constexpr const char kTimeOutAction[] = "_showDefaultTimeoutHudAtView:";

template <class T>
std::shared_ptr<T> objectOf(const fnd::Value& value) {
  return value.objectAs<T>();
}

// Shared by the loading indicator and both kinds of text message, so that they all look alike.
void stylePanel(ui::ProgressHUD& panel, const std::string& text) {
  panel.setLabelText(text);
  panel.panel()->setBackgroundColor(gfx::Color::fromWhite(0, kPanelOpacity));
  panel.label()->setFont(gfx::Font::systemFont(kLabelFontSize));
}

// Runs `work` with the controller on the main queue, unless the controller is gone by then.
void onMain(ui::ViewController& vc, std::function<void(ui::ViewController&)> work) {
  // The queued work holds the controller weakly, so a waiting show or hide does not keep a closed
  // page alive.
  std::weak_ptr<fnd::Object> weak = vc.weak_from_this();
  if (weak.expired()) return;  // a controller no shared pointer holds cannot be reached later
  fnd::DispatchQueue::mainQueue().async([weak, work = std::move(work)] {
    if (auto self = std::dynamic_pointer_cast<ui::ViewController>(weak.lock())) work(*self);
  });
}

// Cancelling finds the call by controller address and action name, so both must match what
// armTimeOut passed.
void cancelTimeOut(ui::ViewController& vc) { fnd::RunLoop::main().cancelPerforms(&vc, kTimeOutAction); }

// The delay is read here, so a later setTimeOutVal counts from the next show. The host view is
// read only when the call fires.
void armTimeOut(ui::ViewController& vc) {
  std::weak_ptr<fnd::Object> weak = vc.weak_from_this();
  fnd::RunLoop::main().performAfterDelay(&vc, kTimeOutAction, timeOutVal(vc), [weak] {
    if (auto self = std::dynamic_pointer_cast<ui::ViewController>(weak.lock()))
      _showDefaultTimeoutHudAtView(*self, targetView(*self));
  });
}

void showNow(ui::ViewController& vc, bool animated, bool dimBackground) {
  auto indicator = hud(vc);
  // The flag is tested here on the main queue, not when the caller asked: of two shows queued
  // together the second finds it set and arms no second time-out.
  if (!indicator || showing(vc)) return;
  auto host = targetView(vc);
  if (!host) return;
  setShowing(vc, true);
  // A hidden indicator has left its host (the panel removes itself when hidden): put it back.
  if (indicator->superview() != host) host->addSubview(indicator);
  else host->bringSubviewToFront(indicator.get());
  // Set on each show because the indicator is reused and would otherwise keep the dimming of the
  // show before.
  indicator->setDimBackground(dimBackground);
  indicator->show(animated);
  armTimeOut(vc);
}

void hideNow(ui::ViewController& vc, bool animated, double delay) {
  auto indicator = hud(vc);
  // With the flag down there is no time-out to cancel, since showNow arms one only after raising
  // it.
  if (!indicator || !showing(vc)) return;
  // Cleared at once even when the panel is to fade later: for shows and messages the indicator
  // counts as down from here on.
  setShowing(vc, false);
  if (delay > 0) indicator->hideAfterDelay(delay, animated);
  else indicator->hide(animated);
  cancelTimeOut(vc);
}

// A negative `hideAfter` leaves the message up; 0 or more schedules its hiding. The host alone is
// given the message to hold, so hideNow and destroyHUD, which know only the indicator, do not
// touch it.
void showMessageNow(ui::ViewController& vc, const std::string& text, double hideAfter) {
  auto indicator = hud(vc);
  if (!indicator || showing(vc)) return;
  auto host = targetView(vc);
  if (!host) return;
  // The flag may already be down while the panel still waits out a delayed hide or fades; this
  // ends that at once so the message does not overlap it.
  indicator->hide(false);
  auto message = std::make_shared<ui::ProgressHUD>(host->bounds());
  message->setMode(ui::ProgressHUDMode::Text);
  stylePanel(*message, text);
  host->addSubview(message);
  message->show(true);
  if (hideAfter >= 0) message->hideAfterDelay(hideAfter, true);
}

// The page's own channel comes first. It is held weakly, so when none was given, or it has since
// gone, the shared data manager's channel is used.
std::shared_ptr<YRKTradeDataManagement> tradeChannelOf(const ui::ViewController& vc) {
  if (auto channel = std::dynamic_pointer_cast<YRKTradeDataManagement>(vc.associatedWeak(kTradeChannelKey)))
    return channel;
  auto& shared = DLDataManagement::sharedInstance();
  return std::static_pointer_cast<YRKTradeDataManagement>(shared.yrkTradeDataManagement().shared_from_this());
}

}  // namespace hud_detail

void initHUD(ui::ViewController& vc) { initHUDAtView(vc, vc.view()); }

void initHUDAtWindow(ui::ViewController& vc) {
  initHUDAtView(vc, YRKProjectContext::sharedInstance().appWindow());
}

void initHUDAtView(ui::ViewController& vc, const std::shared_ptr<ui::View>& view) {
  if (!view) return;
  // The old indicator would otherwise stay in its host, and its time-out armed.
  if (auto old = hud(vc)) {
    hud_detail::cancelTimeOut(vc);
    old->removeFromSuperview();
    // Left true, this would make showNow turn away every show of the new indicator.
    setShowing(vc, false);
  }
  setTargetView(vc, view);
  setTimeOutVal(vc, kDefaultTimeOut);
  auto indicator = std::make_shared<ui::ProgressHUD>(view->bounds());
  hud_detail::stylePanel(*indicator, kLoadingText);
  // The indicator joins its host when first shown (showNow): a page that never shows it, or goes
  // before hiding it, leaves nothing behind in a host that outlives it, such as the window.
  setHud(vc, indicator);
}

// The indicator leaves its host before the controller forgets it, because afterwards hud() can no
// longer find it.
void destroyHUD(ui::ViewController& vc) {
  hud_detail::cancelTimeOut(vc);
  setTargetView(vc, nullptr);
  if (auto indicator = hud(vc)) indicator->removeFromSuperview();
  setHud(vc, nullptr);
  // An empty value reads as false in showing(), the same as before any creation.
  vc.setAssociatedValue(hud_detail::kShowingKey, fnd::Value());
}

// Does not go through onMain: a controller that is going can no longer be reached by a weak
// pointer. The queued block therefore holds the indicator itself, which keeps it alive until it
// has been removed.
void releaseHUD(ui::ViewController& vc) {
  auto indicator = hud(vc);
  hud_detail::cancelTimeOut(vc);
  if (!indicator || !indicator->superview()) return;
  if (fnd::Thread::isMainThread())
    indicator->removeFromSuperview();
  else
    fnd::DispatchQueue::mainQueue().async([indicator] { indicator->removeFromSuperview(); });
}

void showHudWithAnimation(ui::ViewController& vc, bool animated) { showHudWithAnimationDimBackground(vc, animated, false); }

void showHudWithAnimationDimBackground(ui::ViewController& vc, bool animated, bool dimBackground) {
  hud_detail::onMain(vc, [animated, dimBackground](ui::ViewController& self) {
    hud_detail::showNow(self, animated, dimBackground);
  });
}

void hideHudWithAnimation(ui::ViewController& vc, bool animated) {
  hud_detail::onMain(vc, [animated](ui::ViewController& self) { hud_detail::hideNow(self, animated, 0); });
}

void hideHudDefault(ui::ViewController& vc) { hideHudWithAnimation(vc, true); }

void hideHudAtMainThreadWithoutAnmiation(ui::ViewController& vc) { hideHudWithAnimation(vc, false); }

void hideHudWithAnimationAfterDelay(ui::ViewController& vc, bool animated, double delay) {
  // A delay of 0 or less hides at once, as hideNow tests for `delay > 0`.
  hud_detail::onMain(vc, [animated, delay](ui::ViewController& self) { hud_detail::hideNow(self, animated, delay); });
}

void showHudWithAnimationAnimatedDimBackground(ui::ViewController& vc, const std::string& text, bool animated,
                                               bool dimBackground) {
  hud_detail::onMain(vc, [text](ui::ViewController& self) { hud_detail::showMessageNow(self, text, -1); });
}

void showHudWithAnimationAnimatedDimBackgroundHidenAfterDelay(ui::ViewController& vc, const std::string& text,
                                                              bool animated, bool dimBackground,
                                                              double hidenAfterDelay) {
  hud_detail::onMain(vc, [text, hidenAfterDelay](ui::ViewController& self) {
    // Clamped because showMessageNow reads a negative value as "stay": a delay of -3 becomes 0 and
    // the message still goes.
    hud_detail::showMessageNow(self, text, std::max(0.0, hidenAfterDelay));
  });
}

void _showDefaultTimeoutHudAtView(ui::ViewController& vc, const std::shared_ptr<ui::View>& view) {
  if (!view) return;
  // Hidden without animation, as the message panel takes its place straight away. The indicator
  // stays on the controller for the next show.
  if (auto indicator = hud(vc)) indicator->hide(false);
  setShowing(vc, false);
  if (isTradePage(vc)) {
    if (auto channel = hud_detail::tradeChannelOf(vc)) {
      // From 0 the count becomes 1 and is stored, with the login status untouched. From 1 it
      // becomes 2, so 0 is stored and the status is set to 3.
      const int32_t count = channel->delayCount() + 1;
      if (count >= 2) {
        channel->setDelayCount(0);
        channel->setLoginStatus(3);
      } else {
        channel->setDelayCount(count);
      }
    }
  }
  // A separate panel, so the indicator keeps its spinner and loading text.
  auto message = std::make_shared<ui::ProgressHUD>(view->bounds());
  message->setMode(ui::ProgressHUDMode::Text);
  hud_detail::stylePanel(*message, kTimeOutText);
  view->addSubview(message);
  message->show(true);
  message->hideAfterDelay(kTimeOutMessageSeconds, true);
  // Posted last, so observers find the flag down, the trade channel updated and the message
  // already up.
  fnd::NotificationCenter::defaultCenter().post(kNotifyProgressTimeOut);
}

void markTradePage(ui::ViewController& vc, const std::shared_ptr<YRKTradeDataManagement>& channel) {
  vc.setAssociatedValue(hud_detail::kTradePageKey, fnd::Value(true));
  // Held weakly: marking a page does not keep the channel alive, and whoever passes one must hold
  // it.
  vc.setAssociatedWeak(hud_detail::kTradeChannelKey, channel);
}

// A page never marked has an empty value here, which reads as false.
bool isTradePage(const ui::ViewController& vc) {
  const fnd::Value v = vc.associatedValue(hud_detail::kTradePageKey);
  return v.boolValue();
}

std::shared_ptr<ui::ProgressHUD> hud(const ui::ViewController& vc) {
  return hud_detail::objectOf<ui::ProgressHUD>(vc.associatedValue(hud_detail::kHudKey));
}

// Null is stored as an empty value, so hud() gives null again and the show, hide and message
// helpers do nothing.
void setHud(ui::ViewController& vc, const std::shared_ptr<ui::ProgressHUD>& indicator) {
  vc.setAssociatedValue(hud_detail::kHudKey, indicator ? fnd::Value(std::static_pointer_cast<fnd::Object>(indicator))
                                                       : fnd::Value());
}

std::shared_ptr<ui::View> targetView(const ui::ViewController& vc) {
  return hud_detail::objectOf<ui::View>(vc.associatedValue(hud_detail::kTargetViewKey));
}

void setTargetView(ui::ViewController& vc, const std::shared_ptr<ui::View>& view) {
  vc.setAssociatedValue(hud_detail::kTargetViewKey,
                        view ? fnd::Value(std::static_pointer_cast<fnd::Object>(view)) : fnd::Value());
}

bool showing(const ui::ViewController& vc) {
  const fnd::Value v = vc.associatedValue(hud_detail::kShowingKey);
  return v.boolValue();
}

void setShowing(ui::ViewController& vc, bool on) { vc.setAssociatedValue(hud_detail::kShowingKey, fnd::Value(on)); }

double timeOutVal(const ui::ViewController& vc) {
  const fnd::Value v = vc.associatedValue(hud_detail::kTimeOutValKey);
  return v.isNumber() ? v.doubleValue() : 0;
}

void setTimeOutVal(ui::ViewController& vc, double seconds) {
  vc.setAssociatedValue(hud_detail::kTimeOutValKey, fnd::Value(seconds));
}

}  // namespace yrk::UIViewController_HUD
