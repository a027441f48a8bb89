/*
 * Shows two account pages in the in-app browser and turns some navigations of the first into
 * changes of the local account. Each load request goes to the base class for the load decision,
 * then its address is parsed into a dictionary, checked for origin and dispatched by its numeric
 * type to user management, the application context or a pushed login page. Start addresses are
 * built from the current browser token each time they are asked for. The page tests and the
 * refresh entry read the address from the web view's current request, so they follow the user's
 * navigation.
 */
#include "YRKPersonalCenterViewController.h"

#include "CMLogMessage.h"
#include "DLUserManagement.h"
#include "Foundation/Url.h"
#include "UIControl+BlockActionInvoke.h"
#include "UIKit/AlertController.h"
#include "UIKit/NavigationController.h"
#include "YRKAccountArtwork.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKCommonLoginViewController.h"
#include "YRKProjectContext.h"
#include "YRKStockBaseViewController+CustomNavigationItem.h"

namespace yrk {

namespace YRKPersonalCenterViewController_detail {

constexpr char kMarker[] = "91?type";

// Gives an empty string while there is no web view. The home-page tests then answer false and a
// refresh does nothing.
std::string currentUrl(const YRKCommonWebViewController& page) {
  return page.webView() ? page.webView()->request().url : std::string();
}

}  // namespace YRKPersonalCenterViewController_detail

namespace YRKPCVCD = YRKPersonalCenterViewController_detail;

// ---------------------------------------------------------------- personal centre

YRKPersonalCenterViewController::YRKPersonalCenterViewController(std::string url)
    : YRKCommonWebViewController(std::move(url)) {}

void YRKPersonalCenterViewController::init() {
  YRKCommonWebViewController::init();
  setTitle("个人中心");
}

std::string YRKPersonalCenterViewController::initialUrlForToken(const std::string& token) {
  return YRKAccountLinks::userCenterServer() + "/UserCenter/page/account/accoutManage?accessToken=" + token +
         "&source=5&YRKSPECIAL=573";
}

// With no valid browser token the address is still built, with an empty accessToken value:
// "accessToken=&source=5".
std::string YRKPersonalCenterViewController::getInitialUrl() const {
  return initialUrlForToken(DLUserManagement::sharedDLUserManagement().browserValidToken().value_or(""));
}

bool YRKPersonalCenterViewController::isHomePage() const {
  return YRKPCVCD::currentUrl(*this).find("/page/account/accoutManage") != std::string::npos;
}

// An argument that is absent, empty or not a string leaves the base address as it was.
void YRKPersonalCenterViewController::applyJumpArguments(const fnd::Value& arguments) {
  if (arguments["url"].isString() && !arguments.stringFor("url").empty()) setBaseUrl(arguments.stringFor("url"));
}

void YRKPersonalCenterViewController::loadUIData() {
  YRKCommonWebViewController::loadUIData();
  auto more = ui::Button::buttonWithType(ui::ButtonType::Custom);
  more->setFrame({0, 0, 20, 20});
  more->setImage(YRKAccountArtwork::image("cloud_More_N"));
  more->setImage(YRKAccountArtwork::image("cloud_More_M"), ui::ControlState::Highlighted);
  more->setIdentifier("PersonalCenterMore");
  // The button's callback holds the page weakly; a strong capture would form a cycle, since the
  // page owns the button through its bar item.
  std::weak_ptr<YRKPersonalCenterViewController> weak = sharedAs<YRKPersonalCenterViewController>();
  UIButton_Util::bindTouchUpInsideEventCallback(*more, [weak](ui::Control&) {
    if (auto page = weak.lock()) page->showMyRefresh();
  });
  YRKStockBaseViewController_CustomNavigationItem::setRightBarButtonItems(*this, {std::make_shared<ui::BarButtonItem>(more)});
}

void YRKPersonalCenterViewController::viewWillDisappear(bool animated) {
  YRKCommonWebViewController::viewWillDisappear(animated);
  if (webView()) webView()->stopLoading();
}

void YRKPersonalCenterViewController::showMyRefresh() {
  auto sheet = ui::AlertController::make("", "", ui::AlertController::Style::ActionSheet);
  std::weak_ptr<YRKPersonalCenterViewController> weak = sharedAs<YRKPersonalCenterViewController>();
  // The title is both the visible text and the key that actionSheetClickedButton compares, so a
  // wording changed here must be changed there too. The page is held weakly, so a tap after it is
  // gone does nothing.
  auto act = [weak](const std::string& title) {
    return [weak, title](ui::AlertAction&) {
      if (auto page = weak.lock()) page->actionSheetClickedButton(title);
    };
  };
  if (!isHomePage()) sheet->addAction(ui::AlertAction::make("返回首页", ui::AlertAction::Style::Destructive, act("返回首页")));
  sheet->addAction(ui::AlertAction::make("刷新", ui::AlertAction::Style::Default, act("刷新")));
  sheet->addAction(ui::AlertAction::make("取消", ui::AlertAction::Style::Cancel));
  presentViewController(sheet, true);
}

void YRKPersonalCenterViewController::actionSheetClickedButton(const std::string& title) {
  if (title == "返回首页") {
    reloadWebView();
  } else if (title == "刷新") {
    const std::string url = YRKPCVCD::currentUrl(*this);
    if (!url.empty()) loadUrl(url);
  }
}

// Example: an address ending in "91%3Ftype%3D200%26nick%3DAnn" decodes to "91?type=200&nick=Ann"
// and gives type "200" and nick "Ann". An address that cannot be decoded is searched as it stands.
// Nil means that the marker was not found, while a marker without usable pairs gives an empty
// dictionary; the caller relies on this difference.
fnd::Value YRKPersonalCenterViewController::specialParameters(const std::string& url) {
  const std::string decoded = fnd::percentDecode(url).value_or(url);
  const size_t at = decoded.find(YRKPCVCD::kMarker);
  if (at == std::string::npos) return fnd::Value();
  // What follows the "?" of the "91?type..." part; a pair counts only with a name and a value
  // (an empty "nick=" later in the address does not undo an earlier nickname).
  std::string_view query = std::string_view(decoded).substr(at + std::string_view(YRKPCVCD::kMarker).find('?') + 1);
  // The query is a view into the local decoded string, so that string must stay alive and
  // unchanged throughout the loop.
  fnd::Value parameters = fnd::Value::dictionary();
  while (true) {
    const size_t amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    const size_t eq = pair.find('=');
    if (eq != std::string_view::npos) {
      std::string_view value = pair.substr(eq + 1);
      // The value ends at a second "=", so "a=b=c" is stored as a with "b".
      value = value.substr(0, value.find('='));
      auto name = fnd::percentDecode(pair.substr(0, eq));
      auto text = fnd::percentDecode(value);
      if (name && text && !name->empty() && !text->empty()) parameters.set(*name, *text);
    }
    // The test comes after the pair is handled, so the last pair, which has no "&" behind it, is
    // still stored.
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return parameters;
}

// True means that the address carried the marker and came from the user centre, even if it had no
// type or an unknown one; it does not mean that something changed. The origin check comes before
// the dispatch, so no case below runs for an address from another site.
bool YRKPersonalCenterViewController::handleSpecialAddress(const std::string& url) {
  const fnd::Value parameters = specialParameters(url);
  if (parameters.isNil()) return false;
  // Results count only from the user-centre site itself.
  if (!YRKAccountLinks::isTrustedUrl(url) ||
      YRKAccountLinks::originOf(url) != YRKAccountLinks::originOf(YRKAccountLinks::userCenterServer())) {
    CMLOG(CMLogLevelWarn, "个人中心: 忽略不是来自用户中心的结果地址");
    return false;
  }
  if (!parameters.hasKey("type")) return true;
  DLUserManagement& user = DLUserManagement::sharedDLUserManagement();
  switch (parameters.intFor("type")) {
    case kTypePassword:
      user.forgetStoredPassword();
      break;
    // An empty or missing nickname keeps the saved one; the mobile case below works the same way.
    case kTypeNick:
      if (const std::string nick = parameters.stringFor("nick"); !nick.empty())
        user.saveUserInfo(fnd::Value::dictionary({{kUikNickname, nick}}));
      break;
    case kTypeMobile:
      if (const std::string mobile = parameters.stringFor("mobile"); !mobile.empty())
        user.saveUserInfo(fnd::Value::dictionary({{kUikMobile, mobile}}));
      break;
    case kTypeBindMobile:
      YRKAppContext::sharedInstance().setBindMobile(parameters.stringFor("mobile"));
      break;
    case kTypeLogin: {
      auto login = CMViewController::create<YRKCommonLoginViewController>();
      const std::string name = parameters.stringFor("user");
      std::weak_ptr<YRKPersonalCenterViewController> weak = sharedAs<YRKPersonalCenterViewController>();
      // The callback pops through the navigation controller of the page it is handed, so it works
      // for either controller chosen below.
      login->bindLoginSucessCallback([weak](const ui::ViewControllerPtr& page) {
        auto nav = page ? page->navigationController() : nullptr;
        if (nav) nav->popToRootViewController(true);
      });
      auto nav = navigationController();
      // A page outside a navigation stack borrows the project's current one; if there is none
      // either, no login page appears, yet the address still counts as handled.
      if (!nav) nav = YRKProjectContext::sharedInstance().currentNavigationViewControler();
      if (nav) {
        nav->pushViewController(login, true);
        // The name is filled in after the push, and only if the login page has its name field by
        // then.
        if (!name.empty() && login->tf_name()) login->tf_name()->setText(name);
      }
      break;
    }
    default:
      break;
  }
  return true;
}

// The special address is acted on whatever the base class decides, and its result does not alter
// that decision.
bool YRKPersonalCenterViewController::webViewShouldStartLoadWithRequest(ui::WebView& view, const ui::URLRequest& request,
                                                                        ui::WebNavigationType type) {
  const bool load = YRKCommonWebViewController::webViewShouldStartLoadWithRequest(view, request, type);
  handleSpecialAddress(request.url);
  return load;
}

// ---------------------------------------------------------------- coin record

YRKMyLumenCoinViewController::YRKMyLumenCoinViewController(std::string url) : YRKCommonWebViewController(std::move(url)) {}

// An empty token counts as a missing one, so the address always carries a non-empty token value.
std::string YRKMyLumenCoinViewController::getInitialUrl() const {
  std::string token = DLUserManagement::sharedDLUserManagement().browserValidToken().value_or("");
  if (token.empty()) token = "NoToken";
  return YRKAccountLinks::advertisementServer() + "/adsFrontv/adsMoney.php?service=coinrecord&token=" + token;
}

bool YRKMyLumenCoinViewController::isHomePage() const {
  return YRKPCVCD::currentUrl(*this).find("/adsFrontv/adsMoney") != std::string::npos;
}

// The title is set after the base class has handled the finished load, so a title set there does
// not replace it. On other pages the base class's handling stands.
void YRKMyLumenCoinViewController::webViewDidFinishLoad(ui::WebView& view) {
  YRKCommonWebViewController::webViewDidFinishLoad(view);
  if (isHomePage()) showTitle("我的澄光币");
}

}  // namespace yrk
