#include "TradeGatewayFunds.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace quillon::tradegateway {

namespace trade_gateway_funds {

// The money of `held` hundredths of a share at the net value text (4 places), in fen.
int64_t valueCents(int64_t held, const std::string& netValue) {
  const auto net = parsePrice(netValue, 4);
  return net ? held * *net / 10000 : 0;
}

std::string hundredthsText(int64_t v);
std::string signedHundredths(int64_t v) { return v < 0 ? "-" + hundredthsText(-v) : hundredthsText(v); }

std::string hundredthsText(int64_t v) {
  std::string frac = std::to_string(v % 100);
  if (frac.size() < 2) frac.insert(0, "0");
  return std::to_string(v / 100) + "." + frac;
}

// A net value text in ten-thousandths (0 when unreadable).
int64_t valueOf10000(const std::string& text) {
  const double v = std::strtod(text.c_str(), nullptr);
  return v > 0 ? static_cast<int64_t>(v * 10000 + 0.5) : 0;
}

int64_t count(const std::string& text, int64_t fallback) {
  if (text.empty() || text.size() > 9 || text.find_first_not_of("0123456789") != std::string::npos) return fallback;
  return std::atoll(text.c_str());
}

constexpr char kUnopened[] = "80000003";

// The trading day (a weekday) after the yyyyMMdd `date` ("" for no date).
std::string nextTradingDay(const std::string& date) {
  const auto year = date.size() == 8 ? parseCount(std::string_view(date).substr(0, 4)) : std::nullopt;
  const auto month = year ? parseCount(std::string_view(date).substr(4, 2)) : std::nullopt;
  const auto day = month ? parseCount(std::string_view(date).substr(6, 2)) : std::nullopt;
  if (!day) return std::string();
  std::tm tm{};
  tm.tm_year = static_cast<int>(*year) - 1900;
  tm.tm_mon = static_cast<int>(*month) - 1;
  tm.tm_mday = static_cast<int>(*day);
  tm.tm_hour = 12;
  std::time_t t = timegm(&tm);
  do {
    t += 86400;
    gmtime_r(&t, &tm);
  } while (tm.tm_wday == 0 || tm.tm_wday == 6);
  char out[16];
  std::strftime(out, sizeof out, "%Y%m%d", &tm);
  return out;
}

}  // namespace trade_gateway_funds

namespace tgf = trade_gateway_funds;

void TradeGatewayFunds::addColumnTitles(TradeGatewayModel& model) {
  using Columns = std::vector<std::pair<std::string, std::string>>;
  model.columnTitles.emplace("11917", Columns{{"1091", "基金名称"}, {"1090", "基金代码"}, {"1094", "基金净值"},
                                              {"1123", "基金状态"}, {"1089", "基金公司"}});
  model.columnTitles.emplace("11909", Columns{{"1091", "基金名称"}, {"1090", "基金代码"}, {"1093", "委托金额"},
                                              {"1092", "委托份额"}, {"1043", "委托状态"}, {"1038", "委托日期"},
                                              {"1039", "委托时间"}, {"1042", "合同号"}});
  model.columnTitles.emplace("11913", Columns{{"1091", "基金名称"}, {"1090", "基金代码"}, {"1093", "成交金额"},
                                              {"1092", "成交份额"}, {"1038", "成交日期"}, {"1042", "合同号"}});
  model.columnTitles.emplace("11907", Columns{{"1091", "基金名称"}, {"1090", "基金代码"}, {"1098", "可用份额"},
                                              {"1094", "基金净值"}, {"1089", "基金公司"}});
  model.columnTitles.emplace("11927", Columns{{"1089", "基金公司"}, {"1115", "公司代码"}, {"1944", "开户状态"}});
}

TradeGatewayFunds::TradeGatewayFunds() : funds_(demoFunds()), otherCompanies_(demoOtherCompanies()) {}

std::vector<std::pair<std::string, std::string>> TradeGatewayFunds::demoOtherCompanies() {
  static const char* const first[] = {"华", "东", "南", "北", "中", "金", "信", "泰", "嘉", "汇", "博", "广", "融", "鼎", "银"};
  static const char* const second[] = {"安", "盛", "源", "融", "达", "和", "丰"};
  std::vector<std::pair<std::string, std::string>> out;
  int n = 0;
  for (const char* a : second)
    for (const char* b : first) out.emplace_back(std::to_string(80100001 + n++), std::string(b) + a + "基金");
  return out;
}

Fields TradeGatewayFunds::clientRecord(const GatewayAccount& account) {
  const std::string& a = account.account;
  return {{"1018", account.customerName.empty() ? "客户" + a : account.customerName},
          {"1182", "上海市浦东新区世纪大道" + a.substr(a.size() > 3 ? a.size() - 3 : 0) + "号"},
          {"1183", "31011519800101" + a.substr(a.size() > 4 ? a.size() - 4 : 0)},
          {"1184", "0"},
          {"1185", "200120"},
          {"1290", "021-5088" + a.substr(a.size() > 4 ? a.size() - 4 : 0)},
          {"2002", "1380013" + a.substr(a.size() > 4 ? a.size() - 4 : 0)},
          {"1025", "client" + a + "@example.com"}};
}

const TradeGatewayFunds::Handlers& TradeGatewayFunds::handlers() {
  using F = TradeGatewayFunds;
  static const Handlers table = {
      {11900, &F::answerOrder},     {11902, &F::answerCancel},    {11904, &F::answerConversion},
      {11906, &F::answerHoldings},  {11908, &F::answerOrders},    {11912, &F::answerOrders},
      {11914, &F::answerDividend},  {11916, &F::answerFund},      {11918, &F::answerOpenAccount},
      {11924, &F::answerCompanies}, {11926, &F::answerCompanies}, {12052, &F::answerClient}};
  return table;
}

bool TradeGatewayFunds::answers(int function) { return handlers().count(function) > 0; }

void TradeGatewayFunds::install(GatewayRoutes& routes, TradeGatewayBook& book) {
  routes.addForAccount(handlers(), {}, [this, &book](const GatewayRequest& r, const GatewayAccount& account) {
    return answer(r.function, r.fields, account, book);
  });
}

std::vector<GatewayFund> TradeGatewayFunds::demoFunds() {
  auto fund = [](const char* code, const char* name, const char* value, const char* charge, const char* company,
                 const char* companyName, int risk) {
    GatewayFund f;
    f.code = code;
    f.name = name;
    f.netValue = value;
    f.chargeModes = charge;
    f.companyCode = company;
    f.companyName = companyName;
    f.riskLevel = risk;
    return f;
  };
  auto offer = [](GatewayFund f) {
    f.state = kOfferState;
    return f;
  };
  return {
      fund("000100", "长青混合基金", "1.5320", "2", "80000001", "长青基金", 1),
      fund("000200", "安盈货币基金", "1.0000", "0", "80000002", "安盈基金", 1),
      fund("000300", "长青成长股票基金", "2.1050", "1", "80000001", "长青基金", 3),
      fund("000400", "恒信债券基金", "1.0230", "0", tgf::kUnopened, "恒信基金", 1),
      fund("000500", "安盈稳健理财", "1.0000", "", "80000002", "安盈基金", 1),
      offer(fund("000600", "长青新锐混合基金", "1.0000", "2", "80000001", "长青基金", 1)),
      offer(fund("000700", "恒信新动力股票基金", "1.0000", "0", tgf::kUnopened, "恒信基金", 3)),
      offer(fund("000800", "安盈新享债券基金", "1.0000", "0", "", "", 1)),
  };
}

void TradeGatewayFunds::setValueSource(FundValueSource source) {
  std::lock_guard<std::mutex> lock(mutex_);
  source_ = std::move(source);
}

std::vector<GatewayFund> TradeGatewayFunds::funds() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return funds_;
}

void TradeGatewayFunds::setFunds(std::vector<GatewayFund> funds) {
  std::lock_guard<std::mutex> lock(mutex_);
  funds_ = std::move(funds);
}

std::optional<GatewayFund> TradeGatewayFunds::fund(const std::string& code) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return fundLocked(code);
}

std::optional<GatewayFund> TradeGatewayFunds::fundLocked(const std::string& code) const {
  for (const GatewayFund& f : funds_) {
    if (f.code != code) continue;
    GatewayFund out = f;
    if (source_)
      if (auto value = source_(code)) out.netValue = *value;
    return out;
  }
  return std::nullopt;
}

TradeGatewayFunds::Holder& TradeGatewayFunds::holderOf(const std::string& account) {
  auto it = holders_.find(account);
  if (it != holders_.end()) return it->second;
  Holder h;
  for (const GatewayFund& f : funds_)
    if (!f.companyCode.empty() && f.companyCode != tgf::kUnopened) h.companies.insert(f.companyCode);
  h.shares = {{"000100", 2000000}, {"000200", 5000000}};
  return holders_.emplace(account, std::move(h)).first->second;
}

std::set<std::string> TradeGatewayFunds::fundAccounts(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return const_cast<TradeGatewayFunds*>(this)->holderOf(account).companies;
}

void TradeGatewayFunds::setFundAccounts(const std::string& account, std::set<std::string> companies) {
  std::lock_guard<std::mutex> lock(mutex_);
  holderOf(account).companies = std::move(companies);
}

std::map<std::string, int64_t> TradeGatewayFunds::shares(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return const_cast<TradeGatewayFunds*>(this)->holderOf(account).shares;
}

void TradeGatewayFunds::setShares(const std::string& account, std::map<std::string, int64_t> shares) {
  std::lock_guard<std::mutex> lock(mutex_);
  holderOf(account).shares = std::move(shares);
}

std::pair<int64_t, int64_t> TradeGatewayFunds::fundTotalsCents(const std::string& account) {
  std::lock_guard<std::mutex> lock(mutex_);
  int64_t value = 0, income = 0;
  for (const auto& [code, held] : holderOf(account).shares) {
    auto f = fundLocked(code);
    if (!f || held <= 0) continue;
    const int64_t v = tgf::valueCents(held, f->netValue);
    value += v;
    income += v - held;
  }
  return {value, income};
}

std::string TradeGatewayFunds::centsText(int64_t cents) { return tgf::signedHundredths(cents); }

Fields TradeGatewayFunds::answer(int function, const Fields& params, const GatewayAccount& account,
                                 TradeGatewayBook& book) {
  std::lock_guard<std::mutex> lock(mutex_);
  Holder& holder = holderOf(account.account);
  confirmDue(holder, account.account, book);
  Call call{{function, params}, account, holder, book};
  return answerFromTable(*this, handlers(), call);
}

void TradeGatewayFunds::confirmDue(const std::string& account, TradeGatewayBook& book) {
  std::lock_guard<std::mutex> lock(mutex_);
  // An account that never asked for its funds has nothing to confirm.
  if (auto it = holders_.find(account); it != holders_.end()) confirmDue(it->second, account, book);
}

void TradeGatewayFunds::confirmDue(Holder& holder, const std::string& account, TradeGatewayBook& book) {
  const std::string today = TradeGatewayBook::dateOf(book.nowSeconds());
  int64_t paid = 0;
  for (FundOrder& o : holder.orders) {
    if (o.cancelled || o.settled || o.confirmed || tgf::nextTradingDay(o.date) > today) continue;
    const auto f = fundLocked(o.code);
    const auto net = f ? parsePrice(f->netValue, 4) : std::nullopt;
    if (!net || *net <= 0) continue;  // no net value to confirm at yet
    o.confirmed = true;
    if (o.kind == "2")
      paid += tgf::valueCents(parsePrice(o.shares, 2).value_or(0), f->netValue);
    else
      holder.shares[o.code] += parsePrice(o.money, 2).value_or(0) * 10000 / *net;
  }
  if (paid > 0) book.update(account, [&](BookAccount& cash) { cash.moneyCents += paid; });
}

std::string TradeGatewayFunds::companyName(const std::string& code) const {
  for (const GatewayFund& f : funds_)
    if (f.companyCode == code) return f.companyName;
  for (const auto& [c, name] : otherCompanies_)
    if (c == code) return name;
  return std::string();
}

Fields TradeGatewayFunds::page(const Call& c, const std::vector<Fields>& records) {
  const int64_t first = std::min<int64_t>(tgf::count(c.param("1206"), 0), static_cast<int64_t>(records.size()));
  const int64_t n = tgf::count(c.param("1277"), static_cast<int64_t>(records.size()));
  return pageAnswer(c.function, records, static_cast<size_t>(first), static_cast<size_t>(std::max<int64_t>(n, 0)));
}

Fields TradeGatewayFunds::answerFund(Call& c) {
  auto recordOf = [&](const GatewayFund& f) {
    Fields record = {{"1090", f.code}, {"1091", f.name},  {"1094", f.netValue},
                     {"1123", f.state}, {"1255", f.chargeModes}};
    if (auto d = c.holder.dividends.find(f.code); d != c.holder.dividends.end())
      record.push_back({"1271", d->second == "4" ? "红利再投" : "现金分红"});
    // A fund the catalogue knows no company of comes without 1115.
    if (!f.companyCode.empty()) record.insert(record.end(), {{"1115", f.companyCode}, {"1089", f.companyName}});
    return record;
  };
  const std::string code = c.param("1090");
  if (code.empty()) {
    // The fund code list: every fund on sale, paged.
    std::vector<Fields> records;
    for (const GatewayFund& listed : funds_)
      if (auto f = fundLocked(listed.code)) records.push_back(recordOf(*f));
    return page(c, records);
  }
  auto f = fundLocked(code);
  if (!f) return refusalFields(c.function, "-50", "基金代码不存在");
  return recordAnswer(c.function, recordOf(*f));
}

Fields TradeGatewayFunds::answerHoldings(Call& c) {
  const std::string code = c.param("1090");
  std::vector<Fields> records;
  for (const auto& [fundCode, held] : c.holder.shares) {
    if (!code.empty() && fundCode != code) continue;
    auto f = fundLocked(fundCode);
    if (!f || held <= 0) continue;
    const int64_t value = tgf::valueCents(held, f->netValue);
    records.push_back({{"1090", f->code},
                       {"1091", f->name},
                       {"1098", tgf::hundredthsText(held)},
                       {"1094", f->netValue},
                       {"1115", f->companyCode},
                       {"1089", f->companyName},
                       {"1266", tgf::hundredthsText(value)},
                       {"1064", tgf::signedHundredths(value - held)}});
  }
  return page(c, records);
}

Fields TradeGatewayFunds::answerCompanies(Call& c) {
  const std::string company = c.param("1115");
  std::vector<std::string> codes;
  for (const GatewayFund& f : funds_)
    if (!f.companyCode.empty() && std::find(codes.begin(), codes.end(), f.companyCode) == codes.end())
      codes.push_back(f.companyCode);
  for (const auto& [code, name] : otherCompanies_) codes.push_back(code);
  std::vector<Fields> records;
  for (const std::string& code : codes) {
    if (!company.empty() && code != company) continue;
    records.push_back({{"1115", code}, {"1089", companyName(code)}, {"1944", c.holder.companies.count(code) ? "1" : "0"}});
  }
  return page(c, records);
}

std::optional<Fields> TradeGatewayFunds::buy(Call& c, const GatewayFund& f, const std::string& kind) {
  const int function = c.function;
  const bool offering = f.state == kOfferState;
  if (kind == "0" && !offering) return refusalFields(function, "-61", "该基金不在认购期");
  if (kind == "1" && offering) return refusalFields(function, "-62", "该基金尚在认购期，请使用基金认购");
  auto money = parsePrice(c.param("1093"), 2);
  if (!money || *money <= 0) return refusalFields(function, "-51", "申购金额无效");
  const std::string charge = c.param("1255");
  if (!charge.empty() && (charge != "0" && charge != "1")) return refusalFields(function, "-52", "收费方式无效");
  if (!c.holder.companies.count(f.companyCode)) return refusalFields(function, "-53", kNoFundAccount);
  if (f.riskLevel > 1 && c.param("1515") != "1") return recordAnswer(function, {{"1208", kSubscriptionRisk}});
  const bool paid = c.book.update(c.account.account, [&](BookAccount& cash) {
    if (cash.moneyCents - cash.frozenCents < *money) return false;
    cash.moneyCents -= *money;
    return true;
  });
  if (!paid) return refusalFields(function, "-54", "可用资金不足");
  return std::nullopt;
}

std::optional<Fields> TradeGatewayFunds::redeem(Call& c, const GatewayFund& f) {
  auto amount = parsePrice(c.param("1092"), 2);
  if (!amount || *amount <= 0) return refusalFields(c.function, "-51", "赎回份额无效");
  const std::string large = c.param("1583");
  if (large != "0" && large != "1") return refusalFields(c.function, "-55", "巨额赎回方式无效");
  int64_t& held = c.holder.shares[f.code];
  if (*amount > held) return refusalFields(c.function, "-56", "可赎份额不足");
  held -= *amount;
  return std::nullopt;
}

Fields TradeGatewayFunds::answerOrder(Call& c) {
  const std::string kind = c.param("1088");
  auto f = fundLocked(c.param("1090"));
  if (!f) return refusalFields(c.function, "-50", "基金代码不存在");
  if (kind != "0" && kind != "1" && kind != "2") return refusalFields(c.function, "-57", "业务类别无效");
  if (auto answer = kind == "2" ? redeem(c, *f) : buy(c, *f, kind)) return *answer;
  FundOrder order;
  order.number = std::to_string(nextEntrust_++);
  order.code = f->code;
  order.name = f->name;
  order.kind = kind;
  order.money = c.param("1093");
  order.shares = c.param("1092");
  order.date = TradeGatewayBook::dateOf(c.book.nowSeconds());
  order.time = TradeGatewayBook::timeOf(c.book.nowSeconds());
  order.back = "OF" + order.number;
  c.holder.orders.push_back(order);
  return recordAnswer(c.function, {{"1042", order.number}});
}

Fields TradeGatewayFunds::answerOrders(Call& c) {
  // Orders of the range; 11908 with 1214 "1" only those that can still be cancelled; 11912
  // the confirmed ones (every order but a cancelled one, at its net value).
  const std::string begin = c.param("1022"), end = c.param("1023");
  std::vector<Fields> records;
  for (auto it = c.holder.orders.rbegin(); it != c.holder.orders.rend(); ++it) {
    const FundOrder& o = *it;
    if ((!begin.empty() && o.date < begin) || (!end.empty() && o.date > end)) continue;
    if (c.function == 11908 && c.param("1214") == "1" && o.cancelled) continue;
    if (c.function == 11912 && o.cancelled) continue;
    const char* business = o.kind == "0" ? "认购" : o.kind == "1" ? "申购" : "赎回";
    Fields r = {{"1038", o.date}, {"1039", o.time}, {"1042", o.number}, {"1090", o.code}, {"1091", o.name},
                {"1088", o.kind}, {"1027", business}, {"1093", o.money}, {"1092", o.shares}, {"1800", o.back},
                {"1043", o.cancelled ? "已撤单" : o.settled || o.confirmed ? "已成交" : "已报"}};
    records.push_back(std::move(r));
  }
  return page(c, records);
}

Fields TradeGatewayFunds::answerCancel(Call& c) {
  for (FundOrder& o : c.holder.orders) {
    if (o.number != c.param("1042")) continue;
    if (o.cancelled || o.settled || o.confirmed || o.back != c.param("1800") || o.code != c.param("1090") ||
        o.date != c.param("1038"))
      break;
    o.cancelled = true;
    if (o.kind != "2") {
      const int64_t back = parsePrice(o.money, 2).value_or(0);
      c.book.update(c.account.account, [&](BookAccount& cash) { cash.moneyCents += back; });
    } else {
      c.holder.shares[o.code] += parsePrice(o.shares, 2).value_or(0);
    }
    return recordAnswer(c.function, {{"1042", o.number}, {"1208", "撤单请求已提交"}});
  }
  return refusalFields(c.function, "-68", "该委托不能撤单");
}

Fields TradeGatewayFunds::answerDividend(Call& c) {
  auto f = fundLocked(c.param("1090"));
  if (!f) return refusalFields(c.function, "-50", "基金代码不存在");
  const std::string type = c.param("1096");
  if (type != "1" && type != "4") return refusalFields(c.function, "-69", "分红方式无效");
  c.holder.dividends[f->code] = type;
  return recordAnswer(c.function, {{"1208", std::string("分红方式已设置为") + (type == "4" ? "红利再投" : "现金分红")}});
}

void TradeGatewayFunds::addSettledOrder(const std::string& account, const std::string& code, const std::string& name,
                                        bool in, int64_t cents, int64_t at) {
  std::lock_guard<std::mutex> lock(mutex_);
  FundOrder order;
  order.number = std::to_string(nextEntrust_++);
  order.code = code;
  order.name = name;
  order.kind = in ? "1" : "2";
  order.money = tgf::hundredthsText(cents);
  order.shares = order.money;
  order.date = TradeGatewayBook::dateOf(at);
  order.time = TradeGatewayBook::timeOf(at);
  order.back = "XJ" + order.number;
  order.settled = true;
  holderOf(account).orders.push_back(std::move(order));
}

Fields TradeGatewayFunds::answerClient(Call& c) { return recordAnswer(c.function, clientRecord(c.account)); }

Fields TradeGatewayFunds::answerOpenAccount(Call& c) {
  const int function = c.function;
  const std::string company = c.param("1115");
  if (companyName(company).empty()) return refusalFields(function, "-63", "基金公司代码无效");
  // The counter checks the personal data against the client record it holds.
  const Fields client = clientRecord(c.account);
  for (const char* tag : {"1018", "1184", "1183"})
    if (c.param(tag) != valueOf(client, tag).value_or("")) return refusalFields(function, "-64", "客户资料不完整或不符");
  const std::string type = c.param("1293");
  if (type != "0" && type != "1") return refusalFields(function, "-65", "开户类型无效");
  if (type == "1" && c.param("1114").empty()) return refusalFields(function, "-66", "请填写已有的基金账号");
  if (c.holder.companies.count(company)) return refusalFields(function, "-67", "您已在该基金公司开立基金账户");
  c.holder.companies.insert(company);
  const std::string fundAccount =
      type == "1" ? c.param("1114") : "F" + company.substr(company.size() > 4 ? company.size() - 4 : 0) + c.account.account;
  return recordAnswer(function, {{"1114", fundAccount}, {"1208", "开户成功"}});
}

Fields TradeGatewayFunds::answerConversion(Call& c) {
  const int function = c.function;
  auto out = fundLocked(c.param("1090"));
  auto in = fundLocked(c.param("1095"));
  if (!out || !in) return refusalFields(function, "-50", "基金代码不存在");
  if (out->code == in->code) return refusalFields(function, "-58", "转出与转入基金不能相同");
  if (out->companyCode != in->companyCode) return refusalFields(function, "-59", "只能在同一基金公司的基金间转换");
  auto amount = parsePrice(c.param("1092"), 2);
  if (!amount || *amount <= 0) return refusalFields(function, "-51", "转换份额无效");
  int64_t& held = c.holder.shares[out->code];
  if (*amount > held) return refusalFields(function, "-56", "可转份额不足");
  const int64_t risk = tgf::count(c.param("1396"), 0);
  if (risk < in->riskLevel) return recordAnswer(function, {{"1396", "1"}, {"1208", kConversionRisk}});
  held -= *amount;
  const int64_t outValue = tgf::valueOf10000(out->netValue), inValue = tgf::valueOf10000(in->netValue);
  if (inValue > 0) c.holder.shares[in->code] += *amount * outValue / inValue;
  const std::string number = std::to_string(nextEntrust_++);
  return recordAnswer(function, {{"1396", "0"}, {"1208", "转换委托已提交，合同号为：" + number}, {"1042", number}});
}

}  // namespace quillon::tradegateway
