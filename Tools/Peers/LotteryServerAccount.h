#pragma once
// LotteryAccountBook: the lottery server's accounts (cash in yuan and lottery coins), buy tokens,
// bought tickets with their draws, and the fund movements, written from the wire formats alone.
//
// Service 207 (protected items; data keys "type", "userid", ...):
//   100  {"UserId", "UserName", "RealAmt", "CoinAmt", "IntegrationAmt", "SafeLevel",
//         "IsDrawPwdBound", "IsIDCardBound", "IsMbBound", "ActualName", "IdCardNo", "nlotterid",
//         "lotterid", "mobile"}
//   101  {"datatype" 1 all, 2 recharges, 3 withdrawals; "pageNumber" from 1; "pageSize"} ->
//        {"account", "total", "list": [{"InsertTime", "TradeAccount", "TradeType",
//        "TradeTypeName", "Amount", "IsProject", "GameTypeId", "OrderId", "TypeCode", "TypeName",
//        "StatusCode", "StatusName", "TradeTime", "AccountNo", "Charge", "AccountType"}]}, newest
//        first
//   112  {"recordtype" 0 all, 1 won, 2 waiting for the draw, 3 chases; "pageNumber", "pageSize"}
//        -> {"account", "total", "list": [ticket records, newest first]}
//   114 (and <game>114) -> {"buytoken", "CoinAmt", "RealAmt"}: a fresh token that pays one order
//   127  {"pwd"} -> "error" "0" when the password is the account's (checked by `checkPassword`);
//        after kMaxPasswordFailures wrong ones in a row the account refuses every check
//        ("error" "3") until a right one is shown by the log-in service (unlockPasswordChecks)
// Orders (operation 102 of the game services, "iszip" "1": the data is Base64 of gzip of the
// order object): "buytoken" must be a live token of "lotteryUserId" (it is used up by the
// order, paid or not: "error" "2"); "totalAmount" is taken from the coins first when
// "isUserCoin" is true, then from the cash ("error" "1" 余额不足, nothing taken). A paid order
// becomes a ticket of issue "gameId" ("followCount" above 1: a chase); it answers
// {"projectid", "url"}. On the clock a ticket is drawn once its issue's draw time has passed
// (`draw`): it wins when its numbers ("betOrderNumbers", digits only, one bet per ";") equal the
// issue's result (digits only), paying the game's prize times "multiple" into the cash, with a
// prize movement. A ticket of a game the book's `tierPrize` knows (the ball games) is settled
// from its "betDescription" instead, issue by issue along its chase ("followCount" issues from
// "gameId", each paid once drawn); "isWinedStop" ends the chase at the first issue that brings
// its winnings to "stopMoney" (at least 1 yuan).
//
// Thread-safe.

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"

namespace quillon::peers {

class LotteryAccountBook {
 public:
  static constexpr int kMaxPasswordFailures = 5;

  struct Draw {
    int64_t drawTime = 0;
    std::string result;
  };
  struct Options {
    std::function<int64_t()> now;  // unix seconds
    // The draw of a game's issue; none when the game or issue is unknown.
    std::function<std::optional<Draw>(uint32_t game, const std::string& issue)> draw;
    // Whether `password` is the login password of the account's user name.
    std::function<bool(const std::string& userName, const std::string& password)> checkPassword;
    // Where a paid order's project page lives ("<base>?id=<project>").
    std::string projectUrlBase = "https://127.0.0.1/lottery/project";
    // What a bet description wins on one draw's result at multiple 1 (yuan); none: the game is
    // not settled by tiers.
    std::function<std::optional<int64_t>(uint32_t game, const std::string& betDescription, const std::string& result)>
        tierPrize;
    // The issue after `issue` (a chase's next one); empty when unknown.
    std::function<std::string(uint32_t game, const std::string& issue)> nextIssue;
  };
  struct Answer {
    std::string error = "0";
    std::string msg;
    uint32_t type = 0;
    fnd::Value data = fnd::Value::dictionary();
  };
  struct Ticket {
    std::string projectId, userId, createDate, issue, numbers;
    uint32_t game = 0, service = 0, multiple = 1, periods = 1;
    double amount = 0, prize = 0;
    bool drawn = false;  // every issue of the ticket settled (or its chase stopped)
    std::string betDescription, currentIssue;
    uint32_t periodsSettled = 0;
    bool stopAfterWin = false;
    double stopMoney = 0;
  };

  explicit LotteryAccountBook(Options options);

  void setPasswordCheck(std::function<bool(const std::string& userName, const std::string& password)> check);
  // The order object of a compressed order's data (Base64 of gzip or zlib of JSON); absent when
  // it does not open.
  static fnd::Value openOrder(const fnd::Value& data);

  // Adds or replaces an account (lottery user id, its log-in name, cash in yuan, coins).
  void openAccount(const std::string& userId, const std::string& userName, double cash, uint64_t coins,
                   const std::string& mobile = "");
  // A recharge that went through (a movement of type 1).
  bool recharge(const std::string& userId, double amount, const std::string& channel);
  bool hasAccount(const std::string& userId) const;
  double cash(const std::string& userId) const;
  uint64_t coins(const std::string& userId) const;
  std::vector<Ticket> tickets(const std::string& userId) const;
  // Orders that reached the book (paid or refused).
  size_t orderAttempts() const;

  // Whether the book answers this 207 type.
  static bool answers(uint32_t type);
  Answer answer207(const fnd::Value& data);
  // A compressed order of a game service.
  Answer order(uint32_t service, const fnd::Value& order);
  // Draws every ticket whose issue has been drawn by now.
  void settle();

 private:
  struct Movement {
    std::string time, name, orderId;
    uint8_t type = 0;  // 1 recharge, 2 withdrawal, 3 bet, 4 prize
    double amount = 0;
    uint32_t game = 0;
  };
  struct Account {
    std::string userId, userName, mobile;
    double cash = 0;
    uint64_t coins = 0;
    int passwordFailures = 0;
    std::vector<Movement> movements;
  };
  fnd::Value accountJson(const Account& account) const;
  fnd::Value recordJson(const Ticket& ticket) const;
  void settleLocked();
  // Settles `t` issue by issue from its bet description; false when its game has no tiers.
  bool settleByTiersLocked(Ticket& t, int64_t now);
  void payLocked(const Ticket& t, double prize, int64_t when);
  std::string nowText() const;

  Options options_;
  mutable std::mutex mutex_;
  std::map<std::string, Account> accounts_;
  std::map<std::string, std::string> tokens_;  // token -> user id
  std::vector<Ticket> tickets_;
  size_t orders_ = 0;
  uint64_t nextToken_ = 1;
  uint64_t nextProject_ = 1;
};

}  // namespace quillon::peers
