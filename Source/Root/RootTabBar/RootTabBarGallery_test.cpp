// Gallery pages of the root tab bar in both themes: the stock section on its market tab (with a
// red point on the news tab and the advertisement badge on the live tab), and the live-video
// section as the application opens on it.
#include <gtest/gtest.h>

#include "YRKNoticeManager.h"
#include "testing/AdvertisementTestSupport.h"
#include "testing/PageGallery.h"
#include "testing/RootTabBarTestSupport.h"

namespace yrk::roottabbar_test {
namespace RootTabBarGallery_test {

std::shared_ptr<RootViewController> galleryRoot() {
  registerRootTabBarTestClasses();
  YRKShellServices::setShared(std::make_shared<RecordingServices>());
  auto root = CMViewController::create<RootViewController>();
  YRKProjectContext::sharedInstance().setShell(std::make_shared<YRKAppProjectShell>(
      std::make_shared<RootViewControllerShellAdapter>(root), YRKAppProjectShell::Pages{}));
  return root;
}

// Shows tab 1 once the root is on screen, and puts up the red point and the badge.
class StockTabsRoot : public RootViewController {
 public:
  void viewDidAppear(bool animated) override {
    RootViewController::viewDidAppear(animated);
    if (shown_) return;
    shown_ = true;
    YRKNoticeManager::sharedInstance().showRedPointWithType(1184);
    switchTabBarViewCtrlWithIndex(1);
    if (auto ad = adView()) {
      ads_.putSlot(test::ScopedAdvertisements::textSlot(135, {"直播"}));
      ad->config()->handleAdDownLoadFinishCallBack();
      ad->setUp();
    }
  }

 private:
  bool shown_ = false;
  test::ScopedAdvertisements ads_;
};

ui::ViewControllerPtr stockTabs() {
  galleryRoot();
  auto root = CMViewController::create<StockTabsRoot>();
  YRKProjectContext::sharedInstance().setShell(std::make_shared<YRKAppProjectShell>(
      std::make_shared<RootViewControllerShellAdapter>(root), YRKAppProjectShell::Pages{}));
  return root;
}

ui::ViewControllerPtr liveSection() { return galleryRoot(); }

QUILLON_GALLERY_PAGE(RootTabBar, StockTabs, stockTabs);
QUILLON_GALLERY_PAGE(RootTabBar, LiveSection, liveSection);

}  // namespace RootTabBarGallery_test
}  // namespace yrk::roottabbar_test
