/*
 * Lists a customer's capital accounts, moves money between them and reports those moves. A routed
 * request reaches answer, which takes mutex_ and passes it to one handler. Money sits in two
 * stores: the cash book for main accounts and accounts_ for second ones, and available and move
 * hide that split from the handlers. A successful change is first made inside book_.update and
 * then recorded in moves_, which the history queries read. The private helpers take no lock
 * themselves, so their caller must already hold mutex_.
 */
#include "TradeGatewayCapitalAccounts.h"

#include <array>
#include <optional>

namespace quillon::tradegateway {

// Shared with the bank transfers (TradeGatewayTransfers.cpp).
namespace trade_gateway_transfers {
std::string centsText(int64_t cents);
std::optional<Fields> rangeProblem(int function, const std::string& begin, const std::string& end);
Fields pageOf(const GatewayRequest& r, const std::vector<Fields>& all);
}  // namespace trade_gateway_transfers

namespace trade_gateway_capital_accounts {

namespace tgt = trade_gateway_transfers;

// Read by both answers and install. A number added here also needs a case in answer, or it is
// routed and then refused with "-1".
constexpr std::array<int, 5> kFunctions = {12092, 12094, 12096, 12098, 12100};

// The result points into the vector, so it holds only while the vector is not resized. An unknown
// number gives nullptr.
CapitalAccount* find(std::vector<CapitalAccount>& all, const std::string& number) {
  for (CapitalAccount& a : all)
    if (a.number == number) return &a;
  return nullptr;
}

// The state 1274 can be fixed text because a move enters moves_ only after its money has changed
// hands.
Fields moveRecord(const InternalMove& m) {
  return {{"1038", m.date},     {"1039", m.time},
          {"1042", m.serial},   {"1405", m.from},
          {"1406", m.to},       {"1192", tgt::centsText(m.cents)},
          {"1028", m.currency}, {"1083", m.collection ? "资金归集" : "资金内转"},
          {"1274", "成功"}};
}

}  // namespace trade_gateway_capital_accounts

namespace tgca = trade_gateway_capital_accounts;
namespace tgt = trade_gateway_transfers;

bool TradeGatewayCapitalAccounts::answers(int function) {
  for (int f : tgca::kFunctions)
    if (f == function) return true;
  return false;
}

void TradeGatewayCapitalAccounts::install(GatewayRoutes& routes) {
  // Margin sessions and login types other than 0 are not accepted by this route. The handler
  // captures this, so the object must outlive the routes that hold it.
  for (int function : tgca::kFunctions)
    routes.addForAccount(
        function, [](const GatewayRequest& r) { return !r.session.margin && r.session.loginType == 0; },
        [this](const GatewayRequest& r, const GatewayAccount& account) { return answer(r.function, r, account); });
}

// Creates the six accounts on first use and returns the stored list, so changes to second accounts
// persist. References stay valid as other customers are added, because a std::map does not move
// its elements.
std::vector<CapitalAccount>& TradeGatewayCapitalAccounts::accountsOf(const std::string& account) {
  auto it = accounts_.find(account);
  if (it != accounts_.end()) return it->second;
  auto capital = [&](const char* currency, int index, const char* bank, int64_t cents) {
    CapitalAccount a;
    // For account "T1", currency "0" and index 2 this gives "T102", which starts with 2050000
    // cents, or 20500.00.
    a.number = account + currency + std::to_string(index);
    a.bank = bank;
    a.currency = currency;
    a.main = index == 1;
    a.cents = cents;
    return a;
  };
  // The second account of each currency before its main one.
  return accounts_[account] = {capital("0", 2, "建设银行", 2050000), capital("0", 1, "工商银行", 0),
                               capital("1", 2, "中国银行", 70000),   capital("1", 1, "招商银行", 0),
                               capital("2", 2, "交通银行", 302500),  capital("2", 1, "中国银行", 0)};
}

// A second account answers from its own cents and a main one from the cash book. Only renminbi
// subtracts frozen money: 1000000 held with 100000 frozen leaves 900000. A currency absent from
// the book counts as 0.
int64_t TradeGatewayCapitalAccounts::available(const BookAccount& cash, const CapitalAccount& a) const {
  if (!a.main) return a.cents;
  if (a.currency == "0") return cash.moneyCents - cash.frozenCents;
  auto it = cash.foreignCents.find(a.currency);
  return it == cash.foreignCents.end() ? 0 : it->second;
}

// A negative amount withdraws. Nothing is checked here, so callers compare with available first. A
// foreign currency the book lacks starts from zero when money is added.
void TradeGatewayCapitalAccounts::move(BookAccount& cash, CapitalAccount& a, int64_t cents) {
  if (!a.main) a.cents += cents;
  else if (a.currency == "0") cash.moneyCents += cents;
  else cash.foreignCents[a.currency] += cents;
}

std::vector<CapitalAccount> TradeGatewayCapitalAccounts::accounts(const std::string& account) {
  std::lock_guard<std::mutex> lock(mutex_);
  const BookAccount cash = book_.account(account);
  // This is a copy, so filling in the main balances below leaves the stored accounts unchanged.
  std::vector<CapitalAccount> out = accountsOf(account);
  for (CapitalAccount& a : out) a.cents = available(cash, a);
  return out;
}

// The lock is taken inside accounts. Holding mutex_ here as well would deadlock, since std::mutex
// is not recursive.
int64_t TradeGatewayCapitalAccounts::centsOf(const std::string& account, const std::string& number) {
  for (const CapitalAccount& a : accounts(account))
    if (a.number == number) return a.cents;
  return -1;
}

std::vector<InternalMove> TradeGatewayCapitalAccounts::moves(const std::string& account) {
  std::lock_guard<std::mutex> lock(mutex_);
  return moves_[account];
}

Fields TradeGatewayCapitalAccounts::answer(int function, const GatewayRequest& r, const GatewayAccount& a) {
  // Held for the whole request, so checking, moving and recording cannot interleave with another
  // request on this object.
  std::lock_guard<std::mutex> lock(mutex_);
  switch (function) {
    case 12092: return answerAccounts(r, a);
    case 12094: return answerTransfer(r, a);
    case 12100: return answerCollection(r, a);
    case 12096:
    case 12098: return answerMoves(r, a);
    default: return refusalFields(function, "-1", "不支持的功能号");
  }
}

Fields TradeGatewayCapitalAccounts::answerAccounts(const GatewayRequest& r, const GatewayAccount& a) {
  const BookAccount cash = book_.account(a.account);
  std::vector<Fields> records;
  for (const CapitalAccount& c : accountsOf(a.account)) {
    const std::string money = tgt::centsText(available(cash, c));
    records.push_back({{"1017", c.number}, {"1187", c.bank}, {"1028", c.currency}, {"1077", money},
                       {"1078", money}, {"1079", money}, {"1415", c.main ? "1" : "0"}});
  }
  Fields rest;
  appendList(rest, records, records.size());
  return answerFields(r.function, rest);
}

// Records a move whose money has already changed hands; it moves nothing itself. Serials come from
// one counter for all customers, and appending keeps each history oldest first.
InternalMove TradeGatewayCapitalAccounts::book(const std::string& account, const std::string& from,
                                               const std::string& to, const std::string& currency, int64_t cents,
                                               bool collection) {
  InternalMove m;
  const int64_t now = book_.nowSeconds();
  m.date = TradeGatewayBook::dateOf(now);
  m.time = TradeGatewayBook::timeOf(now);
  m.serial = std::to_string(nextSerial_++);
  m.from = from;
  m.to = to;
  m.currency = currency;
  m.cents = cents;
  m.collection = collection;
  moves_[account].push_back(m);
  return m;
}

Fields TradeGatewayCapitalAccounts::answerTransfer(const GatewayRequest& r, const GatewayAccount& a) {
  std::vector<CapitalAccount>& all = accountsOf(a.account);
  CapitalAccount* from = tgca::find(all, r.param("1405"));
  CapitalAccount* to = tgca::find(all, r.param("1406"));
  if (!from || !to) return refusalFields(r.function, "-80", "资金账号不存在");
  // Both pointers come from the same vector, so equal pointers mean the same account.
  if (from == to) return refusalFields(r.function, "-81", "转出账户与转入账户相同");
  // Both sides are compared with the requested currency, so a transfer between two currencies
  // fails whichever one is named.
  if (from->currency != r.param("1028") || to->currency != r.param("1028"))
    return refusalFields(r.function, "-82", "币种与资金账号不符");
  const auto cents = parsePrice(r.param("1192"), 2);
  if (!cents || *cents <= 0) return refusalFields(r.function, "-72", "转账金额不正确");
  // The password is tried only after the request's form has passed, while the balance is checked
  // last, so a wrong password says nothing about the money.
  if (auto refusal = passwordRefusal(r.model.tryPassword(a, r.param("1031")), r.function, "-74", "资金密码错误"))
    return *refusal;
  // The balance check and both changes share one update, so the book cannot change between them.
  // Returning false comes before any change and leaves both accounts as they were.
  const bool moved = book_.update(a.account, [&](BookAccount& cash) {
    if (available(cash, *from) < *cents) return false;
    move(cash, *from, -*cents);
    move(cash, *to, *cents);
    return true;
  });
  if (!moved) return refusalFields(r.function, "-76", "可转资金不足");
  const InternalMove m = book(a.account, from->number, to->number, from->currency, *cents, false);
  return recordAnswer(r.function, {{"1042", m.serial}, {"1208", "内转成功，流水号为" + m.serial}});
}

Fields TradeGatewayCapitalAccounts::answerCollection(const GatewayRequest& r, const GatewayAccount& a) {
  std::vector<CapitalAccount>& all = accountsOf(a.account);
  CapitalAccount* target = tgca::find(all, r.param("1406"));
  if (!target) return refusalFields(r.function, "-80", "资金账号不存在");
  if (target->currency != r.param("1028")) return refusalFields(r.function, "-82", "币种与资金账号不符");
  if (auto refusal = passwordRefusal(r.model.tryPassword(a, r.param("1031")), r.function, "-74", "资金密码错误"))
    return *refusal;
  // What each other account gave, gathered in one change of the cash book.
  std::vector<std::pair<const CapitalAccount*, int64_t>> gathered;
  // The target can be a main or a second account. When the main renminbi account gives, only its
  // available money goes and the frozen part stays. Accounts with nothing available are skipped,
  // so no zero move is recorded.
  book_.update(a.account, [&](BookAccount& cash) {
    for (CapitalAccount& c : all) {
      if (&c == target || c.currency != target->currency) continue;
      const int64_t cents = available(cash, c);
      if (cents <= 0) continue;
      move(cash, c, -cents);
      move(cash, *target, cents);
      gathered.emplace_back(&c, cents);
    }
  });
  int64_t sum = 0;
  std::string serial;
  // Each giving account gets its own move and serial, and the answer carries the last serial. The
  // pointers are still valid because the list was not resized.
  for (const auto& [c, cents] : gathered) {
    sum += cents;
    serial = book(a.account, c->number, target->number, c->currency, cents, true).serial;
  }
  // An empty collection still answers with a serial. It uses up a number that appears in no move.
  if (serial.empty()) serial = std::to_string(nextSerial_++);
  return recordAnswer(r.function, {{"1042", serial}, {"1208", "归集成功，归集金额" + tgt::centsText(sum)}});
}

Fields TradeGatewayCapitalAccounts::answerMoves(const GatewayRequest& r, const GatewayAccount& a) {
  std::string begin, end;
  if (r.function == 12096) {
    begin = r.param("1022");
    end = r.param("1023");
    if (auto problem = tgt::rangeProblem(r.function, begin, end)) return *problem;
  } else {
    // Setting both bounds to today lets the day's list use the same filter as the date range.
    begin = end = TradeGatewayBook::dateOf(book_.nowSeconds());
  }
  const std::string currency = r.param("1028");
  std::vector<Fields> records;
  // Dates are yyyyMMdd text, so comparing strings gives date order. An empty 1028 matches no move;
  // only "9" selects every currency.
  for (const InternalMove& m : moves_[a.account])
    if (m.date >= begin && m.date <= end && (currency == "9" || currency == m.currency))
      records.push_back(tgca::moveRecord(m));
  // Paging comes after filtering, so positions count matching moves only.
  return tgt::pageOf(r, records);
}

}  // namespace quillon::tradegateway
