// Gallery pages of the account pages, each in a navigation controller as the pages are pushed:
// the default login page, the account login, the registration, the WeChat password page, the
// two success pages (of a logged-in account), the mobile verification, the password reset and
// the account completion; the personal centre with its menu open and the coin record (their web
// pages served by the page's own engine).
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "CMViewController.h"
#include "DLUserManagementTestSupport.h"
#include "Foundation/Dispatch.h"
#include "UIKit/NavigationController.h"
#include "UIKit/WebView.h"
#include "YRKCommonLoginViewController.h"
#include "YRKNewLoginViewController.h"
#include "YRKPersonalCenterViewController.h"
#include "YRKRegistrationPages.h"
#include "YRKVerificationPages.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace AccountPagesGallery_test {

class GalleryRoot : public CMViewController {
  FND_CLASS(GalleryRoot)

 public:
  void loadUIData() override {
    CMViewController::loadUIData();
    setTitle("首页");
  }
};

// The page pushed over a root page, so that its back item shows.
template <class Page>
quillon::gallery::PageBuilder pushed(std::function<void(Page&)> setUp = nullptr) {
  return [setUp] {
    auto nav = std::make_shared<ui::NavigationController>(CMViewController::create<GalleryRoot>());
    auto page = CMViewController::create<Page>();
    if (setUp) setUp(*page);
    nav->pushViewController(page, false);
    return std::static_pointer_cast<ui::ViewController>(nav);
  };
}

QUILLON_GALLERY_PAGE(AccountPages, DefaultLogin, pushed<YRKNewLoginViewController>());
QUILLON_GALLERY_PAGE(AccountPages, AccountLogin, pushed<YRKCommonLoginViewController>());
QUILLON_GALLERY_PAGE(AccountPages, UserRegistration, pushed<YRKUserRegistrationViewController>());
QUILLON_GALLERY_PAGE(AccountPages, WeChatPassword, pushed<YRKOneKeyRegistrationViewController>([](auto& page) {
                       page.setRegistType(YRKNewLoginViewController::kLoginTypeWeChat);
                     }));
QUILLON_GALLERY_PAGE(AccountPages, VerifyMobile, pushed<YRKVerifyMobileViewController>());
QUILLON_GALLERY_PAGE(AccountPages, ForgetPassword, pushed<YRKForgetPasswordViewController>());
QUILLON_GALLERY_PAGE(AccountPages, CompleteAccountInfo, pushed<YRKCompleteAccountInfoViewController>());

// A user-centre page whose own engine answers every address with an empty page (no network in
// the gallery).
template <class Page>
class ServedPage : public Page {
 public:
  void loadUIData() override {
    Page::loadUIData();
    this->webView()->headlessEngine()->setFetchHook([](const ui::URLRequest&, std::optional<ui::WebError>*) {
      ui::URLResponse blank;
      blank.body = "<html><head><title></title></head><body></body></html>";
      return std::optional<ui::URLResponse>(blank);
    });
  }
};

ui::ViewControllerPtr personalCentreMenu() {
  auto page = CMViewController::create<ServedPage<YRKPersonalCenterViewController>>();
  auto nav = std::make_shared<ui::NavigationController>(CMViewController::create<GalleryRoot>());
  nav->pushViewController(page, false);
  fnd::DispatchQueue::mainQueue().async([weak = std::weak_ptr(page)] {
    if (auto p = weak.lock()) p->showMyRefresh();
  });
  return nav;
}

QUILLON_GALLERY_PAGE(AccountPages, PersonalCentreMenu, personalCentreMenu);
QUILLON_GALLERY_PAGE(AccountPages, CoinRecord, pushed<ServedPage<YRKMyLumenCoinViewController>>());

// The success pages name the account.
TEST(Gallery_AccountPages, SuccessPages) {
  test::ScopedUserManagement user;
  user.logIn("quill_demo");
  quillon::gallery::showPage(__FILE__, "AccountPages", "RegistSuccess", quillon::gallery::kDefaultPageSize,
                             pushed<YRKOneKeyRegistSuccessViewController>());
  quillon::gallery::showPage(__FILE__, "AccountPages", "FindPwdSuccess", quillon::gallery::kDefaultPageSize,
                             pushed<YRKFindPwdSuccessViewController>());
}

}  // namespace AccountPagesGallery_test
}  // namespace yrk
