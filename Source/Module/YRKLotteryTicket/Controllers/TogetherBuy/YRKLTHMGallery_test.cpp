// Gallery page of the joint-purchase launch in both themes: an order of 100 yuan with the
// account's balance in the header, the commission row open with 5 % chosen, 30 subscribed and
// 20 guaranteed.
#include <gtest/gtest.h>

#include "UIKit/NavigationController.h"
#include "YRKLTAccountReplies.h"
#include "YRKLTHMViewController.h"
#include "YRKLTReplyClasses.h"
#include "YRKLTRequestOrderData.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace YRKLTHMGallery_test {

// The launch page as the account reply reaches it (no login round in the gallery).
class GalleryLaunch : public YRKLTHMViewController {
 public:
  void viewWillAppear(bool animated) override {
    YRKLotteryBaseViewController::viewWillAppear(animated);
    if (shown_) return;
    shown_ = true;
    auto info = std::make_shared<YRKLTAccountInfo>();
    info->realAmt = 1288.5;
    info->coinAmt = 20;
    reflashAccountInfo(info);
    switchChanged(true);
    btnAction(4);
    subscriptionField()->setText("30");
    guaranteeField()->setText("20");
    maxYuanBtnAction(0);
  }

 private:
  bool shown_ = false;
};

ui::ViewControllerPtr launch() {
  registerLotteryReplyClasses();
  auto page = CMViewController::create<GalleryLaunch>();
  auto order = YRKLTRequestOrderData::defaultResquestData();
  order->totalAmount = 100;
  order->gameTypeId = "2";
  page->setOrderInfo(order, 205, nullptr);
  return std::make_shared<ui::NavigationController>(page);
}

QUILLON_GALLERY_PAGE(LotteryPlans, JointPurchaseLaunch, launch);

}  // namespace YRKLTHMGallery_test
}  // namespace yrk
