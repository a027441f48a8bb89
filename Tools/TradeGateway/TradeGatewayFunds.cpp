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

TradeGatewayFunds::TradeGatewayFunds() : funds_(demoFunds()) {}

bool TradeGatewayFunds::answers(int function) {
  return function == 11900 || function == 11904 || function == 11906 || function == 11916 || function == 11924 ||
         function == 11926;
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
  return {
      fund("000100", "长青混合基金", "1.5320", "2", "80000001", "长青基金", 1),
      fund("000200", "安盈货币基金", "1.0000", "0", "80000002", "安盈基金", 1),
      fund("000300", "长青成长股票基金", "2.1050", "1", "80000001", "长青基金", 3),
      fund("000400", "恒信债券基金", "1.0230", "0", tgf::kUnopened, "恒信基金", 1),
      fund("000500", "安盈稳健理财", "1.0000", "", "80000002", "安盈基金", 1),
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
    if (f.companyCode != tgf::kUnopened) h.companies.insert(f.companyCode);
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
    return std::string();
  };

  switch (function) {
    case 11916: {
      auto f = fundLocked(param("1090"));
      if (!f) return refusalFields(function, "-50", "基金代码不存在");
      Fields rest;
      appendList(rest, {{{"1090", f->code},
                         {"1091", f->name},
                         {"1094", f->netValue},
                         {"1123", f->state},
                         {"1255", f->chargeModes},
                         {"1115", f->companyCode},
                         {"1089", f->companyName}}});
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
        if (std::find(codes.begin(), codes.end(), f.companyCode) == codes.end()) codes.push_back(f.companyCode);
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
      if (kind == "1") {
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
      Fields rest;
      appendList(rest, {{{"1042", std::to_string(nextEntrust_++)}}});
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
