/*
 * Lays out a title, an account line and a quit button from the screen's width, and passes the
 * button's tap to the delegate. The account line is built once in viewDidLoad, so the username
 * must be set before the view loads.
 */
#include "CRHLoadVideoController.h"

#include "UIKit/Label.h"
#include "UIKit/Screen.h"

namespace sdk {

void CRHLoadVideoController::viewDidLoad() {
  const auto bounds = ui::Screen::main().bounds();
  view()->setBackgroundColor(gfx::Color::white());
  view()->addSubview(ui::makeLabel({20, 80, bounds.width() - 40, 30}, gfx::Font::boldSystemFont(18), gfx::Color::black(),
                                   "视频开户", gfx::TextAlignment::Center));
  view()->addSubview(ui::makeLabel({20, 120, bounds.width() - 40, 24}, gfx::Font::systemFont(14),
                                   gfx::Color::fromRGB(102, 102, 102), "资金账号：" + username_,
                                   gfx::TextAlignment::Center));
  quitButton_ = ui::Button::buttonWithType(ui::ButtonType::Custom);
  quitButton_->setFrame({20, 170, bounds.width() - 40, 40});
  quitButton_->setTitle(std::string("退出"));
  quitButton_->setTitleColor(gfx::Color::white());
  quitButton_->setBackgroundColor(gfx::Color::fromRGB(62, 106, 197));
  quitButton_->setIdentifier("CRHQuit");
  quitButton_->addTarget([this](ui::Control&, const ui::Event*) { leave(); }, ui::ControlEvents::TouchUpInside);
  view()->addSubview(quitButton_);
}

void CRHLoadVideoController::leave() {
  // The delegate is a plain pointer that the page does not own: it must outlive the page or be set
  // back to null, which makes leaving do nothing.
  if (delegate_) delegate_->quitSjkh();
}

}  // namespace sdk
