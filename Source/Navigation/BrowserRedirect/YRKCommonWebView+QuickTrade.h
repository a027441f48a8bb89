#pragma once
// Quick-trade and account-opening commands of the browser ("goto" 1 with a "screen"; screens
// 179 and 190 arrive with "goto" 0). Each trade command first stores the code (without its
// "SH"/"SZ" prefix; 183/184 as sent) and the screen in the data manager's quick-trade fields
// and then, by login state and account type (0 normal, 1 margin, 3 Hong Kong):
//
// | screen | not logged in            | normal account                          | other types            |
// | 137    | 31500: trade tab, else C | 31500: OTC order (1302), else C         | normal-only alert      |
// | 138    | trade tab                | check A: QV buy (0), else standard buy  | 1: margin buy (0, MQ); 3: HK buy (0); else nothing |
// | 139    | trade tab                | check A: QV sell (1), else standard sell| 1: margin sell (1, MQ); 3: HK sell (1); else nothing |
// | 140    | 31200: trade tab, else C | 31200: fund subscription, else C        | normal-only alert      |
// | 141    | trade tab                | 31100: new-stock page (pop back unanimated to one in the stack); else type "138" and check B: QV buy, else standard buy | 1: 31100: new-stock page (pop back animated), else "138", MQ, margin buy; else A-share-only alert |
// | 142    | 31300: trade tab, else C | 31300: listed-fund subscription, else U | normal-only alert      |
// | 181    | 31200: trade tab, else C | 31200: fund initial subscription, else C| normal-only alert      |
// | 183/184| trade tab                | check B: purchase query (8 / 7), else U | check B: normal-only alert, else U |
//
// C = clear the code and type, then U; U = "该券商暂不支持此功能"; MQ = MarginQuickType 1; check A:
// broker name holds "衡远证券" or HT / HSY / TOP10 account; check B: QV / HT / TOP10 account. The
// normal-only and A-share-only alerts ("取消" / "登陆"): "登陆" logs out of trading and account
// analysis, pops the trade tab to its root and selects it. 141 also stores "newcode", the
// decoded "name" and "price".
//
// Account opening: 136 the application's account-opening page on the address that runs from the
// value of the "url" parameter to the very end of the command (its own "&" parts included),
// presented in its own navigation controller; 179 / 190 the outside kits with their parameters.
// Parameters are those of NSString_Util::commandParameters, the reading the menu configuration's
// guard checks too. Mended: the address of 136 and the kits' parameters are read by exact name
// ("curl=" or "next=" never pass for "url=" or "ext="), so what runs is what was checked.
// Main thread.

#include <string>

namespace fnd {
class Value;
}

namespace yrk::YRKCommonWebView_UrlRedirectHandler {

inline constexpr char kNormalOnlyMessage[] = "该快捷交易暂只支持普通交易账户，是否登录普通交易账户？";
inline constexpr char kAShareOnlyMessage[] = "该快捷交易暂只支持A股交易账户，是否登录A股交易账户？";
inline constexpr char kUnsupportedMessage[] = "该券商暂不支持此功能";

// A "goto" 1 command with a screen (`params` from commandParameters, `oprUrl` from the marker on).
void handleQuickTradeCommand(int64_t screen, const fnd::Value& params, const std::string& oprUrl);
// Screens 179 and 190 with the command's parameters.
void openAccountKit(int64_t screen, const fnd::Value& params);

}  // namespace yrk::YRKCommonWebView_UrlRedirectHandler
