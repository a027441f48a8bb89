#pragma once
// Browser command URLs: a web page asks for a native action by loading a URL that holds the
// marker "yrk_browser_url" anywhere, with the command in its "&"-separated parameters, read by
// NSString_Util::commandParameters (the text before the first "&" never names a parameter;
// values are used as sent unless noted "decoded", i.e. percent-decoded). A name given twice
// makes the command ambiguous: it is taken and nothing runs (mended: the platform's reading lets
// the later one win while a guard may have checked the earlier). The request's oprUrl becomes
// the text from the marker on.
//
// Grammar (handleBrowserUrl; "taken" = the web view does not load the URL):
//   no marker                                   not taken
//   "goto" 0 / absent / not a number            type commands, then screen commands
//   "goto" 1 with "screen"                      quick-trade and account-opening commands
//                                               (+QuickTrade.h); taken
//   "goto" 1 without "screen"                   taken when "code" and "kind" are both given
//   any other "goto"                            not taken
// Type commands (k = "kind" as a number, 1 when empty):
//   2970 + code   minute chart of the code, security type k
//   2944 + code   K-line chart of the code, security type k
//   2987          quote list 10
//   2955 + kind   no code: quote list 0 {QuoteType kind}; code "BI.." (2+ characters): the
//                 plate's stock list; other codes: taken, nothing
//   2331 + kind   quote list 19 {QuoteType kind}
//   no match      empty "screen": not taken; else the screen commands
// Screen commands (taken; outside 135-198 or without a row: nothing):
//   135 stock tab 1 + market index page     143 share an adviser article (title, url, icon)
//   144 plate link page (code, decoded name) 145 full-screen video ("play", "title")
//   146 list 8 {QuoteListTitle 常用商品}      147-160 list 7 with the named futures category
//   161-168 bulk-commodity list positioned on the named product (_doRedirectDZDZWithProduct)
//   169 list 20    170 reconnect the market channel, pop to root    171/172 US / HK market
//       page, presented in a navigation of its own (its bar is the way back)
//   173 extended news page (function 4, url, decoded title)         174 SMS invitation page
//   175 outside stock-screening page ("StockScreeningUrl") with the platform, its callback in
//       the application's scheme    176 QR scanner    177 op 20084 + the user's community page
//   178 list 0 {QuoteType 29}   179 190 outside account-opening kits   180 op 1148 + self-stock news
//   182 185 coin payment (only on the payment page; after the person confirms)
//   186 viewer live room   187 coin recharge (after the person confirms)   188 reload this page
//   189 collect the page (logged in)   191 news collection (logged in)   192 anchor room
//   193 message page of the mapped type   194 tab 4   195 tab 1, market menu 0 sub-index kind-1
//   196 theme (kind 2 -> 0, 1 -> 1, 0 toggles)   197 gift from an activity page
//   198 picture upload to the decoded url (the person picks the picture in a sheet first)
// Live rooms are closed first ("YRKCommonWebViewDodEdarNeedCloseNotification") before a live
// room or an account-opening page shows.
//
// Safety: commands are honoured only from the application itself or an allow-listed https page
// (isHonouredOrigin); from elsewhere, or from a page of unknown origin, the URL is taken and
// nothing happens.
// Main thread.

#include <string>

#include "YRKPageJumpServices.h"

namespace fnd {
class Value;
}

namespace yrk {
class YRKCommonWebView;
}

namespace yrk::YRKCommonWebView_UrlRedirectHandler {

inline constexpr char kBrowserCommandMarker[] = "yrk_browser_url";
inline constexpr char kCloseLiveNotification[] = "YRKCommonWebViewDodEdarNeedCloseNotification";

bool handleBrowserUrl(const std::string& url, YRKCommonWebView& view, const YRKJumpOrigin& origin);
void _doRedirectDZDZWithProduct(const std::string& product);
// The message type the message page shows for a command's "kind".
int64_t messageTypeForKind(int64_t kind);
// Leading blanks, an optional sign and digits, as the platform's integer reading (0 otherwise).
int64_t integerOf(const std::string& text);

}  // namespace yrk::YRKCommonWebView_UrlRedirectHandler
