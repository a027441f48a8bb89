#pragma once
// TradeGatewayFunds: the open funds of the loopback trade gateway, sold through the broker. Each
// fund has a management company, a net value (from a value source: in a local run the simulated
// exchange's fund model; otherwise the catalogue's), a state, the charge modes it offers (1255:
// "0" front-end, "1" back-end, "2" both, "" none) and a risk level (1 to 3). Each trade account
// holds fund accounts at some companies (the demonstration accounts at every company but
// 恒信基金) and fund shares (in hundredths of a share). It answers, for a logged-in account:
//
// - 11916 fund look-up by 1090: one record 1090, 1091 name, 1094 net value, 1123 state, 1255,
//   1115 company code, 1089 company name; an unknown code is refused. An empty 1090 lists every
//   fund of the catalogue in those records, paged by 1206 / 1277 with 1289.
// - 11916 also for funds in their initial offer (1123 "认购期"); a fund the catalogue names no
//   company for comes without 1115 and 1089.
// - 11906 fund shares (1090, or every fund held when empty), paged by 1206 / 1277 with 1289:
//   1090, 1091, 1098 redeemable shares, 1094, 1115, 1089, 1266 their money at the net value and
//   1064 the income (that money less the shares at par).
// - 11924 fund companies (1115, or all when empty) and 11926 the account's fund accounts (1115,
//   or all; 2315 ignored): 1115, 1089, 1944 ("1" opened, "0" not), paged as above.
// - 11924 lists the catalogue's companies and 105 more (demoOtherCompanies), 1944 by account.
// - 12052 the client record (clientRecord: 1018 name, 1182 address, 1183 identity number, 1184
//   sex, 1185 postal code, 1290 telephone, 2002 mobile, 1025 e-mail).
// - 11918 opening a fund account at 1115: the company must be known and not yet opened, 1018,
//   1184 and 1183 must be the client record's (an opening with empty personal data is refused),
//   1293 "0" new or "1" an existing account 1114; the answer: 1114 the fund account, 1208.
// - 11900 by 1088: "0" initial-offer subscription of 1093 yuan (funds in "认购期" only; otherwise
//   as "1"), "1" subscription of 1093 yuan (funds out of their offer) (a fund account at the company, enough
//   available money in the cash book, which pays it); a fund whose risk level is above 1 is
//   answered, unless forced (1515 "1"), with a record holding only the suitability message
//   (1208) and nothing is placed; "2" redemption of 1092 shares (at most the redeemable ones;
//   1583 "0" cancel or "1" defer the excess of a large redemption). A placed one: 1042, the next
//   entrust number.
// - 11904 conversion of 1092 shares of 1090 into 1095 (two different known funds at one company,
//   at most the redeemable shares): while the risk type 1396 is below the in fund's risk level
//   the answer is the risk warning (1396 "1", 1208 the message) and nothing moves; then the
//   shares move at the two net values and the answer is 1396 "0", 1208 the notice with the
//   entrust number, 1042.
// - 11908 the orders placed (newest first) between 1022 and 1023 (yyyyMMdd, empty: open), 1214
//   "1" only those not cancelled; 11912 the confirmed ones; records 1038 date, 1039 time, 1042,
//   1090, 1091, 1088, 1027 its business name ("认购", "申购", "赎回"), 1093, 1092, 1800, 1043
//   state ("已报" until confirmed, then "已成交"); paged.
// - 11902 cancels the order 1042 whose 1090, 1038 and 1800 match (money or shares back) while it
//   is not confirmed: 1208.
// Confirmation: an order placed by 11900 holds its money (a subscription) or its shares (a
// redemption) until the trading day after its own (weekdays, by the book's clock) and is
// confirmed with the first answer to the account from then on: a subscription delivers its money
// in shares at the fund's net value then, a redemption pays its shares' money at that value into
// the cash book. The gateway confirms due orders before it answers any request of an account.
// - 11914 dividend setting of 1090: 1096 "1" cash, "4" reinvested; 11916 then carries 1271.
// Amounts are plain decimals (money to the fen, shares to the hundredth); others are refused.
//
// Thread-safe (one lock).

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TradeGatewayBook.h"
#include "TradeGatewayModel.h"
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

struct GatewayFund {
  std::string code, name;
  std::string netValue;  // "1.5320"
  std::string state = "正常";
  std::string chargeModes;
  std::string companyCode, companyName;
  int riskLevel = 1;
};

// A six-digit code -> its net value text now (none: the catalogue's).
using FundValueSource = std::function<std::optional<std::string>(const std::string& code)>;

class TradeGatewayFunds {
 public:
  static constexpr char kSubscriptionRisk[] =
      "该基金风险等级高于您的风险承受能力，继续申购视为您已知晓相关风险，是否继续？";
  static constexpr char kConversionRisk[] =
      "转入基金风险等级高于您的风险承受能力，继续转换视为您已知晓相关风险，是否继续？";
  static constexpr char kNoFundAccount[] = "您尚未在该基金公司开立基金账户";
  static constexpr char kOfferState[] = "认购期";

  TradeGatewayFunds();

  static bool answers(int function);
  // Adds the handlers to the gateway's routes (orders are paid from and to `book`).
  void install(GatewayRoutes& routes, TradeGatewayBook& book);
  // The demonstration catalogue.
  static std::vector<GatewayFund> demoFunds();
  // Fund companies of no fund of the catalogue (code, name): 105 of them.
  static std::vector<std::pair<std::string, std::string>> demoOtherCompanies();
  // The client record of an account (12052).
  static Fields clientRecord(const GatewayAccount& account);

  void setValueSource(FundValueSource source);
  std::vector<GatewayFund> funds() const;
  void setFunds(std::vector<GatewayFund> funds);
  // The fund as the gateway answers it now (its net value from the source).
  std::optional<GatewayFund> fund(const std::string& code) const;
  // Company codes at which `account` has a fund account (unset: every company but 恒信基金).
  std::set<std::string> fundAccounts(const std::string& account) const;
  void setFundAccounts(const std::string& account, std::set<std::string> companies);
  // Fund code -> shares in hundredths (unset: the demonstration holdings).
  std::map<std::string, int64_t> shares(const std::string& account) const;
  void setShares(const std::string& account, std::map<std::string, int64_t> shares);

  Fields answer(int function, const Fields& params, const GatewayAccount& account, TradeGatewayBook& book);
  // The money of the account's fund shares and their income (as 11906 has them), in fen.
  std::pair<int64_t, int64_t> fundTotalsCents(const std::string& account);
  static std::string centsText(int64_t cents);
  // Confirms the account's orders whose confirmation day has come (see above).
  void confirmDue(const std::string& account, TradeGatewayBook& book);
  // A move of `cents` of money into (`in`) or out of the fund `code` booked for `account` as an
  // order made at `at` (seconds) that is already settled (listed by 11908, never cancellable).
  void addSettledOrder(const std::string& account, const std::string& code, const std::string& name, bool in,
                       int64_t cents, int64_t at);
  // The column titles of the fund lists' reply keys ("11907", "11909", "11913", "11917", "11927").
  static void addColumnTitles(TradeGatewayModel& model);

 private:
  struct FundOrder {
    std::string number, code, name, kind, money, shares, date, time, back;
    bool cancelled = false;
    bool settled = false;    // moved by the counter itself: not cancellable
    bool confirmed = false;  // its shares delivered or its money paid
  };
  struct Holder {
    std::set<std::string> companies;
    std::map<std::string, int64_t> shares;
    std::vector<FundOrder> orders;
    std::map<std::string, std::string> dividends;  // fund code -> 1096 ("1" cash, "4" reinvested)
  };
  // One request on an account's funds, answered under the lock.
  struct Call : FamilyCall {
    const GatewayAccount& account;
    Holder& holder;
    TradeGatewayBook& book;  // the cash the orders are paid from
  };
  using Handlers = HandlerTable<TradeGatewayFunds, Call>;
  static const Handlers& handlers();
  // The page 1206 / 1277 of a list (the whole list without a count).
  static Fields page(const Call& c, const std::vector<Fields>& records);
  std::string companyName(const std::string& code) const;
  // What a subscription or purchase (1088 "0", "1") and a redemption take: the refusal, the
  // risk question, or none when the money or the shares are taken.
  std::optional<Fields> buy(Call& c, const GatewayFund& f, const std::string& kind);
  std::optional<Fields> redeem(Call& c, const GatewayFund& f);
  Fields answerFund(Call& c);         // 11916
  Fields answerHoldings(Call& c);     // 11906
  Fields answerCompanies(Call& c);    // 11924, 11926
  Fields answerOrder(Call& c);        // 11900
  Fields answerOrders(Call& c);       // 11908, 11912
  Fields answerCancel(Call& c);       // 11902
  Fields answerDividend(Call& c);     // 11914
  Fields answerClient(Call& c);       // 12052
  Fields answerOpenAccount(Call& c);  // 11918
  Fields answerConversion(Call& c);   // 11904

  Holder& holderOf(const std::string& account);
  void confirmDue(Holder& holder, const std::string& account, TradeGatewayBook& book);
  std::optional<GatewayFund> fundLocked(const std::string& code) const;

  mutable std::mutex mutex_;
  FundValueSource source_;
  std::vector<GatewayFund> funds_;
  std::vector<std::pair<std::string, std::string>> otherCompanies_;
  std::map<std::string, Holder> holders_;
  uint64_t nextEntrust_ = 30250001;
};

}  // namespace quillon::tradegateway
