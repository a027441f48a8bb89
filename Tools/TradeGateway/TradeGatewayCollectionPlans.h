#pragma once
// TradeGatewayCollectionPlans: the collection-plan desk of the loopback trade gateway (the
// broker's collective asset-management products sold through the trade account). It answers,
// for a logged-in account:
//
// - 12848 products, paged by 1206 / 1277 (total in 1289): 1395 "1" the products in their offering
//   period, "2" the products open for purchase, "0" every product; 6002 (when not empty) picks
//   one code. Records: 6002 code, 2363 name, 1250 net value, 6003 management company code, 2364
//   company name, 1800 callback mark, 1011 state ("认购期" / "开放期").
// - 11926 fund accounts at the company 1115: one record, 1944 "1" when the account holds one
//   there, "0" when not; an unknown company gives no record.
// - 12856 available amount for the order kind 1026 ("1" purchase, "2" subscription, "3"
//   redemption) of the product 6002: 1078 the money free for products, 1462 the shares that can
//   be redeemed (0 without a holding).
// - 12382 the product's protocols (6002; 1026 carries the code again): no record for a product
//   without any; else one record with 1800 callback mark, 1115 company, 1862 title and 1867 the
//   protocols packed as texts each ended by U+0002, four to a protocol (name, id, kind "0" a
//   text, non-zero a web page, the page's address).
//   A page's address is the protocol documents' origin (setDocumentOrigin; default
//   "https://127.0.0.1") with the document's path; a protocol marked schemeless is written
//   without its scheme ("127.0.0.1:18620/protocols/..."), as some counters send them.
// - 12384 a protocol's text (1868 id): 1208.
// - 12386 signing (1090 code, 1115 company, 1026 "0", 1800): the product counts as signed for
//   the account; 1208 "协议签署成功".
// - The cash products (cashProducts: the cash-management product 970001 of the fund company
//   80000003, three agreements, two of them web pages, one schemeless) answer 12382-12386 only:
//   their signing wants 1026 "0" and the product's own callback mark 1800.
// - 12850 order: 1026 kind, 6002, 6003 (must be the product's company), 1040 amount (money, or
//   shares for a redemption), 1945 and 1583 ("1" money, "2" shares, as the kind needs), 1396 risk
//   level, 1800. A product with protocols must be signed first (subscription and purchase). A
//   product of risk grade g answers each order sent at a level below g with a success whose
//   record holds only the risk message (1208), placing nothing; at level g or above the order is
//   placed: money or shares are held and the record carries the entrust number 1042.
// - 12854 holdings, paged, 6002 picking one code: 6002, 6003, 2363, 1094 net value, 1065 market
//   value, 1110 shares held, 1062 cost price, 1800 callback mark. A product asked for by code that
//   the account does not hold comes with no shares (the conversion page looks its in product up so).
// - 12866 conversion: 6002 out code (a holding), 6003 its company, 6067 in code (a product of
//   the same company), 1040 shares (at most those held), 1583, 1396. An in product of risk grade
//   g answers a conversion at a level below g with a record {1396 "1", 1208 message}; otherwise
//   the shares move and the record carries 1042 and 1208 "转换委托已提交".
// OTC products (otc, the broker's own wealth-management products) share the desk's companies,
// fund accounts, protocols (12382-12386) and money:
// - 12692 products, paged (1395 "1" offering, "2" open, else all; 6002 picks one): 6002, 2363
//   name, 2421 net value, 6003 company, 2364 company name, 3009 risk grade, 1800.
// - 12124 with a product code 6002: 1078 money free, 1462 redeemable shares, 6090 the product's
//   remaining quota.
// - 12694 order: 1026 "100" subscription (offering), "101" purchase (open), "102" redemption;
//   6002 the product, 1040 (and 1041) the amount; signing and risk levels as 12850; 1042.
// - 12696 the account's holdings of OTC products, paged: 6002, 2363, 1094, 1110, 1065, 1062, 6003.
// - 12710 the product funds of currency 1028 ("0" only; another is refused): one record 1028,
//   1077 balance and 1078 free (the money free for products), 1065 the OTC holdings' market
//   value, 1064 their profit or loss, 1087 the total; columns "12711".
// - 12868 dividend mode of a held collection plan 6002 (6003 its company, or empty): 1096 "1"
//   cash, "0" shares; 1208 the new mode. A product the account does not hold, or another
//   company, is refused.
// - 11918 opening at a company of the desk (1115): the account holds a fund account there.
// - Order lists of the account's placed orders, newest first (6002, 2363, 1026, 1027 the business
//   name "认购" / "申购" / "赎回", 1040, 1042, 1800, 1043 state): OTC 12698 the cancellable ones, 12702 / 12706 all, 12704 / 12708 the deals (not
//   cancelled); collection plans 12860 / 12862 all, 12864 the deals. The desk keeps no dates: the
//   dated lists hold every order. 12700 (OTC, request type under 3215) and 12852 (collection
//   plans) cancel the order of 1800 once, giving money or shares back.
// Every refusal carries 21008 / 21009 as the other functions do.
//
// demo(): four products of two companies (README, "Trade"); the demonstration accounts hold a
// fund account at the first company only, 100,000.00 free for products and two holdings.
//
// Thread-safe (one lock).

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "TradeGatewayModel.h"
#include "TradeGatewayRoutes.h"
#include "TradeWire.h"

namespace quillon::tradegateway {

struct PlanProtocol {
  std::string name, id, kind;
  std::string url;  // a path ("/protocols/...") under the documents' origin, or a whole address
  std::string text;
  bool schemeless = false;
};

struct PlanProduct {
  std::string code, name, netValue, company, companyName, callback;
  bool offering = false;  // in its offering period (subscription), else open for purchase
  int riskGrade = 1;      // the risk level an order must carry to be placed
  std::vector<PlanProtocol> protocols;
  bool otc = false;       // an OTC product (12692 ...), not a collection plan (12848 ...)
  int64_t quotaCents = 0;  // OTC: the quota left for orders
};

struct PlanHolding {
  std::string code;
  int64_t shares = 0;       // in hundredths of a share
  int64_t costCents = 0;    // cost price per share, in 1/10000 yuan
  std::string dividend = "1";  // 12868's 1096: "1" cash, "0" shares
};

struct PlanOrder {
  std::string account, kind, code, company, amount, riskLevel, callback, entrustNumber;
  std::string back;        // a placed order's withdrawal key (1800 of the order lists)
  bool cancelled = false;
};

struct PlanConversion {
  std::string account, outCode, company, inCode, shares, redemption, riskLevel, entrustNumber;
};

class TradeGatewayCollectionPlans {
 public:
  static constexpr char kRiskMessage[] = "该产品风险等级高于您的风险承受能力，确认继续购买？";
  static constexpr char kConversionRiskMessage[] = "转入产品风险等级高于您的风险承受能力，确认继续转换？";

  TradeGatewayCollectionPlans();

  // Whether the desk answers `function` (with these parameters: 12124 only with a product code,
  // 11918 only for a company of the desk).
  bool answers(int function, const Fields& params) const;
  // Adds the desk's handlers to the gateway's routes.
  void install(GatewayRoutes& routes);
  // The column titles of the product lists (12849, 12693), the holdings (12855, 12697)
  // and the OTC product funds (12711).
  static void addColumnTitles(TradeGatewayModel& model);

  Fields answer(int function, const Fields& params, const GatewayAccount& account);
  // Whether a product of the desk is of that fund company.
  bool hasCompany(const std::string& company) const;

  // ---- settings ----
  void setProducts(std::vector<PlanProduct> products);
  // "https://127.0.0.1:<port>" of the site that serves the protocol documents.
  void setDocumentOrigin(std::string origin);
  // The protocol documents (path -> HTML page) that site serves.
  static std::vector<std::pair<std::string, std::string>> protocolPages();
  // The companies at which `account` holds a fund account.
  void setFundAccounts(const std::string& account, std::set<std::string> companies);
  void setHoldings(const std::string& account, std::vector<PlanHolding> holdings);
  // Money free for products, in fen.
  void setAvailableCents(const std::string& account, int64_t cents);

  // ---- test hooks ----
  std::vector<PlanOrder> orders() const;  // every order received, placed or not
  std::vector<PlanConversion> conversions() const;
  std::vector<std::string> signedProducts(const std::string& account) const;
  // The dividend mode of a holding ("" when not held).
  std::string dividendOf(const std::string& account, const std::string& code) const;
  // The address 12382 gives a protocol.
  std::string linkOf(const PlanProtocol& protocol) const;

  static std::vector<PlanProduct> demoProducts();
  static std::vector<PlanHolding> demoHoldings();
  static std::vector<PlanProduct> cashProducts();

 private:
  struct Desk {
    bool seeded = false;
    std::set<std::string> companies;
    std::vector<PlanHolding> holdings;
    int64_t availableCents = 0;
    std::set<std::string> signedCodes;
  };
  // One request on an account's desk, answered under the lock.
  struct Call : FamilyCall {
    const GatewayAccount& account;
    Desk& desk;
  };
  using Handlers = HandlerTable<TradeGatewayCollectionPlans, Call>;
  static const Handlers& handlers();
  // The page 1206 / 1277 of a list (15 records without a count).
  static Fields page(const Call& c, const std::vector<Fields>& all);
  // A placed order: its entrust number and withdrawal key, kept, answered.
  Fields placed(Call& c, PlanOrder& order);
  // A refused order, kept with the others.
  Fields refuseOrder(const Call& c, const PlanOrder& order, const char* code, const char* text);
  // What an order of a product pays, after its product and kind are checked: the amount (1040),
  // a signed protocol, a fund account at the company, the risk level, then the shares redeemed or
  // the money; none when paid (`amount` set), else the refusal or the risk question.
  std::optional<Fields> takePayment(Call& c, PlanOrder& order, const PlanProduct& p, bool redeem, int64_t& amount);
  // Takes `shares` from the holding of `code` (false: not that many held).
  static bool takeShares(Desk& desk, const std::string& code, int64_t shares);
  Fields answerProducts(Call& c);      // 12848
  Fields answerFundAccount(Call& c);   // 11926
  Fields answerOpenAccount(Call& c);   // 11918
  Fields answerOtcProducts(Call& c);   // 12692
  Fields answerOtcQuantity(Call& c);   // 12124
  Fields answerOtcOrder(Call& c);      // 12694
  Fields answerOrderList(Call& c);     // 12698, 12702, 12704, 12706, 12708, 12860, 12862, 12864
  Fields answerCancel(Call& c);        // 12700, 12852
  Fields answerOtcHoldings(Call& c);   // 12696
  Fields answerOtcFunds(Call& c);      // 12710
  Fields answerDividend(Call& c);      // 12868
  Fields answerQuantity(Call& c);      // 12856
  Fields answerProtocols(Call& c);     // 12382
  Fields answerProtocolText(Call& c);  // 12384
  Fields answerSigning(Call& c);       // 12386
  Fields answerOrder(Call& c);         // 12850
  Fields answerHoldings(Call& c);      // 12854
  Fields answerConversion(Call& c);    // 12866

  Desk& deskOf(const std::string& account);
  const PlanProduct* product(const std::string& code) const;
  // A product of the desk or a cash product (the protocol functions know both).
  const PlanProduct* protocolProduct(const std::string& code) const;
  Fields holdingRecord(const PlanHolding& h) const;
  std::string nextEntrust();

  mutable std::mutex mutex_;
  std::vector<PlanProduct> products_;
  std::vector<PlanProduct> cashProducts_;
  std::string documentOrigin_ = "https://127.0.0.1";
  std::map<std::string, Desk> desks_;
  std::vector<PlanOrder> orders_;
  std::vector<PlanConversion> conversions_;
  uint64_t nextEntrust_ = 60250001;
};

}  // namespace quillon::tradegateway
