// Gallery pages of the account pages, each in a navigation controller as the pages are pushed:
// the default login page, the account login, the registration, the WeChat password page, the
// two success pages (of a logged-in account), the mobile verification, the password reset and
// the account completion.
#include <gtest/gtest.h>

#include <memory>

#include "CMViewController.h"
#include "DLUserManagementTestSupport.h"
#include "UIKit/NavigationController.h"
#include "YRKCommonLoginViewController.h"
#include "YRKNewLoginViewController.h"
#include "YRKRegistrationPages.h"
#include "YRKVerificationPages.h"
#include "testing/PageGallery.h"

namespace yrk {
namespace {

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

// The success pages name the account.
TEST(Gallery_AccountPages, SuccessPages) {
  test::ScopedUserManagement user;
  user.logIn("quill_demo");
  quillon::gallery::showPage(__FILE__, "AccountPages", "RegistSuccess", quillon::gallery::kDefaultPageSize,
                             pushed<YRKOneKeyRegistSuccessViewController>());
  quillon::gallery::showPage(__FILE__, "AccountPages", "FindPwdSuccess", quillon::gallery::kDefaultPageSize,
                             pushed<YRKFindPwdSuccessViewController>());
}

}  // namespace
}  // namespace yrk
