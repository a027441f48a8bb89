#pragma once
// ui::AlertView: the older alert form: a title, a message and buttons (the cancel button first,
// index 0, then the other buttons in order), shown in a window of its own above the others, with
// a delegate told which button was chosen. It can be used synchronously: runModal() shows the
// alert and runs the main run loop (nested) until a button is chosen, and answers its index.
//
// A shown alert keeps itself alive until it is dismissed. A tap on a button (or clickButton in
// tests) calls clickedButtonAtIndex, willDismissWithButtonIndex, hides the alert and calls
// didDismissWithButtonIndex. dismissWithClickedButtonIndex dismisses without the click call.
//
// AlertPanelView is the drawn panel both alert forms use: a rounded box in the middle (alerts)
// or at the bottom (action sheets) over a dimmed background, with buttons identified
// "alert.button.<index>".

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Foundation/Object.h"
#include "UIKit/View.h"

namespace ui {

class AlertView;
class BarButtonView;
class Window;

class AlertPanelView : public View {
  FND_CLASS(AlertPanelView)

 public:
  struct Button {
    std::string title;
    bool bold = false;         // cancel
    bool destructive = false;  // drawn red
  };

  AlertPanelView(const gfx::Rect& frame, std::string title, std::string message, std::vector<Button> buttons,
                 bool actionSheet, std::function<void(int64_t)> onPress);

  const std::string& title() const { return title_; }
  const std::string& message() const { return message_; }
  std::shared_ptr<BarButtonView> button(int64_t index) const;
  // The box (in this view's coordinates).
  gfx::Rect panelRect() const;

  void layoutSubviews() override;
  void drawRect(gfx::Context& ctx, const gfx::Rect& rect) override;

 private:
  double textHeight() const;

  std::string title_, message_;
  std::vector<Button> buttonSpecs_;
  std::vector<std::shared_ptr<BarButtonView>> buttons_;
  bool sheet_;
};

class AlertViewDelegate {
 public:
  virtual ~AlertViewDelegate() = default;
  virtual void clickedButtonAtIndex(AlertView& alert, int64_t index) {}
  virtual void willDismissWithButtonIndex(AlertView& alert, int64_t index) {}
  virtual void didDismissWithButtonIndex(AlertView& alert, int64_t index) {}
};

class AlertView : public fnd::Object {
  FND_CLASS(AlertView)

 public:
  AlertView(std::string title, std::string message, AlertViewDelegate* delegate, std::string cancelButtonTitle,
            std::vector<std::string> otherButtonTitles = {});
  ~AlertView() override;

  const std::string& title() const { return title_; }
  const std::string& message() const { return message_; }
  void setDelegate(AlertViewDelegate* d) { delegate_ = d; }
  int64_t tag() const { return tag_; }
  void setTag(int64_t t) { tag_ = t; }

  // The new button's index.
  int64_t addButtonWithTitle(std::string title);
  int64_t numberOfButtons() const { return int64_t(buttons_.size()); }
  // Empty for an index out of range.
  std::string buttonTitleAtIndex(int64_t index) const;
  // -1 when there is no cancel button.
  int64_t cancelButtonIndex() const { return cancelIndex_; }

  // Shows the alert (the object must be held by a shared pointer). Showing twice does nothing.
  void show();
  bool isVisible() const { return window_ != nullptr; }
  // As a tap on button `index` (ignored when not shown or out of range).
  void clickButton(int64_t index);
  void dismissWithClickedButtonIndex(int64_t index, bool animated);
  // Shows the alert and runs the main loop until it is dismissed; the chosen index (-1 when
  // called off the main thread or when it could not be shown). The answer must come from work
  // the loop runs (a timer, performed work, a touch); under a virtual clock, a timer fires only
  // once another thread moves the clock.
  int64_t runModal();

  const std::shared_ptr<Window>& window() const { return window_; }
  std::shared_ptr<AlertPanelView> panel() const { return panel_; }

 private:
  std::string title_, message_;
  AlertViewDelegate* delegate_;
  std::vector<std::string> buttons_;
  int64_t cancelIndex_ = -1;
  int64_t tag_ = 0;
  std::shared_ptr<Window> window_;
  std::shared_ptr<AlertPanelView> panel_;
  std::shared_ptr<AlertView> keepAlive_;
  int64_t chosen_ = -1;
};

}  // namespace ui
