#pragma once
// ui::DiscreetNotificationView: a small dark bar with a line of text (and optionally a spinner)
// that slides in at the top or the bottom edge of a view, for state the user should see without
// being stopped (no network, reconnecting).
//
//  - Made over a view (the view keeps it as a subview); hidden until show().
//  - Top mode: the bar hangs from the top edge, rounded at its bottom corners, and slides down
//    into view. Bottom mode: it stands on the bottom edge, rounded at its top corners, and slides
//    up. It is as wide as its text plus margins (never wider than the view) and centred.
//  - show / hide slide it (0.25 s) when animated; hide leaves it in the view, hidden.
//  - setTextLabel / setShowActivity change the content; animated, the bar resizes smoothly.
//  - The bar takes no touches.
// Main thread only.

#include <memory>
#include <string>

#include "UIKit/View.h"

namespace ui {

class ActivityIndicator;
class Label;

enum class DiscreetPresentationMode : int32_t { Top = 0, Bottom = 1 };

class DiscreetNotificationView : public View {
  FND_CLASS(DiscreetNotificationView)

 public:
  static constexpr double kHeight = 30;
  static constexpr double kSlideDuration = 0.25;

  DiscreetNotificationView(std::string text, bool showActivity, DiscreetPresentationMode mode,
                           const std::shared_ptr<View>& inView);
  // A bar over `inView` (added to it).
  static std::shared_ptr<DiscreetNotificationView> make(std::string text, bool showActivity,
                                                        DiscreetPresentationMode mode,
                                                        const std::shared_ptr<View>& inView);

  std::string textLabel() const;
  void setTextLabel(std::string text, bool animated = false);
  bool showActivity() const { return showActivity_; }
  void setShowActivity(bool on, bool animated = false);
  DiscreetPresentationMode presentationMode() const { return mode_; }
  void setPresentationMode(DiscreetPresentationMode mode);

  void show(bool animated);
  void hide(bool animated);
  // Shown or sliding in.
  bool isShowing() const { return showing_; }

  const std::shared_ptr<Label>& label() const { return label_; }
  const std::shared_ptr<ActivityIndicator>& activityIndicator() const { return activity_; }

  bool pointInside(gfx::Point point, const Event* event) const override { return false; }
  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  gfx::Rect frameFor(bool shown) const;
  void place(bool animated);

  std::string text_;
  bool showActivity_ = false;
  DiscreetPresentationMode mode_ = DiscreetPresentationMode::Top;
  bool showing_ = false;
  uint64_t generation_ = 0;
  std::shared_ptr<Label> label_;
  std::shared_ptr<ActivityIndicator> activity_;
};

}  // namespace ui
