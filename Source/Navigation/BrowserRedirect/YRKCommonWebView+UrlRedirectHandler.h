#pragma once
// The browser URL redirection: before a common web view loads a URL (and before the in-app
// browser opens one, on its hidden resolver view) it asks whether the URL is a jump rather than
// a page. Install it with installRedirectHandler(); the web views then call resolveRedirectUrl
// through YRKWebPageServices' redirection hook.
//
// resolveRedirectUrl(url, view), with the view's request record (yrkReq) of `url`:
//   function number 26          _handleSP26LogIn
//   any other function number   the project context's function table (_resolveDigitalTypeUrl)
//                               with the URL's query and the origin
//   no number, first match:
//     special jump (jumpType)   1 token needed: _processNoToken, then the rewritten URL loads
//                                 with the new token; 2 the platform opens the rewritten URL (or
//                                 its escaped form; neither: not taken); 3 a new browser page (on
//                                 the resolver: not taken; with redirectFlag set: loads here;
//                                 from a view that keeps nothing in the cache, a page that
//                                 keeps nothing either);
//                                 4 web alert panel; 5 loads the rewritten URL here, not taken
//     command URL               "yrk_browser_url" (handleBrowserUrl, see +BrowserCommands.h)
//     "yrktovra://" anywhere    the current navigation controller pops to its root, animated
//     "tel:" / "itunes"         the platform opens the URL; a telephone call (scheme "tel") only
//                               for a dialable number and after the person confirms
//     "@min=<code>"             minute chart of the code; a plate code ("BI..." longer than two
//                               characters) opens the plate's stock list; empty: taken, nothing
//     "@kline=<code>"           the same in K-line mode
//     otherwise                 not taken: the URL loads as a page
//   When taken by a command, the request's oprUrl becomes the whole URL and is recorded as a
//   web operation (its query values redacted).
//
// Origin (safety): a link is judged by who asked for the navigation the view is deciding
// (YRKCommonWebView::decidingRequest): the application's own load acts for the application; a
// link, script, embedded frame or redirect acts for the document it came from (the frame's own
// committed address, or the address that redirected); the resolver view acts for the
// application. Outside a load decision, or for a document whose address is unknown, the origin is
// unknown, and an unknown origin is trusted with nothing. Function numbers (26 included), special
// jumps and command URLs are honoured only for the application or an https page on the
// allow-list ("TokenHosts", YRKPageJumpServices::isAllowListedOrigin); a function number or a
// special link from elsewhere is not taken (the URL loads as the page it names), a command URL
// from elsewhere is taken and does nothing. Mended: a view showing nothing yet (a browser page
// opened by a page's special link, on its first load) no longer passes for the application.
//
// Tokens (_updateTokenForUrl): the browser token goes into a URL only when the URL is an https
// address of an allow-listed host; it is percent-escaped and never logged. Log lines carry URLs
// with their query values redacted.
//
// Main thread.

#include <cstdint>
#include <functional>
#include <string>

#include "YRKPageJumpServices.h"

namespace fnd {
class Value;
}

namespace yrk {
class YRKCommonWebView;
}

namespace yrk::YRKCommonWebView_UrlRedirectHandler {

// Makes resolveRedirectUrl the redirection of every common web view (and of the browser page's
// resolver view).
void installRedirectHandler();

// Who asked for the navigation `view` is deciding (see above).
YRKJumpOrigin originOf(YRKCommonWebView& view);
// Whether links from `origin` may jump (the application's own, or an allow-listed https page;
// never an unknown origin).
bool isHonouredOrigin(const YRKJumpOrigin& origin);

bool resolveRedirectUrl(const std::string& url, YRKCommonWebView& view);
// The same for a navigation asked for by `origin`.
bool resolveRedirectUrl(const std::string& url, YRKCommonWebView& view, const YRKJumpOrigin& origin);
bool _resolveStringTypeUrl(const std::string& url, YRKCommonWebView& view, const YRKJumpOrigin& origin);
bool handleYRKSPRedirect(YRKCommonWebView& view);
bool _handleSP26LogIn(const std::string& url, YRKCommonWebView& view);
// `done` runs after a login from the login page (not on the resolver view); see the cpp.
void _processNoToken(YRKCommonWebView& view, std::function<void()> done);
// Puts `token` into `url` (see the header of the rule in the cpp); false when nothing changed.
bool _updateTokenForUrl(std::string& url, const std::string& token);

// The code without its market prefix: the text after the first "SH", then after the first "SZ".
std::string removeSHSZstr(const std::string& code);
// The market kind of a code by its first two letters (8: plate index; 0 unknown).
int64_t marketKindOfCode(const std::string& code);
// The dictionary as pretty-printed JSON.
std::string dictionaryToJson(const fnd::Value& dict);

}  // namespace yrk::YRKCommonWebView_UrlRedirectHandler
