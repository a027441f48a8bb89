#pragma once
// TradeGatewayCapitalAccounts: the several capital accounts a customer holds behind one ordinary
// trade login, and the moves between them. Each trade account has two capital accounts per
// currency (renminbi "0", US dollar "1", Hong Kong dollar "2"): the main one of a currency is the
// cash book's money of that currency (TradeGatewayBook), the second holds money of its own. The
// numbers are the trade account's followed by the currency and 1 (main) or 2 ("88000101",
// "88000102", "88000111", ...). It answers, for a logged-in ordinary account:
//
// - 12092 the capital accounts: 1017 number, 1187 linked bank, 1028 currency, 1077 balance,
//   1078 available, 1079 withdrawable, 1415 "1" on the main account of each currency, "0"
//   otherwise. Within a currency the second account comes first, so a reader that takes the first
//   renminbi record instead of the flagged one picks the second.
// - 12094 an internal transfer: 1405 from, 1406 to, 1192 amount, 1028 currency, 1031 the trade
//   password. Refusals, in this order: "-80" 资金账号不存在, "-81" 转出账户与转入账户相同, "-82"
//   币种与资金账号不符, "-72" 转账金额不正确 (a positive amount to the fen), "-74" 资金密码错误,
//   "-76" 可转资金不足 (at most the source's available money). The answer: 1042 the serial and 1208
//   "内转成功，流水号为<serial>".
// - 12100 a collection into 1406 of every other account of its currency (1028, which must be the
//   account's), 1031 as above: each other account's available money moves; the answer 1042 and
//   1208 "归集成功，归集金额<sum>" (0.00 when there was nothing to gather).
// - 12098 the day's moves, 12096 those dated 1022..1023 (yyyyMMdd; a begin after the end is
//   refused "-52"), of currency 1028 ("9" every one), paged by 1206 / 1277 with the total in
//   1289, oldest first: 1038 date, 1039 time, 1042 serial, 1405, 1406, 1192 amount, 1028, 1083
//   "资金内转" or "资金归集", 1274 "成功".
//
// Each move is booked once, when its request is taken; nothing resends it. Passwords are checked
// against the model's salted hash and never kept or logged. Thread-safe (one lock; the cash book's
// money is changed in place under the book's own lock).

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "TradeGatewayBook.h"
#include "TradeGatewayRoutes.h"

namespace quillon::tradegateway {

struct CapitalAccount {
  std::string number, bank, currency;
  bool main = false;
  int64_t cents = 0;  // a second account's money (a main account's is the cash book's)
};

struct InternalMove {
  std::string date, time, serial, from, to, currency;
  bool collection = false;
  int64_t cents = 0;
};

class TradeGatewayCapitalAccounts {
 public:
  explicit TradeGatewayCapitalAccounts(TradeGatewayBook& book) : book_(book) {}

  void install(GatewayRoutes& routes);
  static bool answers(int function);

  // The accounts of a trade account as 12092 lists them (balances of the main ones from the book).
  std::vector<CapitalAccount> accounts(const std::string& account);
  // The money of one capital account now, in cents (-1 for an unknown one).
  int64_t centsOf(const std::string& account, const std::string& number);
  std::vector<InternalMove> moves(const std::string& account);

  Fields answer(int function, const GatewayRequest& request, const GatewayAccount& account);

 private:
  std::vector<CapitalAccount>& accountsOf(const std::string& account);
  int64_t available(const BookAccount& cash, const CapitalAccount& a) const;
  void move(BookAccount& cash, CapitalAccount& a, int64_t cents);
  Fields answerAccounts(const GatewayRequest& r, const GatewayAccount& a);
  Fields answerTransfer(const GatewayRequest& r, const GatewayAccount& a);
  Fields answerCollection(const GatewayRequest& r, const GatewayAccount& a);
  Fields answerMoves(const GatewayRequest& r, const GatewayAccount& a);
  InternalMove book(const std::string& account, const std::string& from, const std::string& to,
                    const std::string& currency, int64_t cents, bool collection);

  TradeGatewayBook& book_;
  std::mutex mutex_;
  std::map<std::string, std::vector<CapitalAccount>> accounts_;
  std::map<std::string, std::vector<InternalMove>> moves_;
  uint64_t nextSerial_ = 81000001;
};

}  // namespace quillon::tradegateway
