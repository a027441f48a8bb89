#pragma once
// YRKAboutServices: what the about pages ask of other subsystems, and their settings.
//
//   requestRiskWarningText   the common request module's cached / fetched risk-warning text
//                            (YRKCommonRequestModule); a failure never calls back
//   openUrlWithNativeBrowser the project context's system-browser entry (http, https, tel ...)
//   openUrlInWebView         the project context's in-app browser entry, which asks the shell's
//                            page maker (webViewController) for the browser page
//   makeTellPhone            dials a number (NSObject_Trace::makeTellPhone)
//   pushPage                 pushes, animated, on the project context's current navigation
//                            controller
// Tests install a recording subclass with setShared; null restores the default. Main thread.
//
// Settings (user defaults first, then Config/ServerConfig.plist):
//   "NewsWebServer"         scheme and host of the news web server (default the loopback peer)
//   "ProductWebsiteTitle"   the product's web address shown in the footer
//   "ProductMobileWebsite"  the mobile website the footer button opens (default the loopback peer)
//   "CustomerServicePhone"  the customer-service number of row 3
//   "CooperationPhone"      the cooperation number of row 4

#include <functional>
#include <memory>
#include <string>

#include "UIKit/ViewController.h"

namespace yrk {

struct YRKAboutSettings {
  std::string newsServer;
  std::string websiteTitle;
  std::string mobileWebsite;
  std::string customerServicePhone;
  std::string cooperationPhone;

  static YRKAboutSettings fromConfiguration();
  // The platform user agreement on the news server.
  std::string agreementUrl() const { return newsServer + "/wap/style/platform/readme/link.html"; }
};

class YRKAboutServices {
 public:
  virtual ~YRKAboutServices() = default;
  static YRKAboutServices& shared();
  static void setShared(std::shared_ptr<YRKAboutServices> services);

  virtual void requestRiskWarningText(std::function<void(const std::string&)> done);
  virtual void openUrlWithNativeBrowser(const std::string& url);
  virtual void openUrlInWebView(const std::string& url);
  virtual void makeTellPhone(const std::string& number);
  virtual void pushPage(const ui::ViewControllerPtr& page);
};

}  // namespace yrk
