#pragma once
// ui::ProgressHUD: a rounded dark panel with a spinner and a text (or a text alone) shown over a
// view while work runs.
//
//  - showHUDAddedTo(view) covers `view` (a page or a window) with the HUD and shows it; the HUD
//    stays in the tree until hidden. With dimBackground the covered area is darkened; either way
//    the HUD takes the touches meant for the view below (it blocks the page while shown).
//  - hide(animated) fades it out (0.3 s when animated) and takes it out of the tree; hiddenHandler
//    runs once when it is gone.
//  - hideAfterDelay(seconds) hides it after `seconds` on fnd::Clock (pages use a time-out of 7 s
//    so a lost answer cannot leave the page blocked). A later call replaces the pending one;
//    cancelHideAfterDelay(), hide() and show() cancel it.
// Main thread only.

#include <functional>
#include <memory>
#include <string>

#include "Foundation/ClassRegistry.h"
#include "UIKit/View.h"

namespace fnd {
class Timer;
}

namespace ui {

// Registers ProgressHUD, ToastView, BadgeView, PopoverOverlay, RefreshControl, LoadMoreControl,
// PickerView and DatePicker by name.
void registerUIKitHUDClasses(fnd::ClassRegistry& registry = fnd::ClassRegistry::shared());

class ActivityIndicator;
class Label;

enum class ProgressHUDMode : int64_t { Indeterminate = 0, Text = 1 };

class ProgressHUD : public View {
  FND_CLASS(ProgressHUD)

 public:
  static constexpr double kFadeDuration = 0.3;
  // The time-out pages give a waiting HUD.
  static constexpr double kDefaultTimeout = 7.0;

  explicit ProgressHUD(const gfx::Rect& frame = {});
  ~ProgressHUD() override;

  // Makes a HUD covering `view`, adds it on top of view's subviews and shows it.
  static std::shared_ptr<ProgressHUD> showHUDAddedTo(View& view, bool animated = false);
  // The top-most HUD directly in `view`, or null.
  static std::shared_ptr<ProgressHUD> HUDForView(View& view);
  // Hides the top-most HUD of `view`; false when there is none.
  static bool hideHUDForView(View& view, bool animated = false);

  ProgressHUDMode mode() const { return mode_; }
  void setMode(ProgressHUDMode mode);
  std::string labelText() const;
  void setLabelText(std::string text);
  bool dimBackground() const { return dimBackground_; }
  void setDimBackground(bool on);

  // Shows the HUD (it must be in a view); cancels a pending hideAfterDelay.
  void show(bool animated = false);
  void hide(bool animated = false);
  void hideAfterDelay(double seconds, bool animated = false);
  void cancelHideAfterDelay();
  bool hasPendingHide() const;
  // Shown and not hiding.
  bool isShowing() const { return showing_; }

  void setHiddenHandler(std::function<void()> handler) { hiddenHandler_ = std::move(handler); }

  // The parts, for tests and styling.
  const std::shared_ptr<View>& panel() const { return panel_; }
  const std::shared_ptr<ActivityIndicator>& indicator() const { return indicator_; }
  const std::shared_ptr<Label>& label() const { return label_; }

  void layoutSubviews() override;

 private:
  void finishHide();

  ProgressHUDMode mode_ = ProgressHUDMode::Indeterminate;
  bool dimBackground_ = false;
  bool showing_ = false;
  uint64_t generation_ = 0;  // bumps on every show/hide, so a stale fade completion does nothing
  std::shared_ptr<View> panel_;
  std::shared_ptr<ActivityIndicator> indicator_;
  std::shared_ptr<Label> label_;
  std::shared_ptr<fnd::Timer> hideTimer_;
  std::function<void()> hiddenHandler_;
};

}  // namespace ui
