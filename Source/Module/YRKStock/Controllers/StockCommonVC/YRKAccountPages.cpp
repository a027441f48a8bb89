/*
 * Enters the account pages in the class registry, each with its parent class, connects the coin
 * view to the web pages, and makes the default login page. registerAccountPages has to run before
 * a page is looked up through that registry or the coin shop is opened from the coin view.
 */
#include "YRKAccountPages.h"

#include "Foundation/ClassRegistry.h"
#include "YRKCommonLoginViewController.h"
#include "YRKNewLoginViewController.h"
#include "YRKPageRegistration.h"
#include "YRKPersonalCenterViewController.h"
#include "YRKRegistrationPages.h"
#include "YRKVerificationPages.h"
#include "YRKGetHVCoinsView.h"

namespace yrk {

void registerAccountPages(fnd::ClassRegistry& registry) {
  registerPageClass<YRKAccountBaseViewController, YRKStockBaseViewController>(registry);
  registerPageClass<YRKNewLoginViewController, YRKAccountBaseViewController>(registry);
  registerPageClass<YRKCommonLoginViewController, YRKAccountBaseViewController>(registry);
  registerPageClass<YRKUserRegistrationViewController, YRKAccountBaseViewController>(registry);
  registerPageClass<YRKOneKeyRegistrationViewController, YRKAccountBaseViewController>(registry);
  registerPageClass<YRKOneKeyRegistSuccessViewController, YRKAccountBaseViewController>(registry);
  registerPageClass<YRKVerifyMobileViewController, YRKAccountBaseViewController>(registry);
  registerPageClass<YRKForgetPasswordViewController, YRKAccountBaseViewController>(registry);
  registerPageClass<YRKFindPwdSuccessViewController, YRKAccountBaseViewController>(registry);
  registerPageClass<YRKCompleteAccountInfoViewController, YRKAccountBaseViewController>(registry);
  // The last two pages are web pages, so they are entered under the web page class and get none of
  // the account base's login or back blocks.
  registerPageClass<YRKPersonalCenterViewController, YRKCommonWebViewController>(registry);
  registerPageClass<YRKMyLumenCoinViewController, YRKCommonWebViewController>(registry);
  // The coin shop opens as the browser pages open any address (redirections, the user centre).
  YRKGetHVCoinsView::setShopOpener([](const std::string& url) { YRKCommonWebViewController::redirectWithUrl(url); });
}

// Builds a new page on each call, so blocks bound to an earlier login page do not carry over.
ui::ViewControllerPtr makeDefaultLoginPage() { return CMViewController::create<YRKNewLoginViewController>(); }

}  // namespace yrk
