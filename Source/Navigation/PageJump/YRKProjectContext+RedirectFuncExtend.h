#pragma once
// The project context's page jumps by function number. Menus, list rows, recommendation cells and
// web links name a destination by a small number; these functions turn it into a jump:
//
//   redirectWithFuncId(n)              the table below with no URL and no parameter text
//   redirectWithFuncString(text)       a text that is one integer (optional sign, blanks around
//                                      it) goes to redirectWithFuncId; any other text opens as
//                                      a URL through the browser's way in (answer true)
//   _resolveDigitalTypeUrl(url, n, param, origin)
//                                      the table; `param` is the URL's query with its "?";
//                                      `origin` says where the link came from
//   goToOfflinePosition()              the offline position book
//
// The table (op = the user operation recorded first; "list t {...}" a quote list of type t;
// "stock tab i" the stock module's tab i; push = onto the navigation controller current when
// the jump started, animated):
//   0 18 46 47 48 79 80 120 121    nothing                    1 list 1 {QuotePlateItem 0}
//   2 127 (1242) push YRKJDTJViewController                   4 8 stock tab 0
//   5 (1296) list 0 {QuoteType 0}   6 list 6 {60001}           9 list 0 {101}
//   10 push YRKkeyPadViewController 11 list 5 {109}            12 list 4 {30}
//   14 (1322) stock tab 3           16 (1172) stock tab 4, then the settings page pushed on the
//                                   navigation controller current after the switch
//   19 stock tab 0, then the user-centre registration page through the browser's way in
//   20 (20115) goToOfflinePosition  21 (1298) list 0 {25}     24 list 7 category "股指期货"
//   28 88 (1243) stock tab 4; logged in: push YRKPersonalCenterViewController (op 1243 again);
//        logged out: push a login page whose success pops it (the centre is not opened)
//   29 SMS sheet with "phone" and "content" of the parameter text, after confirmation
//   30 (1238) push YRKDDEDescisionViewController
//   33 the parameter text without "?" opened by the platform (telephone, SMS and mail
//        addresses after confirmation)
//   34 (1145) list 13   37 (1240) list 15   38 (1239) list 14
//   39 124 push YRKPriceAlertListViewController   40 (1241) push YRKYQYLViewController
//   41 stock tab 1      42 push YRKJYGZViewController
//   44 call "tel" of the parameter text, after confirmation
//   45 mail sheet to "email" of the parameter text, after confirmation
//   77 lottery tab 0    81 the parameter text without "?" in a pushed in-app browser page
//   91 (1243) only from a visible in-app browser page that is not the personal centre: stock
//        tab 4 and the whole URL in the personal-centre page; otherwise false
//   92 logged in (1165): push YRKCashBoxHomeController; logged out: a login page pushed with
//        transition 6, whose back button pops it with transition 7 and whose success pops it
//        and pushes the cash box on the navigation controller captured at the start
//   93 94 push YRKSelfStockAnalysisViewController with titleSelectIndex 1 / 2
//   95 (1183) stock tab 1           96-107 (1299-1310, 1259) named A-share and board lists
//   108-111 list 5 {211 208 209 210} 112-116 list 4 {34 31 35 32 33} 117-119 list 6 {102 109 104}
//   122 list 7 category "纽约NYMEX" when that category has entries
//   123 MessageDetailViewController with message type -1 pushed, then op 1159
//   125 (1172) push YRKStockSettingViewController   126 push YRKDecisionViewController
//   128 (1147) the configured information page ("InfoPageUrl") through the browser's way in
//   129-132 NewsViewMoreController with news index 0-3, pushed on the root tab bar's current
//        navigation controller (also while the lottery module is shown)
//   133 (1164) push CountMoneyViewController        134 the visible page's navigation pops one
// Every other number goes to the lottery redirect handler, whose answer is the result.
//
// Safety: a link whose origin is a web page is honoured only when that page's address is on
// the allow-list (YRKPageJumpServices::isAllowListedOrigin); otherwise the answer is false and
// the browser goes on as for an ordinary page. Calls, messages and mail wait for the person's
// confirmation; numbers and addresses they carry are checked first (telephone numbers: digits,
// "+", "-", "*", "#", "(", ")", blanks and "," between recipients; mail: one address without
// blanks, quotes or URL delimiters), and a refused value opens nothing.
//
// Configuration: "UserCenterServer" (base address of the registration page, default loopback),
// "InfoPageUrl" (the information page; none: number 128 opens nothing).
// Main thread: every jump creates or moves pages.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"

namespace yrk::YRKProjectContext_RedirectFuncExtend {

bool redirectWithFuncId(int64_t funcId, YRKProjectContext& context = YRKProjectContext::sharedInstance());
bool redirectWithFuncString(std::string_view text, YRKProjectContext& context = YRKProjectContext::sharedInstance());
bool _resolveDigitalTypeUrl(const std::optional<std::string>& url, int64_t funcNumber,
                            const std::optional<std::string>& paramStr,
                            const YRKJumpOrigin& origin = YRKJumpOrigin::application(),
                            YRKProjectContext& context = YRKProjectContext::sharedInstance());
void goToOfflinePosition(YRKProjectContext& context = YRKProjectContext::sharedInstance());

// The in-app browser's own way in (YRKCommonWebViewController's redirectWithUrl: the browser
// redirection decides first, "/UserCenter/" addresses show in the personal centre), which the
// registration page (19), the information page (128) and non-numeric texts take. It lives above
// this library, so the application installs it; without one (null) the address opens in a new
// in-app browser page. Main thread.
using BrowserRedirect = std::function<void(const std::string& url)>;
void setBrowserRedirect(BrowserRedirect redirect);
void redirectWithUrl(const std::string& url);

// The whole text as one integer: optional sign, blanks around it, nothing else, within range.
std::optional<int64_t> functionNumberFromText(std::string_view text);
// Whether `phone` is a telephone number (or, with `list`, comma-separated numbers) as above.
bool isDialableNumber(std::string_view phone, bool list = false);
// Whether `address` is one plain mail address.
bool isPlainMailAddress(std::string_view address);

}  // namespace yrk::YRKProjectContext_RedirectFuncExtend
