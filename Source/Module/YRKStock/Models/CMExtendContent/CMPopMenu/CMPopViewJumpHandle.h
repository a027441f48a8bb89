#pragma once
// CMPopViewJumpHandle: turns a quick-trade type and a security code into the trade page of the
// current trade login. The stock pages' pop menu (CMPopTypeMenu), the tool bar's trade menu and
// the fund pages' order menu (CMPopViewObject) and the self-stock pop views call it.
//
// Quick trades (jumpToQuickTrade, types 0 buy, 1 sell, 2 cancel, 3-8 margin, 10 margin cancel,
// 11 positions): the code loses its two-letter market prefix. Logged out, the wanted action is
// handed over (tradeCode; tradeType "unloginmr", "unloginmc", "unlogincd", "unlogincc" for 0, 1,
// 2, 11) and the trade tab opens, where the user logs in (when the trade tab is the one on screen
// already, as for a stock page opened from it, it goes back to its root without animation);
// QVLoginSelected and QVisFirst are reset.
// Logged in, "isFromQuickTrade" is stored and the page of the type and login type opens by its
// registered name (a name nobody registered opens nothing; see setPageMaker for how it gets its
// values): see pageForQuickTrade. Either way a
// price picked on a quote page (tradePrice) is handed on as the quick-trade price (wtfastPrice).
//
// Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Foundation/Value.h"

namespace ui {
class ViewController;
}

namespace yrk {

// The page a logged-in quick trade opens, with what is set on it first.
struct QuickTradeTarget {
  std::string page;               // registered page name; empty: the trade tab, or nothing
  fnd::Value properties;          // set on the page by name
  int32_t marginQuickType = -1;   // -1: left as it is
  bool animated = true;
  bool tradeTab = false;          // switch to the trade tab instead of a page
  int64_t operation = -1;         // usage operation recorded first (with the code unless said)
};

class CMPopViewJumpHandle {
 public:
  // The current trade login as the dispatch reads it.
  struct Login {
    bool loggedIn = false;
    int32_t loginType = 0;   // 0 ordinary, 1 margin, 3 Hong Kong
    bool special = false;    // the affiliated broker or an outside channel
    bool affiliated = false; // the affiliated broker itself (the fund menu trades for it only)
  };
  static Login currentLogin();
  // The target of a logged-in quick trade of `type` for the code without its prefix.
  static QuickTradeTarget pageForQuickTrade(int32_t type, const std::string& code, const Login& login, bool isOpenFund);
  static void jumpToQuickTrade(int32_t type, const std::string& tradeCode, bool isOpenFund = false);
  // Tests replace what the login is read from.
  static void setLoginForTests(std::optional<Login> login);
  // Whether the logged-in account is with the affiliated broker or an outside channel (the trade
  // checks of the shell, which lie above this library; unset: never).
  static void setSpecialAccountCheck(std::function<bool()> check);
  // Whether the logged-in account is with the affiliated broker itself (unset: never).
  static void setAffiliatedAccountCheck(std::function<bool()> check);
  // The trade page of a quick trade by its registered name, given the values the jump sets on it:
  // the application's maker hands them over as every page jump does (the trade module's forms
  // take them so). Unset: the page from the class registry, the values set through the
  // properties it registered.
  using PageMaker = std::function<std::shared_ptr<ui::ViewController>(const std::string& page, const fnd::Value& values)>;
  static void setPageMaker(PageMaker maker);
};

}  // namespace yrk
