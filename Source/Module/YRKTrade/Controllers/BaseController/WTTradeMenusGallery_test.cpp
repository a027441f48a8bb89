// Gallery pages of the trade menus, in both themes: the main menu of a logged-in account with
// the server's trade menu in its bar, the settings menu plain and with the time-out panel open,
// the time-out settings page it opens, the password change filled in, and the margin query menu under its quick bar.
#include <gtest/gtest.h>

#include "AccountPass.h"
#include "CMViewController.h"
#include "DLDataManagement.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/Dispatch.h"
#include "NewsMenuEntity.h"
#include "UIKit/NavigationController.h"
#include "WTCommonMenuController.h"
#include "WTSubMenus.h"
#include "WTTimeOutProtectView.h"
#include "WTTimoutProtectController.h"
#include "WTUserManagement.h"
#include "YRKProjectContext.h"
#include "YRKThemeStyleBase.h"
#include "YRKTradeDataManagement.h"
#include "YRKTradePages.h"
#include "testing/PageGallery.h"
#include "testing/TradeAccountsTestSupport.h"
#include "testing/TradeGatewayTestSupport.h"

namespace yrk::WTTradeMenusGallery_test {

// Lies at the bottom of the navigation stack in each gallery entry, so the page on display is a
// pushed page and not the root.
class MenuGalleryRoot : public CMViewController {
  FND_CLASS(MenuGalleryRoot)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("交易");
  }
};

// Logged in with 880001 of 回环证券, a second account saved, no time-out choice stored.
void prepare() {
  // All of this is process-wide state shared by the gallery pages, so each builder call sets it
  // afresh instead of relying on what the page before left behind.
  test::quietSharedDataManagement();
  registerTradePages(fnd::ClassRegistry::shared());
  // Clearing has to come before the two saves below, so that exactly the accounts saved here are
  // in the store.
  tradeaccounts_test::clearStore();
  fnd::fs::createDirectories(fnd::Sandbox::documents());
  auto& defaults = fnd::UserDefaults::standard();
  // User defaults outlive a run; without the removal the panel and the settings page could show a
  // choice stored earlier.
  defaults.removeObjectForKey("TradeProtectTime");
  defaults.synchronize();
  WTUserManagement::saveTradeLoginAccountOperationType(tradeaccounts_test::account("回环证券", "880003"), 0);
  // One object serves as the saved account and as the current one.
  auto current = tradeaccounts_test::account("回环证券", "880001");
  WTUserManagement::saveTradeLoginAccountOperationType(current, 0);
  auto& data = DLDataManagement::sharedDLDataManagement();
  data.setTradeAccountInfo(current);
  // Type 0 is the starting point for each page; the margin query entry raises it to 1 later, in
  // its own `make`.
  data.setMarginQuickType(0);
  data.yrkTradeDataManagement().setLoginStatus(2);
}

// Sets only the id and the name, which is all the gallery's bar is given; the entries carry no
// link.
std::shared_ptr<NewsMenuEntity> entry(int64_t id, const char* name) {
  auto e = std::make_shared<NewsMenuEntity>();
  e->setId(id);
  e->setNavigationname(name);
  return e;
}

// `make`'s page pushed over a root page; `then` runs once it is on screen.
quillon::gallery::PageBuilder pushed(std::function<ui::ViewControllerPtr()> make,
                                     std::function<void(ui::ViewController&)> then = nullptr) {
  // Nothing is built here. The lambda holds copies of both functions, because it runs after this
  // call has returned.
  return [make, then] {
    // Runs before `make`, so that `make` can still override the common state.
    prepare();
    auto nav = std::make_shared<ui::NavigationController>(CMViewController::create<MenuGalleryRoot>());
    auto page = make();
    nav->pushViewController(page, false);
    // The pushed page gets its navigation bar styling here by hand; with no current theme it is
    // left as it is.
    if (auto theme = YRKProjectContext::sharedInstance().currentTheme()) theme->setupNavigationStyleForViewCtrl(*page);
    // Queued, so `then` runs after the builder has handed out the stack. The weak pointer keeps
    // the queued block from holding the page, and a page already freed is skipped.
    if (then)
      fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr(page), then] {
        if (auto p = weak.lock()) then(*p);
      });
    // The stack is what keeps the page alive after this lambda ends.
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

ui::ViewControllerPtr mainMenu() {
  auto page = CMViewController::create<WTCommonMenuController>();
  page->setTitle("回环证券");
  page->setTradeMenu({entry(22, "A股交易"), entry(23, "港股交易"), entry(31, "交易资讯")});
  return page;
}

QUILLON_GALLERY_PAGE(TradeMenus, MainMenu, pushed(mainMenu));
QUILLON_GALLERY_PAGE(TradeMenus, SettingsMenu, pushed([] { return CMViewController::create<WTSettingMenuController>(); }));
QUILLON_GALLERY_PAGE(TradeMenus, SettingsProtectPanel,
                     pushed([] { return CMViewController::create<WTSettingMenuController>(); },
                            [](ui::ViewController& page) {
                              auto& settings = dynamic_cast<WTSettingMenuController&>(page);
                              // The toggle must come first, since the panel is made by it and the
                              // pointer used in the next lines is null until then.
                              settings.toggleProtectView();
                              settings.protectView()->protectSlider()->setValue(120);
                              // Called by hand after the slider value was set from code, so that
                              // the panel takes over the 120.
                              settings.protectView()->updateValue();
                            }));
QUILLON_GALLERY_PAGE(TradeMenus, SettingsTimeOutPage,
                     pushed([] { return CMViewController::create<WTTimoutProtectController>(); }));
QUILLON_GALLERY_PAGE(TradeMenus, PasswordChange, pushed([] { return CMViewController::create<AccountPass>(); },
                                                        [](ui::ViewController& page) {
                                                          auto& pass = dynamic_cast<AccountPass&>(page);
                                                          pass.tx1()->setText("111111");
                                                          pass.tx2()->setText("222222");
                                                        }));
QUILLON_GALLERY_PAGE(TradeMenus, ComplexMenu, pushed([] {
                       // Set after prepare() has put 0 there and before the page is created, so
                       // the page finds type 1 and gets its quick bar; the queued step below puts
                       // 0 back for the pages that follow.
                       DLDataManagement::sharedDLDataManagement().setMarginQuickType(1);
                       return CMViewController::create<WTComplexMenuController>();
                     },
                            [](ui::ViewController&) { DLDataManagement::sharedDLDataManagement().setMarginQuickType(0); }));

}  // namespace yrk::WTTradeMenusGallery_test
