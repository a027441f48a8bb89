#pragma once
// What the page jumps ask of the rest of the application, and the small interfaces the pages of
// later steps implement so that a jump can hand them what it knows.
//
//  - YRKJumpOrigin: where a function-number link came from. The application's own menus, rows
//    and cells are trusted; a link from a web page is honoured only when that page is an https
//    page on one of the configured system hosts ("TokenHosts", the one allow-list of the hosts
//    that may receive tokens, the bridge and command URLs). The browser's URL redirection says
//    which page a link came from; a link whose origin is unknown is never honoured.
//  - YRKLoginCallbackPage: a login page that takes a login-success and a back-button callback
//    (the login page of the user-account feature). A login page that does not implement it is
//    pushed without callbacks.
//  - YRKJumpArgumentsReceiver: a page that takes the values a jump sets before pushing it
//    (`setTitleSelectIndex:` 1 -> {"titleSelectIndex": 1}; `initWithType:` 0 -> {"type": 0};
//    `initWithNewsNavigationindex:` 2 -> {"newsNavigationIndex": 2}; `setMsgType:` -1 ->
//    {"msgType": -1}; a URL -> {"url": ...}). The stand-in pages record them.
//  - YRKPageJumpServices: everything else, one operation per outside service. The defaults
//    use the real service where it exists and a stand-in where it does not:
//      addOperationItem        usage statistics (the shared YRKCommonRequestModule)
//      isLogin                 the user's login flag (DLUserManagement)
//      redirectToQuoteList     stand-in for YRKQuoteMarketFactory: pushes a recording page named
//                              "YRKQuoteListViewController" with {"listType", "userInfo"}
//      categoryDict            YRKMarketListDataCenter's getCategoryDictWithCategoryName:
//      lotteryRedirect         the lottery redirect handler the shell holds
//                              (handleBrowerRedirectActionWithCode:url:param:); false without one
//      offlineBook             stand-in for OfflineDataUtil: an empty book
//      makePage                a page by class name from the class registry (stand-ins are
//                              registered by registerPageJumpStandInPages), given its arguments
//      isInAppBrowserPage      the page is the in-app browser page
//      isPersonalCenterPage    the page is the personal-centre page
//      openInAppBrowser        the in-app browser's redirectWithUrl: through the shell's page
//                              maker (a new browser page pushed on the current navigation
//                              controller)
//      openPersonalCenter      the personal centre's redirectWithUrl: (the page pushed with
//                              {"url"})
//      confirm                 asks the person (alert with "取消" and "确定"); the action runs only
//                              on "确定"
//      sendSMS, makeTellPhone, openMail
//                              the platform's message composer over the page on show
//                              (UIViewController(SMSMessageFunc)), the telephone and the mail
//                              sheet (the platform's URL opener)
//      setting                 a configuration value (user defaults, then ServerConfig.plist)
//      isAllowListedOrigin     the allow-list test of a web page's address (see above)
// Tests install a recording subclass with setShared; null restores the default. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Foundation/Value.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ViewController.h"
#include "YRKLoginCallbackPage.h"

namespace yrk {

class YRKProjectContext;

struct YRKJumpOrigin {
  enum class Kind { Application, WebPage, Unknown };
  Kind kind = Kind::Application;
  // The address of the page that holds the link (web pages only).
  std::string pageUrl;

  static YRKJumpOrigin application() { return {}; }
  static YRKJumpOrigin webPage(std::string url) { return {Kind::WebPage, std::move(url)}; }
  static YRKJumpOrigin unknown() { return {Kind::Unknown, {}}; }
};

class YRKJumpArgumentsReceiver {
 public:
  virtual ~YRKJumpArgumentsReceiver() = default;
  // A dictionary of the values the jump sets (see above).
  virtual void applyJumpArguments(const fnd::Value& arguments) = 0;
};

// The offline position book as the jump reads it (OfflineDataUtil).
struct YRKOfflineBookState {
  size_t accountCount = 0;          // listArray's count
  bool isMenuBook = false;          // doAccountInfoIsMenuBook
  int64_t entranceType = 0;
  bool hasSyncOfflineData = false;
  std::function<bool()> syncEntrance;  // empty: answers false
};

class YRKPageJumpServices {
 public:
  using Action = std::function<void()>;

  virtual ~YRKPageJumpServices() = default;
  static YRKPageJumpServices& shared();
  static void setShared(std::shared_ptr<YRKPageJumpServices> services);

  virtual void addOperationItem(int64_t code);
  virtual bool isLogin() const;
  virtual void redirectToQuoteList(int64_t listType, const fnd::Value& userInfo);
  virtual fnd::Value categoryDict(const std::string& name) const;
  virtual bool lotteryRedirect(int64_t code, const std::string& url, const std::string& param);
  virtual YRKOfflineBookState offlineBook() const { return {}; }
  virtual ui::ViewControllerPtr makePage(const std::string& className, const fnd::Value& arguments = fnd::Value());
  virtual bool isInAppBrowserPage(const ui::ViewControllerPtr& page) const;
  virtual bool isPersonalCenterPage(const ui::ViewControllerPtr& page) const;
  virtual void openInAppBrowser(const std::string& url);
  virtual void openPersonalCenter(const std::string& url);
  virtual void confirm(const std::string& title, const std::string& message, Action onConfirm);
  virtual void sendSMS(const std::shared_ptr<ui::NavigationController>& nav, const std::string& phone, const std::string& content);
  virtual void makeTellPhone(const std::string& number);
  virtual bool openMail(const std::string& mailtoUrl);
  virtual std::string setting(const std::string& key) const;
  virtual bool isAllowListedOrigin(const std::string& pageUrl) const;

 protected:
  YRKProjectContext& context() const;
};

}  // namespace yrk
