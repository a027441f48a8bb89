// The anchor page's gallery: the page with the camera's preview (the anchor's column, the close
// button at the top right, the member strip) and the beauty slider's panel over it. Fed without
// a network: a page of its own that makes no room, with its own audio/video manager, given the
// audio/video service's preview of the pattern.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "AvPeer.h"
#include "UIKit/NavigationController.h"
#include "YRKAnchorViewController.h"
#include "testing/OfflineRoomTestSupport.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace AnchorGallery_test {

using quillon::peers::AvPeer;

class GalleryAnchor : public YRKAnchorViewController {
  FND_CLASS(GalleryAnchor)

 public:
  std::function<void(GalleryAnchor&)> onAppear;

  void loginTX() override {}
  void viewDidAppear(bool animated) override {
    YRKAnchorViewController::viewDidAppear(animated);
    showPreview();
    if (onAppear) onAppear(*this);
  }
  // One preview picture of the pattern, as the camera hands it over (luma, interleaved chroma).
  void showPreview() {
    const auto bytes = AvPeer::toInterleaved(AvPeer::pattern("200001", 48), AvPeer::kWidth, AvPeer::kHeight);
    GL_AVData data;
    data.data = bytes.data();
    data.width = AvPeer::kWidth;
    data.height = AvPeer::kHeight;
    data.dataFormat = GL_AVData::kSemiPlanar;
    data.displayStyle = 2;
    avCtr()->setAvData(data);
    hideGaussianView();
  }

 protected:
  YRKHpAccountManager& account() const override { return *services_.account; }
  YRKAVManager& av() const override { return *services_.av; }

 private:
  test::OfflineServices services_;
};

ui::ViewControllerPtr anchorPage(std::function<void(GalleryAnchor&)> onAppear) {
  auto nav = std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>());
  auto page = CMViewController::create<GalleryAnchor>();
  page->applyJumpArguments(fnd::Value::dictionary({{"viewId", "quill_demo"},
                                                   {"waitImage", "hot_play_back_default"},
                                                   {"liveInfo", fnd::Value::dictionary({{"OwnerName", "澄光演示"}})}}));
  page->onAppear = std::move(onAppear);
  nav->pushViewController(page, false);
  return nav;
}

QUILLON_GALLERY_PAGE(LiveRoom, AnchorRoom, [] { return anchorPage(nullptr); });
QUILLON_GALLERY_PAGE(LiveRoom, AnchorBeauty, [] {
  return anchorPage([](GalleryAnchor& page) { page.setUpBeatySlider(); });
});

}  // namespace AnchorGallery_test
}  // namespace yrk
