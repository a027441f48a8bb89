/*
 * Turns a function number into a navigation action and answers whether the number was handled. The
 * resolver first checks where the link came from, then looks the number up in four constant
 * tables, then in a switch for destinations that need more than a row, and finally hands it to the
 * lottery redirect. Helpers open login-dependent pages, ask before calls, messages and mail, and
 * validate the text these carry. The installed browser redirect is the one piece of state kept
 * here; pages and recorded operations go through the shared services object.
 */
#include "YRKProjectContext+RedirectFuncExtend.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <memory>

#include "CMLogMessage.h"
#include "Foundation/Url.h"
#include "NSString+Util.h"
#include "UINavigationController+CustomNaviAnimation.h"
#include "UIKit/NavigationController.h"
#include "UIKit/TabBarController.h"
#include "YRKAppContext.h"

namespace yrk::YRKProjectContext_RedirectFuncExtend {

namespace RedirectFuncExtend_detail {

// One quote-list jump. For example {96, 1299, 0, 1, "中小板块"} records operation 1299, then opens
// list type 0 with QuoteType 1 and that title.
struct QuoteListRow {
  int64_t number;
  int64_t op;  // 0: none
  int64_t listType;
  int64_t quoteType;  // -1: no "QuoteType"
  const char* title;  // null: no "QuoteListTitle"
};

// Quote lists with a "QuoteType" (and maybe a title).
constexpr QuoteListRow kQuoteLists[] = {
    {5, 1296, 0, 0, nullptr},        {6, 0, 6, 60001, nullptr},        {9, 0, 0, 101, nullptr},
    {11, 0, 5, 109, nullptr},        {12, 0, 4, 30, nullptr},          {21, 1298, 0, 25, nullptr},
    {96, 1299, 0, 1, "中小板块"},     {97, 1300, 0, 11, "上证A股"},      {98, 1301, 0, 21, "深证A股"},
    {99, 1303, 0, 12, "上证B股"},     {100, 1304, 0, 22, "深证B股"},     {101, 1305, 0, 111, "深证H股"},
    {102, 1306, 0, 28, "两网及退市"},  {103, 1307, 0, 29, "新三板"},      {104, 1308, 0, 5, "上证风险"},
    {105, 1309, 0, 4, "上证退市"},     {106, 1310, 0, 6, "深证退市"},     {107, 1259, 4, 39, "港股通"},
    {108, 0, 5, 211, nullptr},       {109, 0, 5, 208, nullptr},        {110, 0, 5, 209, nullptr},
    {111, 0, 5, 210, nullptr},       {112, 0, 4, 34, nullptr},         {113, 0, 4, 31, nullptr},
    {114, 0, 4, 35, nullptr},        {115, 0, 4, 32, nullptr},         {116, 0, 4, 33, nullptr},
    {117, 0, 6, 102, nullptr},       {118, 0, 6, 109, nullptr},        {119, 0, 6, 104, nullptr},
};

// An op of 0 means that no operation is recorded before the push.
struct PushRow {
  int64_t number;
  int64_t op;
  const char* className;
};

// Plain pages pushed on the navigation controller of the start.
constexpr PushRow kPushes[] = {
    {2, 1242, "YRKJDTJViewController"},          {127, 1242, "YRKJDTJViewController"},
    {10, 0, "YRKkeyPadViewController"},          {30, 1238, "YRKDDEDescisionViewController"},
    {39, 0, "YRKPriceAlertListViewController"},  {124, 0, "YRKPriceAlertListViewController"},
    {40, 1241, "YRKYQYLViewController"},         {42, 0, "YRKJYGZViewController"},
    {125, 1172, "YRKStockSettingViewController"}, {126, 0, "YRKDecisionViewController"},
    {133, 1164, "CountMoneyViewController"},
};

// A jump that just selects a stock tab: {14, 1322, 3} records 1322 and then selects tab 3.
struct StockTabRow {
  int64_t number;
  int64_t op;
  int64_t tab;
};

constexpr StockTabRow kStockTabs[] = {{4, 0, 0}, {8, 0, 0}, {14, 1322, 3}, {41, 0, 1}, {95, 1183, 1}};

// These numbers count as handled. Without this list they would fall through to the lottery
// redirect.
constexpr int64_t kDoNothing[] = {0, 18, 46, 47, 48, 79, 80, 120, 121};

// Linear search for the first row with this number. The result points into the constant table, so
// it stays valid; null means the table has no such row.
template <class Row, size_t N>
const Row* find(const Row (&rows)[N], int64_t number) {
  auto it = std::find_if(std::begin(rows), std::end(rows), [number](const Row& r) { return r.number == number; });
  return it == std::end(rows) ? nullptr : it;
}

// The parameter text without its leading "?".
std::string withoutQuestionMark(const std::optional<std::string>& param) {
  if (!param || param->empty()) return {};
  return param->front() == '?' ? param->substr(1) : *param;
}

// Missing text becomes an empty dictionary, so callers can look up keys without a check of their
// own.
fnd::Value queryOf(const std::optional<std::string>& param) {
  return param ? NSString_Util::queryStringToDic(*param) : fnd::Value::dictionary();
}

// Does nothing when either side is null. The resolver's cases still answer true then, because the
// number itself was recognised.
void push(const std::shared_ptr<ui::NavigationController>& nav, const ui::ViewControllerPtr& page) {
  if (nav && page) nav->pushViewController(page, true);
}

// "TEL:123" gives "tel"; text without a colon gives an empty string, which equals none of the
// schemes compared later.
std::string lowerScheme(std::string_view url) {
  size_t colon = url.find(':');
  if (colon == std::string_view::npos) return {};
  std::string scheme(url.substr(0, colon));
  // The cast matters because tolower is undefined for negative char values, which UTF-8 bytes can
  // be.
  for (char& c : scheme) c = char(std::tolower(static_cast<unsigned char>(c)));
  return scheme;
}

// The login page of the context with its callbacks, when it takes them.
void bindLogin(const ui::ViewControllerPtr& login, YRKLoginCallbackPage::Callback success,
               YRKLoginCallbackPage::Callback back) {
  // A login page that lacks the callback interface is just logged. Callers get no result and push
  // it all the same, so the user can still see it, but nothing follows a successful login.
  auto page = std::dynamic_pointer_cast<YRKLoginCallbackPage>(login);
  if (!page) {
    CMLOG(CMLogLevelWarn, "page jump: the login page takes no callbacks");
    return;
  }
  page->bindLoginSucessCallback(std::move(success));
  if (back) page->bindBackNaviPressedCallback(std::move(back));
}

void openPersonalCentreOrLogin(YRKProjectContext& context, YRKPageJumpServices& services) {
  context.redirectStockTabbarVCWithIndex(4);
  // Read after the tab switch, so that the page lands on the navigation controller then current
  // and not on the one the jump started from.
  auto nav = context.currentNavigationViewControler();
  if (!nav) return;
  if (services.isLogin()) {
    push(nav, services.makePage("YRKPersonalCenterViewController"));
    services.addOperationItem(1243);
    return;
  }
  auto login = context.defaultLoginViewController();
  if (!login) return;
  bindLogin(login, [](const ui::ViewControllerPtr& page) {
    if (auto n = page ? page->navigationController() : nullptr) {
      // Pops only while the login page is on top; otherwise the pop would remove some other page
      // that was opened over it.
      if (n->topViewController() == page) n->popViewController(true);
    }
  }, nullptr);
  push(nav, login);
}

void openCashBox(const std::shared_ptr<ui::NavigationController>& nav, YRKProjectContext& context,
                 YRKPageJumpServices& services) {
  if (!nav) return;
  if (services.isLogin()) {
    services.addOperationItem(1165);
    push(nav, services.makePage("YRKCashBoxHomeController"));
    return;
  }
  auto login = context.defaultLoginViewController();
  if (!login) return;
  // The login page holds this callback while the navigation controller holds the login page. A
  // strong pointer here would close that circle and keep both alive.
  std::weak_ptr<ui::NavigationController> captured = nav;
  bindLogin(
      login,
      [captured](const ui::ViewControllerPtr& page) {
        auto n = captured.lock();
        if (!n) return;
        // The pop has to come before the push: once the cash box is on top, this test would fail
        // and the login page would stay underneath it. Being unanimated, it leaves the push as the
        // one visible transition.
        if (n->topViewController() == page) n->popViewController(false);
        push(n, YRKPageJumpServices::shared().makePage("YRKCashBoxHomeController"));
      },
      [](const ui::ViewControllerPtr& page) {
        if (auto n = page ? page->navigationController() : nullptr) {
          UINavigationController_CustomNaviAnimation::popViewControllerAnimation(*n, 7);
        }
      });
  UINavigationController_CustomNaviAnimation::pushViewController(*nav, login, 6);
}

void sendSMS(const std::shared_ptr<ui::NavigationController>& nav, const std::optional<std::string>& param,
             YRKPageJumpServices& services) {
  fnd::Value query = queryOf(param);
  std::string phone = query.stringFor("phone");
  std::string content = query.stringFor("content");
  // An empty recipient is allowed and just changes the question asked. A non-empty one may be a
  // list, so "123,456" passes here although a call would refuse it.
  if (!phone.empty() && !isDialableNumber(phone, true)) {
    CMLOG(CMLogLevelWarn, "page jump: SMS refused, the recipient is no telephone number");
    return;
  }
  // The answer to the question may come after the navigation controller is gone. A weak pointer
  // does not prolong its life; lock() then passes null on to sendSMS.
  std::weak_ptr<ui::NavigationController> weak = nav;
  services.confirm("发送短信", phone.empty() ? "是否打开短信？" : "是否发送短信给 " + phone + "？",
                   [weak, phone, content] { YRKPageJumpServices::shared().sendSMS(weak.lock(), phone, content); });
}

void call(const std::optional<std::string>& param, YRKPageJumpServices& services) {
  std::string tel = queryOf(param).stringFor("tel");
  // Unlike messages and mail, a call has no form without a recipient: an empty "tel" is refused as
  // well.
  if (!isDialableNumber(tel)) {
    CMLOG(CMLogLevelWarn, "page jump: call refused, no telephone number");
    return;
  }
  services.confirm("拨打电话", "是否拨打 " + tel + "？", [tel] { YRKPageJumpServices::shared().makeTellPhone(tel); });
}

void mail(const std::optional<std::string>& param, YRKPageJumpServices& services) {
  std::string address = queryOf(param).stringFor("email");
  if (!address.empty() && !isPlainMailAddress(address)) {
    CMLOG(CMLogLevelWarn, "page jump: mail refused, no plain mail address");
    return;
  }
  // Only the address is escaped, each side of its "@" as one component: it cannot add headers
  // or a body of its own.
  std::string escaped;
  // The check above has already ensured exactly one "@" with text on both sides, so neither half
  // is empty. An empty address skips this step.
  if (size_t at = address.find('@'); at != std::string::npos) {
    escaped = NSString_URLEncode::encodeToPercentEscapeString(address.substr(0, at)) + "@" +
              NSString_URLEncode::encodeToPercentEscapeString(address.substr(at + 1));
  }
  // The header fields are fixed and blank. With no address the result is
  // "mailto:?cc=&subject=&body=", which opens mail without a recipient.
  std::string url = "mailto:" + escaped + "?cc=&subject=&body=";
  services.confirm("发送邮件", address.empty() ? "是否打开邮件？" : "是否发送邮件给 " + address + "？",
                   [url] { YRKPageJumpServices::shared().openMail(url); });
}

void openWithPlatform(const std::string& url, YRKProjectContext& context, YRKPageJumpServices& services) {
  std::string scheme = lowerScheme(url);
  // The scheme was lowercased, so "TEL:" and "Mailto:" lead to the question too. Any other scheme,
  // or none, goes straight to the platform opening below.
  if (scheme == "tel" || scheme == "mailto" || scheme == "sms") {
    // The confirmation handler keeps a plain pointer, so the context must still exist when the
    // person answers.
    YRKProjectContext* c = &context;
    services.confirm(scheme == "tel" ? "拨打电话" : scheme == "sms" ? "发送短信" : "发送邮件", "是否打开 " + url + "？",
                     [c, url] { c->openUrlWithNativeBrowser(url); });
    return;
  }
  context.openUrlWithNativeBrowser(url);
}

bool personalCentreFromBrowser(const std::optional<std::string>& url, YRKProjectContext& context,
                               YRKPageJumpServices& services) {
  auto visible = context.currentVisibleViewControler();
  // Tested before anything is recorded or moved, so a false answer leaves no trace. The visible
  // page must also be read before the tab switch, which can change it.
  if (!services.isInAppBrowserPage(visible) || services.isPersonalCenterPage(visible)) return false;
  services.addOperationItem(1243);
  context.redirectStockTabbarVCWithIndex(4);
  services.openPersonalCenter(url.value_or(std::string()));
  return true;
}

// The navigation controller of the root tab bar's selected tab: the stock module's, also while the
// lottery module is shown over it.
std::shared_ptr<ui::NavigationController> stockModuleNavigation(YRKProjectContext& context) {
  auto shell = context.shell();
  if (auto root = std::dynamic_pointer_cast<ui::TabBarController>(shell->tabViewController(YRKProjectContext::kModuleStock))) {
    // If the root is no tab bar, or its selected tab holds no navigation controller, the module's
    // own navigation controller is used instead.
    if (auto nav = std::dynamic_pointer_cast<ui::NavigationController>(root->selectedViewController())) return nav;
  }
  return shell->navigationViewController(YRKProjectContext::kModuleStock);
}

void quoteListOfCategory(int64_t listType, const char* category, bool onlyWithEntries, YRKPageJumpServices& services) {
  fnd::Value dict = services.categoryDict(category);
  // With onlyWithEntries set, a missing or empty category opens nothing. Number 122 asks for this;
  // number 24 does not and opens the list with whatever the lookup returned.
  if (onlyWithEntries && (!dict.isDictionary() || dict.count() == 0)) return;
  services.redirectToQuoteList(listType, dict);
}

}  // namespace RedirectFuncExtend_detail

// from_chars takes neither blanks nor a leading "+", so both are stripped first. " +12 " gives 12,
// while "12a" and the empty text give no number.
std::optional<int64_t> functionNumberFromText(std::string_view text) {
  auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  // Ruling out a lone "-" here guarantees that text[1] exists in the next test.
  if (text.empty() || (text.size() == 1 && text.front() == '-')) return std::nullopt;
  if (text.front() == '-' ? !std::isdigit(static_cast<unsigned char>(text[1]))
                          : !std::isdigit(static_cast<unsigned char>(text.front()))) {
    return std::nullopt;
  }
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both conditions are needed: ec catches a value beyond int64_t, such as 9223372036854775808,
  // and the end pointer catches trailing characters, as in "12a".
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

bool isDialableNumber(std::string_view phone, bool list) {
  if (phone.empty() || phone.size() > 256) return false;
  // Counts the digits since the last comma, not in the whole text, so that each recipient must
  // have at least one.
  int digits = 0;
  for (char c : phone) {
    if (std::isdigit(static_cast<unsigned char>(c))) {
      ++digits;
    } else if (c == ',' && list) {
      // Refuses an empty or digitless entry before a comma: in "123,,456" the second comma finds a
      // count of 0.
      if (digits == 0) return false;
      digits = 0;
    } else if (std::string_view("+-*#() ").find(c) == std::string_view::npos) {
      return false;
    }
  }
  // Covers the last entry, which no comma closes: "123," ends with a count of 0 and is refused, as
  // is "+-" with no digit at all.
  return digits > 0;
}

bool isPlainMailAddress(std::string_view address) {
  if (address.size() > 254) return false;
  size_t at = address.find('@');
  // Requires one "@" with something on each side, so "@b", "a@" and "a@b@c" all fail. Empty text
  // fails too, since it has no "@".
  if (at == std::string_view::npos || at == 0 || at + 1 >= address.size() || address.find('@', at + 1) != std::string_view::npos) {
    return false;
  }
  for (char c : address) {
    unsigned char u = static_cast<unsigned char>(c);
    // Refuses control characters, the blank and DEL besides the listed delimiters. The unsigned
    // value keeps bytes above 0x7F from counting as negative and falling under the first test.
    if (u <= 0x20 || u == 0x7F || std::string_view("\"'<>?&=#/\\,;:%").find(c) != std::string_view::npos) return false;
  }
  return true;
}

namespace RedirectFuncExtend_detail {

// A function-local static is built on first use, so installing a redirect works even during static
// initialization elsewhere. Setter and reader share this one object.
BrowserRedirect& installedBrowserRedirect() {
  static BrowserRedirect redirect;
  return redirect;
}

}  // namespace RedirectFuncExtend_detail

void setBrowserRedirect(BrowserRedirect redirect) {
  RedirectFuncExtend_detail::installedBrowserRedirect() = std::move(redirect);
}

void redirectWithUrl(const std::string& url) {
  // Only web addresses take the browser's way in; anything else (a configured text such as a
  // "file:" address) goes the plain opening, whose allow-list decides, as before.
  const auto& redirect = RedirectFuncExtend_detail::installedBrowserRedirect();
  const auto parsed = fnd::Url::parse(url);
  const bool web = parsed && (parsed->scheme() == "http" || parsed->scheme() == "https");
  if (redirect && web) {
    redirect(url);
  } else {
    YRKPageJumpServices::shared().openInAppBrowser(url);
  }
}

bool redirectWithFuncId(int64_t funcId, YRKProjectContext& context) {
  // The application origin passes the resolver without the allow-list test. With no parameter
  // text, number 44 is refused for want of a telephone number, while 29 and 45 ask to open a blank
  // message or mail.
  return _resolveDigitalTypeUrl(std::nullopt, funcId, std::nullopt, YRKJumpOrigin::application(), context);
}

bool redirectWithFuncString(std::string_view text, YRKProjectContext& context) {
  // An integer too large for int64_t is no number here and is opened as a URL like other text. A
  // false answer can come just from the numeric route.
  if (auto number = functionNumberFromText(text)) return redirectWithFuncId(*number, context);
  redirectWithUrl(std::string(text));
  return true;
}

bool _resolveDigitalTypeUrl(const std::optional<std::string>& url, int64_t funcNumber,
                            const std::optional<std::string>& paramStr, const YRKJumpOrigin& origin,
                            YRKProjectContext& context) {
  namespace d = RedirectFuncExtend_detail;
  auto& services = YRKPageJumpServices::shared();
  // Stands ahead of every lookup, so a refused link records no operation and moves no page, even
  // for numbers that do nothing.
  if (origin.kind != YRKJumpOrigin::Kind::Application && !services.isAllowListedOrigin(origin.pageUrl)) {
    CMLOG(CMLogLevelWarn, "page jump: function %@ refused from a page outside the allow-list or of unknown origin",
          fnd::Value(funcNumber));
    return false;
  }
  // Taken before any tab switch. A case that switches tabs and then pushes must ask the context
  // again, or its page lands on the controller the user has just left.
  auto nav = context.currentNavigationViewControler();

  // The tables are consulted before the switch, so a number listed in one of them would never
  // reach a case of the same number below.
  if (std::find(std::begin(d::kDoNothing), std::end(d::kDoNothing), funcNumber) != std::end(d::kDoNothing)) return true;
  if (const auto* row = d::find(d::kQuoteLists, funcNumber)) {
    if (row->op) services.addOperationItem(row->op);
    auto info = fnd::Value::dictionary();
    if (row->title) info.set("QuoteListTitle", row->title);
    info.set("QuoteType", row->quoteType);
    services.redirectToQuoteList(row->listType, info);
    return true;
  }
  if (const auto* row = d::find(d::kPushes, funcNumber)) {
    if (row->op) services.addOperationItem(row->op);
    d::push(nav, services.makePage(row->className));
    return true;
  }
  if (const auto* row = d::find(d::kStockTabs, funcNumber)) {
    if (row->op) services.addOperationItem(row->op);
    context.redirectStockTabbarVCWithIndex(row->tab);
    return true;
  }

  switch (funcNumber) {
    case 1:
      services.redirectToQuoteList(1, fnd::Value::dictionary({{"QuotePlateItem", 0}}));
      return true;
    case 16:
      services.addOperationItem(1172);
      context.redirectStockTabbarVCWithIndex(4);
      // Asks again instead of using nav, because the line above may have made another navigation
      // controller current.
      d::push(context.currentNavigationViewControler(), services.makePage("YRKStockSettingViewController"));
      return true;
    case 19:
      context.redirectStockTabbarVCWithIndex(0);
      redirectWithUrl(YRKConfiguredServer("UserCenterServer") + "/UserCenter/page/account/register?q=r&source=5");
      return true;
    case 20:
      services.addOperationItem(20115);
      goToOfflinePosition(context);
      return true;
    case 24:
      d::quoteListOfCategory(7, "股指期货", false, services);
      return true;
    case 28:
    case 88:
      services.addOperationItem(1243);
      d::openPersonalCentreOrLogin(context, services);
      return true;
    case 29:
      d::sendSMS(nav, paramStr, services);
      return true;
    case 33:
      d::openWithPlatform(d::withoutQuestionMark(paramStr), context, services);
      return true;
    case 34:
      services.addOperationItem(1145);
      services.redirectToQuoteList(13, fnd::Value());
      return true;
    case 37:
      services.addOperationItem(1240);
      services.redirectToQuoteList(15, fnd::Value());
      return true;
    case 38:
      services.addOperationItem(1239);
      services.redirectToQuoteList(14, fnd::Value());
      return true;
    case 44:
      d::call(paramStr, services);
      return true;
    case 45:
      d::mail(paramStr, services);
      return true;
    case 77:
      context.redirectLotteryTabbarVCWithIndex(0);
      return true;
    case 81:
      context.openUrlWithWebViewController(d::withoutQuestionMark(paramStr));
      return true;
    case 91:
      // The one case in this switch that can answer false, which it does when the visible page is
      // not a suitable browser page.
      return d::personalCentreFromBrowser(url, context, services);
    case 92:
      d::openCashBox(nav, context, services);
      return true;
    case 93:
    case 94:
      d::push(nav, services.makePage("YRKSelfStockAnalysisViewController",
                                     fnd::Value::dictionary({{"titleSelectIndex", funcNumber == 93 ? 1 : 2}})));
      return true;
    case 122:
      d::quoteListOfCategory(7, "纽约NYMEX", true, services);
      return true;
    case 123:
      d::push(context.currentNavigationViewControler(),
              services.makePage("MessageDetailViewController", fnd::Value::dictionary({{"msgType", -1}})));
      services.addOperationItem(1159);
      return true;
    case 128: {
      services.addOperationItem(1147);
      std::string page = services.setting("InfoPageUrl");
      // Operation 1147 is already recorded at this point, and a missing setting is merely logged:
      // the number still counts as handled.
      if (page.empty()) {
        CMLOG(CMLogLevelWarn, "page jump: no information page is configured");
      } else {
        redirectWithUrl(page);
      }
      return true;
    }
    case 129:
    case 130:
    case 131:
    case 132:
      // nav would belong to the lottery module while that is shown, so the stock module's
      // controller is looked up instead. The subtraction maps the four cases to indexes: 131 gives
      // 2.
      d::push(d::stockModuleNavigation(context),
              services.makePage("NewsViewMoreController",
                                fnd::Value::dictionary({{"newsNavigationIndex", funcNumber - 129}})));
      return true;
    case 134:
      // With no visible page, or one outside a navigation controller, nothing is popped and the
      // answer is still true.
      if (auto visible = context.currentVisibleViewControler()) {
        if (auto n = visible->navigationController()) n->popViewController(true);
      }
      return true;
    default:
      break;
  }
  // Reached just by numbers that no table or case took, since each case returns. Missing texts are
  // passed as empty strings.
  return services.lotteryRedirect(funcNumber, url.value_or(std::string()), paramStr.value_or(std::string()));
}

// Picks one of three pages from the state of the offline book. The entrance page is the default; a
// menu book goes to the overview whatever its account count; other books with accounts reach the
// account list if all further conditions hold. With 2 accounts, no menu book and entranceType 1,
// the entrance page stays.
void goToOfflinePosition(YRKProjectContext& context) {
  auto& services = YRKPageJumpServices::shared();
  auto nav = context.currentNavigationViewControler();
  YRKOfflineBookState book = services.offlineBook();
  const char* page = "OfflineEntranceController";
  fnd::Value args;
  if (book.accountCount > 0 || book.isMenuBook) {
    if (book.isMenuBook) {
      page = "OfflinePositionOverViewController";
      args = fnd::Value::dictionary({{"type", 0}});
    } else if (book.entranceType == 0 && book.hasSyncOfflineData && book.syncEntrance && book.syncEntrance()) {
      page = "OfflineAccountListViewController";
    }
  }
  RedirectFuncExtend_detail::push(nav, services.makePage(page, args));
}

}  // namespace yrk::YRKProjectContext_RedirectFuncExtend
