#pragma once
// CMDialogAndAlert: the application-wide dialog service. It shows the standard alert with the
// caller's title, message, cancel button (index 0 when given) and further buttons (in order),
// and hands the chosen index to a callback, or returns it from the synchronous form, which runs
// the main run loop (nested; timers, events and network answers go on meanwhile) until a button
// is chosen. The service shows no text of its own.
//
// Every alert shown with a callback is remembered with it until it closes, so several open
// dialogs each answer their own callback. setDialogSelectIndex closes the alert shown last as if
// the button of that index had been chosen (the application does so when it is reopened through
// a URL, such as a payment application returning).
//
// Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "UIKit/AlertView.h"

namespace yrk {

class CMDialogAndAlert : public ui::AlertViewDelegate {
 public:
  using Callback = std::function<void(int64_t index)>;

  CMDialogAndAlert() = default;
  ~CMDialogAndAlert() override;
  CMDialogAndAlert(const CMDialogAndAlert&) = delete;
  CMDialogAndAlert& operator=(const CMDialogAndAlert&) = delete;

  static CMDialogAndAlert& sharedDialog();

  // --- Class operations (on the shared instance)
  // At most one further button (none when `otherButtonTitle` is absent).
  static void setDialogTitleMessageCancelButtonTitleOtherButtonTitlesUsingBlock(
      const std::string& title, const std::string& message, const std::string& cancelButtonTitle,
      const std::optional<std::string>& otherButtonTitle, Callback block);
  static void setDialogTitleMessageUsingBlockCancelButtonTitleOtherButtonTitles(
      const std::string& title, const std::string& message, Callback block, const std::string& cancelButtonTitle,
      const std::vector<std::string>& otherButtonTitles);
  // Shows the alert and returns the index chosen on that alert once it was chosen (-1 off the
  // main thread). A second synchronous dialog opened meanwhile answers its own caller only.
  static int64_t setDialogTitleMessageCancelButtonTitleOtherButtonTitles(
      const std::string& title, const std::string& message, const std::string& cancelButtonTitle,
      const std::vector<std::string>& otherButtonTitles);
  // A plain alert with no delegate: nothing is reported or recorded.
  static void setAlertMessage(const std::string& message, const std::string& title,
                              const std::string& cancelButtonTitle, const std::vector<std::string>& otherButtonTitles);
  // Closes the alert shown last, when it is still open, as if button `index` had been chosen.
  static void setDialogSelectIndex(int64_t index);

  // --- Instance operations
  void setAlertTitleMessageCancelButtonTitleOtherButtonsUsingBlock(const std::string& title,
                                                                   const std::string& message,
                                                                   const std::string& cancelButtonTitle,
                                                                   const std::vector<std::string>& otherButtons,
                                                                   Callback block);
  void setAlertTitleMessageCancelButtonTitleOtherButtons(const std::string& title, const std::string& message,
                                                         const std::string& cancelButtonTitle,
                                                         const std::vector<std::string>& otherButtons);
  void setAlertTitleMessageCancelButtonTitleOtherButtonTitles(const std::string& title, const std::string& message,
                                                              const std::string& cancelButtonTitle,
                                                              const std::vector<std::string>& otherButtonTitles) {
    setAlertTitleMessageCancelButtonTitleOtherButtons(title, message, cancelButtonTitle, otherButtonTitles);
  }
  // Runs the main loop while an alert waits for its answer; then the last chosen index.
  int64_t alertSelectIndex();

  bool isWaitingTap() const { return isWaitingTap_; }
  int64_t alertViewRetValue() const { return alertViewRetValue_; }
  const std::shared_ptr<ui::AlertView>& tipsAlert() const { return tipsAlert_; }
  size_t pendingCallbacks() const { return alertViewList_.size(); }

  // --- ui::AlertViewDelegate
  void willDismissWithButtonIndex(ui::AlertView& alert, int64_t index) override;

 private:
  // Runs the main loop until `alert` was answered; its index.
  int64_t waitForAnswer(const std::shared_ptr<ui::AlertView>& alert);

  bool isWaitingTap_ = false;
  int64_t alertViewRetValue_ = 0;
  std::shared_ptr<ui::AlertView> tipsAlert_;
  std::vector<std::shared_ptr<ui::AlertView>> alertViewList_;
  std::vector<Callback> blockList_;
  // The alerts a synchronous caller waits on, with their answer once chosen.
  std::vector<std::pair<const ui::AlertView*, std::optional<int64_t>>> syncAnswers_;
};

}  // namespace yrk
