/*
 * Collects actions and text fields, turns them into an AlertPanelView when the view loads, and
 * runs the chosen action's handler after dismissal. Panel buttons and selectAction share one
 * index, the position in actions(), so that order has to stay the same once the panel exists. A
 * button press reaches selectAction through the panel's callback.
 */
#include "UIKit/AlertController.h"

#include <algorithm>

#include "UIKit/Base.h"
#include "UIKit/Screen.h"

namespace ui {

AlertController::AlertController(std::string title, std::string message, Style style)
    : message_(std::move(message)), style_(style) {
  setTitle(std::move(title));
  setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
}

bool AlertController::addAction(const AlertActionPtr& action) {
  if (!action) return false;
  // The panel's buttons are made once in loadView; a later action would have no button and could
  // shift the indexes of the existing ones.
  if (isViewLoaded()) {
    reportError("AlertController::addAction: the alert is already shown");
    return false;
  }
  if (action->style() == AlertAction::Style::Cancel &&
      std::any_of(actions_.begin(), actions_.end(),
                  [](const AlertActionPtr& a) { return a->style() == AlertAction::Style::Cancel; })) {
    reportError("AlertController::addAction: only one cancel action");
    return false;
  }
  actions_.push_back(action);
  return true;
}

std::vector<AlertActionPtr> AlertController::actions() const {
  std::vector<AlertActionPtr> out = actions_;
  // Stable, so the other actions keep the order they were added in: Cancel, A, B is shown as A, B,
  // Cancel, and index 2 then means Cancel.
  if (style_ == Style::ActionSheet)
    std::stable_partition(out.begin(), out.end(),
                          [](const AlertActionPtr& a) { return a->style() != AlertAction::Style::Cancel; });
  return out;
}

void AlertController::addTextField(const std::function<void(AlertTextField&)>& configure) {
  if (style_ != Style::Alert) {
    reportError("AlertController::addTextField: text fields are for alerts only");
    return;
  }
  AlertTextField field;
  // Works on a local field that is moved into the list afterwards, so the callback must not keep
  // the reference it receives.
  if (configure) configure(field);
  textFields_.push_back(std::move(field));
}

void AlertController::loadView() {
  std::vector<AlertPanelView::Button> specs;
  for (auto& a : actions())
    specs.push_back({a->title(), a->style() == AlertAction::Style::Cancel,
                     a->style() == AlertAction::Style::Destructive});
  std::string message = message_;
  for (auto& f : textFields_) {
    std::string shown = f.secureTextEntry ? std::string(f.text.size(), '*') : f.text;
    // Each field becomes a bracketed line under the message, for example "[Phone]" for an empty
    // field with that placeholder. The text is taken as it is when the view loads.
    message += "\n[" + (shown.empty() ? f.placeholder : shown) + "]";
  }
  // The controller owns the panel and the panel owns this callback, so a strong pointer here would
  // form a cycle.
  std::weak_ptr<AlertController> weak = sharedAs<AlertController>();
  panel_ = std::make_shared<AlertPanelView>(Screen::main().bounds(), title(), message, std::move(specs),
                                            style_ == Style::ActionSheet, [weak](int64_t i) {
                                              if (auto self = weak.lock()) self->selectAction(size_t(i));
                                            });
  setView(panel_);
}

bool AlertController::selectAction(size_t index, bool animated) {
  auto list = actions();
  // choosing_ blocks a second choice while the dismissal is still under way, so one showing runs
  // at most one handler.
  if (index >= list.size() || !list[index]->isEnabled() || choosing_ || !presentingViewController()) return false;
  choosing_ = true;
  AlertActionPtr action = list[index];
  auto self = sharedAs<AlertController>();
  // The completion holds the controller and the action, so both outlive the dismissal. The flag is
  // cleared before the handler runs, and also below when the dismissal is refused, so that the
  // alert can be used again.
  bool ok = dismissViewController(animated, [self, action] {
    self->choosing_ = false;
    if (action->handler()) action->handler()(*action);
  });
  if (!ok) choosing_ = false;
  return ok;
}

}  // namespace ui
