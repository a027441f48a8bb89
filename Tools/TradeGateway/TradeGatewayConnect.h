#pragma once
// TradeGatewayConnect: the southbound connect desk of a mainland session (an ordinary or margin
// login whose account holds a connect shareholder account, type "17"). Hong Kong stocks are quoted
// from a price source by market code ("HK00100"; in a local run the simulated exchange) in Hong
// Kong dollars, each price put on its band's tick (the ask up, the bid down, the others nearest); money is kept in renminbi and converted at the desk's rates. Every request must
// carry 2315 "3" (refused "-3" otherwise; 12124 has no request kind). It answers:
//
// - 12670 stock information (1036 five characters, 1021 "17"): one record of 1021 "17", 1036,
//   1037, 1167 / 1162 best ask and its volume, 1156 / 1151 best bid and its volume, 1181 latest,
//   1178 previous close, 1224 shares a hand, 6025 / 6024 the buy / sell rate (renminbi a Hong Kong
//   dollar), 6023 the day's remaining quota (renminbi); a code the exchange does not list is
//   answered with an empty list (no record);
// - 12678 price bands of kind 6028 "2": 6027 tick, 1175 lowest, 1174 highest, 6028;
// - 12124 with 1026 "54" (buy) or "55" (sell): 1462 the quantity in whole hands (buy: the
//   available renminbi at the price, or the latest price when 1041 is empty, and the buy rate;
//   sell: the holding's available whole hands) and 6066 the odd shares of the holding;
// - 12650 order: 1021 "17" and 1019 the account's connect shareholder account, a listed code,
//   1026 "0" / "1", 6014 "1" / "2" (both sides) or "3" (odd shares, sell only), 1041 a plain price
//   of at most three decimals above 0 on its band's tick, 1040 whole hands ("3": fewer shares than
//   a hand, at most the holding's odd shares), then the risk confirmation: 1396 "1" is answered
//   with the message kRateRisk and 1396 "2" with kLimitRisk (a success with 1208 and no entrust
//   number; nothing is placed); from 1396 "3" the order is placed when the money (buy, at the buy
//   rate) or the available quantity (sell) suffices: it freezes them, rests with status "已报" and
//   answers its entrust number "G<n>" (1042) without message. Any other 1396 is refused;
// - 12652 cancellation by 1800 (the cancel key of an order record): a resting order becomes
//   "已撤" and frees its money or shares; an order that no longer rests is refused, so a
//   cancellation arriving twice cancels once;
// - 12656 resting orders, 12658 the day's orders, 12660 the day's deals, 12662 / 12664 / 12676
//   orders, deals and delivery records dated 1022..1023 (yyyyMMdd; a begin after the end is
//   refused), paged by 1206 / 1277 with the total in 1289, newest first. Order records: 1019,
//   1021, 1026, 1028 "2", 1036, 1037, 1038 date, 1039 time, 1040, 1041, 1042, 1043, 1047 dealt,
//   6014, 1800; deals and delivery records add 1048 price, 1049 amount (Hong Kong dollars), 1046
//   time, and delivery records 1052 the settled renminbi;
// - 12666 capital (1028 "0"): one record of 1028, 1087 total assets, 1078 available, 1053
//   frozen, 1065 market value, 1064 floating gain (renminbi at the sell rate);
// - 12654 holdings (1026 "1"), paged: 1019, 1021 "17", 1028 "2", 1036, 1037, 1040, 1061
//   available, 6066 odd shares, 1062 cost, 1181 latest, 1065 market value, 1064 gain (Hong Kong
//   dollars).
// An account starts with 200000.00 renminbi, holdings of 00100 (1250 shares: 50 odd) and 00700,
// and orders of the past days (filled and cancelled), so that its lists are not empty.
//
// Thread-safe (one lock).

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "TradeGatewayBook.h"
#include "TradeGatewayModel.h"
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

class TradeGatewayConnect {
 public:
  static constexpr char kRateRisk[] = "港股通交易以港币报价、人民币交收，存在汇率波动风险，是否继续委托？";
  static constexpr char kLimitRisk[] = "港股通交易不设涨跌幅限制，股价可能大幅波动，是否继续委托？";
  static constexpr char kBuyRate[] = "0.8920";
  static constexpr char kSellRate[] = "0.8720";
  static constexpr int64_t kDailyQuotaCents = 1050000000000;  // 105亿 renminbi
  static constexpr char kConnectType[] = "17";

  struct Holding {
    std::string code, name;
    int64_t quantity = 0, available = 0;
    int64_t cost = 0;  // thousandths of a Hong Kong dollar
  };
  struct Order {
    std::string entrustNumber, code, name, date, time, status, kind;
    int side = 0;
    int64_t price = 0;  // thousandths of a Hong Kong dollar
    int64_t quantity = 0, dealt = 0;
    int64_t frozenCents = 0;  // renminbi frozen by a resting buy
  };
  struct Account {
    int64_t cashCents = 0, frozenCents = 0;  // renminbi
    std::vector<Holding> holdings;
    std::vector<Order> orders;   // the day's, oldest first
    std::vector<Order> history;  // earlier days, oldest first
  };

  // Market code ("HK00100") -> its quote now.
  void setPriceSource(BookPriceSource source);
  void setClock(std::function<int64_t()> now);
  static bool answers(int function);
  // Adds the desk's handlers: they answer a mainland login whose account has a connect account.
  void install(GatewayRoutes& routes);
  Fields answer(int function, const Fields& params, const GatewayAccount& account);
  Account account(const std::string& account) const;
  // The connect shareholder account of a trade account ("" without one).
  static std::string connectShareholder(const GatewayAccount& account);

 private:
  struct Call : FamilyCall {
    Account& account;
    std::string shareholder;
  };
  using Handlers = HandlerTable<TradeGatewayConnect, Call>;
  static const Handlers& handlers();
  struct Quote {
    std::string name;
    int64_t last = 0, close = 0, ask = 0, askVolume = 0, bid = 0, bidVolume = 0, lot = 0;
  };
  std::optional<Quote> quote(const std::string& code) const;
  Fields answerStockInfo(Call& c);  // 12670
  Fields answerBands(Call& c);      // 12678
  Fields answerQuantity(Call& c);   // 12124
  Fields answerOrder(Call& c);      // 12650
  Fields answerCancel(Call& c);     // 12652
  Fields answerLists(Call& c);      // 12656 .. 12664, 12676
  Fields answerCapital(Call& c);    // 12666
  Fields answerHoldings(Call& c);   // 12654
  Fields orderRecord(const Call& c, const Order& o, bool deal, bool delivery) const;
  Account& accountOf(const std::string& account);
  int64_t now() const;
  int64_t quotaUsedCents() const;

  mutable std::mutex mutex_;
  BookPriceSource prices_;
  std::function<int64_t()> clock_;
  int next_ = 0;
  std::map<std::string, Account> accounts_;
};

}  // namespace quillon::tradegateway
