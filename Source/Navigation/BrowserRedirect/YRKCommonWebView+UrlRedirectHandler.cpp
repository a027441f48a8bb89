#include "YRKCommonWebView+UrlRedirectHandler.h"

#include <cctype>

#include "CMLogMessage.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Json.h"
#include "NSString+Util.h"
#include "UIKit/NavigationController.h"
#include "UIKit/ProgressHUD.h"
#include "UIViewController+Util.h"
#include "YRKBrowserCommandServices.h"
#include "YRKCommonRequestModule.h"
#include "YRKCommonWebView+BrowserCommands.h"
#include "YRKCommonWebView.h"
#include "YRKCommonWebViewController.h"
#include "YRKProjectContext+RedirectFuncExtend.h"
#include "YRKProjectContext.h"
#include "YRKWebPageServices.h"
#include "YRKWebReq.h"

namespace yrk::YRKCommonWebView_UrlRedirectHandler {

namespace YRKUrlRedirectHandler_detail {

constexpr char kAppScheme[] = "yrktovra://";

bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

bool isResolver(const YRKCommonWebView& view) { return view.tag() == kYRKResolverWebViewTag; }

std::weak_ptr<YRKCommonWebView> weakOf(YRKCommonWebView& view) {
  return std::static_pointer_cast<YRKCommonWebView>(view.shared_from_this());
}

YRKProjectContext& context() { return YRKProjectContext::sharedInstance(); }

// `url` with name=value added to its query (value percent-escaped).
std::string withParameter(const std::string& url, const std::string& name, const std::string& value) {
  const char* separator = !contains(url, "?") ? "?" : (url.back() == '?' || url.back() == '&') ? "" : "&";
  return url + separator + name + "=" + NSString_URLEncode::encodeToPercentEscapeString(value);
}

// The text after the first `marker` up to a second one, if any.
std::string codeAfter(const std::string& url, std::string_view marker) {
  std::string rest = url.substr(url.find(marker) + marker.size());
  if (auto next = rest.find(marker); next != std::string::npos) rest.resize(next);
  return rest;
}

bool openChartLink(const std::string& url, std::string_view marker, YRKBrowserCommandServices::ChartMode mode) {
  const std::string code = codeAfter(url, marker);
  if (code.empty()) return true;
  auto& services = YRKBrowserCommandServices::shared();
  if (code.size() > 2 && code.compare(0, 2, "BI") == 0) {
    services.goToPlateStocks(code, "");
  } else {
    services.openStockChart(mode, code, 1);
  }
  return true;
}

// A telephone link: the number after "tel:" is checked and the call waits for the person.
void callAfterConfirmation(const std::string& url) {
  std::string number = url.substr(url.find("tel:") + 4);
  if (auto end = number.find_first_of("?#"); end != std::string::npos) number.resize(end);
  number = NSString_URLEncode::decodeFromPercentEscapeString(number).value_or("");
  if (!YRKProjectContext_RedirectFuncExtend::isDialableNumber(number)) {
    CMLOG(CMLogLevelWarn, "browser: refused a telephone link that holds no dialable number");
    return;
  }
  YRKPageJumpServices::shared().confirm("提示", "是否拨打 " + number + "？",
                                        [url] { context().openUrlWithNativeBrowser(url); });
}

// A new browser page on a web address that, like the view it came from, keeps nothing in the
// cache (a new page keeps what it loads unless told otherwise).
void openWithoutCache(const std::string& url) {
  std::string head = url.substr(0, 8);
  for (char& c : head) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (head.rfind("http://", 0) != 0 && head.rfind("https://", 0) != 0) {
    CMLOG(CMLogLevelWarn, "browser: a new-page link that is no web address was not opened");
    return;
  }
  auto nav = context().currentNavigationViewControler();
  if (!nav) return;
  auto page = CMViewController::create<YRKCommonWebViewController>(url);
  page->setUseCache(false);
  nav->pushViewController(page, true);
}

}  // namespace YRKUrlRedirectHandler_detail

namespace YRKCWVURHD = YRKUrlRedirectHandler_detail;

void installRedirectHandler() {
  YRKWebPageServices::setRedirectHandler([](const std::string& url, YRKCommonWebView* view) {
    return view && resolveRedirectUrl(url, *view);
  });
}

YRKJumpOrigin originOf(YRKCommonWebView& view) {
  if (YRKCWVURHD::isResolver(view)) return YRKJumpOrigin::application();
  const ui::URLRequest* navigation = view.decidingRequest();
  if (!navigation) return YRKJumpOrigin::unknown();
  if (!navigation->fromDocument) return YRKJumpOrigin::application();
  if (navigation->sourceUrl.empty()) return YRKJumpOrigin::unknown();
  return YRKJumpOrigin::webPage(navigation->sourceUrl);
}

bool isHonouredOrigin(const YRKJumpOrigin& origin) {
  switch (origin.kind) {
    case YRKJumpOrigin::Kind::Application:
      return true;
    case YRKJumpOrigin::Kind::WebPage:
      return YRKPageJumpServices::shared().isAllowListedOrigin(origin.pageUrl);
    case YRKJumpOrigin::Kind::Unknown:
      break;
  }
  return false;
}

bool resolveRedirectUrl(const std::string& url, YRKCommonWebView& view) {
  return resolveRedirectUrl(url, view, originOf(view));
}

bool resolveRedirectUrl(const std::string& url, YRKCommonWebView& view, const YRKJumpOrigin& origin) {
  const YRKWebReq req = view.yrkReq();
  bool taken = false;
  if (req.funcVal()) {
    if (*req.funcVal() == 26) {
      taken = isHonouredOrigin(origin) && _handleSP26LogIn(url, view);
    } else {
      taken = YRKProjectContext_RedirectFuncExtend::_resolveDigitalTypeUrl(url, *req.funcVal(), req.paramStr(), origin);
    }
  } else {
    taken = _resolveStringTypeUrl(url, view, origin);
  }
  if (!taken) return false;
  if (!view.yrkReq().oprUrl().empty()) {
    YRKWebReq updated = view.yrkReq();
    updated.setOprUrl(url);
    view.setYrkReq(updated);
    YRKCommonRequestModule::sharedInstance().addWebOperationItem(YRKWebReq::redactedUrl(url));
  }
  return true;
}

bool _resolveStringTypeUrl(const std::string& url, YRKCommonWebView& view, const YRKJumpOrigin& origin) {
  if (view.yrkReq().jumpType() != YRKWebReq::kJumpNone && !isHonouredOrigin(origin)) {
    // Not performed: the link loads as the page it names, with nothing of the user added.
    CMLOG(CMLogLevelWarn, "browser: special link from a page off the allow-list ignored: %@",
          YRKWebReq::redactedUrl(url));
  } else if (handleYRKSPRedirect(view)) {
    return true;
  }
  if (handleBrowserUrl(url, view, origin)) return true;
  if (YRKCWVURHD::contains(url, YRKCWVURHD::kAppScheme)) {
    if (auto nav = YRKCWVURHD::context().currentNavigationViewControler()) nav->popToRootViewController(true);
    return true;
  }
  if (YRKCWVURHD::contains(url, "tel:") || YRKCWVURHD::contains(url, "itunes")) {
    if (url.compare(0, 4, "tel:") == 0) {
      YRKCWVURHD::callAfterConfirmation(url);
    } else {
      YRKCWVURHD::context().openUrlWithNativeBrowser(url);
    }
    return true;
  }
  if (YRKCWVURHD::contains(url, "@min=")) return YRKCWVURHD::openChartLink(url, "@min=", YRKBrowserCommandServices::ChartMode::Minute);
  if (YRKCWVURHD::contains(url, "@kline=")) return YRKCWVURHD::openChartLink(url, "@kline=", YRKBrowserCommandServices::ChartMode::KLine);
  return false;
}

bool handleYRKSPRedirect(YRKCommonWebView& view) {
  const YRKWebReq req = view.yrkReq();
  const std::string& r = req.rUrl();
  auto& services = YRKBrowserCommandServices::shared();
  switch (req.jumpType()) {
    case YRKWebReq::kJumpNeedLogin: {
      auto weak = YRKCWVURHD::weakOf(view);
      const std::string oUrl = req.oUrl();
      _processNoToken(view, [weak, r, oUrl] {
        auto strong = weak.lock();
        if (!strong) return;
        auto& s = YRKBrowserCommandServices::shared();
        const std::string token = s.browserToken();
        const bool send = !token.empty() && YRKWebPageServices::shared().isTrustedUrl(r);
        s.loadInView(*strong, send ? YRKCWVURHD::withParameter(r, "token", token) : oUrl);
      });
      return true;
    }
    case YRKWebReq::kJumpSystemBrowser:
      if (YRKCWVURHD::context().openUrlWithNativeBrowser(r)) return true;
      return YRKCWVURHD::context().openUrlWithNativeBrowser(NSString_URLEncode::encodeToPercentEscapeString(r));
    case YRKWebReq::kJumpNewPage:
      if (YRKCWVURHD::isResolver(view)) return false;
      if (view.redirectFlag()) {
        services.loadInView(view, r);
      } else if (!view.useCache()) {
        YRKCWVURHD::openWithoutCache(r);
      } else {
        YRKPageJumpServices::shared().openInAppBrowser(r);
      }
      return true;
    case YRKWebReq::kJumpAlertPanel:
      services.webAlert(r);
      return true;
    case YRKWebReq::kJumpInPlace:
      services.loadInView(view, r);
      return false;
    default:
      return false;
  }
}

void _processNoToken(YRKCommonWebView& view, std::function<void()> done) {
  auto& services = YRKBrowserCommandServices::shared();
  auto weak = YRKCWVURHD::weakOf(view);
  const bool resolver = YRKCWVURHD::isResolver(view);
  const YRKWebReq req = view.yrkReq();
  if (services.isLogin()) {
    CMLOG(CMLogLevelDebug, "当前AccessToken失效，尝试重新获取Token...");
    std::weak_ptr<ui::ProgressHUD> busy = ui::ProgressHUD::showHUDAddedTo(view, true);
    services.fetchBrowserToken([weak, resolver, rUrl = req.rUrl(), busy](bool ok) {
      if (auto hud = busy.lock()) hud->hide(true);
      if (!ok) {
        CMLOG(CMLogLevelWarn, "browser token request failed");
        return;
      }
      std::string url = rUrl;
      const bool updated = _updateTokenForUrl(url, YRKBrowserCommandServices::shared().browserToken());
      auto strong = weak.lock();
      if (resolver) {
        CMLOG(CMLogLevelDebug, "测试页面处理后，启动新页面刷新");
        YRKPageJumpServices::shared().openInAppBrowser(url);
      } else if (updated && strong) {
        CMLOG(CMLogLevelDebug, "重新获取浏览器验证token成功！刷新页面");
        YRKBrowserCommandServices::shared().loadInView(*strong, url);
      } else if (auto browser = std::dynamic_pointer_cast<YRKCommonWebViewController>(
                     YRKCWVURHD::context().currentVisibleViewControler())) {
        browser->reloadWebView();
      } else {
        fnd::dispatchAfter(1.0, fnd::DispatchQueue::mainQueue(), [] {
          if (auto nav = YRKCWVURHD::context().currentNavigationViewControler()) nav->popToRootViewController(false);
        });
      }
    });
    return;
  }
  auto login = YRKCWVURHD::context().defaultLoginViewController();
  auto nav = YRKCWVURHD::context().currentNavigationViewControler();
  if (!login || !nav) return;
  if (auto callbacks = std::dynamic_pointer_cast<YRKLoginCallbackPage>(login)) {
    callbacks->bindBackNaviPressedCallback([](const ui::ViewControllerPtr& page) {
      if (auto pageNav = page ? page->navigationController() : nullptr) pageNav->popViewController(true);
    });
    callbacks->bindLoginSucessCallback([resolver, oUrl = req.oUrl(), done](const ui::ViewControllerPtr& page) {
      std::weak_ptr<ui::ViewController> weakPage = page;
      auto proceed = [weakPage, resolver, oUrl, done] {
        if (auto p = weakPage.lock()) {
          UIViewController_Util::hideIndicateHud(*p);
          if (p->navigationController()) p->navigationController()->popViewController(true);
        }
        if (resolver) {
          YRKPageJumpServices::shared().openInAppBrowser(oUrl);
        } else if (done) {
          done();
        }
      };
      auto& s = YRKBrowserCommandServices::shared();
      if (!s.browserToken().empty()) {
        proceed();
      } else {
        if (page) UIViewController_Util::showIndicateHud(*page);
        s.whenBrowserTokenArrives(proceed);
      }
    });
  }
  nav->pushViewController(login, true);
}

bool _updateTokenForUrl(std::string& url, const std::string& token) {
  if (!YRKWebPageServices::shared().isTrustedUrl(url)) return false;
  const std::string escaped = NSString_URLEncode::encodeToPercentEscapeString(token);
  if (YRKCWVURHD::contains(url, "accessToken=")) {
    YRKCommonWebView::replaceStringByPrefix("accessToken=", url, escaped);
    if (YRKCWVURHD::contains(url, "&token=")) YRKCommonWebView::replaceStringByPrefix("&token=", url, escaped);
    return true;
  }
  if (!YRKCWVURHD::contains(url, "NoToken")) {
    if (YRKCWVURHD::contains(url, "&token=")) {
      YRKCommonWebView::replaceStringByPrefix("&token=", url, escaped);
      return true;
    }
    if (token.empty()) return false;
    url = YRKCWVURHD::withParameter(url, "token", token);
    return true;
  }
  url.replace(url.find("NoToken"), 7, escaped);
  return true;
}

bool _handleSP26LogIn(const std::string& url, YRKCommonWebView& view) {
  const bool nullToken = YRKCWVURHD::contains(url, "accessToken=(null)");
  const auto slash = url.rfind('/');
  const bool ends26 = slash != std::string::npos && url.substr(slash + 1) == "26";
  if (!nullToken && !ends26) return false;
  _processNoToken(view, nullptr);
  return ends26;
}

std::string removeSHSZstr(const std::string& code) {
  std::string out = code;
  if (auto at = out.find("SH"); at != std::string::npos) out = out.substr(at + 2);
  if (auto at = out.find("SZ"); at != std::string::npos) out = out.substr(at + 2);
  return out;
}

int64_t marketKindOfCode(const std::string& code) {
  static const std::pair<const char*, int64_t> kKinds[] = {
      {"SH", 1}, {"SZ", 2}, {"HK", 3},  {"IX", 4},  {"CK", 5},  {"FE", 6},  {"IB", 6},  {"OF", 7},  {"BI", 8},
      {"SF", 9}, {"SC", 10}, {"ZC", 11}, {"DC", 12}, {"SG", 13}, {"SO", 14}, {"ZH", 15}, {"HH", 17}, {"NS", 18},
      {"NY", 18}};
  if (code.size() < 2) return 0;
  for (const auto& [prefix, kind] : kKinds) {
    if (code.compare(0, 2, prefix) == 0) return kind;
  }
  return 0;
}

std::string dictionaryToJson(const fnd::Value& dict) { return fnd::json::write(dict, true); }

}  // namespace yrk::YRKCommonWebView_UrlRedirectHandler
