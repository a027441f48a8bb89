#pragma once
// ui::BarButtonItem: a button of a navigation bar (or toolbar): a title or a custom view, a style
// and an action (the platform's target/action as one callback). The bar that shows the item
// makes its button view and calls trigger() when it is tapped.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Object.h"

namespace ui {

class View;

class BarButtonItem : public fnd::Object {
  FND_CLASS(BarButtonItem)

 public:
  enum class Style : int64_t { Plain = 0, Bordered = 1, Done = 2 };
  using Action = std::function<void(BarButtonItem&)>;

  BarButtonItem() = default;
  BarButtonItem(std::string title, Style style, Action action)
      : title_(std::move(title)), style_(style), action_(std::move(action)) {}
  explicit BarButtonItem(std::shared_ptr<View> customView) : customView_(std::move(customView)) {}

  const std::string& title() const { return title_; }
  void setTitle(std::string t) { title_ = std::move(t); }
  Style style() const { return style_; }
  void setStyle(Style s) { style_ = s; }
  const std::shared_ptr<View>& customView() const { return customView_; }
  void setCustomView(std::shared_ptr<View> v) { customView_ = std::move(v); }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on) { enabled_ = on; }
  int64_t tag() const { return tag_; }
  void setTag(int64_t t) { tag_ = t; }
  const Action& action() const { return action_; }
  void setAction(Action a) { action_ = std::move(a); }

  // Runs the action (nothing when disabled or without one); true when it ran.
  bool trigger() {
    if (!enabled_ || !action_) return false;
    Action a = action_;  // the action may replace itself
    a(*this);
    return true;
  }

 private:
  std::string title_;
  Style style_ = Style::Plain;
  std::shared_ptr<View> customView_;
  Action action_;
  bool enabled_ = true;
  int64_t tag_ = 0;
};

using BarButtonItemPtr = std::shared_ptr<BarButtonItem>;

}  // namespace ui
