#include "TradeGatewayTransfers.h"

#include <algorithm>
#include <array>
#include <optional>

namespace quillon::tradegateway {

namespace trade_gateway_transfers {

constexpr std::array<int, 6> kFunctions = {11130, 11122, 11126, 11124, 11152, 12024};

std::string centsText(int64_t cents) {
  const bool negative = cents < 0;
  const int64_t v = negative ? -cents : cents;
  std::string fraction = std::to_string(v % 100);
  if (fraction.size() < 2) fraction = "0" + fraction;
  return (negative ? "-" : "") + std::to_string(v / 100) + "." + fraction;
}

int64_t power10(int n) {
  int64_t p = 1;
  while (n-- > 0) p *= 10;
  return p;
}

std::string priceText(int64_t price, int decimals) {
  if (decimals <= 0) return std::to_string(price);
  const int64_t p = power10(decimals);
  std::string fraction = std::to_string(price % p);
  while (static_cast<int>(fraction.size()) < decimals) fraction = "0" + fraction;
  return std::to_string(price / p) + "." + fraction;
}

// Money in fen of `quantity` at `price` (units of 10^-decimals), rounded to the fen.
int64_t amountCents(int64_t price, int decimals, int64_t quantity) {
  if (decimals >= 2) {
    const int64_t d = power10(decimals - 2);
    return (price * quantity + d / 2) / d;
  }
  return price * quantity * power10(2 - decimals);
}

bool isDay(const std::string& text) {
  if (text.size() != 8) return false;
  for (char ch : text)
    if (ch < '0' || ch > '9') return false;
  const int month = (text[4] - '0') * 10 + (text[5] - '0');
  const int day = (text[6] - '0') * 10 + (text[7] - '0');
  return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// The refusal of a date range, or "" when it is one.
std::optional<Fields> rangeProblem(int function, const std::string& begin, const std::string& end) {
  if (!isDay(begin) || !isDay(end)) return refusalFields(function, "-53", "查询日期不正确");
  if (begin > end) return refusalFields(function, "-52", "开始日期不能大于结束日期");
  return std::nullopt;
}

Fields pageOf(const GatewayRequest& r, const std::vector<Fields>& all) {
  const size_t first = static_cast<size_t>(parseCount(r.param("1206")).value_or(0));
  const size_t count = static_cast<size_t>(parseCount(r.param("1277")).value_or(0));
  return pageAnswer(r.function, all, first, count);
}

// Whether the mode asks for the bank password ("1", "3") and for the fund password ("2", "3").
bool wantsBank(const std::string& mode) { return mode == "1" || mode == "3"; }
bool wantsFund(const std::string& mode) { return mode == "2" || mode == "3"; }

// The refusal of the passwords a mode asks for, or none.
std::optional<Fields> passwordProblem(const GatewayRequest& r, const GatewayAccount& a, const LinkedBank& bank,
                                      const std::string& mode) {
  if (wantsBank(mode)) {
    const bool right = TradeGatewayModel::hashPassword(bank.salt, r.param("1189")) == bank.passwordHash;
    if (auto refusal = passwordRefusal(r.model.passwordTries->attempt("bank " + a.broker + " " + a.account, right),
                                       r.function, "-73", "银行密码错误"))
      return refusal;
  }
  if (wantsFund(mode))
    return passwordRefusal(r.model.tryPassword(a, r.param("1031")), r.function, "-74", "资金密码错误");
  return std::nullopt;
}

}  // namespace trade_gateway_transfers

namespace tgt = trade_gateway_transfers;

bool TradeGatewayTransfers::answers(int function) {
  for (int f : tgt::kFunctions)
    if (f == function) return true;
  return false;
}

void TradeGatewayTransfers::install(GatewayRoutes& routes) {
  for (int function : tgt::kFunctions)
    routes.addForAccount(
        function, [](const GatewayRequest& r) { return !r.session.margin && r.session.loginType == 0; },
        [this](const GatewayRequest& r, const GatewayAccount& account) { return answer(r.function, r, account); });
}

LinkedBank TradeGatewayTransfers::withPassword(LinkedBank bank, const std::string& password) {
  bank.salt = randomText(16, kHexDigits);
  bank.passwordHash = TradeGatewayModel::hashPassword(bank.salt, password);
  return bank;
}

std::vector<LinkedBank>& TradeGatewayTransfers::banksOf(const std::string& account) {
  auto it = banks_.find(account);
  if (it != banks_.end()) return it->second;
  auto bank = [](const char* code, const char* name, const char* currency, const char* in, const char* out,
                 const char* balance, int64_t cents) {
    LinkedBank b;
    b.code = code;
    b.name = name;
    b.currency = currency;
    b.toSecuritiesMode = in;
    b.toBankMode = out;
    b.balanceMode = balance;
    b.balanceCents = cents;
    return b;
  };
  const LinkedBank icbc = bank("1001", "工商银行", "0", "1", "2", "1", 5000000);
  const LinkedBank cmb = bank("1006", "招商银行", "1", "3", "0", "3", 300000);
  return banks_[account] = {withPassword(icbc, kDemoBankPassword), withPassword(cmb, kDemoBankPassword)};
}

std::vector<LinkedBank> TradeGatewayTransfers::banks(const std::string& account) {
  std::lock_guard<std::mutex> lock(mutex_);
  return banksOf(account);
}

void TradeGatewayTransfers::setBanks(const std::string& account, std::vector<LinkedBank> banks) {
  std::lock_guard<std::mutex> lock(mutex_);
  banks_[account] = std::move(banks);
}

std::vector<BankTransferRecord> TradeGatewayTransfers::transfers(const std::string& account) {
  std::lock_guard<std::mutex> lock(mutex_);
  return transfers_[account];
}

Fields TradeGatewayTransfers::answer(int function, const GatewayRequest& r, const GatewayAccount& a) {
  std::lock_guard<std::mutex> lock(mutex_);
  switch (function) {
    case 11130: return answerBanks(r, a);
    case 11122: return answerTransfer(r, a);
    case 11126: return answerBalance(r, a);
    case 11124: return answerRecords(r, a);
    case 11152: return answerDeliveries(r, a);
    case 12024: return answerWinnings(r, a);
    default: return refusalFields(function, "-1", "不支持的功能号");
  }
}

Fields TradeGatewayTransfers::answerBanks(const GatewayRequest& r, const GatewayAccount& a) {
  std::vector<Fields> records;
  for (const LinkedBank& b : banksOf(a.account))
    records.push_back({{"1186", b.code}, {"1187", b.name}, {"1028", b.currency}, {"1303", b.toSecuritiesMode},
                       {"1339", b.toBankMode}, {"1340", b.balanceMode}});
  Fields rest;
  appendList(rest, records, records.size());
  return answerFields(r.function, rest);
}

Fields TradeGatewayTransfers::answerTransfer(const GatewayRequest& r, const GatewayAccount& a) {
  LinkedBank* bank = nullptr;
  for (LinkedBank& b : banksOf(a.account))
    if (b.code == r.param("1186")) bank = &b;
  if (!bank) return refusalFields(r.function, "-70", "银行账户不存在");
  if (bank->currency != r.param("1028")) return refusalFields(r.function, "-71", "币种与银行账户不符");
  const std::string direction = r.param("1193");
  if (direction != "0" && direction != "1") return refusalFields(r.function, "-77", "转账方向不正确");
  const auto cents = parsePrice(r.param("1192"), 2);
  if (!cents || *cents <= 0) return refusalFields(r.function, "-72", "转账金额不正确");
  if (auto problem = tgt::passwordProblem(r, a, *bank, direction == "0" ? bank->toSecuritiesMode : bank->toBankMode))
    return *problem;

  const bool toSecurities = direction == "0";
  if (toSecurities && bank->balanceCents < *cents) return refusalFields(r.function, "-75", "银行余额不足");
  // The cash book's side moves in place: another family's move of the same account meanwhile stays.
  const bool moved = book_.update(a.account, [&](BookAccount& cash) {
    int64_t& securities = bank->currency == "0" ? cash.moneyCents : cash.foreignCents[bank->currency];
    const int64_t available = securities - (bank->currency == "0" ? cash.frozenCents : 0);
    if (!toSecurities && available < *cents) return false;
    securities += toSecurities ? *cents : -*cents;
    return true;
  });
  if (!moved) return refusalFields(r.function, "-76", "可转资金不足");
  bank->balanceCents += toSecurities ? -*cents : *cents;

  BankTransferRecord record;
  const int64_t now = book_.nowSeconds();
  record.date = TradeGatewayBook::dateOf(now);
  record.time = TradeGatewayBook::timeOf(now);
  record.serial = std::to_string(nextSerial_++);
  record.bankCode = bank->code;
  record.bankName = bank->name;
  record.currency = bank->currency;
  record.direction = direction == "0" ? 0 : 1;
  record.cents = *cents;
  transfers_[a.account].push_back(record);
  return recordAnswer(r.function, {{"1042", record.serial}, {"1208", "转账成功，流水号为" + record.serial}});
}

Fields TradeGatewayTransfers::answerBalance(const GatewayRequest& r, const GatewayAccount& a) {
  for (const LinkedBank& b : banksOf(a.account)) {
    if (b.code != r.param("1186")) continue;
    if (b.currency != r.param("1028")) return refusalFields(r.function, "-71", "币种与银行账户不符");
    if (auto problem = tgt::passwordProblem(r, a, b, b.balanceMode)) return *problem;
    return recordAnswer(r.function, {{"1186", b.code}, {"1028", b.currency}, {"1194", tgt::centsText(b.balanceCents)}});
  }
  return refusalFields(r.function, "-70", "银行账户不存在");
}

Fields TradeGatewayTransfers::answerRecords(const GatewayRequest& r, const GatewayAccount& a) {
  const std::string begin = r.param("1022"), end = r.param("1023");
  if (auto problem = tgt::rangeProblem(r.function, begin, end)) return *problem;
  std::vector<Fields> all;
  for (const BankTransferRecord& t : transfers_[a.account]) {
    if (t.bankCode != r.param("1186") || t.currency != r.param("1028")) continue;
    if (t.date < begin || t.date > end) continue;
    all.push_back({{"1038", t.date},
                   {"1039", t.time},
                   {"1042", t.serial},
                   {"1083", t.direction == 0 ? "银行转证券" : "证券转银行"},
                   {"1192", tgt::centsText(t.cents)},
                   {"1274", "成功"},
                   {"1043", "已成"},
                   {"1186", t.bankCode},
                   {"1187", t.bankName},
                   {"1028", t.currency}});
  }
  return tgt::pageOf(r, all);
}

Fields TradeGatewayTransfers::answerDeliveries(const GatewayRequest& r, const GatewayAccount& a) {
  const std::string begin = r.param("1022"), end = r.param("1023"), currency = r.param("1028");
  if (auto problem = tgt::rangeProblem(r.function, begin, end)) return *problem;
  std::vector<Fields> all;
  if (currency == "9" || currency == "0") {
    const BookAccount cash = book_.account(a.account);
    for (const auto* orders : {&cash.history, &cash.orders})
      for (const BookOrder& o : *orders) {
        if (o.state != BookOrder::Filled || o.dealDate < begin || o.dealDate > end) continue;
        const int64_t amount = tgt::amountCents(o.price, o.decimals, o.quantity);
        const int64_t commission = std::max<int64_t>(500, (amount * 3 + 5000) / 10000);
        const int64_t stamp = o.side == 1 ? (amount + 500) / 1000 : 0;
        const int64_t settled = o.side == 0 ? -(amount + commission) : amount - commission - stamp;
        all.push_back({{"1045", o.dealDate},
                       {"1036", o.code},
                       {"1037", o.name},
                       {"1026", std::to_string(o.side)},
                       {"1048", tgt::priceText(o.price, o.decimals)},
                       {"1047", std::to_string(o.quantity)},
                       {"1049", tgt::centsText(amount)},
                       {"1050", tgt::centsText(commission)},
                       {"1051", tgt::centsText(stamp)},
                       {"1052", tgt::centsText(settled)},
                       {"1028", "0"},
                       {"1042", o.entrustNumber}});
      }
  } else if (currency != "1" && currency != "2") {
    return refusalFields(r.function, "-78", "币种不正确");
  }
  return tgt::pageOf(r, all);
}

Fields TradeGatewayTransfers::answerWinnings(const GatewayRequest& r, const GatewayAccount& a) {
  const std::string begin = r.param("1022"), end = r.param("1023");
  if (auto problem = tgt::rangeProblem(r.function, begin, end)) return *problem;
  std::vector<Fields> all;
  for (const BookAllotment& allotment : book_.account(a.account).allotments) {
    if (allotment.date < begin || allotment.date > end || allotment.firstNumber.empty()) continue;
    if ((allotment.firstNumber.back() - '0') % 2 == 0) continue;
    all.push_back({{"1045", allotment.date},
                   {"1036", allotment.code},
                   {"1037", allotment.name},
                   {"1059", "500"},
                   {"1041", "10.00"}});
  }
  return tgt::pageOf(r, all);
}

}  // namespace quillon::tradegateway
