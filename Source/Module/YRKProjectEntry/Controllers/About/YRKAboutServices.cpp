/*
 * Connects the about pages to the rest of the application. A page reads its settings once through
 * fromConfiguration and keeps the copy, then sends its requests to the shared services object,
 * whose default methods pass them on to the request module, the project context or the dialler.
 * Because the methods are virtual, an installed subclass can take over all of them.
 */
#include "YRKAboutServices.h"

#include "NSObject+Trace.h"
#include "UIKit/NavigationController.h"
#include "YRKAppContext.h"
#include "YRKCommonRequestModule.h"
#include "YRKInstalledService.h"
#include "YRKProjectContext.h"

namespace yrk {

namespace about_services_detail {

// Uses the fallback when the value is missing, is not a string or is an empty string, so a blank
// entry cannot leave a row without its number.
std::string setting(const char* key, const char* fallback) {
  const fnd::Value v = YRKConfiguredSetting(key);
  return v.isString() && !v.str().empty() ? v.str() : std::string(fallback);
}

}  // namespace about_services_detail

YRKAboutSettings YRKAboutSettings::fromConfiguration() {
  namespace D = about_services_detail;
  YRKAboutSettings s;
  s.newsServer = YRKConfiguredServer("NewsWebServer");
  s.mobileWebsite = YRKConfiguredServer("ProductMobileWebsite");
  s.websiteTitle = D::setting("ProductWebsiteTitle", "www.yrktv.com.cn");
  s.customerServicePhone = D::setting("CustomerServicePhone", "400-820-6600");
  s.cooperationPhone = D::setting("CooperationPhone", "021-6032-8800");
  return s;
}

YRKAboutServices& YRKAboutServices::shared() { return YRKInstalledService<YRKAboutServices>::shared(); }

void YRKAboutServices::setShared(std::shared_ptr<YRKAboutServices> services) {
  YRKInstalledService<YRKAboutServices>::setShared(std::move(services));
}

void YRKAboutServices::requestRiskWarningText(std::function<void(const std::string&)> done) {
  YRKCommonRequestModule::sharedInstance().requestRiskWarningTextWithCompetition(std::move(done));
}

void YRKAboutServices::openUrlWithNativeBrowser(const std::string& url) {
  YRKProjectContext::sharedInstance().openUrlWithNativeBrowser(url);
}

void YRKAboutServices::openUrlInWebView(const std::string& url) {
  YRKProjectContext::sharedInstance().openUrlWithWebViewController(url);
}

void YRKAboutServices::makeTellPhone(const std::string& number) { NSObject_Trace::makeTellPhone(number); }

// Does nothing for a null page or when there is no current navigation controller; the caller is
// not told.
void YRKAboutServices::pushPage(const ui::ViewControllerPtr& page) {
  if (!page) return;
  if (auto nav = YRKProjectContext::sharedInstance().currentNavigationViewControler()) nav->pushViewController(page, true);
}

}  // namespace yrk
