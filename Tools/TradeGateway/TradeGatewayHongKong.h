#pragma once
// TradeGatewayHongKong: the desk of the Hong Kong broker accounts (those that log in with 15000).
// Each account holds cash in Hong Kong dollars, US dollars and renminbi, positions in Hong Kong,
// US and Shanghai and Shenzhen B shares, and the day's orders. Prices of Hong Kong and US codes
// come from a price source by market code ("HK00100", "NSQNTR" or "NYBLMF"; in a local run the
// simulated exchange); the two B shares the exchange does not list (900901, 200002) have fixed
// prices. It answers, for a logged-in account:
//
// - 15048 order types: records 1004 market, 9031 code, 9032 name: HKEX "E" 增强限价盘 and "A"
//   竞价盘 (an order without price), US "L" 限价单, SHA, SH-B, SZA and SZ-B "0" 限价委托;
// - 15050 exchange rates: 1311 "USD" 5002 "7.8000", 1311 "CNY" 5002 "1.0800" (Hong Kong dollars a
//   unit); setUsdRateMissing leaves USD out;
// - 15004 the account's totals in Hong Kong dollars (one record): 1087 total assets, 1065 market
//   value, 1064 floating gain, 1078 available funds, 1053 frozen funds;
// - 15052 one record a currency: 1311 "HKD" / "USD" / "CNY", 1077 balance, 1053 frozen;
// - 15002 positions, paged by 1206 / 1277 (count 0: all) with the total in 1289: 1003 market
//   ("HKEX", "US", "SHB", "SZB"), 1036, 1037, 1060 quantity, 1061 available, 1062 cost, 1064 gain,
//   1065 market value, 1320 gain ratio;
// - 15064 the Hong Kong tick table of type 5006: 5005 step, 1175 start, 1174 end, 5006;
// - 15006 order: 1004 must name the code's market ("HKEX", "US", "SHA", "SH-B", "SZ-B"), the
//   order type (1316) must be offered for it, the quantity whole hands (Hong Kong: the lot, else
//   100 for B shares, 1 for US; plain digits), a price above 0 unless the type is "A" (plain
//   decimal digits, at most three decimals: anything else is refused with -55 "委托价格不正确"
//   before any check of money), money in the currency
//   (a buy) or available quantity (a sell). A limit price more than 10% from the latest price is
//   answered, unless the confirm warning (1315) is "Y", with a success holding only the message
//   (1208) "委托价格偏离现价超过10%，是否继续委托？" and no entrust number; nothing is placed. A
//   placed order freezes its money or quantity and gets the next entrust number "H<n>"; it rests
//   with status "Q" (an "A" order fills at once at the latest price, status "FEX").
// - 15008 cancellation of a resting order by its entrust number: status "CAN", one record with
//   1043 "CAN"; an order that is not resting is refused, so a cancellation arriving twice
//   cancels once; an empty entrust number is refused.
// - 15012 (resting orders), 15016 (the day's orders), 15020 (the day's deals), 15018 / 15022
//   (orders / deals dated 1022..1023, yyyyMMdd; a begin after the end is refused), paged by 1206
//   and 1277 with the total in 1289, newest first. Order records: 1003, 1026, 1036, 1037, 1038
//   date, 1039 time, 1040, 1041, 1042, 1043 status code, 1047 dealt, 1134 average price; deal
//   records also 1048 deal price and 1049 amount. An account starts with 27 orders of the past
//   week (Hong Kong, US, both B shares and a Shanghai A share; filled, cancelled, some half
//   dealt, refused), so that its history lists run over more than one page.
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
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

class TradeGatewayHongKong {
 public:
  static constexpr char kDeviationMessage[] = "委托价格偏离现价超过10%，是否继续委托？";

  struct Position {
    std::string market, code, name;
    int64_t quantity = 0, available = 0;
    double cost = 0;
  };
  struct Order {
    std::string entrustNumber, market, code, name, date, time, status;
    int side = 0;
    double price = 0;
    int64_t quantity = 0, dealt = 0;
  };
  struct Account {
    std::map<std::string, double> cash;    // "HKD", "USD", "CNY"
    std::map<std::string, double> frozen;  // by currency
    std::vector<Position> positions;
    std::vector<Order> orders;   // the day's, oldest first
    std::vector<Order> history;  // earlier days
  };

  // Market code -> its quote now (none: unknown).
  void setPriceSource(BookPriceSource source);
  void setClock(std::function<int64_t()> now);
  void setUsdRateMissing(bool missing);
  static bool answers(int function);
  // Adds the desk's handlers to the gateway's routes: they answer a Hong Kong login (15000).
  void install(GatewayRoutes& routes);
  Fields answer(int function, const Fields& params, const std::string& account);
  Account account(const std::string& account) const;

  // The currency ("HKD", "USD", "CNY") and lot of a reply market text.
  static std::string currencyOf(const std::string& market);

 private:
  // One request on an account's desk, answered under the lock.
  struct Call : FamilyCall {
    Account& account;
  };
  using Handlers = HandlerTable<TradeGatewayHongKong, Call>;
  static const Handlers& handlers();
  // The page 1206 / 1277 of a list (a count of 0: the whole list).
  static Fields page(const Call& c, const std::vector<Fields>& all);
  // A position's market value at the latest price (`last`; the cost without a price).
  double valueOfPosition(const Position& p, double* last) const;
  void fillAtOnce(Account& a, Order& o, std::vector<Position>::iterator held);
  Fields answerOrderTypes(Call& c);  // 15048
  Fields answerRates(Call& c);       // 15050
  Fields answerPriceSteps(Call& c);  // 15064
  Fields answerPositions(Call& c);   // 15002
  Fields answerCapital(Call& c);     // 15004
  Fields answerCash(Call& c);        // 15052
  Fields answerOrder(Call& c);       // 15006
  Fields answerCancel(Call& c);      // 15008
  Fields answerOrders(Call& c);      // 15012, 15016, 15018, 15020, 15022

  Account& accountOf(const std::string& account);
  std::optional<double> latest(const std::string& market, const std::string& code, std::string* name, int64_t* lot) const;
  int64_t now() const;

  mutable std::mutex mutex_;
  BookPriceSource prices_;
  std::function<int64_t()> clock_;
  bool usdMissing_ = false;
  int next_ = 0;
  std::map<std::string, Account> accounts_;
};

}  // namespace quillon::tradegateway
