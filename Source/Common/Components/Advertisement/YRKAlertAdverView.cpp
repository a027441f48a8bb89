#include "YRKAlertAdverView.h"

#include <algorithm>

#include "Foundation/Date.h"
#include "Foundation/Dispatch.h"
#include "OpenAppAdCover.h"
#include "ShellArtwork.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/Screen.h"
#include "UIKit/TapGestureRecognizer.h"
#include "UIKit/Window.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace YRKAlertAdverView_detail {

std::shared_ptr<YRKAlertAdverView>& shared() {
  static auto* view = new std::shared_ptr<YRKAlertAdverView>();
  return *view;
}

// Whether `page` is what the person looks at: it has appeared, its view is in a window, and it is
// the program's front-most page (nothing pushed or presented over it, its section in front).
bool onScreen(const ui::ViewControllerPtr& page) {
  if (!page || !page->isViewLoaded() || !page->view()->window()) return false;
  const auto state = page->appearState();
  if (state != ui::ViewController::AppearState::Appearing && state != ui::ViewController::AppearState::Appeared)
    return false;
  return YRKProjectContext::sharedInstance().currentVisibleViewControler() == page;
}

// The first of the window's children that covers everything at the start (the first-run
// introduction, the opening-screen advertisement); null when none shows.
ui::ViewPtr startCover(ui::Window& w) {
  for (const auto& v : w.subviews()) {
    if (v->isHidden()) continue;
    if (v->tag() == OpenAppAdCover::kTag || v->className() == "YRKWelcomeView" || v->className() == "YRKOpenAppAdView")
      return v;
  }
  return nullptr;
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

  if (auto w = OpenAppAdCover::window()) {
    if (OpenAppAdCover::isShowing() && !w->subviews().empty())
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
  auto& shared = AAD::shared();
  if (!shared) return;
  shared->currentVC_.reset();
  // The pop-up belongs to the page: it leaves with it (unanswered, so no click is recorded).
  if (!shared->isHidden()) shared->hideAdAlert();
}

void YRKAlertAdverView::AdvertisementViewDidShow(AdvertisementView&) {
  // Only over the registered page while the person looks at it (not over a page opened on top of
  // it, nor while it is registered from behind another section).
  if (didShow_ || !currentVC_) return;
  if (!AAD::onScreen(currentVC_)) {
    // A page registering as it appears is on screen once its appearance has gone through.
    if (currentVC_->appearState() != ui::ViewController::AppearState::Appearing) return;
    std::weak_ptr<YRKAlertAdverView> weak = sharedAs<YRKAlertAdverView>();
    fnd::DispatchQueue::mainQueue().async([weak] {
      auto self = weak.lock();
      if (!self || self->didShow_ || !AAD::onScreen(self->currentVC_)) return;
      self->setHidden(true);
      self->showAdAlert();
    });
    return;
  }
  if (!isHidden()) setHidden(true);
  showAdAlert();
}

void YRKAlertAdverView::showAdAlert() {
  setHidden(false);
  if (auto w = OpenAppAdCover::window()) {
    // Over the pages, but under a cover of the start (which the person closes first).
    removeFromSuperview();
    if (auto cover = AAD::startCover(*w)) {
      const auto children = w->subviews();
      const auto at = std::find(children.begin(), children.end(), cover);
      w->insertSubviewAtIndex(sharedAs<ui::View>(), size_t(at - children.begin()));
    } else {
      w->addSubview(sharedAs<ui::View>());
    }
  } else if (auto parent = superview()) {
    parent->bringSubviewToFront(this);
  }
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
