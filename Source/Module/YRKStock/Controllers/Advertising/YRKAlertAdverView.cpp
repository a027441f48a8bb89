#include "YRKAlertAdverView.h"

#include "Foundation/Date.h"
#include "ShellArtwork.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "YRKOpenAppAdView.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKAlertAdverView_detail {

std::shared_ptr<YRKAlertAdverView>& shared() {
  static auto* view = new std::shared_ptr<YRKAlertAdverView>();
  return *view;
}

std::shared_ptr<ui::Window> window() {
  if (auto w = YRKProjectContext::sharedInstance().appWindow()) return w;
  return ui::WindowRegistry::shared().keyWindow();
}

}  // namespace YRKAlertAdverView_detail

namespace AAD = YRKAlertAdverView_detail;

YRKAlertAdverView::YRKAlertAdverView(const gfx::Rect& frame) : ui::View(frame) {}

std::shared_ptr<YRKAlertAdverView> YRKAlertAdverView::shareInstance() {
  auto& shared = AAD::shared();
  if (!shared) {
    shared = std::make_shared<YRKAlertAdverView>(ui::Screen::main().bounds());
    shared->build();
  }
  return shared;
}

void YRKAlertAdverView::resetShared() {
  if (auto& shared = AAD::shared()) shared->removeFromSuperview();
  AAD::shared().reset();
}

void YRKAlertAdverView::build() {
  config_ = AdvertisementConfig::initWithPcode(kSlot);
  adv_ = AdvertisementView::viewWithFrame({}, config_);
  adv_->setDelegate(std::dynamic_pointer_cast<AdvertisementViewDelegate>(shared_from_this()));
  std::weak_ptr<YRKAlertAdverView> weak = sharedAs<YRKAlertAdverView>();

  blackView_ = std::make_shared<ui::View>(bounds());
  blackView_->setBackgroundColor(gfx::Color::black());
  ui::addGestureRecognizer(*blackView_, UIGestureRecognizer_TargetAction::initWithActionBlock<ui::TapGestureRecognizer>(
      [weak](ui::GestureRecognizer&) {
        if (auto self = weak.lock()) self->handleClose();
      }));

  closeImg_ = std::make_shared<ui::Button>(gfx::Rect{0, 0, kCloseSize, kCloseSize});
  closeImg_->setImage(ShellArtwork::image(kCloseImage), ui::ControlState::Normal);
  UIButton_Util::bindTouchUpInsideEventCallback(*closeImg_, [weak](ui::Control&) {
    if (auto self = weak.lock()) self->handleClose();
  });
  closeImg_->setHidden(true);

  addSubview(blackView_);
  addSubview(adv_);
  addSubview(closeImg_);

  if (auto w = AAD::window()) {
    if (YRKOpenAppAdView::isOpenAppViewShow() && !w->subviews().empty())
      w->insertSubviewAtIndex(sharedAs<ui::View>(), w->subviews().size() - 1);
    else
      w->addSubview(sharedAs<ui::View>());
  }
  blackView_->setAlpha(0);
  setHidden(true);
}

void YRKAlertAdverView::registeAlertAdverWithVC(const ui::ViewControllerPtr& page) {
  auto self = shareInstance();
  self->currentVC_ = page;
  if (self->config_->isAdvertismentViewShow()) self->adv_->showAdvertisment();
}

void YRKAlertAdverView::unRegisteAlertAdver() {
  if (auto& shared = AAD::shared()) shared->currentVC_.reset();
}

void YRKAlertAdverView::AdvertisementViewDidShow(AdvertisementView&) {
  if (didShow_ || !currentVC_) return;
  if (!isHidden()) setHidden(true);
  showAdAlert();
}

void YRKAlertAdverView::showAdAlert() {
  setHidden(false);
  if (auto w = AAD::window(); w && !superview()) w->addSubview(sharedAs<ui::View>());
  if (auto parent = superview()) parent->bringSubviewToFront(this);
  const gfx::Size picture = config_->advertimentFirstPicSize();
  const double screenWidth = ui::Screen::main().bounds().width();
  gfx::Size size{picture.width / 2, picture.height / 2};
  if (picture.width / 2 > screenWidth - 40 && picture.width > 0) {
    size.width = screenWidth - 40;
    size.height = size.width / picture.width * picture.height;
  }
  adv_->setFrame({0, 0, size.width, size.height});
  adv_->setCenter(blackView_->center());
  adv_->sizeToFit();
  adv_->setHidden(false);
  blackView_->setHidden(false);
  blackView_->setAlpha(0);
  const gfx::Rect a = adv_->frame();
  closeImg_->setFrame({a.maxX() - kCloseSize, a.minY() - kCloseSize - 15, kCloseSize, kCloseSize});
  std::weak_ptr<YRKAlertAdverView> weak = sharedAs<YRKAlertAdverView>();
  ui::View::animate(
      0.5,
      [weak] {
        if (auto self = weak.lock()) self->blackView_->setAlpha(0.5);
      },
      [weak](bool) {
        if (auto self = weak.lock()) self->closeImg_->setHidden(false);
      });
  adv_->setTransform(gfx::AffineTransform::scale(0.5, 0.5));
  ui::View::animateWithSpring(0.5, 0, 0.4, 0, ui::ViewAnimationOptions::None, [weak] {
    if (auto self = weak.lock()) self->adv_->setTransform(gfx::AffineTransform());
  });
  didShow_ = true;
}

void YRKAlertAdverView::hideAdAlert() {
  setHidden(true);
  closeImg_->setHidden(true);
}

void YRKAlertAdverView::handleClose() {
  hideAdAlert();
  config_->setIsClickImg(true);
  config_->setClickImgDate(fnd::Date::now().timeIntervalSince1970());
  if (config_->isCloseAdWhenClickAd()) adv_->hideAdvertisement();
}

void YRKAlertAdverView::AdvertisementViewDidClick(AdvertisementView&) { hideAdAlert(); }

void YRKAlertAdverView::AdvertisementViewWillHide(AdvertisementView&) {
  if (didShow_ && currentVC_) hideAdAlert();
}

void YRKAlertAdverView::AdvertisementViewDidReciveDownLoadFinishNotify(AdvertisementView&) { didShow_ = false; }

}  // namespace yrk
