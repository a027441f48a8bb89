/*
 * Recognises command URLs from web pages and turns them into actions in the application.
 * handleBrowserUrl finds the marker, records the command in the view's request, parses the
 * parameters and chooses an action by "goto", "type" and "screen"; the origin is checked only
 * after that, and the action runs last. Type commands take precedence over screen commands, and
 * "goto" 1 leads to the quick-trade handler. Actions reach pages through the jump services and the
 * class registry, and other features through YRKBrowserCommandServices. The result tells the
 * caller whether the URL was consumed, which is also the case for commands that were ignored.
 */
#include "YRKCommonWebView+BrowserCommands.h"

#include <cctype>
#include <cstdlib>
#include <functional>

#include "CMLogMessage.h"
#include "Foundation/ClassRegistry.h"
#include "Foundation/NotificationCenter.h"
#include "NSString+Util.h"
#include "UIKit/NavigationController.h"
#include "UIKit/Toast.h"
#include "YRKAccountLinks.h"
#include "YRKAppContext.h"
#include "YRKBrowserCommandServices.h"
#include "YRKCommonWebView+QuickTrade.h"
#include "YRKCommonWebView+UrlRedirectHandler.h"
#include "YRKCommonWebView.h"
#include "YRKPageJumpServices.h"
#include "YRKProjectContext.h"
#include "YRKTradeStandInPages.h"
#include "YRKUIThemeManger.h"
#include "YRKWebPageServices.h"
#include "YRKWebReq.h"

namespace yrk::YRKCommonWebView_UrlRedirectHandler {

namespace YRKBrowserCommands_detail {

using V = fnd::Value;

YRKProjectContext& context() { return YRKProjectContext::sharedInstance(); }

std::string decoded(const std::string& text) {
  // Text that cannot be decoded is used as it came, so a badly escaped title still shows
  // something.
  return NSString_URLEncode::decodeFromPercentEscapeString(text).value_or(text);
}

ui::ViewControllerPtr page(const std::string& className, const V& args = V::dictionary()) {
  auto& registry = fnd::ClassRegistry::shared();
  // Placeholders are registered only when a name is missing, so a page already registered under
  // that name is the one that gets made.
  if (!registry.contains(className)) {
    registerBrowserCommandStandInPages(registry);
    registerTradeStandInPages(registry);
  }
  return YRKPageJumpServices::shared().makePage(className, args);
}

void push(const std::string& className, const V& args = V::dictionary()) {
  auto nav = context().currentNavigationViewControler();
  if (!nav) return;
  if (auto p = page(className, args)) nav->pushViewController(p, true);
}

// The page comes up in a navigation of its own: its bar (back, search, refresh) is what a person
// leaves it by; presented alone it would have none.
void present(const std::string& className) {
  auto nav = context().currentNavigationViewControler();
  if (!nav) return;
  if (auto p = page(className)) nav->presentViewController(std::make_shared<ui::NavigationController>(p), true);
}

void closeLive() { fnd::NotificationCenter::defaultCenter().post(kCloseLiveNotification); }

// The order is part of the command protocol: screen 147 picks the first entry and screen 160 the
// fourteenth. Moving, adding or removing an entry changes what existing links open, and the range
// in screenCommand must match the length.
const char* const kFuturesCategories[] = {"股指期货", "国债期货", "上海期货", "大连商品", "郑州商品",
                                          "商品期指", "上海黄金", "渤海商品", "伦敦LME",  "纽约NYMEX",
                                          "纽约COMEX", "芝加哥CBOT", "ICE洲际商品", "新加坡期货"};
// Indexed by screen minus 161, so 161 is the first name and 168 the eighth. The names are also
// compared with the category list in _doRedirectDZDZWithProduct, so they must be spelled as they
// are there.
const char* const kBulkProducts[] = {"河北大宗", "大圆银泰", "君泰贵金属", "昆明贵重金属",
                                     "南京亚太化工", "天新茶叶", "天津贵金属", "浙江商品"};

// The type command the parameters name, as an action; empty when none applies.
std::function<void()> typeCommand(const V& p) {
  const std::string type = p.stringFor("type"), code = p.stringFor("code"), kind = p.stringFor("kind");
  // A missing kind means 1, but a kind that is present and not a number becomes 0 through
  // integerOf.
  const int64_t k = kind.empty() ? 1 : integerOf(kind);
  using Mode = YRKBrowserCommandServices::ChartMode;
  if ((type == "2970" || type == "2944") && !code.empty()) {
    const Mode mode = type == "2970" ? Mode::Minute : Mode::KLine;
    return [mode, code, k] { YRKBrowserCommandServices::shared().openStockChart(mode, code, k); };
  }
  if (type == "2987") return [] { YRKPageJumpServices::shared().redirectToQuoteList(10, V()); };
  if (type == "2955" && !kind.empty()) {
    // Type 2955 splits on the code: without one it opens the quote list for the kind, and with one
    // starting with "BI" the plate's stocks.
    if (code.empty()) {
      return [kind] { YRKPageJumpServices::shared().redirectToQuoteList(0, V::dictionary({{"QuoteType", integerOf(kind)}})); };
    }
    if (code.size() >= 2 && code.compare(0, 2, "BI") == 0) {
      return [code] { YRKBrowserCommandServices::shared().goToPlateStocks(code, ""); };
    }
    // An action that does nothing differs from no action: the URL counts as handled, and the
    // caller does not go on to try the screen parameter.
    return [] {};
  }
  if (type == "2331" && !kind.empty()) {
    return [kind] { YRKPageJumpServices::shared().redirectToQuoteList(19, V::dictionary({{"QuoteType", integerOf(kind)}})); };
  }
  // A null action sends the caller on to the screen parameter. Known types lacking a needed
  // parameter also end here, such as 2970 without a code.
  return nullptr;
}

void outsideScreening(const V& p) {
  const std::string page = YRKPageJumpServices::shared().setting("StockScreeningUrl");
  if (page.empty()) {
    CMLOG(CMLogLevelInfo, "browser: no outside stock-screening page is configured");
    return;
  }
  const std::string callback = "yrktovra://params?webApp=1&kind=" + p.stringFor("kind") + "&type=" + p.stringFor("type");
  const std::string url = page + "?icon=" + p.stringFor("icon") + "&title=" + p.stringFor("title") +
                          "&action=" + NSString_URLEncode::encodeToPercentEscapeString(callback);
  context().openUrlWithNativeBrowser(url);
}

// Payments come only from the payment server's own product page (its committed origin, the
// setting "PayServer"), and only while the coin payment page is the visible page.
bool isPaymentOrigin(const YRKJumpOrigin& origin) {
  if (origin.kind != YRKJumpOrigin::Kind::WebPage) return false;
  const std::string server = YRKAccountLinks::originOf(YRKConfiguredSetting("PayServer").stringValue());
  // The empty check matters: without a usable "PayServer" setting, a page whose origin is also
  // empty would compare equal. As it stands, no page may pay until the setting is there.
  return !server.empty() && YRKAccountLinks::originOf(origin.pageUrl) == server;
}

// Passes three gates before any payment: the payment page is visible, the command came from the
// payment server, and the user confirms. Away from the payment page the command is dropped without
// a log line.
void payment(const V& p, bool inAppPurchase, const YRKJumpOrigin& origin) {
  auto& services = YRKBrowserCommandServices::shared();
  auto visible = context().currentVisibleViewControler();
  if (!services.isPaymentPage(visible)) return;
  if (!isPaymentOrigin(origin)) {
    CMLOG(CMLogLevelWarn, "browser: a payment from a page off the payment server ignored");
    return;
  }
  auto info = V::dictionary({{"rmb", std::strtod(p.stringFor("price").c_str(), nullptr)}, {"subid", p.stringFor("kind")}});
  int64_t payType = 0;
  if (inAppPurchase) {
    info.set("code", p.stringFor("code"));
  } else {
    // Outside in-app purchase the code picks the method: "0" gives pay type 2 and "1" gives 1. A
    // missing code reads as 0 and so also gives 2.
    payType = integerOf(p.stringFor("code")) == 0 ? 2 : 1;
  }
  // The confirmation may be answered after the page has closed. The weak reference then yields
  // nothing and no payment starts, and the waiting dialog does not keep the page alive.
  std::weak_ptr<ui::ViewController> weak = visible;
  YRKPageJumpServices::shared().confirm("提示", "确认支付？", [weak, info, payType] {
    if (auto page = weak.lock()) YRKBrowserCommandServices::shared().doHpPayment(page, info, payType);
  });
}

void screenCommand(int64_t screen, const V& p, YRKCommonWebView& view, const YRKJumpOrigin& origin) {
  auto& services = YRKBrowserCommandServices::shared();
  auto& jumps = YRKPageJumpServices::shared();
  const std::string code = p.stringFor("code"), kind = p.stringFor("kind"), url = p.stringFor("url"),
                    title = p.stringFor("title");
  // The two table ranges are handled before the switch. For example, screen 150 takes index 3 of
  // the futures table, and 163 takes index 2 of the bulk products.
  if (screen >= 147 && screen <= 160) {
    jumps.redirectToQuoteList(7, jumps.categoryDict(kFuturesCategories[screen - 147]));
    return;
  }
  if (screen >= 161 && screen <= 168) {
    _doRedirectDZDZWithProduct(kBulkProducts[screen - 161]);
    return;
  }
  switch (screen) {
    case 135:
      // The tab is switched first because push() looks up the current navigation controller when
      // it is called.
      context().redirectStockTabbarVCWithIndex(1);
      push("YrkMarketIndexViewController");
      break;
    case 143:
      // Sharing needs a title, a URL and an icon; if one is missing the command does nothing.
      // Title, text and URL are percent-decoded here, while the icon, id and kind go on as given.
      if (!title.empty() && !url.empty() && !p.stringFor("icon").empty()) {
        services.shareArticle(V::dictionary({{"title", decoded(title)},
                                             {"text", decoded(p.stringFor("text"))},
                                             {"url", decoded(url)},
                                             {"icon", p.stringFor("icon")},
                                             {"shareId", p.stringFor("newsID")},
                                             {"kind", kind}}),
                              view);
      }
      break;
    case 144:
      if (!code.empty()) push("YRKPlateLinkViewController", V::dictionary({{"code", code}, {"codeName", decoded(p.stringFor("name"))}}));
      break;
    case 145:
      if (!p.stringFor("play").empty()) services.playVideo(view, p.stringFor("play"), title);
      break;
    case 146:
      jumps.redirectToQuoteList(8, V::dictionary({{"QuoteListTitle", "常用商品"}}));
      break;
    case 169:
      jumps.redirectToQuoteList(20, V());
      break;
    case 170:
      // The market channel is restarted even when there is no navigation controller to pop.
      services.reconnectMarket();
      if (auto nav = context().currentNavigationViewControler()) nav->popToRootViewController(true);
      break;
    case 171:
      present("YrkMarketUSAViewController");
      break;
    case 172:
      present("YrkMarketHKViewController");
      break;
    case 173:
      if (!url.empty()) {
        push("MarketExtendNewsViewController",
             V::dictionary({{"functionId", int64_t(4)}, {"url", url}, {"title", title.empty() ? title : decoded(title)}}));
      }
      break;
    case 174:
      push("YRKAddSmsBuddyViewController");
      break;
    case 175:
      outsideScreening(p);
      break;
    case 176:
      services.openScanner(context().currentVisibleViewControler());
      break;
    case 177:
      jumps.addOperationItem(20084);
      push("YRKMineTransactionViewController");
      break;
    case 178:
      jumps.redirectToQuoteList(0, V::dictionary({{"QuoteType", int64_t(29)}}));
      break;
    case 179:
    case 190:
      openAccountKit(screen, p);
      break;
    case 180:
      jumps.addOperationItem(1148);
      push("YRKNewsSelfStockViewController");
      break;
    case 182:
      // 182 and 187 both concern money but differ: this one pays on the open payment page, whereas
      // 187 opens the recharge page after a confirmation. 185 is the in-app purchase form of this
      // command.
      payment(p, false, origin);
      break;
    case 185:
      payment(p, true, origin);
      break;
    case 186: {
      const std::string group = p.stringFor("groupid"), resource = p.stringFor("resource");
      auto args = V::dictionary({{"roomId", p.stringFor("roomid")},
                                 {"viewId", p.stringFor("accout")},
                                 {"waitImage", "hot_play_back_default"},
                                 {"liveInfo", V::dictionary({{"TLSIMId", group}, {"resource", resource.empty() ? "disc" : resource}})}});
      // The close notification goes out before push() creates the new room page, so it is meant
      // for a room already open and not for the one about to appear. Command 192 keeps the same
      // order.
      closeLive();
      push("YRKDodEdarViewController", args);
      break;
    }
    case 187: {
      const int64_t amount = integerOf(p.stringFor("price"));
      // The amount is captured by value, since the dialog is answered after this method has
      // returned.
      jumps.confirm("提示", "确认充值？", [amount] { YRKBrowserCommandServices::shared().rechargeCoins(amount); });
      break;
    }
    case 188:
      view.reload();
      break;
    case 189:
      if (services.isLogin()) {
        // The title is read from the page's own document at this moment, while the address is the
        // one given in the command.
        services.collectPage(view.evaluateJavaScript("document.title"), url,
                             [](bool ok) { ui::ToastCenter::shared().show(ok ? "收藏成功" : "收藏失败"); });
      } else {
        ui::ToastCenter::shared().show("请登陆后再试");
      }
      break;
    case 191:
      if (services.isLogin()) {
        push("NewsCollectionViewController");
      } else {
        ui::ToastCenter::shared().show("请先登录", 1.0);
      }
      break;
    case 192: {
      auto& web = YRKWebPageServices::shared();
      // The room carries the name the application shows for the user: the nickname, else the
      // user name.
      const std::string nick = web.nickName(), shown = nick.empty() ? web.userName() : nick;
      auto args = V::dictionary({{"waitImage", "hot_play_back_default"},
                                 {"viewId", web.userName()},
                                 {"liveInfo", V::dictionary({{"OwnerName", shown}})}});
      closeLive();
      push("YRKAnchorViewController", args);
      break;
    }
    case 193:
      push("MessageDetailViewController", V::dictionary({{"msgType", messageTypeForKind(integerOf(kind))}}));
      break;
    case 194:
      context().shell()->switchTabBarViewCtrlWithIndex(4);
      break;
    case 195:
      context().shell()->switchTabBarViewCtrlWithIndex(1);
      // Kind counts from 1 and the menu from 0, so kind 3 selects menu index 2. The tab is
      // switched before the menu jump.
      context().shell()->marketJumpToMenu(0, integerOf(kind) - 1);
      break;
    case 196: {
      auto& theme = YRKUIThemeManger::sharedInstance();
      const int64_t k = integerOf(kind);
      // Kind 2 selects theme 0 and kind 1 selects theme 1. Kind 0, which a missing kind also
      // gives, switches between them: from theme 0 to 1, from any other to 0. Other kinds change
      // nothing.
      if (k == 2) theme.changeThemeWithIndex(0);
      if (k == 1) theme.changeThemeWithIndex(1);
      if (k == 0) theme.changeThemeWithIndex(theme.themeIndex() == 0 ? 1 : 0);
      break;
    }
    case 197: {
      auto visible = context().currentVisibleViewControler();
      if (jumps.isInAppBrowserPage(visible)) {
        // The in-app browser page covers the room, so it is popped without animation and the
        // visible page is looked up again below. The gift panel is asked for only if what shows
        // then is the live room.
        if (auto nav = context().currentNavigationViewControler()) nav->popViewController(false);
      }
      auto now = context().currentVisibleViewControler();
      if (isPageOfClass(now, "YRKDodEdarViewController")) services.sendGift(now);
      break;
    }
    case 198:
      view.startUploadImageWithUrl(decoded(url), p.stringFor("proportion"));
      break;
    default:
      break;  // 136-142, 181, 183, 184 with "goto" 0, and unknown screens: nothing
  }
}

}  // namespace YRKBrowserCommands_detail

namespace YRKCWVBCD = YRKBrowserCommands_detail;

// Reads the leading number of a parameter and never fails: "12ab" gives 12, while empty or
// non-numeric text gives 0. Values too large for 64 bits are clamped to the limit by strtoll.
// Since 0 also stands for "missing", callers that must tell the two apart check for empty text
// first.
int64_t integerOf(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  return std::strtoll(text.c_str() + i, nullptr, 10);
}

// Kinds 1 and 2 swap places, 3 stays 3, and kind 0, also the result of a missing kind, becomes -1.
// Anything else becomes 0.
int64_t messageTypeForKind(int64_t kind) {
  switch (kind) {
    case 0: return -1;
    case 1: return 2;
    case 2: return 1;
    case 3: return 3;
    default: return 0;
  }
}

// Returns false when the URL holds no marker or names no known action, leaving it to the caller.
// True means it was consumed, whether the action ran or the command was ignored.
bool handleBrowserUrl(const std::string& url, YRKCommonWebView& view, const YRKJumpOrigin& origin) {
  const auto marker = url.find(kBrowserCommandMarker);
  if (marker == std::string::npos) return false;
  const std::string oprUrl = url.substr(marker);
  YRKWebReq req = view.yrkReq();
  // The command text from the marker onward is stored before anything is checked, so the view's
  // request also shows commands that are later ignored. The request is a copy and has to be set
  // back.
  req.setOprUrl(oprUrl);
  view.setYrkReq(req);
  const std::optional<fnd::Value> parsed = NSString_Util::commandParameters(url);
  // A repeated parameter makes the command ambiguous, so none of it is carried out, yet the URL is
  // still consumed.
  if (!parsed) {
    CMLOG(CMLogLevelWarn, "browser: command with a parameter given twice ignored: %@", YRKWebReq::redactedUrl(url));
    return true;
  }
  const fnd::Value& p = *parsed;
  // A missing "goto" reads as 0 and takes the type and screen branch.
  const int64_t go = integerOf(p.stringFor("goto"));
  const std::string screenText = p.stringFor("screen");
  std::function<void()> action;
  if (go == 0) {
    if (auto type = YRKCWVBCD::typeCommand(p)) {
      action = std::move(type);
    } else if (!screenText.empty()) {
      const int64_t screen = integerOf(screenText);
      // Runs at once, below, while the view is there.
      action = [screen, p, &view, origin] {
        // The range is checked inside the action, not when it is chosen. With "goto" 0, screen 200
        // therefore still counts as a command: it is consumed and does nothing.
        if (screen >= 135 && screen <= 198) YRKCWVBCD::screenCommand(screen, p, view, origin);
      };
    }
  } else if (go == 1) {
    if (!screenText.empty()) {
      const int64_t screen = integerOf(screenText);
      action = [screen, p, oprUrl] { handleQuickTradeCommand(screen, p, oprUrl); };
    } else if (!p.stringFor("code").empty() && !p.stringFor("kind").empty()) {
      // Code and kind without a screen are accepted as a command with no effect, so the caller
      // does not treat the URL as an ordinary one.
      action = [] {};
    }
  }
  if (!action) return false;
  // Choosing the action above opens nothing; the effects lie in the call below. This check must
  // therefore stay ahead of action(). It covers every command, and payments add their own stricter
  // test.
  if (!isHonouredOrigin(origin)) {
    CMLOG(CMLogLevelWarn, "browser: command from a page off the allow-list ignored: %@", YRKWebReq::redactedUrl(url));
    return true;
  }
  CMLOG(CMLogLevelDebug, "browser command: %@", YRKWebReq::redactedUrl(url));
  action();
  return true;
}

void _doRedirectDZDZWithProduct(const std::string& product) {
  fnd::Value dict = YRKBrowserCommandServices::shared().categoryDictWithParent("大宗电子");
  // A product not found in the list, or a dictionary without a list, leaves the index at 0, the
  // first product. A match in third place gives 2.
  int64_t index = 0;
  const fnd::Value list = dict.isDictionary() ? dict["kCategoryList"] : fnd::Value();
  if (list.isArray()) {
    for (size_t i = 0; i < list.count(); ++i) {
      if (list[i].stringValue() == product) {
        index = int64_t(i);
        break;
      }
    }
  }
  // The title and index are added to a copy, so they do not end up in the dictionary the category
  // lookup returned. Without a dictionary the quote list still opens, with just these two entries.
  fnd::Value info = dict.isDictionary() ? dict.copy() : fnd::Value::dictionary();
  info.set("QuoteListTitle", "大宗电子");
  info.set("QuoteProductTitleIndex", index);
  YRKPageJumpServices::shared().redirectToQuoteList(7, info);
}

}  // namespace yrk::YRKCommonWebView_UrlRedirectHandler
