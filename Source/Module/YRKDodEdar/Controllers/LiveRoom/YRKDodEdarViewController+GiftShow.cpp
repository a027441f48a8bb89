// The room pages' gift displays: the banner stack and the full-screen display queue, fed by the
// room's SendPresent pushes (see the header's "Gift displays").
#include "YRKDodEdarViewController.h"

namespace yrk {

void YRKDodEdarViewController::setupGiftShow() {
  const double H = view()->bounds().height();
  giftAnimations_ = YRKGiftAnimationManager::initWithContainer(view());
  giftAnimations_->setDelegate(std::static_pointer_cast<YRKGiftAnimationManagerDelegate>(sharedAs<YRKDodEdarViewController>()));
  const double lift = isAnchorPage() ? kAnchorGiftBannerLift : kGiftBannerLift;
  giftBanners_ = YRKGiftPanelView::initWithFrame({5, H - lift, 230, 100}, 2);
  giftBanners_->setIdentifier("dodedar-gift-banners");
  // The banners only show: taps through them are the room's (likes, the panel's closing).
  giftBanners_->setUserInteractionEnabled(false);
  if (upperBackView_) upperBackView_->insertSubviewAtIndex(giftBanners_, 0);
}

void YRKDodEdarViewController::showGift(const std::shared_ptr<YRKGiftMsgModel>& message) {
  if (!message || !message->model()) return;
  if (YRKGiftAnimationManager::isNeedAnimation(*message->model())) {
    if (giftAnimations_) giftAnimations_->enqueueGiftMsg(message);
  } else if (giftBanners_) {
    giftBanners_->enqueueGiftMsg(message);
  }
}

void YRKDodEdarViewController::cleanGiftShow() {
  if (giftBanners_) {
    giftBanners_->cleanQueue();
    giftBanners_->removeFromSuperview();
    giftBanners_.reset();
  }
  if (giftAnimations_) {
    giftAnimations_->cleanQueue();
    giftAnimations_->setContainer(nullptr);
    giftAnimations_.reset();
  }
}

}  // namespace yrk
