#include "CustomeAlertView.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "Foundation/NotificationCenter.h"
#include "FloatViewsArtwork.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Screen.h"
#include "UIKit/TextField.h"
#include "UIView+Util.h"

namespace yrk {

namespace custome_alert_view_detail {

const gfx::Color kSeparator = gfx::Color::fromRGB(200, 200, 200);

}  // namespace custome_alert_view_detail

// --- CustomizedAlertAnimation

std::shared_ptr<CustomizedAlertAnimation> CustomizedAlertAnimation::customizedAlertAnimationWithUIview(
    const ui::ViewPtr& view) {
  auto animation = std::make_shared<CustomizedAlertAnimation>();
  animation->view_ = view;
  return animation;
}

gfx::AffineTransform CustomizedAlertAnimation::transformForOrientation() {
  // The interface turns the other way round from the device: a device held landscape-left shows
  // its status bar on the right.
  switch (ui::Screen::main().orientation()) {
    case ui::DeviceOrientation::LandscapeLeft:
      return gfx::AffineTransform::rotation(M_PI / 2);
    case ui::DeviceOrientation::LandscapeRight:
      return gfx::AffineTransform::rotation(M_PI * 1.5);
    case ui::DeviceOrientation::PortraitUpsideDown:
      return gfx::AffineTransform::rotation(-M_PI);
    default:
      return gfx::AffineTransform::identity();
  }
}

void CustomizedAlertAnimation::showAlertAnimation() {
  auto view = view_.lock();
  if (!view) return;
  const gfx::AffineTransform upright = transformForOrientation();
  std::weak_ptr<ui::View> weakView = view;
  std::weak_ptr<CustomizedAlertAnimationDelegate> weakDelegate = delegate_;
  view->setTransform(upright.scaledBy(0.001, 0.001));
  auto step = [weakView](const gfx::AffineTransform& t) {
    return [weakView, t] {
      if (auto v = weakView.lock()) v->setTransform(t);
    };
  };
  ui::View::animate(0.2, step(upright.scaledBy(1.1, 1.1)), [=](bool) {
    ui::View::animate(0.15, step(upright.scaledBy(0.9, 0.9)), [=](bool) {
      ui::View::animate(0.15, step(upright), [=](bool) {
        auto v = weakView.lock();
        auto d = weakDelegate.lock();
        if (v && d) d->showCustomizedAlertAnimationIsOverWithUIView(*v);
      });
    });
  });
}

void CustomizedAlertAnimation::dismissAlertAnimation() {
  auto view = view_.lock();
  if (!view) return;
  std::weak_ptr<ui::View> weakView = view;
  std::weak_ptr<CustomizedAlertAnimationDelegate> weakDelegate = delegate_;
  ui::View::animate(0.15, [weakView] {
    if (auto v = weakView.lock()) v->setAlpha(0);
  }, [weakView, weakDelegate](bool) {
    auto v = weakView.lock();
    auto d = weakDelegate.lock();
    if (v && d) d->dismissCustomizedAlertAnimationIsOverWithUIView(*v);
  });
}

// --- CustomeAlertView

class CustomeAlertView::AnimationListener : public CustomizedAlertAnimationDelegate {
 public:
  explicit AnimationListener(CustomeAlertView* alert) : alert_(alert) {}
  void showCustomizedAlertAnimationIsOverWithUIView(ui::View&) override {
    if (alert_ && alert_->btnVew_) alert_->btnVew_->setUserInteractionEnabled(true);
  }
  void dismissCustomizedAlertAnimationIsOverWithUIView(ui::View&) override {}
  void detach() { alert_ = nullptr; }

 private:
  CustomeAlertView* alert_;
};

CustomeAlertView::CustomeAlertView() : CustomeAlertView({}, {}) {}

CustomeAlertView::CustomeAlertView(std::vector<std::string> titles, std::vector<double> widths)
    : ui::Window(ui::Screen::main().bounds()), btnTitleArray_(std::move(titles)), widthArray_(std::move(widths)) {
  build();
}

CustomeAlertView::~CustomeAlertView() {
  if (listener_) listener_->detach();
  if (keyboardToken_) fnd::NotificationCenter::defaultCenter().removeObserver(keyboardToken_);
}

void CustomeAlertView::build() {
  const gfx::Size screen = ui::Screen::main().bounds().size;
  setBackgroundColor(gfx::Color::black().withAlpha(0.5));
  setWindowLevel(ui::WindowLevel::Alert);
  ui::Window::setHidden(true);

  myView_ = std::make_shared<ui::View>(gfx::Rect{20, 120, screen.width * 0.9, 200});
  myView_->setBackgroundColor(gfx::Color::fromRGB(237, 237, 237));
  UIView_Util::setCornerRadius(*myView_, 6);
  myView_->setClipsToBounds(true);

  buildButtonBar();
  animation_ = CustomizedAlertAnimation::customizedAlertAnimationWithUIview(myView_);
  listener_ = std::make_shared<AnimationListener>(this);
  animation_->setDelegate(listener_);
  addSubview(myView_);
}

void CustomeAlertView::buildButtonBar() {
  using custome_alert_view_detail::kSeparator;
  const double panelWidth = myView_->bounds().width();
  btnVew_ = std::make_shared<ui::View>(gfx::Rect{0, myView_->bounds().height() - 51, panelWidth, kBarHeight});
  btnVew_->setBackgroundColor(gfx::Color::clear());
  btnVew_->setUserInteractionEnabled(false);
  if (btnTitleArray_.size() == widthArray_.size()) {
    const size_t count = btnTitleArray_.size();
    const double total = std::accumulate(widthArray_.begin(), widthArray_.end(), 0.0);
    const double gap = (panelWidth - total) / double(count + 1);
    const gfx::Image pressed = FloatViewsArtwork::image("Common", "buttonHlighted.png");
    double x = 0;
    for (size_t i = 0; i < count; ++i) {
      x += gap;
      auto button = std::make_shared<ui::Button>(gfx::Rect{x, 0, widthArray_[i], kBarHeight});
      x += widthArray_[i];
      button->setTitle(btnTitleArray_[i]);
      button->setTitleColor(gfx::Color::fromRGB(41, 141, 252));
      button->setTitleColor(gfx::Color::white(), ui::ControlState::Highlighted);
      button->titleLabel()->setFont(gfx::Font::boldSystemFont(16));
      button->setBackgroundImage(pressed, ui::ControlState::Highlighted);
      button->setBackgroundColor(gfx::Color::clear());
      const int64_t tag = int64_t(i) + 1;
      button->setTag(tag);
      UIButton_Util::bindTouchUpInsideEventCallback(*button, [this, tag](ui::Control&) { buttonTapped(tag); });
      btnVew_->addSubview(button);
      if (i + 1 < count) {
        auto line = std::make_shared<ui::View>(gfx::Rect{x + 5, 0, 1, kBarHeight});
        line->setBackgroundColor(kSeparator);
        btnVew_->addSubview(line);
      }
    }
    if (count > 0) {
      auto top = std::make_shared<ui::View>(gfx::Rect{0, 0, panelWidth, 1});
      top->setBackgroundColor(kSeparator);
      btnVew_->addSubview(top);
    }
    myView_->addSubview(btnVew_);
  }
}

gfx::Point CustomeAlertView::panelCentre() const {
  const gfx::Size screen = ui::Screen::main().bounds().size;
  return {screen.width / 2, screen.height / 2 - 20};
}

void CustomeAlertView::resetFrame(const gfx::Rect& frame) {
  const double height = std::clamp(frame.height(), kPanelMinHeight, kPanelMaxHeight);
  // The panel may be mid-bounce: size it through bounds and centre, which the transform leaves
  // alone.
  myView_->setBounds({0, 0, frame.width(), height});
  myView_->setCenter(panelCentre());
  if (btnVew_) btnVew_->setFrame({0, height - 51, frame.width(), kBarHeight});
}

void CustomeAlertView::show() {
  if (!isHidden()) return;
  hold_ = std::static_pointer_cast<CustomeAlertView>(shared_from_this());
  if (auto d = delegate()) d->CustomeAlertViewOnshow(*this);
  myView_->setAlpha(1);
  if (btnVew_) btnVew_->setUserInteractionEnabled(false);
  ui::Window::setHidden(false);
  animation_->showAlertAnimation();

  auto& center = fnd::NotificationCenter::defaultCenter();
  if (keyboardToken_) center.removeObserver(keyboardToken_);
  keyboardToken_ = std::make_shared<fnd::Object>();
  center.addObserver(keyboardToken_, fnd::UIKeyboardWillShowNotification, nullptr,
                     [this](const fnd::Notification&) { keyboardWillShow(); });
  center.addObserver(keyboardToken_, fnd::UIKeyboardWillHideNotification, nullptr,
                     [this](const fnd::Notification&) { keyboardWillHide(); });
}

void CustomeAlertView::buttonTapped(int64_t tag) {
  auto keep = shared_from_this();
  if (auto d = delegate()) {
    d->CustomeAlertViewDismiss(*this, tag);
    for (const auto& sub : myView_->subviews())
      if (auto field = std::dynamic_pointer_cast<ui::TextField>(sub)) field->resignFirstResponder();
  }
  dismissWithIndex(tag);
}

void CustomeAlertView::dismissWithIndex(int64_t index) {
  cancelBtnIndex_ = index;
  if (keyboardToken_) {
    fnd::NotificationCenter::defaultCenter().removeObserver(keyboardToken_);
    keyboardToken_.reset();
  }
  ui::Window::setHidden(true);
  if (auto key = ui::WindowRegistry::shared().keyWindow(); key && key.get() != this) key->makeKeyAndVisible();
  // Released last: the caller may hold the only other reference.
  auto keep = std::move(hold_);
}

bool CustomeAlertView::textFieldShouldReturn(ui::TextField& field) {
  field.resignFirstResponder();
  return true;
}

void CustomeAlertView::keyboardWillShow() {
  if (isHidden()) return;
  gfx::Point c = panelCentre();
  c.y -= ui::Screen::main().bounds().height() > 480 ? 20 : 60;
  myView_->setCenter(c);
}

void CustomeAlertView::keyboardWillHide() {
  if (isHidden()) return;
  myView_->setCenter(panelCentre());
}

}  // namespace yrk
