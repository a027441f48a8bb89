/*
 * Closes the phone verification flow, either with an immediate result or by way of a confirmation
 * page. VerifierSucceed reports kPhoneVerified itself or pushes the second page, which receives
 * the same delegate and reports the same code when it is left. The confirmation's texts are stored
 * first and copied into the views by layoutTexts, which is called both by the setter and at the
 * end of loading, so the two may happen in either order.
 */
#include "YRKLTImproveAccountViewController.h"

#include "UIKit/NavigationController.h"
#include "YRKLTUIUtil.h"

namespace yrk {

void YRKLTImproveAccountViewController::initExtendedData() {
  YRKLTVerifierPhoneNumberViewController::initExtendedData();
  setTitle("完善帐号信息");
}

void YRKLTImproveAccountViewController::VerifierSucceed() {
  if (!isNeedComplete_) {
    processAccountResult(YRKLTAccountResult::kPhoneVerified);
    return;
  }
  auto done = CMViewController::create<YRKLTImproveCompletedViewController>();
  done->setOperationText("验证成功!", "您可以使用验证过的手机号进行帐号找回");
  // Handing on this page's own delegate means the result goes past this page, which therefore has
  // no result handler to keep in step. Set it before the push, while the new page cannot yet
  // report.
  done->setAccountDelegate(accountDelegate());
  if (auto nav = navigationController()) nav->pushViewController(done, true);
}

void YRKLTImproveCompletedViewController::initExtendedData() {
  YRKLTAccountBaseViewController::initExtendedData();
  setTitle("完善帐号信息");
}

void YRKLTImproveCompletedViewController::setOperationText(std::string operation, std::string tip) {
  operationText_ = std::move(operation);
  tipText_ = std::move(tip);
  layoutTexts();
}

void YRKLTImproveCompletedViewController::loadUIData() {
  YRKLTAccountBaseViewController::loadUIData();
  const gfx::Rect area = visibleRect();
  const double w = area.width();
  view()->setBackgroundColor(gfx::Color::fromRGB(237, 237, 237));
  operation_ = std::make_shared<ui::Label>(gfx::Rect{20, area.y(), w - 40, 40});
  operation_->setFont(gfx::Font::boldSystemFont(18));
  operation_->setTextColor(gfx::Color::fromRGB(252, 83, 31));
  operation_->setTextAlignment(gfx::TextAlignment::Center);
  operation_->setBackgroundColor(gfx::Color::clear());
  panel_ = std::make_shared<ui::View>(gfx::Rect{0, area.y(), w, 200});
  panel_->setBackgroundColor(gfx::Color::white());
  tip_ = std::make_shared<ui::Label>(gfx::Rect{20, 0, w - 40, 50});
  tip_->setFont(gfx::Font::systemFont(11));
  tip_->setTextColor(gfx::Color::gray());
  tip_->setTextAlignment(gfx::TextAlignment::Center);
  tip_->setNumberOfLines(0);
  panel_->addSubview(tip_);
  // Centred on the panel (100 on a 320-point screen).
  done_ = std::make_shared<ui::Button>(gfx::Rect{(w - 120) / 2, 50, 120, 40});
  done_->setTitle("完成");
  done_->titleLabel()->setFont(gfx::Font::systemFont(18));
  done_->setTitleColor(gfx::Color::fromRGB(1, 0, 5));
  done_->setBackgroundColor(gfx::Color::fromRGB(250, 190, 40));
  done_->layer()->setCornerRadius(4);
  done_->setTag(1);
  // The button's handler and the back button belong to the page, so a strong pointer in them would
  // keep the page alive for good.
  std::weak_ptr<YRKLTImproveCompletedViewController> weak = sharedAs<YRKLTImproveCompletedViewController>();
  done_->addTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->btnAction(1);
  }, ui::ControlEvents::TouchUpInside);
  panel_->addSubview(done_);
  view()->addSubview(operation_);
  view()->addSubview(panel_);
  navigationItem().setLeftBarButtonItem(YRKLTUIUtil::createNavBackButtonWithTarget([weak](ui::Control&, const ui::Event*) {
    if (auto self = weak.lock()) self->btnAction(0);
  }));
  layoutTexts();
}

void YRKLTImproveCompletedViewController::layoutTexts() {
  // panel_ is null until loadUIData has run. The two labels are created in that same method, so
  // this one test covers them as well.
  if (!panel_) return;
  operation_->setText(operationText_);
  tip_->setText(tipText_);
  gfx::Rect frame = panel_->frame();
  // The operation label is 40 high: with a text and a visible top of 64 the panel starts at 104,
  // without one it starts at 64 and covers the empty label.
  frame.origin.y = visibleRect().y() + (operationText_.empty() ? 0 : 40);
  panel_->setFrame(frame);
}

// The tag makes no difference here: "完成" (1) and the back button (0) both report success, because
// the number is already verified when this page appears.
void YRKLTImproveCompletedViewController::btnAction(int64_t) {
  processAccountResult(YRKLTAccountResult::kPhoneVerified);
}

}  // namespace yrk
