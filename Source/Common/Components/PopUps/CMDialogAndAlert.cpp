/*
 * Shows alerts through one shared service and routes each chosen index back to whoever asked. The
 * static functions forward to the shared instance, which builds the alert with itself as delegate
 * and keeps it as tipsAlert_. Answers arrive in willDismissWithButtonIndex(), which runs the
 * stored callback, or fills the entry in syncAnswers_ that a nested run loop is polling.
 * alertViewList_ and blockList_ are parallel: position i in one belongs to position i in the
 * other, so they must grow and shrink together.
 */
#include "CMDialogAndAlert.h"

#include <algorithm>

#include "Foundation/Clock.h"
#include "Foundation/RunLoop.h"
#include "Foundation/Thread.h"
#include "UIKit/Base.h"

namespace yrk {

CMDialogAndAlert::~CMDialogAndAlert() {
  // Alerts still open must not call back into a destroyed service.
  for (const auto& alert : alertViewList_) alert->setDelegate(nullptr);
  // The last alert may have been shown without a callback and then is not in alertViewList_.
  if (tipsAlert_) tipsAlert_->setDelegate(nullptr);
}

CMDialogAndAlert& CMDialogAndAlert::sharedDialog() {
  static CMDialogAndAlert* shared = new CMDialogAndAlert();  // never destroyed: alerts may outlive exit paths
  return *shared;
}

void CMDialogAndAlert::setDialogTitleMessageCancelButtonTitleOtherButtonTitlesUsingBlock(
    const std::string& title, const std::string& message, const std::string& cancelButtonTitle,
    const std::optional<std::string>& otherButtonTitle, Callback block) {
  std::vector<std::string> others;
  if (otherButtonTitle) others.push_back(*otherButtonTitle);
  sharedDialog().setAlertTitleMessageCancelButtonTitleOtherButtonsUsingBlock(title, message, cancelButtonTitle, others,
                                                                            std::move(block));
}

void CMDialogAndAlert::setDialogTitleMessageUsingBlockCancelButtonTitleOtherButtonTitles(
    const std::string& title, const std::string& message, Callback block, const std::string& cancelButtonTitle,
    const std::vector<std::string>& otherButtonTitles) {
  sharedDialog().setAlertTitleMessageCancelButtonTitleOtherButtonsUsingBlock(title, message, cancelButtonTitle,
                                                                            otherButtonTitles, std::move(block));
}

int64_t CMDialogAndAlert::setDialogTitleMessageCancelButtonTitleOtherButtonTitles(
    const std::string& title, const std::string& message, const std::string& cancelButtonTitle,
    const std::vector<std::string>& otherButtonTitles) {
  // Checked before anything is shown: the wait below runs the main run loop, which belongs to the
  // main thread.
  if (!ui::isMainThread()) {
    ui::reportError("CMDialogAndAlert: the synchronous dialog runs on the main thread only");
    return -1;
  }
  auto& dialog = sharedDialog();
  dialog.setAlertTitleMessageCancelButtonTitleOtherButtons(title, message, cancelButtonTitle, otherButtonTitles);
  return dialog.waitForAnswer(dialog.tipsAlert_);
}

void CMDialogAndAlert::setAlertMessage(const std::string& message, const std::string& title,
                                       const std::string& cancelButtonTitle,
                                       const std::vector<std::string>& otherButtonTitles) {
  // tipsAlert_ is left alone, so setDialogSelectIndex() still refers to the last alert shown
  // through the service.
  auto alert = std::make_shared<ui::AlertView>(title, message, nullptr, cancelButtonTitle);
  for (const auto& other : otherButtonTitles) alert->addButtonWithTitle(other);
  alert->show();
}

void CMDialogAndAlert::setDialogSelectIndex(int64_t index) {
  // The local copy keeps the alert alive while it closes, even if its callback opens another
  // dialog and so replaces tipsAlert_.
  auto alert = sharedDialog().tipsAlert_;
  if (alert && alert->isVisible()) alert->dismissWithClickedButtonIndex(index, false);
}

void CMDialogAndAlert::setAlertTitleMessageCancelButtonTitleOtherButtonsUsingBlock(
    const std::string& title, const std::string& message, const std::string& cancelButtonTitle,
    const std::vector<std::string>& otherButtons, Callback block) {
  setAlertTitleMessageCancelButtonTitleOtherButtons(title, message, cancelButtonTitle, otherButtons);
  // Without a callback nothing is listed; the answer then shows only in alertViewRetValue_ and
  // isWaitingTap_.
  if (!block || !tipsAlert_) return;
  alertViewList_.push_back(tipsAlert_);
  blockList_.push_back(std::move(block));
}

void CMDialogAndAlert::setAlertTitleMessageCancelButtonTitleOtherButtons(const std::string& title,
                                                                          const std::string& message,
                                                                          const std::string& cancelButtonTitle,
                                                                          const std::vector<std::string>& otherButtons) {
  auto alert = std::make_shared<ui::AlertView>(title, message, this, cancelButtonTitle);
  for (const auto& other : otherButtons) alert->addButtonWithTitle(other);
  tipsAlert_ = alert;
  alert->show();
  isWaitingTap_ = true;
}

// Waits on the flag shared by the service's alerts, not on a particular one. With no alert waiting
// it returns the last index at once.
int64_t CMDialogAndAlert::alertSelectIndex() {
  // A year of real time: the wait ends when a button is chosen, whatever runs meanwhile.
  constexpr double kForever = 365.0 * 24 * 3600;
  while (isWaitingTap_) fnd::RunLoop::main().runUntil([this] { return !isWaitingTap_; }, kForever);
  return alertViewRetValue_;
}

int64_t CMDialogAndAlert::waitForAnswer(const std::shared_ptr<ui::AlertView>& alert) {
  if (!alert) return -1;
  // Registered before the loop runs, so willDismissWithButtonIndex() finds an entry to fill.
  syncAnswers_.push_back({alert.get(), std::nullopt});
  // The key is a copied pointer used for comparison only; it is not dereferenced.
  auto answered = [this, key = alert.get()] {
    for (const auto& [a, answer] : syncAnswers_)
      if (a == key) return answer.has_value();
    // An alert that has no entry counts as answered, which ends the wait instead of looping on.
    return true;
  };
  constexpr double kForever = 365.0 * 24 * 3600;
  while (!answered()) fnd::RunLoop::main().runUntil(answered, kForever);
  int64_t index = alertViewRetValue_;
  for (auto it = syncAnswers_.begin(); it != syncAnswers_.end(); ++it) {
    if (it->first != alert.get()) continue;
    index = it->second.value_or(index);
    syncAnswers_.erase(it);
    break;
  }
  return index;
}

void CMDialogAndAlert::willDismissWithButtonIndex(ui::AlertView& alert, int64_t index) {
  // These two values describe the latest answer of any alert shown through the service; the steps
  // below are the ones that look at which alert it was.
  alertViewRetValue_ = index;
  isWaitingTap_ = false;
  for (auto& [a, answer] : syncAnswers_)
    if (a == &alert) answer = index;
  auto it = std::find_if(alertViewList_.begin(), alertViewList_.end(),
                         [&](const std::shared_ptr<ui::AlertView>& a) { return a.get() == &alert; });
  // Alerts shown without a callback end here.
  if (it == alertViewList_.end()) return;
  const size_t at = size_t(it - alertViewList_.begin());
  // The callback is moved out and both entries are erased before it runs, because it may open a
  // new dialog and append to the same vectors. With alerts A, B, C open and B answered, at is 1,
  // block 1 is taken and A and C stay paired with their own callbacks.
  Callback block = std::move(blockList_[at]);
  alertViewList_.erase(it);
  blockList_.erase(blockList_.begin() + std::ptrdiff_t(at));
  if (block) block(index);
}

}  // namespace yrk
