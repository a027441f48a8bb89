#include "TradeGatewayFunds.h"

#include <algorithm>
#include <cstdlib>

namespace quillon::tradegateway {

namespace trade_gateway_funds {

// A plain decimal text in hundredths; none for anything else (more than two decimals too).
std::optional<int64_t> parseHundredths(const std::string& text) {
  if (text.empty() || text.size() > 15) return std::nullopt;
  int64_t whole = 0, frac = 0;
  int fracDigits = 0;
  bool dot = false, digits = false;
  for (char ch : text) {
    if (ch == '.' && !dot) {
      dot = true;
      continue;
    }
    if (ch < '0' || ch > '9') return std::nullopt;
    digits = true;
    if (!dot) {
      whole = whole * 10 + (ch - '0');
    } else if (fracDigits < 2) {
      frac = frac * 10 + (ch - '0');
      ++fracDigits;
    } else if (ch != '0') {
      return std::nullopt;
    }
  }
  if (!digits) return std::nullopt;
  while (fracDigits < 2) {
    frac *= 10;
    ++fracDigits;
  }
  return whole * 100 + frac;
}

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

void page(Fields& out, const std::vector<Fields>& records, const std::string& start, const std::string& num) {
  const int64_t first = std::min<int64_t>(count(start, 0), static_cast<int64_t>(records.size()));
  const int64_t n = count(num, static_cast<int64_t>(records.size()));
  const int64_t last = std::min<int64_t>(static_cast<int64_t>(records.size()), first + std::max<int64_t>(n, 0));
  appendList(out, std::vector<Fields>(records.begin() + first, records.begin() + last), records.size());
}

constexpr char kUnopened[] = "80000003";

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

bool TradeGatewayFunds::answers(int function) {
  return function == 11900 || function == 11902 || function == 11904 || function == 11906 || function == 11908 ||
         function == 11912 || function == 11914 || function == 11916 || function == 11918 || function == 11924 ||
         function == 11926 || function == 12052;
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

Fields TradeGatewayFunds::answer(int function, const Fields& params, const GatewayAccount& account,
                                 TradeGatewayBook& book) {
  auto param = [&](const char* tag) { return valueOf(Fields(params.rbegin(), params.rend()), tag).value_or(""); };
  std::lock_guard<std::mutex> lock(mutex_);
  Holder& holder = holderOf(account.account);
  auto companyName = [&](const std::string& code) {
    for (const GatewayFund& f : funds_)
      if (f.companyCode == code) return f.companyName;
    for (const auto& [c, name] : otherCompanies_)
      if (c == code) return name;
    return std::string();
  };

  switch (function) {
    case 11916: {
      auto f = fundLocked(param("1090"));
      if (!f) return refusalFields(function, "-50", "基金代码不存在");
      Fields record = {{"1090", f->code}, {"1091", f->name},  {"1094", f->netValue},
                       {"1123", f->state}, {"1255", f->chargeModes}};
      if (auto d = holder.dividends.find(f->code); d != holder.dividends.end())
        record.push_back({"1271", d->second == "4" ? "红利再投" : "现金分红"});
      // A fund the catalogue knows no company of comes without 1115.
      if (!f->companyCode.empty()) record.insert(record.end(), {{"1115", f->companyCode}, {"1089", f->companyName}});
      Fields rest;
      appendList(rest, {record});
      return answerFields(function, rest);
    }
    case 11906: {
      const std::string code = param("1090");
      std::vector<Fields> records;
      for (const auto& [fundCode, held] : holder.shares) {
        if (!code.empty() && fundCode != code) continue;
        auto f = fundLocked(fundCode);
        if (!f || held <= 0) continue;
        records.push_back({{"1090", f->code},
                           {"1091", f->name},
                           {"1098", tgf::hundredthsText(held)},
                           {"1094", f->netValue},
                           {"1115", f->companyCode},
                           {"1089", f->companyName}});
      }
      Fields rest;
      tgf::page(rest, records, param("1206"), param("1277"));
      return answerFields(function, rest);
    }
    case 11924:
    case 11926: {
      const std::string company = param("1115");
      std::vector<std::string> codes;
      for (const GatewayFund& f : funds_)
        if (!f.companyCode.empty() && std::find(codes.begin(), codes.end(), f.companyCode) == codes.end())
          codes.push_back(f.companyCode);
      for (const auto& [code, name] : otherCompanies_) codes.push_back(code);
      std::vector<Fields> records;
      for (const std::string& c : codes) {
        if (!company.empty() && c != company) continue;
        records.push_back({{"1115", c}, {"1089", companyName(c)}, {"1944", holder.companies.count(c) ? "1" : "0"}});
      }
      Fields rest;
      tgf::page(rest, records, param("1206"), param("1277"));
      return answerFields(function, rest);
    }
    case 11900: {
      const std::string kind = param("1088");
      auto f = fundLocked(param("1090"));
      if (!f) return refusalFields(function, "-50", "基金代码不存在");
      if (kind == "0" || kind == "1") {
        const bool offering = f->state == kOfferState;
        if (kind == "0" && !offering) return refusalFields(function, "-61", "该基金不在认购期");
        if (kind == "1" && offering) return refusalFields(function, "-62", "该基金尚在认购期，请使用基金认购");
        auto money = tgf::parseHundredths(param("1093"));
        if (!money || *money <= 0) return refusalFields(function, "-51", "申购金额无效");
        const std::string charge = param("1255");
        if (!charge.empty() && (charge != "0" && charge != "1"))
          return refusalFields(function, "-52", "收费方式无效");
        if (!holder.companies.count(f->companyCode)) return refusalFields(function, "-53", kNoFundAccount);
        if (f->riskLevel > 1 && param("1515") != "1") {
          Fields rest;
          appendList(rest, {{{"1208", kSubscriptionRisk}}});
          return answerFields(function, rest);
        }
        BookAccount cash = book.account(account.account);
        if (cash.moneyCents - cash.frozenCents < *money) return refusalFields(function, "-54", "可用资金不足");
        cash.moneyCents -= *money;
        book.setAccount(account.account, cash);
      } else if (kind == "2") {
        auto amount = tgf::parseHundredths(param("1092"));
        if (!amount || *amount <= 0) return refusalFields(function, "-51", "赎回份额无效");
        const std::string large = param("1583");
        if (large != "0" && large != "1") return refusalFields(function, "-55", "巨额赎回方式无效");
        int64_t& held = holder.shares[f->code];
        if (*amount > held) return refusalFields(function, "-56", "可赎份额不足");
        held -= *amount;
      } else {
        return refusalFields(function, "-57", "业务类别无效");
      }
      FundOrder order;
      order.number = std::to_string(nextEntrust_++);
      order.code = f->code;
      order.name = f->name;
      order.kind = kind;
      order.money = param("1093");
      order.shares = param("1092");
      order.date = TradeGatewayBook::dateOf(book.nowSeconds());
      order.time = TradeGatewayBook::timeOf(book.nowSeconds());
      order.back = "OF" + order.number;
      holder.orders.push_back(order);
      Fields rest;
      appendList(rest, {{{"1042", order.number}}});
      return answerFields(function, rest);
    }
    case 11908:
    case 11912: {
      // Orders of the range; 11908 with 1214 "1" only those that can still be cancelled; 11912
      // the confirmed ones (every order but a cancelled one, at its net value).
      const std::string begin = param("1022"), end = param("1023");
      std::vector<Fields> records;
      for (auto it = holder.orders.rbegin(); it != holder.orders.rend(); ++it) {
        const FundOrder& o = *it;
        if ((!begin.empty() && o.date < begin) || (!end.empty() && o.date > end)) continue;
        if (function == 11908 && param("1214") == "1" && o.cancelled) continue;
        if (function == 11912 && o.cancelled) continue;
        Fields r = {{"1038", o.date}, {"1039", o.time}, {"1042", o.number}, {"1090", o.code}, {"1091", o.name},
                    {"1088", o.kind}, {"1093", o.money}, {"1092", o.shares}, {"1800", o.back},
                    {"1043", o.cancelled ? "已撤单" : "已报"}};
        records.push_back(std::move(r));
      }
      Fields rest;
      tgf::page(rest, records, param("1206"), param("1277"));
      return answerFields(function, rest);
    }
    case 11902: {
      for (FundOrder& o : holder.orders) {
        if (o.number != param("1042")) continue;
        if (o.cancelled || o.back != param("1800") || o.code != param("1090") || o.date != param("1038")) break;
        o.cancelled = true;
        if (o.kind != "2") {
          BookAccount cash = book.account(account.account);
          cash.moneyCents += tgf::parseHundredths(o.money).value_or(0);
          book.setAccount(account.account, cash);
        } else {
          holder.shares[o.code] += tgf::parseHundredths(o.shares).value_or(0);
        }
        Fields rest;
        appendList(rest, {{{"1042", o.number}, {"1208", "撤单请求已提交"}}});
        return answerFields(function, rest);
      }
      return refusalFields(function, "-68", "该委托不能撤单");
    }
    case 11914: {
      auto f = fundLocked(param("1090"));
      if (!f) return refusalFields(function, "-50", "基金代码不存在");
      const std::string type = param("1096");
      if (type != "1" && type != "4") return refusalFields(function, "-69", "分红方式无效");
      holder.dividends[f->code] = type;
      Fields rest;
      appendList(rest, {{{"1208", std::string("分红方式已设置为") + (type == "4" ? "红利再投" : "现金分红")}}});
      return answerFields(function, rest);
    }
    case 12052: {
      Fields rest;
      appendList(rest, {clientRecord(account)});
      return answerFields(function, rest);
    }
    case 11918: {
      const std::string company = param("1115");
      if (companyName(company).empty()) return refusalFields(function, "-63", "基金公司代码无效");
      // The counter checks the personal data against the client record it holds.
      const Fields client = clientRecord(account);
      for (const char* tag : {"1018", "1184", "1183"})
        if (param(tag) != valueOf(client, tag).value_or("")) return refusalFields(function, "-64", "客户资料不完整或不符");
      const std::string type = param("1293");
      if (type != "0" && type != "1") return refusalFields(function, "-65", "开户类型无效");
      if (type == "1" && param("1114").empty()) return refusalFields(function, "-66", "请填写已有的基金账号");
      if (holder.companies.count(company)) return refusalFields(function, "-67", "您已在该基金公司开立基金账户");
      holder.companies.insert(company);
      const std::string fundAccount = type == "1" ? param("1114") : "F" + company.substr(company.size() > 4 ? company.size() - 4 : 0) + account.account;
      Fields rest;
      appendList(rest, {{{"1114", fundAccount}, {"1208", "开户成功"}}});
      return answerFields(function, rest);
    }
    case 11904: {
      auto out = fundLocked(param("1090"));
      auto in = fundLocked(param("1095"));
      if (!out || !in) return refusalFields(function, "-50", "基金代码不存在");
      if (out->code == in->code) return refusalFields(function, "-58", "转出与转入基金不能相同");
      if (out->companyCode != in->companyCode) return refusalFields(function, "-59", "只能在同一基金公司的基金间转换");
      auto amount = tgf::parseHundredths(param("1092"));
      if (!amount || *amount <= 0) return refusalFields(function, "-51", "转换份额无效");
      int64_t& held = holder.shares[out->code];
      if (*amount > held) return refusalFields(function, "-56", "可转份额不足");
      const int64_t risk = tgf::count(param("1396"), 0);
      Fields rest;
      if (risk < in->riskLevel) {
        appendList(rest, {{{"1396", "1"}, {"1208", kConversionRisk}}});
        return answerFields(function, rest);
      }
      held -= *amount;
      const int64_t outValue = tgf::valueOf10000(out->netValue), inValue = tgf::valueOf10000(in->netValue);
      if (inValue > 0) holder.shares[in->code] += *amount * outValue / inValue;
      const std::string number = std::to_string(nextEntrust_++);
      appendList(rest, {{{"1396", "0"}, {"1208", "转换委托已提交，合同号为：" + number}, {"1042", number}}});
      return answerFields(function, rest);
    }
    default:
      return refusalFields(function, "-1", "不支持的功能号");
  }
}

}  // namespace quillon::tradegateway
