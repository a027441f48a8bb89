/*
 * Builds a modal alert from plain views and carries it from display to dismissal. create() first
 * makes the object and then fills it in, because the button actions need a weak pointer to an
 * object that a shared_ptr already owns. Frames are worked out once, from the screen size at that
 * moment. show() hands the overlay to the root view; a press runs through alertClick() to the
 * delegate and then to hide().
 */
#include "YRKCashBoxAlertView.h"

#include "CommonDrawFunc.h"
#include "Foundation/Bundle.h"
#include "Foundation/Text.h"
#include "TradeArtwork.h"
#include "UIKit/Animation.h"
#include "UIKit/Screen.h"
#include "UIKit/ViewController.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace cash_box_alert_view_detail {

constexpr double kPanelHeight = 175;
constexpr double kTitleHeight = 35;
constexpr double kMessageHeight = 80;
constexpr double kButtonWidth = 100;
constexpr double kButtonHeight = 40;
// The title and message end at 35 + 80 = 115, so the buttons start 10 points below them and,
// ending at 165, leave 10 points to the panel's edge.
constexpr double kButtonY = 125;

}  // namespace cash_box_alert_view_detail

YRKCashBoxAlertView::YRKCashBoxAlertView() : ui::View(ui::Screen::main().bounds()) {}

// Use this rather than the public constructor, which makes only the bare overlay: alertView_ would
// still be null, and show() dereferences it.
std::shared_ptr<YRKCashBoxAlertView> YRKCashBoxAlertView::create(const std::string& title, const std::string& content,
                                                                 const std::vector<std::string>& buttonArray) {
  auto alert = std::make_shared<YRKCashBoxAlertView>();
  alert->initWithTitle(title, content, buttonArray);
  return alert;
}

gfx::Image YRKCashBoxAlertView::confirmButtonImage() {
  const std::string folder = fnd::format("%@/YRKTradeResource.bundle/cashbox", fnd::Bundle::main().resourcePath());
  gfx::Image shipped = CommonDrawFunc::imageNamedBundle("cashbox_confirmBtn.png", folder);
  return shipped ? shipped : TradeArtwork::image("cashbox_confirmBtn.png");
}

void YRKCashBoxAlertView::initWithTitle(const std::string& title, const std::string& content,
                                        const std::vector<std::string>& buttonArray) {
  namespace d = cash_box_alert_view_detail;
  setFrame(ui::Screen::main().bounds());
  setBackgroundColor(gfx::Color::black().withAlpha(0.7));
  const gfx::Rect overlay = frame();

  // On a 320 x 480 screen the panel is 280 wide and starts at y (480 - 175) * 0.5 = 152.5.
  alertView_ = std::make_shared<ui::View>(
      gfx::Rect{20, (overlay.height() - d::kPanelHeight) * 0.5, overlay.width() - 40, d::kPanelHeight});
  alertView_->layer()->setCornerRadius(10);
  // Without clipping, the square corners of the title bar would cover the panel's rounded ones.
  alertView_->setClipsToBounds(true);
  alertView_->setBackgroundColor(gfx::Color::fromRGB(237, 237, 237));
  addSubview(alertView_);
  const double w = alertView_->frame().width();

  titleLabel_ = std::make_shared<ui::Label>(gfx::Rect{0, 0, w, d::kTitleHeight});
  titleLabel_->setBackgroundColor(gfx::Color::fromRGB(230, 118, 40));
  titleLabel_->setTextColor(gfx::Color::white());
  titleLabel_->setFont(gfx::Font::boldSystemFont(16));
  titleLabel_->setTextAlignment(gfx::TextAlignment::Center);
  if (!title.empty()) titleLabel_->setText(title);
  alertView_->addSubview(titleLabel_);

  auto messageArea = std::make_shared<ui::View>(gfx::Rect{0, d::kTitleHeight, w, d::kMessageHeight});
  messageArea->setBackgroundColor(gfx::Color::fromRGB(255, 244, 216));
  contentLabel_ = std::make_shared<ui::Label>(gfx::Rect{20, 0, w - 40, d::kMessageHeight});
  contentLabel_->setBackgroundColor(gfx::Color::clear());
  contentLabel_->setTextColor(gfx::Color::fromRGB(60, 59, 59));
  contentLabel_->setFont(gfx::Font::systemFont(16));
  contentLabel_->setNumberOfLines(0);
  contentLabel_->setLineBreakMode(gfx::LineBreakMode::CharWrap);
  if (!content.empty()) contentLabel_->setText(content);
  messageArea->addSubview(contentLabel_);
  alertView_->addSubview(messageArea);

  const size_t n = buttonArray.size();
  // Without buttons the alert has no control that dismisses it, so the caller has to call hide().
  if (n == 0) return;
  // There is one more gap than there are buttons, counting both edges. With a panel 280 wide and
  // two buttons the gap is (280 - 200) / 3, about 26.7, and the buttons start at about 26.7 and
  // 153.3.
  const double gap = (w - d::kButtonWidth * static_cast<double>(n)) / static_cast<double>(n + 1);
  const gfx::Image picture = confirmButtonImage();
  // The overlay owns its buttons and they own their actions, so a strong pointer here would form a
  // cycle and the alert would never be freed.
  std::weak_ptr<YRKCashBoxAlertView> weak = sharedAs<YRKCashBoxAlertView>();
  for (size_t i = 0; i < n; ++i) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({gap + static_cast<double>(i) * (gap + d::kButtonWidth), d::kButtonY, d::kButtonWidth, d::kButtonHeight});
    // The tag is the index into buttonArray, and it is what the delegate receives.
    button->setTag(static_cast<int64_t>(i));
    button->setTitle(buttonArray[i]);
    button->setTitleColor(gfx::Color::white());
    button->titleLabel()->setFont(gfx::Font::systemFont(16));
    if (picture) button->setBackgroundImage(picture);
    button->addTarget([weak](ui::Control& control, const ui::Event*) {
      if (auto self = weak.lock()) self->alertClick(static_cast<const ui::Button&>(control));
    }, ui::ControlEvents::TouchUpInside);
    alertView_->addSubview(button);
    buttons_.push_back(std::move(button));
  }
}

void YRKCashBoxAlertView::show() {
  auto root = YRKProjectContext::sharedInstance().rootViewController();
  // With no root view to attach to, the call does nothing and the alert stays off screen.
  if (!root || !root->view()) return;
  root->view()->addSubview(sharedAs<ui::View>());
  auto pop = std::make_shared<ui::KeyframeAnimation>("transform");
  pop->setDuration(0.7);
  pop->setValues({gfx::AffineTransform::scale(0.001, 0.001), gfx::AffineTransform::scale(1.1, 1.1),
                  gfx::AffineTransform::scale(0.9, 0.9), gfx::AffineTransform::identity()});
  pop->setKeyTimes({0.2, 0.4, 0.6, 0.8});
  const auto ease = ui::TimingFunction::named(ui::TimingFunction::Name::EaseInEaseOut);
  // Four values have three steps between them, hence three curves.
  pop->setTimingFunctions({ease, ease, ease});
  alertView_->layer()->addAnimation(pop, "popIn");
}

void YRKCashBoxAlertView::hide() { removeFromSuperview(); }

void YRKCashBoxAlertView::alertClick(const ui::Button& button) {
  // The overlay may be the last owner of itself once it leaves the view tree.
  auto keep = shared_from_this();
  // The delegate is held weakly: if it is gone, the press only hides the alert. While
  // clickAlertView runs, the overlay is still in the view tree.
  if (auto d = delegate(); d && d->respondsToClickAlertView()) d->clickAlertView(*this, button.tag());
  hide();
}

}  // namespace yrk
