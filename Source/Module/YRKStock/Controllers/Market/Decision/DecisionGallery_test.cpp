// Gallery page of the decision tools launcher: header, the nine tool tiles drawn from their
// vector sources, and the tools web page below (a headless page here).

#include <gtest/gtest.h>

#include <memory>

#include "UIKit/NavigationController.h"
#include "YRKDecisionViewController.h"
#include "YRKImageCache.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace DecisionGallery_test_detail {

ui::ViewControllerPtr decisionPage() {
  YRKDecisionViewController::Services services;
  services.browserMaker = [](const gfx::Rect& frame) {
    auto engine = std::make_unique<ui::HeadlessWebEngine>();
    engine->setPage(YRKDecisionViewController::toolsPageUrl(), "<html><body></body></html>");
    engine->setBodyOffsetHeight(300);
    return YRKDecisionViewController::Browser{std::make_shared<ui::WebView>(frame, std::move(engine)), {}, {}, {}};
  };
  YRKDecisionViewController::setServices(services);
  return std::make_shared<ui::NavigationController>(CMViewController::create<YRKDecisionViewController>());
}

TEST(DecisionGalleryIcons, EveryToolHasItsPicture) {
  auto page = CMViewController::create<YRKDecisionViewController>();
  for (const std::string& icon : page->icons()) {
    const std::string source = icon.substr(0, icon.rfind(".png"));
    EXPECT_TRUE(YRKImageCache::sharedInstance().marketImageNamed("Image/Decision", icon, source)) << icon;
  }
}

QUILLON_GALLERY_PAGE(Decision, DecisionTools, decisionPage);

}  // namespace DecisionGallery_test_detail
}  // namespace yrk
