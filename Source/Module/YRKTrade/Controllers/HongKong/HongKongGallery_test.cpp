// Gallery pages of the Hong Kong broker account, in both themes: its trade menu and its settings.
#include <gtest/gtest.h>

#include "CMViewController.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "HKTradeSettingController.h"
#include "HKTradeSettings.h"
#include "NewsMenuEntity.h"
#include "UIKit/NavigationController.h"
#include "WTHKTradeMenuController.h"
#include "WTUserManagement.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"
#include "testing/PageGallery.h"
#include "testing/TradeAccountsTestSupport.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk::hong_kong_gallery_test {

class HongKongGalleryRoot : public CMViewController {
  FND_CLASS(HongKongGalleryRoot)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("交易");
  }
};

// Logged in with hk8001 of 回环香港, no settings stored.
void prepare() {
  test::quietSharedDataManagement();
  registerTradePages(fnd::ClassRegistry::shared());
  tradeaccounts_test::clearStore();
  fnd::fs::createDirectories(fnd::Sandbox::documents());
  auto& defaults = fnd::UserDefaults::standard();
  defaults.removeObjectForKey(HKTradeSettings::kDefaultsKey);
  defaults.synchronize();
  auto current = tradeaccounts_test::account("回环香港", "hk8001");
  current->setTradeLoginType(3);
  WTUserManagement::saveTradeLoginAccountOperationType(current, 0);
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeAccountInfo(current);
  data.yrkTradeDataManagement().setLoginStatus(2);
}

std::shared_ptr<NewsMenuEntity> entry(int64_t id, const char* name) {
  auto e = std::make_shared<NewsMenuEntity>();
  e->setId(id);
  e->setNavigationname(name);
  return e;
}

quillon::gallery::PageBuilder pushed(std::function<ui::ViewControllerPtr()> make) {
  return [make] {
    prepare();
    auto nav = std::make_shared<ui::NavigationController>(CMViewController::create<HongKongGalleryRoot>());
    auto page = make();
    nav->pushViewController(page, false);
    if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(HongKong, Menu, pushed([] {
                       auto page = CMViewController::create<WTHKTradeMenuController>();
                       page->setTradeMenu({entry(22, "A股交易"), entry(23, "港股交易"), entry(31, "交易资讯")});
                       return page;
                     }));
QUILLON_GALLERY_PAGE(HongKong, Settings, pushed([] { return CMViewController::create<HKTradeSettingController>(); }));

}  // namespace yrk::hong_kong_gallery_test
