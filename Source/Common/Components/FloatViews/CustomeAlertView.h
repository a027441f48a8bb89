#pragma once
// CustomeAlertView: the application's own modal alert. A window of its own at alert level dims
// the whole screen (black at alpha 0.5) and shows a rounded content panel (`myView`, 0.9 x the
// screen width, 200 high, RGB 237) with a bar of buttons along its bottom. The alert shows no
// title or message: its delegate fills the panel when the alert is about to appear
// (CustomeAlertViewOnshow) and sizes it with resetFrame. The panel pops in with a three-step
// bounce (CustomizedAlertAnimation: 0.001 -> 1.1 in 0.2 s -> 0.9 in 0.15 s -> 1 in 0.15 s);
// the button bar takes no touches until the bounce is over.
//
// A bar button (tag = its 1-based index) tells the delegate CustomeAlertViewDismiss with the tag,
// makes the panel's text fields give up the keyboard and closes the alert with that index
// (`cancelBtnIndex`). While shown, the alert keeps itself alive and moves the panel up while the
// keyboard shows ("UIKeyboardWillShowNotification" / "...WillHideNotification"). Closing hides
// the window and makes the application's previous key window key again. Main thread only.
//
// Alerts live in a std::shared_ptr (show() takes a hold on itself). For tests: buttonBar() (the
// bar), buttons in it by tag, isVisible().

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "UIKit/Button.h"
#include "UIKit/TextField.h"
#include "UIKit/Window.h"

namespace yrk {

class CustomeAlertView;

class CustomizedAlertAnimationDelegate {
 public:
  virtual ~CustomizedAlertAnimationDelegate() = default;
  virtual void showCustomizedAlertAnimationIsOverWithUIView(ui::View& view) = 0;
  virtual void dismissCustomizedAlertAnimationIsOverWithUIView(ui::View& view) = 0;
};

// The bounce of a panel in and its fade out; each step is a view animation whose end starts the
// next. The view and the delegate are not kept alive.
class CustomizedAlertAnimation {
 public:
  static std::shared_ptr<CustomizedAlertAnimation> customizedAlertAnimationWithUIview(const ui::ViewPtr& view);

  void setDelegate(std::weak_ptr<CustomizedAlertAnimationDelegate> d) { delegate_ = std::move(d); }
  void showAlertAnimation();
  void dismissAlertAnimation();
  // The rotation that keeps the panel upright for the current status bar orientation.
  static gfx::AffineTransform transformForOrientation();

 private:
  std::weak_ptr<ui::View> view_;
  std::weak_ptr<CustomizedAlertAnimationDelegate> delegate_;
};

class CustomeAlertViewDelegate {
 public:
  virtual ~CustomeAlertViewDelegate() = default;
  // The alert is about to show: fill `myView` and call resetFrame.
  virtual void CustomeAlertViewOnshow(CustomeAlertView& alert) {}
  // A bar button was tapped (index: its 1-based tag), before the alert closes.
  virtual void CustomeAlertViewDismiss(CustomeAlertView& alert, int64_t index) {}
};

class CustomeAlertView : public ui::Window, public ui::TextFieldDelegate {
  FND_CLASS(CustomeAlertView)

 public:
  static constexpr double kBarHeight = 50;
  static constexpr double kPanelMinHeight = 200;
  static constexpr double kPanelMaxHeight = 300;

  // No buttons.
  CustomeAlertView();
  // One button per title, of the width at the same index; the panel has no bar when the two
  // lists differ in length.
  CustomeAlertView(std::vector<std::string> titles, std::vector<double> widths);
  ~CustomeAlertView() override;

  void show();
  void dismissWithIndex(int64_t index);
  // Sizes the panel (height held between 200 and 300) and centres it on the screen.
  void resetFrame(const gfx::Rect& frame);

  const ui::ViewPtr& myView() const { return myView_; }
  const ui::ViewPtr& buttonBar() const { return btnVew_; }
  const std::shared_ptr<CustomizedAlertAnimation>& animation() const { return animation_; }
  int64_t cancelBtnIndex() const { return cancelBtnIndex_; }
  void setCancelBtnIndex(int64_t index) { cancelBtnIndex_ = index; }
  std::shared_ptr<CustomeAlertViewDelegate> delegate() const { return delegate_.lock(); }
  void setDelegate(std::weak_ptr<CustomeAlertViewDelegate> d) { delegate_ = std::move(d); }
  bool isVisible() const { return !isHidden(); }

  // As the delegate of the panel's text fields: editing may end at any time, and the return key
  // puts the keyboard away.
  bool textFieldShouldEndEditing(ui::TextField&) override { return true; }
  bool textFieldShouldReturn(ui::TextField& field) override;

 private:
  class AnimationListener;

  void build();
  void buildButtonBar();
  void buttonTapped(int64_t tag);
  void keyboardWillShow();
  void keyboardWillHide();
  gfx::Point panelCentre() const;

  ui::ViewPtr btnVew_;
  std::vector<std::string> btnTitleArray_;
  std::vector<double> widthArray_;
  int64_t cancelBtnIndex_ = 0;
  ui::ViewPtr myView_;
  std::shared_ptr<CustomizedAlertAnimation> animation_;
  std::shared_ptr<AnimationListener> listener_;
  std::weak_ptr<CustomeAlertViewDelegate> delegate_;
  std::shared_ptr<CustomeAlertView> hold_;  // while shown
  std::shared_ptr<fnd::Object> keyboardToken_;
};

}  // namespace yrk
