#include "CMLogTentionView.h"

#include "PopUpsTheme.h"
#include "UIKit/Button.h"
#include "UIKit/Label.h"
#include "UIKit/Window.h"

namespace yrk {

void CMLogTentionView::showLogTentionView(int64_t kind) {
  auto window = ui::WindowRegistry::shared().keyWindow();
  if (!window) return;
  if (auto old = window->viewWithTag(kOverlayTag)) old->removeFromSuperview();
  const gfx::Rect b = window->bounds();
  auto overlay = std::make_shared<ui::View>(b);
  overlay->setTag(kOverlayTag);
  overlay->setBackgroundColor(gfx::Color(0, 0, 0, 0.5));
  auto box = std::make_shared<ui::View>(gfx::Rect{(b.width() - 270) / 2, (b.height() - 120) / 2, 270, 120});
  box->setBackgroundColor(gfx::Color::white());
  box->layer()->setCornerRadius(6);
  auto text = std::make_shared<ui::Label>(gfx::Rect{10, 16, 250, 44});
  text->setText(kind == 0 ? kPraiseText : kind == 2 ? kVoteText : kPostText);
  text->setFont(gfx::Font::systemFont(15));
  text->setTextColor(gfx::Color::fromRGB(51, 51, 51));
  text->setTextAlignment(gfx::TextAlignment::Center);
  text->setNumberOfLines(2);
  box->addSubview(text);
  std::weak_ptr<CMLogTentionView> weak = std::dynamic_pointer_cast<CMLogTentionView>(shared_from_this());
  const struct {
    const char* title;
    int64_t tag;
    double x;
  } buttons[] = {{"我再逛逛", 1, 20}, {"快速登录", 0, 145}};
  for (const auto& spec : buttons) {
    auto button = ui::Button::buttonWithType(ui::ButtonType::Custom);
    button->setFrame({spec.x, 72, 105, 34});
    button->setTitle(spec.title);
    button->setTag(spec.tag);
    button->layer()->setCornerRadius(4);
    button->setBackgroundColor(spec.tag == 0 ? gfx::Color::fromRGB(231, 76, 60) : gfx::Color::fromRGB(220, 220, 220));
    button->setTitleColor(spec.tag == 0 ? gfx::Color::white() : gfx::Color::fromRGB(51, 51, 51));
    const int64_t tag = spec.tag;
    button->addTarget(
        [weak, tag](ui::Control&, const ui::Event*) {
          if (auto self = weak.lock()) self->buttonClicked(tag);
        },
        ui::ControlEvents::TouchUpInside);
    box->addSubview(button);
  }
  overlay->addSubview(box);
  window->addSubview(overlay);
  overlay_ = overlay;
}

void CMLogTentionView::buttonClicked(int64_t tag) {
  if (auto overlay = overlay_.lock()) overlay->removeFromSuperview();
  overlay_.reset();
  if (auto d = delegate_.lock()) d->logTentionBtnClick(tag);
}

}  // namespace yrk
