// The room pages' gift displays: the banner stack and the full-screen display queue, fed by the
// room's SendPresent pushes (see the header's "Gift displays").
#include "YRKDodEdarViewController.h"

namespace yrk {

void YRKDodEdarViewController::setupGiftShow() {
  const double H = view()->bounds().height();
  const double lift = isAnchorPage() ? kAnchorGiftBannerLift : kGiftBannerLift;
  presents_.buildDisplays(view(), upperBackView_.get(), {5, H - lift, 230, 100},
                          std::static_pointer_cast<YRKGiftAnimationManagerDelegate>(sharedAs<YRKDodEdarViewController>()));
}

void YRKDodEdarViewController::showGift(const std::shared_ptr<YRKGiftMsgModel>& message) {
  presents_.show(message);
}

void YRKDodEdarViewController::cleanGiftShow() {
  presents_.cleanDisplays();
}

}  // namespace yrk
