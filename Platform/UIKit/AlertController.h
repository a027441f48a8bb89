#pragma once
// ui::AlertController: an alert or action sheet presented modally (over the full screen, the
// presenting page stays): a title, a message, actions (default, cancel, destructive) and, for
// alerts, optional text fields (their texts are read by the handlers).
//
// Choosing an action (a tap on its button, or selectAction in tests) dismisses the controller
// and runs the action's handler once the dismissal is done. An action sheet shows its cancel
// action last; an alert with two actions puts them side by side. At most one cancel action:
// adding a second one is refused (reported).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/AlertView.h"
#include "UIKit/ViewController.h"

namespace ui {

class AlertAction {
 public:
  enum class Style : int64_t { Default = 0, Cancel = 1, Destructive = 2 };
  using Handler = std::function<void(AlertAction&)>;

  AlertAction(std::string title, Style style, Handler handler = nullptr)
      : title_(std::move(title)), style_(style), handler_(std::move(handler)) {}
  static std::shared_ptr<AlertAction> make(std::string title, Style style, Handler handler = nullptr) {
    return std::make_shared<AlertAction>(std::move(title), style, std::move(handler));
  }

  const std::string& title() const { return title_; }
  Style style() const { return style_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  const Handler& handler() const { return handler_; }

 private:
  std::string title_;
  Style style_;
  Handler handler_;
  bool enabled_ = true;
};
using AlertActionPtr = std::shared_ptr<AlertAction>;

// A text field of an alert (its text and settings; shown as a line of the panel).
struct AlertTextField {
  std::string text;
  std::string placeholder;
  bool secureTextEntry = false;
};

class AlertController : public ViewController {
  FND_CLASS(AlertController)

 public:
  enum class Style : int64_t { ActionSheet = 0, Alert = 1 };

  AlertController(std::string title, std::string message, Style style);
  static std::shared_ptr<AlertController> make(std::string title, std::string message, Style style) {
    return std::make_shared<AlertController>(std::move(title), std::move(message), style);
  }

  const std::string& message() const { return message_; }
  Style preferredStyle() const { return style_; }
  // False (reported) for a second cancel action or an action added after the view loaded.
  bool addAction(const AlertActionPtr& action);
  // In the order shown (an action sheet's cancel action last).
  std::vector<AlertActionPtr> actions() const;
  // Alerts only (reported and ignored for action sheets).
  void addTextField(const std::function<void(AlertTextField&)>& configure = nullptr);
  std::vector<AlertTextField>& textFields() { return textFields_; }

  // As a tap on action `index` of actions(); false when out of range, disabled or not shown.
  bool selectAction(size_t index, bool animated = true);

  void loadView() override;
  std::shared_ptr<AlertPanelView> panel() const { return panel_; }

 private:
  std::string message_;
  Style style_;
  std::vector<AlertActionPtr> actions_;
  std::vector<AlertTextField> textFields_;
  std::shared_ptr<AlertPanelView> panel_;
  bool choosing_ = false;
};

}  // namespace ui
