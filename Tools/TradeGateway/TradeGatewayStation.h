#pragma once
// TradeGatewayStation: the account-analysis station behind the gateway's second port, written from
// the station's request formats alone. Each C request there starts with the station's common
// block after "21004": 2003 login name, 1017 account, 1552 margin flag, 1005 department, 2002 and
// 1203 the terminal, 1205 "10", 9006 device id, 6129 "10000", 1202 client version, 6130 and 6131
// the device id. The station checks the block itself: a block that is missing or out of order,
// an account it does not know or a department that is not the account's is refused ("-30"), and
// it answers nothing on the word of the request alone. A station session answers one account:
// the first request binds it to the account its block names, which must be logged in on the
// trade port now from the same terminal (1203) and device (6130); a request naming another
// account, or one whose trade login has ended, is refused "-30" too. Then:
//
// - 18802 signing status: 1863 "1" once the account signed, else "0", and 1208 the agreement text;
// - 18800 signing (1026 "0"): the account is signed, 1208 "签约成功,欢迎使用账户分析服务";
// - 18806 alignment state: 3084 "1" once aligned (else "0"), 1215 the time of the last alignment
//   ("yyyy-MM-dd HH:mm:ss", Beijing time);
// - 18804 alignment with the trade password (1030, checked against the account's own; a wrong one
//   is refused "-31"): aligned now, 1208 "数据已更新至最新交易日";
// - 18808 the yield list of 1022..1023 (yyyyMMdd; begin after end refused), one record per trading
//   day up to today: 1215 date, 2378 the account's cumulative profit or loss in yuan, 2390 its
//   cumulative yield, 2251 the Shanghai Composite's (fractions, 4 decimals);
// - 18810 the stocks' profit and loss of 1022..1023 by kind 1026 ("0" total, "1" realised): 1036,
//   1037, 3104 amount, 1894 transaction costs, 9030 days held.
// Figures follow the account's book: realised profit from the range's deals (sells against the
// average buy price, else the position's cost), total adds the open positions' profit; the yield
// curve rises to the range's total over its trading days against the account's assets.
// Not aligned yet: 18808 and 18810 answer empty lists.
//
// Thread-safe (one lock). Trade passwords are never logged or kept.

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "TradeWire.h"

namespace quillon::tradegateway {

class TradeGatewayModel;
class TradeGatewayBook;
struct GatewayAccount;

class TradeGatewayStation {
 public:
  static constexpr const char* kAgreementText =
      "一、服务内容\n账户分析服务根据您在本券商的交易记录,为您展示账户收益走势、与上证指数的对比、"
      "个股盈亏排行等分析结果,仅供参考,不构成投资建议。\n二、数据使用\n为生成分析结果,服务将读取"
      "您账户的持仓、成交与资金数据,并仅用于本服务。\n三、风险提示\n历史收益不代表未来表现,投资有风险,"
      "入市需谨慎。\n四、协议生效\n点击\"同意协议\"即表示您已阅读并同意本协议。";

  // The station session of one connection: the account it answers for once bound.
  struct Session {
    std::string account;
  };
  // Whether `account` is logged in on the trade port now from `terminal` and `device`.
  using TradeLogins =
      std::function<bool(const std::string& account, const std::string& terminal, const std::string& device)>;

  // Whether `function` is one of the station's.
  static bool answers(int function);
  // The trade logins the station answers for (unset: none).
  void setTradeLogins(TradeLogins logins);
  // The answer to one request (already opened and split) of a session, or a refusal.
  Fields answer(int function, const Fields& fields, const TradeGatewayModel& model, TradeGatewayBook& book,
                Session& session);

  // For tests: forget every signing and alignment; whether an account signed / aligned.
  void reset();
  bool signedUp(const std::string& account) const;
  bool aligned(const std::string& account) const;
  // The next answers report the session error `code` (21008) instead ("" stops).
  void setSessionError(std::string code);
  // The parameters of the last request of `function` (after the block), for tests.
  Fields lastParams(int function) const;

 private:
  struct AccountState {
    bool signedUp = false;
    bool aligned = false;
    std::string alignedAt;
  };
  // The problem of a request's common block, or none.
  static std::optional<std::string> blockProblem(const Fields& fields, const TradeGatewayModel& model,
                                                 const GatewayAccount** account);
  // The problem of the session's trade login for the block's account, or none (the session bound).
  std::optional<std::string> loginProblem(const Fields& fields, const std::string& account, Session& session) const;

  mutable std::mutex mutex_;
  TradeLogins tradeLogins_;
  std::map<std::string, AccountState> states_;
  std::map<int, Fields> lastParams_;
  std::string sessionError_;
};

}  // namespace quillon::tradegateway
