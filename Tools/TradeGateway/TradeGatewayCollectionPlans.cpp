/*
 * Keeps a simulated desk for each account: fund companies opened, agreements signed, holdings and
 * available cash, beside one product list and one order log shared by all accounts. A request
 * passes answers(), then answer() takes the lock, fetches or seeds the account's desk and
 * dispatches through the handlers() table. Orders run through takePayment(), which debits the
 * desk, and placed(), which numbers and logs them; refused orders are logged too, without a
 * number. Amounts and shares are integers in hundredths, net values and cost prices in 1/10000
 * yuan.
 */
#include "TradeGatewayCollectionPlans.h"

#include <algorithm>

namespace quillon::tradegateway {

namespace trade_gateway_collection_plans {

// Separates the parts of the packed protocol list in answerProtocols.
constexpr char kSeparator2[] = "\x02";

// Writes an integer that carries `decimals` implied places: fixed(12345, 4) is "1.2345" and
// fixed(5, 2) is "0.05". Needs at least one decimal, since the padding length is computed
// unsigned.
std::string fixed(int64_t value, int decimals) {
  int64_t p = 1;
  for (int i = 0; i < decimals; ++i) p *= 10;
  // The sign is taken off first, because -5 / 100 is 0 and the minus of "-0.05" would be lost.
  const bool negative = value < 0;
  const int64_t a = negative ? -value : value;
  std::string frac = std::to_string(a % p);
  frac.insert(0, static_cast<size_t>(decimals) - frac.size(), '0');
  return (negative ? "-" : "") + std::to_string(a / p) + "." + frac;
}

// A net value "1.2345" in 1/10000 yuan.
int64_t netUnits(const std::string& text) {
  // Short fractions are filled up and digits after the fourth are dropped: "1.5" gives 15000 and
  // "1.0210" gives 10210. Characters other than digits and the dot are skipped.
  int64_t whole = 0, frac = 0;
  int digits = 0;
  bool dot = false;
  for (char ch : text) {
    if (ch == '.') {
      dot = true;
    } else if (ch >= '0' && ch <= '9') {
      if (!dot) whole = whole * 10 + (ch - '0');
      else if (digits < 4) frac = frac * 10 + (ch - '0'), ++digits;
    }
  }
  while (digits++ < 4) frac *= 10;
  return whole * 10000 + frac;
}

// Reads a plain non-negative integer. Empty text, a sign, any other character or more than nine
// digits gives the fallback, so the value cannot overflow.
int64_t count(const std::string& text, int64_t fallback) {
  if (text.empty() || text.size() > 9) return fallback;
  int64_t v = 0;
  for (char ch : text) {
    if (ch < '0' || ch > '9') return fallback;
    v = v * 10 + (ch - '0');
  }
  return v;
}

// An answer holding an empty list, which is not a refusal.
Fields none(int function) {
  Fields rest;
  appendList(rest, {}, size_t(0));
  return answerFields(function, rest);
}

// The business name (1027) of an order kind: collection plans "2" subscription, "1" purchase,
// "3" redemption; OTC "100", "101", "102" the same.
std::string businessName(const std::string& kind) {
  if (kind == "2" || kind == "100") return "认购";
  if (kind == "1" || kind == "101") return "申购";
  if (kind == "3" || kind == "102") return "赎回";
  return kind;
}

}  // namespace trade_gateway_collection_plans

namespace tgcp = trade_gateway_collection_plans;

TradeGatewayCollectionPlans::TradeGatewayCollectionPlans() : products_(demoProducts()), cashProducts_(cashProducts()) {}

std::vector<PlanProduct> TradeGatewayCollectionPlans::cashProducts() {
  PlanProtocol service{"现金宝服务协议", "C0101", "0", "", "　　本协议约定现金宝的参与、退出、收益分配与费用。"};
  PlanProtocol risk{"现金宝风险揭示书", "C0102", "1", "/protocols/cash-risk.html", ""};
  risk.schemeless = true;
  PlanProtocol rules{"现金宝业务规则", "C0103", "Y", "/protocols/cash-rules.html", ""};
  // Code, company and callback must agree with kProduct, kCompany and kCallback of
  // TradeGatewayCashProduct, which looks for this code among the signed ones before it lets an
  // account join.
  PlanProduct cash{"970001", "回环现金宝", "1.0000", "80000003", "恒信基金", "CB970001", false, 1, {service, risk, rules}};
  return {cash};
}

// The paths must equal the urls given to the protocols in demoProducts() and cashProducts(), as
// linkOf() builds the links from those.
std::vector<std::pair<std::string, std::string>> TradeGatewayCollectionPlans::protocolPages() {
  auto page = [](const std::string& title, const std::string& body) {
    return "<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>" + title + "</title></head><body><h3>" + title +
           "</h3><p>" + body + "</p></body></html>";
  };
  return {
      {"/protocols/risk.html", page("风险揭示书", "集合资产管理计划不保证本金和收益，投资者应充分了解产品风险。")},
      {"/protocols/otc-risk.html", page("风险揭示书", "券商理财产品存在市场、流动性与信用风险，过往业绩不代表未来表现。")},
      {"/protocols/cash-risk.html", page("现金宝风险揭示书", "现金宝投资于货币市场工具，收益随市场变动，不保证本金和收益。")},
      {"/protocols/cash-rules.html", page("现金宝业务规则", "交易日15:00前的参与当日确认，退出资金于下一交易日到账。")},
  };
}

void TradeGatewayCollectionPlans::setDocumentOrigin(std::string origin) {
  std::lock_guard<std::mutex> lock(mutex_);
  documentOrigin_ = std::move(origin);
}

// Reads documentOrigin_ without locking, so the caller must hold mutex_, as answer() does.
std::string TradeGatewayCollectionPlans::linkOf(const PlanProtocol& protocol) const {
  std::string url = protocol.url;
  // The origin goes on first: a bare path has no scheme for the next step to remove.
  if (!url.empty() && url[0] == '/') url = documentOrigin_ + url;
  if (protocol.schemeless) {
    const size_t scheme = url.find("://");
    if (scheme != std::string::npos) url.erase(0, scheme + 3);
  }
  return url;
}

// Searches the cash products as well. product() does not see them, so they can be signed for here
// but are unknown to the order and quantity handlers.
const PlanProduct* TradeGatewayCollectionPlans::protocolProduct(const std::string& code) const {
  if (const PlanProduct* p = product(code)) return p;
  for (const auto& p : cashProducts_)
    if (p.code == code) return &p;
  return nullptr;
}

// Uses find() and not deskOf(), so asking about an account does not seed its desk. An unknown
// account and a product with no shares left both give "".
std::string TradeGatewayCollectionPlans::dividendOf(const std::string& account, const std::string& code) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = desks_.find(account);
  if (it == desks_.end()) return "";
  for (const auto& h : it->second.holdings)
    if (h.code == code && h.shares > 0) return h.dividend;
  return "";
}

// The list covers the branches of the handlers: products in and out of the subscription period,
// with and without agreements, risk grades 1 and 3, two companies, and both OTC and collection
// plans. A desk starts with HY01 open, so the HY02 products show the missing-account refusal.
std::vector<PlanProduct> TradeGatewayCollectionPlans::demoProducts() {
  std::vector<PlanProduct> p;
  PlanProtocol contract{"资产管理合同", "P0101", "0", "", "　　本合同由委托人、管理人与托管人三方订立，约定集合资产管理计划的投资范围、费用与收益分配。"};
  PlanProtocol disclosure{"风险揭示书", "P0102", "1", "/protocols/risk.html", ""};
  PlanProtocol terms{"产品说明书", "P0103", "0", "", "　　本产品主要投资于固定收益类资产，不保证本金和收益。"};
  p.push_back({"880101", "回环稳健1号", "1.0000", "HY01", "回环资产管理", "CB880101", true, 1, {contract, disclosure}});
  p.push_back({"880102", "回环增利2号", "1.2345", "HY01", "回环资产管理", "CB880102", false, 1, {contract, terms}});
  p.push_back({"880103", "回环进取3号", "1.5000", "HY01", "回环资产管理", "CB880103", false, 3, {}});
  p.push_back({"880201", "回环成长1号", "1.1000", "HY02", "回环创新资管", "CB880201", false, 1, {}});
  PlanProtocol otcContract{"产品合同", "Q0101", "0", "", "　　本合同约定理财产品的投资范围、费用、收益分配与风险承担。"};
  PlanProtocol otcRisk{"风险揭示书", "Q0102", "1", "/protocols/otc-risk.html", ""};
  PlanProtocol otcNote{"产品说明书", "Q0103", "0", "", "　　本产品为券商自营理财产品，不保证本金和收益。"};
  PlanProduct offering{"860001", "回环理财季季盈", "1.0000", "HY01", "回环资产管理", "CB860001", true, 3,
                       {otcContract, otcRisk, otcNote}};
  offering.otc = true;
  // Hundredths of a yuan: 5,000,000.00.
  offering.quotaCents = 500000000;
  PlanProduct open{"860002", "回环理财月月享", "1.0210", "HY01", "回环资产管理", "CB860002", false, 1, {otcContract}};
  open.otc = true;
  open.quotaCents = 200000000;
  PlanProduct elsewhere{"860101", "创新理财稳盈", "1.0050", "HY02", "回环创新资管", "CB860101", true, 1, {}};
  elsewhere.otc = true;
  elsewhere.quotaCents = 100000000;
  p.push_back(offering);
  p.push_back(open);
  p.push_back(elsewhere);
  return p;
}

// The second number is in hundredths of a share, the third a cost price in 1/10000 yuan, although
// its field is called costCents.
std::vector<PlanHolding> TradeGatewayCollectionPlans::demoHoldings() {
  // 90,000.00 shares of 880102 bought at 1.1000; 20,000.00 of 880101 at 1.0000; 30,000.00 of the
  // OTC product 860002 at 1.0000.
  return {{"880102", 9000000, 11000}, {"880101", 2000000, 10000}, {"860002", 3000000, 10000}};
}

const TradeGatewayCollectionPlans::Handlers& TradeGatewayCollectionPlans::handlers() {
  using P = TradeGatewayCollectionPlans;
  // One table decides both which functions are claimed and which method serves them, so a new
  // function needs an entry here to be routed at all. Several order-list numbers share
  // answerOrderList, which tells them apart by function.
  static const Handlers table = {
      {12124, &P::answerOtcQuantity}, {11918, &P::answerOpenAccount},  {11926, &P::answerFundAccount},
      {12692, &P::answerOtcProducts}, {12694, &P::answerOtcOrder},     {12696, &P::answerOtcHoldings},
      {12698, &P::answerOrderList},   {12700, &P::answerCancel},       {12702, &P::answerOrderList},
      {12704, &P::answerOrderList},   {12706, &P::answerOrderList},    {12708, &P::answerOrderList},
      {12852, &P::answerCancel},      {12860, &P::answerOrderList},    {12862, &P::answerOrderList},
      {12864, &P::answerOrderList},   {12382, &P::answerProtocols},    {12384, &P::answerProtocolText},
      {12386, &P::answerSigning},     {12848, &P::answerProducts},     {12850, &P::answerOrder},
      {12854, &P::answerHoldings},    {12856, &P::answerQuantity},     {12866, &P::answerConversion},
      {12710, &P::answerOtcFunds},    {12868, &P::answerDividend}};
  return table;
}

// Runs before answer() and takes the lock itself where it reads products, so it must not be called
// with mutex_ held. The three shared functions are claimed only when the request names a product
// or company of this desk.
bool TradeGatewayCollectionPlans::answers(int function, const Fields& params) const {
  if (!handlers().count(function)) return false;
  if (function == 12124) {
    std::lock_guard<std::mutex> lock(mutex_);
    return !paramOf(params, "6002").empty() && product(paramOf(params, "6002"));
  }
  // hasCompany() locks on its own; that is why no lock is taken in this branch.
  if (function == 11918 || function == 11926) return hasCompany(paramOf(params, "1115"));
  return true;
}

void TradeGatewayCollectionPlans::install(GatewayRoutes& routes) {
  // 11918 and 11926 (a fund company's accounts) and 12124 of a product are the desk's for its own
  // companies and products.
  routes.addForAccount(
      handlers(), [this](const GatewayRequest& r) { return answers(r.function, r.fields); },
      [this](const GatewayRequest& r, const GatewayAccount& account) { return answer(r.function, r.fields, account); });
}

// Each key is a request number plus one: the titles for 12848 stand under "12849".
void TradeGatewayCollectionPlans::addColumnTitles(TradeGatewayModel& model) {
  model.columnTitles.emplace("12849", std::vector<std::pair<std::string, std::string>>{
                                          {"2363", "产品名称"}, {"6002", "产品代码"}, {"1250", "产品净值"},
                                          {"1011", "产品状态"}, {"2364", "管理人"}, {"6003", "管理人代码"}});
  model.columnTitles.emplace("12693", std::vector<std::pair<std::string, std::string>>{
                                          {"2363", "产品名称"}, {"6002", "产品代码"}, {"2421", "产品净值"},
                                          {"3009", "风险等级"}, {"2364", "管理人"}});
  model.columnTitles.emplace("12697", std::vector<std::pair<std::string, std::string>>{
                                          {"2363", "产品名称"}, {"6002", "产品代码"}, {"1110", "持有份额"},
                                          {"1094", "产品净值"}, {"1065", "当前市值"}, {"1062", "成本价"}});
  for (const char* key : {"12699", "12703", "12705", "12707", "12709", "12861", "12863", "12865"})
    model.columnTitles.emplace(key, std::vector<std::pair<std::string, std::string>>{
                                        {"2363", "产品名称"}, {"6002", "产品代码"}, {"1027", "业务名称"},
                                        {"1040", "委托数量"}, {"1043", "委托状态"}, {"1042", "合同号"}});
  model.columnTitles.emplace("12711", std::vector<std::pair<std::string, std::string>>{
                                          {"1028", "币种"}, {"1087", "总资产"}, {"1077", "资金余额"},
                                          {"1078", "可用资金"}, {"1065", "产品市值"}, {"1064", "浮动盈亏"}});
  model.columnTitles.emplace("12855", std::vector<std::pair<std::string, std::string>>{
                                          {"2363", "产品名称"}, {"6002", "产品代码"}, {"1110", "持有份额"},
                                          {"1094", "产品净值"}, {"1065", "当前市值"}, {"1062", "成本价"}});
}

TradeGatewayCollectionPlans::Desk& TradeGatewayCollectionPlans::deskOf(const std::string& account) {
  Desk& d = desks_[account];
  // A flag of its own is needed because an emptied desk is a valid state; testing for empty
  // holdings would fill it up again.
  if (!d.seeded) {
    d.seeded = true;
    d.companies = {"HY01"};
    d.holdings = demoHoldings();
    d.availableCents = 10000000;
  }
  return d;
}

const PlanProduct* TradeGatewayCollectionPlans::product(const std::string& code) const {
  for (const auto& p : products_)
    if (p.code == code) return &p;
  return nullptr;
}

// The product may be gone after setProducts(), so a holding without one still gets a record, with
// empty texts and a value of zero.
Fields TradeGatewayCollectionPlans::holdingRecord(const PlanHolding& h) const {
  const PlanProduct* p = product(h.code);
  const int64_t net = p ? tgcp::netUnits(p->netValue) : 0;
  // hundredths of a share × 1/10000 yuan = 1/1000000 yuan; shown in fen.
  const int64_t valueCents = h.shares * net / 10000;
  return {{"6002", h.code},
          {"6003", p ? p->company : ""},
          {"2363", p ? p->name : ""},
          {"1094", p ? p->netValue : ""},
          {"1065", tgcp::fixed(valueCents, 2)},
          {"1110", tgcp::fixed(h.shares, 2)},
          {"1062", tgcp::fixed(h.costCents, 4)},
          {"1800", p ? p->callback : ""}};
}

// Orders and conversions draw on the same counter, so their numbers do not collide. The caller
// must hold mutex_.
std::string TradeGatewayCollectionPlans::nextEntrust() { return std::to_string(nextEntrust_++); }

// Takes the lock, so it must not be called from a handler, which already runs under it.
bool TradeGatewayCollectionPlans::hasCompany(const std::string& company) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return std::any_of(products_.begin(), products_.end(), [&](const PlanProduct& p) { return p.company == company; });
}

Fields TradeGatewayCollectionPlans::answer(int function, const Fields& fields, const GatewayAccount& account) {
  // Stays locked until the handler returns. Handlers work on the desk, the orders and the products
  // directly and must not call a method that locks mutex_ again.
  std::lock_guard<std::mutex> lock(mutex_);
  Call call{{function, fields}, account, deskOf(account.account)};
  return answerFromTable(*this, handlers(), call);
}

// Cuts the page the client asked for: start in 1206, size in 1277. Missing or malformed values
// give the first 15 records.
Fields TradeGatewayCollectionPlans::page(const Call& c, const std::vector<Fields>& all) {
  const size_t first = static_cast<size_t>(tgcp::count(c.param("1206"), 0));
  const size_t n = static_cast<size_t>(tgcp::count(c.param("1277"), 15));
  return pageAnswer(c.function, all, first, n);
}

Fields TradeGatewayCollectionPlans::placed(Call& c, PlanOrder& order) {
  // Number and "WD" mark must be set before push_back, which stores a copy. The mark is what
  // answerOrderList hands out as 1800 and answerCancel looks for.
  order.entrustNumber = nextEntrust();
  order.back = "WD" + order.entrustNumber;
  orders_.push_back(order);
  return recordAnswer(c.function, {{"1042", order.entrustNumber}});
}

// Logs the order with its entrust number and mark still empty, which keeps it out of the order
// lists and out of reach of answerCancel while orders() still shows it.
Fields TradeGatewayCollectionPlans::refuseOrder(const Call& c, const PlanOrder& order, const char* code, const char* text) {
  orders_.push_back(order);
  return refusalFields(c.function, code, text);
}

// Returns the finished answer when the order stops here, or nothing once the cash or the shares
// have been taken and `amount` is set. The debit comes after all other checks, so a refused order
// leaves the desk unchanged.
std::optional<Fields> TradeGatewayCollectionPlans::takePayment(Call& c, PlanOrder& order, const PlanProduct& p, bool redeem,
                                                               int64_t& amount) {
  Desk& desk = c.desk;
  // Hundredths of a yuan when buying, hundredths of a share when redeeming.
  const auto parsed = parsePrice(order.amount, 2);
  if (!parsed || *parsed <= 0) return refuseOrder(c, order, "-67", redeem ? "赎回份额不正确" : "委托金额不正确");
  // A product without agreements needs no signature. Redeeming skips this check and the risk
  // check, so a holder can still get out.
  if (!redeem && !p.protocols.empty() && !desk.signedCodes.count(p.code))
    return refuseOrder(c, order, "-61", "请先签署产品协议");
  if (!desk.companies.count(p.company)) return refuseOrder(c, order, "-68", "未开立该管理人的理财账户");
  // A missing or unreadable 1396 counts as 0. For a product of grade 3, "1" brings the risk
  // message and "3" goes through.
  if (!redeem && tgcp::count(order.riskLevel, 0) < p.riskGrade) {
    orders_.push_back(order);
    // An ordinary record with the message and no entrust number, not a refusal; nothing has been
    // debited.
    return recordAnswer(c.function, {{"1208", kRiskMessage}});
  }
  if (redeem) {
    if (!takeShares(desk, p.code, *parsed)) return refuseOrder(c, order, "-69", "可赎份额不足");
  } else {
    if (*parsed > desk.availableCents) return refuseOrder(c, order, "-43", "可用资金不足");
    desk.availableCents -= *parsed;
  }
  amount = *parsed;
  return std::nullopt;
}

// Takes all the shares or none. A holding that reaches zero stays in the list, which is why
// readers test shares > 0.
bool TradeGatewayCollectionPlans::takeShares(Desk& desk, const std::string& code, int64_t shares) {
  auto it = std::find_if(desk.holdings.begin(), desk.holdings.end(), [&](const PlanHolding& h) { return h.code == code; });
  if (it == desk.holdings.end() || it->shares < shares) return false;
  it->shares -= shares;
  return true;
}

Fields TradeGatewayCollectionPlans::answerProducts(Call& c) {
  const std::string option = c.param("1395");
  const std::string code = c.param("6002");
  std::vector<Fields> all;
  for (const auto& p : products_) {
    if (p.otc || (!code.empty() && p.code != code)) continue;
    // "1" keeps products in the subscription period, "2" the others; any other value, including
    // none, filters nothing.
    if (option == "1" && !p.offering) continue;
    if (option == "2" && p.offering) continue;
    all.push_back({{"6002", p.code},
                   {"2363", p.name},
                   {"1250", p.netValue},
                   {"6003", p.company},
                   {"2364", p.companyName},
                   {"1800", p.callback},
                   {"1011", p.offering ? "认购期" : "开放期"}});
  }
  return page(c, all);
}

Fields TradeGatewayCollectionPlans::answerFundAccount(Call& c) {
  const std::string company = c.param("1115");
  bool known = false;
  // Searches by hand because hasCompany() would lock mutex_ a second time and block.
  for (const auto& p : products_) known = known || p.company == company;
  if (!known) return tgcp::none(c.function);
  return recordAnswer(c.function, {{"1115", company}, {"1944", c.desk.companies.count(company) ? "1" : "0"}});
}

Fields TradeGatewayCollectionPlans::answerOpenAccount(Call& c) {
  const std::string company = c.param("1115");
  if (c.desk.companies.count(company)) return refusalFields(c.function, "-67", "您已在该基金公司开立基金账户");
  // From here on takePayment() accepts orders for this company's products.
  c.desk.companies.insert(company);
  return recordAnswer(c.function, {{"1114", "P" + company + c.account.account}, {"1208", "开户成功"}});
}

Fields TradeGatewayCollectionPlans::answerOtcProducts(Call& c) {
  const std::string option = c.param("1395");
  const std::string code = c.param("6002");
  std::vector<Fields> all;
  for (const auto& p : products_) {
    if (!p.otc || (!code.empty() && p.code != code)) continue;
    if ((option == "1" && !p.offering) || (option == "2" && p.offering)) continue;
    all.push_back({{"6002", p.code}, {"2363", p.name}, {"2421", p.netValue}, {"6003", p.company},
                   {"2364", p.companyName}, {"3009", std::to_string(p.riskGrade)}, {"1800", p.callback}});
  }
  return page(c, all);
}

Fields TradeGatewayCollectionPlans::answerOtcQuantity(Call& c) {
  const PlanProduct* p = product(c.param("6002"));
  if (!p) return refusalFields(c.function, "-60", "产品代码不存在");
  // Remains zero when the account does not hold the product, which is an ordinary answer and not a
  // refusal.
  int64_t shares = 0;
  for (const auto& h : c.desk.holdings)
    if (h.code == p->code) shares = h.shares;
  return recordAnswer(c.function, {{"1078", tgcp::fixed(c.desk.availableCents, 2)}, {"1462", tgcp::fixed(shares, 2)},
                                   {"6090", tgcp::fixed(p->quotaCents, 2)}});
}

Fields TradeGatewayCollectionPlans::answerOtcOrder(Call& c) {
  Desk& desk = c.desk;
  // Filled before any check so that a refusal can log what was asked.
  PlanOrder order{c.account.account, c.param("1026"), c.param("6002"), "", c.param("1040"), c.param("1396"), "", "", "",
                  false};
  const PlanProduct* p = product(order.code);
  auto refuse = [&](const char* code, const char* text) { return refuseOrder(c, order, code, text); };
  if (!p || !p->otc) return refuse("-60", "产品代码不存在");
  // The request's own company is not read here, so it comes from the product; this has to follow
  // the null check above.
  order.company = p->company;
  const bool redeem = order.kind == "102";
  if (order.kind != "100" && order.kind != "101" && !redeem) return refuse("-64", "业务类别不正确");
  // "100" needs the subscription period and "101" needs it to be over; redeeming is allowed in
  // both. For 860002, which is not in subscription, "100" is refused.
  if ((order.kind == "100") != p->offering && !redeem) return refuse("-65", p->offering ? "产品处于认购期" : "产品不在认购期");
  int64_t amount = 0;
  if (auto answer = takePayment(c, order, *p, redeem, amount)) return *answer;
  // An OTC purchase credits its shares at once; a redemption has already given them up in
  // takePayment().
  if (!redeem) {
    auto it = std::find_if(desk.holdings.begin(), desk.holdings.end(),
                           [&](const PlanHolding& h) { return h.code == p->code; });
    // Cash in fen divided by a net value in 1/10000 yuan, rounded down: 1,021.00 of 860002 at
    // 1.0210 is 102100 * 10000 / 10210 = 100000, or 1,000.00 shares. The lower bound of 1 prevents
    // a division by zero.
    const int64_t shares = amount * 10000 / std::max<int64_t>(tgcp::netUnits(p->netValue), 1);
    if (it == desk.holdings.end()) desk.holdings.push_back({p->code, shares, tgcp::netUnits(p->netValue)});
    else it->shares += shares;
  }
  return placed(c, order);
}

Fields TradeGatewayCollectionPlans::answerOrderList(Call& c) {
  const int function = c.function;
  // The OTC list functions in the table all lie below 12800 and the collection-plan ones above, so
  // the number alone picks the kind of product.
  const bool otcList = function < 12800;
  const bool cancellableOnly = function == 12698;
  const bool dealsOnly = function == 12704 || function == 12708 || function == 12864;
  std::vector<Fields> all;
  // Orders are appended as they arrive; walking backwards lists the newest first.
  for (auto it = orders_.rbegin(); it != orders_.rend(); ++it) {
    const PlanOrder& o = *it;
    const PlanProduct* p = product(o.code);
    // An empty entrust number marks a refused or warned order, which is not shown.
    if (o.account != c.account.account || o.entrustNumber.empty() || !p || p->otc != otcList) continue;
    // Cancelled orders drop out of the cancellable and the deal lists; the other lists keep them,
    // marked as cancelled.
    if ((cancellableOnly || dealsOnly) && o.cancelled) continue;
    all.push_back({{"6002", o.code}, {"2363", p->name}, {"1026", o.kind}, {"1027", tgcp::businessName(o.kind)}, {"1040", o.amount},
                   {"1042", o.entrustNumber}, {"1800", o.back}, {"1043", o.cancelled ? "已撤单" : "已报"}});
  }
  return page(c, all);
}

// Undoes what the order did to the desk, matching by account and by the mark sent in 1800. 12700
// cancels OTC orders, 12852 the rest.
Fields TradeGatewayCollectionPlans::answerCancel(Call& c) {
  Desk& desk = c.desk;
  for (PlanOrder& o : orders_) {
    const PlanProduct* p = product(o.code);
    // The test for an empty mark keeps a request without 1800 from hitting a refused order.
    if (o.account != c.account.account || o.back.empty() || o.back != c.param("1800") || !p ||
        p->otc != (c.function == 12700))
      continue;
    // Leaves the loop for the refusal at the end, so a second cancel cannot pay the money back
    // twice.
    if (o.cancelled) break;
    o.cancelled = true;
    // A numbered order has been through takePayment(), so its amount has parsed before.
    const int64_t amount = parsePrice(o.amount, 2).value_or(0);
    const bool redeem = o.kind == "102" || o.kind == "3";
    auto held = std::find_if(desk.holdings.begin(), desk.holdings.end(),
                             [&](const PlanHolding& h) { return h.code == o.code; });
    if (redeem) {
      if (held != desk.holdings.end()) held->shares += amount;
    } else {
      desk.availableCents += amount;
      // Just the OTC purchase credited shares when placed, so it alone takes them back, by the
      // same formula. The result stops at zero because some of the shares may have been redeemed
      // since.
      if (held != desk.holdings.end() && p->otc)
        held->shares =
            std::max<int64_t>(0, held->shares - amount * 10000 / std::max<int64_t>(tgcp::netUnits(p->netValue), 1));
    }
    return recordAnswer(c.function, {{"1042", o.entrustNumber}, {"1208", "撤单请求已提交"}});
  }
  return refusalFields(c.function, "-70", "该委托不能撤单");
}

Fields TradeGatewayCollectionPlans::answerOtcHoldings(Call& c) {
  std::vector<Fields> all;
  for (const auto& h : c.desk.holdings) {
    const PlanProduct* p = product(h.code);
    if (p && p->otc && h.shares > 0) all.push_back(holdingRecord(h));
  }
  return page(c, all);
}

Fields TradeGatewayCollectionPlans::answerOtcFunds(Call& c) {
  // The desk keeps its cash in one currency, "0".
  if (c.param("1028") != "0") return refusalFields(c.function, "-73", "不支持的币种");
  int64_t valueCents = 0, profitCents = 0;
  for (const auto& h : c.desk.holdings) {
    const PlanProduct* p = product(h.code);
    if (!p || !p->otc || h.shares <= 0) continue;
    const int64_t value = h.shares * tgcp::netUnits(p->netValue) / 10000;
    valueCents += value;
    // Value less cost, both in fen. The demo 860002 holding is worth 30,630.00 and cost 30,000.00,
    // a profit of 630.00; with 100,000.00 in cash the total in 1087 is 130,630.00.
    profitCents += value - h.shares * h.costCents / 10000;
  }
  const std::string free = tgcp::fixed(c.desk.availableCents, 2);
  return recordAnswer(c.function, {{"1028", "0"},
                                   {"1077", free},
                                   {"1078", free},
                                   {"1065", tgcp::fixed(valueCents, 2)},
                                   {"1064", tgcp::fixed(profitCents, 2)},
                                   {"1087", tgcp::fixed(c.desk.availableCents + valueCents, 2)}});
}

Fields TradeGatewayCollectionPlans::answerDividend(Call& c) {
  const int function = c.function;
  const std::string code = c.param("6002"), type = c.param("1096");
  const PlanProduct* p = product(code);
  if (!p || p->otc) return refusalFields(function, "-60", "产品代码不存在");
  // The company may be left out, but if sent it must be the product's.
  if (!c.param("6003").empty() && c.param("6003") != p->company) return refusalFields(function, "-63", "管理人代码不符");
  if (type != "0" && type != "1") return refusalFields(function, "-74", "分红方式不正确");
  auto held = std::find_if(c.desk.holdings.begin(), c.desk.holdings.end(),
                           [&](const PlanHolding& h) { return h.code == code && h.shares > 0; });
  if (held == c.desk.holdings.end()) return refusalFields(function, "-69", "您未持有该产品");
  // Kept with the holding, where dividendOf() reads it: "1" is cash, "0" is shares.
  held->dividend = type;
  return recordAnswer(function, {{"1208", std::string("分红方式已修改为") + (type == "1" ? "现金分红" : "份额分红")}});
}

Fields TradeGatewayCollectionPlans::answerQuantity(Call& c) {
  const std::string code = c.param("6002");
  if (!product(code)) return refusalFields(c.function, "-60", "产品代码不存在");
  int64_t shares = 0;
  for (const auto& h : c.desk.holdings)
    if (h.code == code) shares = h.shares;
  return recordAnswer(c.function, {{"1078", tgcp::fixed(c.desk.availableCents, 2)}, {"1462", tgcp::fixed(shares, 2)}});
}

Fields TradeGatewayCollectionPlans::answerProtocols(Call& c) {
  const PlanProduct* p = protocolProduct(c.param("6002"));
  if (!p) return refusalFields(c.function, "-60", "产品代码不存在");
  // A known product without agreements gives an empty list, whereas an unknown code is refused.
  if (p->protocols.empty()) return tgcp::none(c.function);
  std::string packed;
  // Every protocol adds four parts, each followed by the separator, the last one included. Two
  // protocols therefore carry eight separators, and an empty link still keeps its place.
  for (const auto& pr : p->protocols)
    packed += pr.name + tgcp::kSeparator2 + pr.id + tgcp::kSeparator2 + pr.kind + tgcp::kSeparator2 + linkOf(pr) +
              tgcp::kSeparator2;
  return recordAnswer(c.function, {{"1800", p->callback}, {"1115", p->company}, {"1862", p->name + "协议"}, {"1867", packed}});
}

Fields TradeGatewayCollectionPlans::answerProtocolText(Call& c) {
  const std::string id = c.param("1868");
  for (const auto* list : {&products_, &cashProducts_})
    for (const auto& p : *list)
      for (const auto& pr : p.protocols)
        if (pr.id == id) return recordAnswer(c.function, {{"1208", pr.text.empty() ? pr.name : pr.text}});
  return refusalFields(c.function, "-62", "协议不存在");
}

Fields TradeGatewayCollectionPlans::answerSigning(Call& c) {
  const PlanProduct* p = protocolProduct(c.param("1090"));
  if (!p) return refusalFields(c.function, "-60", "产品代码不存在");
  if (c.param("1115") != p->company) return refusalFields(c.function, "-63", "管理人代码不符");
  // product() finds nothing for a cash product, so this stricter check of 1026 and 1800 applies to
  // cash products alone.
  if (!product(p->code) && (c.param("1026") != "0" || c.param("1800") != p->callback))
    return refusalFields(c.function, "-72", "协议签署信息不符");
  // Read by takePayment() for purchases and, through signedProducts(), by the cash product's join.
  c.desk.signedCodes.insert(p->code);
  return recordAnswer(c.function, {{"1208", "协议签署成功"}});
}

Fields TradeGatewayCollectionPlans::answerOrder(Call& c) {
  // Built from the raw request before any check, as each refusal below logs it.
  PlanOrder order{c.account.account, c.param("1026"), c.param("6002"), c.param("6003"), c.param("1040"),
                  c.param("1396"),   c.param("1800"), "",              "",              false};
  const PlanProduct* p = product(order.code);
  auto refuse = [&](const char* code, const char* text) { return refuseOrder(c, order, code, text); };
  if (!p) return refuse("-60", "产品代码不存在");
  if (order.company != p->company) return refuse("-63", "管理人代码不符");
  const bool redeem = order.kind == "3";
  if (order.kind != "1" && order.kind != "2" && !redeem) return refuse("-64", "业务类别不正确");
  // Kind "2" needs the subscription period and kind "1" needs it to be over; a redemption passes
  // in either.
  if ((order.kind == "2") != p->offering && !redeem) return refuse("-65", p->offering ? "产品处于认购期" : "产品不在认购期");
  // Both unit fields must say "1" for money when buying and "2" for shares when redeeming.
  const std::string unit = redeem ? "2" : "1";
  if (c.param("1945") != unit || c.param("1583") != unit) return refuse("-66", "金额类别不正确");
  int64_t amount = 0;
  if (auto answer = takePayment(c, order, *p, redeem, amount)) return *answer;
  // Unlike the OTC order, a purchase here debits cash without adding shares, and answerCancel
  // relies on that when it returns only the money.
  return placed(c, order);
}

Fields TradeGatewayCollectionPlans::answerHoldings(Call& c) {
  const std::string code = c.param("6002");
  std::vector<Fields> all;
  for (const auto& h : c.desk.holdings) {
    const PlanProduct* p = product(h.code);
    // A holding whose product is no longer listed still appears; only known OTC products are left
    // out.
    if ((code.empty() || h.code == code) && h.shares > 0 && !(p && p->otc)) all.push_back(holdingRecord(h));
  }
  // A product looked up by code that the account does not hold: its record with no shares.
  if (all.empty() && !code.empty() && product(code)) all.push_back(holdingRecord({code, 0, 0}));
  return page(c, all);
}

// Moves value between two products of one company at their net values, with no cash involved. The
// checks all come before the first change to the holdings.
Fields TradeGatewayCollectionPlans::answerConversion(Call& c) {
  Desk& desk = c.desk;
  PlanConversion conv{c.account.account, c.param("6002"), c.param("6003"), c.param("6067"),
                      c.param("1040"),   c.param("1583"), c.param("1396"), ""};
  auto refuse = [&](const char* code, const char* text) {
    // A refused conversion is logged as well, with its entrust number empty.
    conversions_.push_back(conv);
    return refusalFields(c.function, code, text);
  };
  auto out = std::find_if(desk.holdings.begin(), desk.holdings.end(),
                          [&](const PlanHolding& h) { return h.code == conv.outCode && h.shares > 0; });
  if (out == desk.holdings.end()) return refuse("-70", "未持有转出产品");
  const PlanProduct* outProduct = product(conv.outCode);
  const PlanProduct* in = product(conv.inCode);
  if (!in) return refuse("-60", "转入产品代码不存在");
  if (!outProduct || conv.company != outProduct->company) return refuse("-63", "管理人代码不符");
  if (in->company != outProduct->company) return refuse("-71", "只能在同一管理人的产品间转换");
  if (in->code == outProduct->code) return refuse("-72", "转出与转入产品相同");
  auto shares = parsePrice(conv.shares, 2);
  if (!shares || *shares <= 0) return refuse("-73", "转换份额不正确");
  if (*shares > out->shares) return refuse("-69", "可转份额不足");
  // Too low a level in 1396 gets the risk message and logs the request, with no shares moved.
  if (tgcp::count(conv.riskLevel, 0) < in->riskGrade) {
    conversions_.push_back(conv);
    return recordAnswer(c.function, {{"1396", "1"}, {"1208", kConversionRiskMessage}});
  }
  const int64_t outNet = tgcp::netUnits(outProduct->netValue), inNet = tgcp::netUnits(in->netValue);
  // Must come before the push_back below, which can reallocate the holdings and leave `out`
  // dangling.
  out->shares -= *shares;
  // Rounded down to a hundredth of a share. Converting 1,000.00 of 880102 at 1.2345 into 880103 at
  // 1.5000 gives 100000 * 12345 / 15000 = 82300, or 823.00 shares. A net value of zero yields no
  // shares instead of a division by zero.
  const int64_t inShares = inNet > 0 ? *shares * outNet / inNet : 0;
  auto into = std::find_if(desk.holdings.begin(), desk.holdings.end(),
                           [&](const PlanHolding& h) { return h.code == in->code; });
  if (into == desk.holdings.end()) desk.holdings.push_back({in->code, inShares, inNet});
  else into->shares += inShares;
  conv.entrustNumber = nextEntrust();
  conversions_.push_back(conv);
  return recordAnswer(c.function, {{"1042", conv.entrustNumber}, {"1208", "转换委托已提交"}});
}

// Replaces the plan and OTC products only. The cash products, the holdings and the logged orders
// stay, so codes there may no longer resolve.
void TradeGatewayCollectionPlans::setProducts(std::vector<PlanProduct> products) {
  std::lock_guard<std::mutex> lock(mutex_);
  products_ = std::move(products);
}

void TradeGatewayCollectionPlans::setFundAccounts(const std::string& account, std::set<std::string> companies) {
  std::lock_guard<std::mutex> lock(mutex_);
  // deskOf() seeds the account first, so the setter overrides this one part and later requests do
  // not bring the demo value back.
  deskOf(account).companies = std::move(companies);
}

void TradeGatewayCollectionPlans::setHoldings(const std::string& account, std::vector<PlanHolding> holdings) {
  std::lock_guard<std::mutex> lock(mutex_);
  deskOf(account).holdings = std::move(holdings);
}

void TradeGatewayCollectionPlans::setAvailableCents(const std::string& account, int64_t cents) {
  std::lock_guard<std::mutex> lock(mutex_);
  deskOf(account).availableCents = cents;
}

// Returns a copy made under the lock, refused orders included.
std::vector<PlanOrder> TradeGatewayCollectionPlans::orders() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return orders_;
}

std::vector<PlanConversion> TradeGatewayCollectionPlans::conversions() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return conversions_;
}

// Does not seed an unknown account. The cash product calls this with its own lock held, so code
// running under this mutex_ must not call back into it, or the two could deadlock.
std::vector<std::string> TradeGatewayCollectionPlans::signedProducts(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = desks_.find(account);
  if (it == desks_.end()) return {};
  return {it->second.signedCodes.begin(), it->second.signedCodes.end()};
}

}  // namespace quillon::tradegateway
