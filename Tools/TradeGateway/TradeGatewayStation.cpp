#include "TradeGatewayStation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "TradeGatewayBook.h"
#include "TradeGatewayModel.h"

namespace quillon::tradegateway {

namespace trade_gateway_station {

// The block's tags in their order; the values the station fixes.
constexpr const char* kBlockTags[] = {"2003", "1017", "1552", "1005", "2002", "1205",
                                      "1203", "9006", "6129", "1202", "6130", "6131"};

std::string money(double yuan) {
  char text[48];
  std::snprintf(text, sizeof text, "%.2f", yuan);
  return text;
}

std::string fraction(double value) {
  char text[48];
  std::snprintf(text, sizeof text, "%.4f", value);
  return text;
}

double number(const std::map<std::string, std::string>& record, const char* tag) {
  auto it = record.find(tag);
  if (it == record.end()) return 0;
  char* end = nullptr;
  const double v = std::strtod(it->second.c_str(), &end);
  return end && *end == '\0' && std::isfinite(v) ? v : 0;
}

std::string text(const std::map<std::string, std::string>& record, const char* tag) {
  auto it = record.find(tag);
  return it == record.end() ? std::string() : it->second;
}

// yyyyMMdd -> days since 1970, or none.
std::optional<int64_t> dayOf(const std::string& date) {
  if (date.size() != 8 || !std::all_of(date.begin(), date.end(), [](char c) { return c >= '0' && c <= '9'; }))
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = std::stoi(date.substr(0, 4)) - 1900;
  tm.tm_mon = std::stoi(date.substr(4, 2)) - 1;
  tm.tm_mday = std::stoi(date.substr(6, 2));
  tm.tm_hour = 12;
  const time_t t = timegm(&tm);
  std::tm back{};
  gmtime_r(&t, &back);
  if (back.tm_mday != tm.tm_mday || back.tm_mon != tm.tm_mon) return std::nullopt;
  return static_cast<int64_t>(t / 86400);
}

std::string dateOfDay(int64_t day) {
  const time_t t = static_cast<time_t>(day * 86400 + 43200);
  std::tm tm{};
  gmtime_r(&t, &tm);
  char text[40];
  std::snprintf(text, sizeof text, "%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return text;
}

bool weekday(int64_t day) {
  const int64_t w = (day + 4) % 7;  // 0 Sunday
  return w != 0 && w != 6;
}

}  // namespace trade_gateway_station

using namespace trade_gateway_station;

bool TradeGatewayStation::answers(int function) {
  return function == 18800 || function == 18802 || function == 18804 || function == 18806 || function == 18808 ||
         function == 18810;
}

void TradeGatewayStation::setTradeLogins(TradeLogins logins) {
  std::lock_guard<std::mutex> lock(mutex_);
  tradeLogins_ = std::move(logins);
}

void TradeGatewayStation::reset() {
  std::lock_guard<std::mutex> lock(mutex_);
  states_.clear();
  sessionError_.clear();
}

bool TradeGatewayStation::signedUp(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = states_.find(account);
  return it != states_.end() && it->second.signedUp;
}

bool TradeGatewayStation::aligned(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = states_.find(account);
  return it != states_.end() && it->second.aligned;
}

Fields TradeGatewayStation::lastParams(int function) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = lastParams_.find(function);
  return it == lastParams_.end() ? Fields() : it->second;
}

void TradeGatewayStation::setSessionError(std::string code) {
  std::lock_guard<std::mutex> lock(mutex_);
  sessionError_ = std::move(code);
}

std::optional<std::string> TradeGatewayStation::blockProblem(const Fields& fields, const TradeGatewayModel& model,
                                                             const GatewayAccount** account) {
  // 8, 21004, then the block in its order.
  constexpr size_t kBlockSize = std::size(kBlockTags);
  if (fields.size() < 2 + kBlockSize) return "no common block";
  for (size_t i = 0; i < kBlockSize; ++i)
    if (fields[2 + i].first != kBlockTags[i]) return std::string("common block: ") + kBlockTags[i] + " expected";
  if (fields[2 + 5].second != "10" || fields[2 + 8].second != "10000") return "common block: fixed values differ";
  const GatewayAccount* known = model.account(fields[2 + 1].second);
  if (!known) return "unknown account";
  if (known->departmentCode != fields[2 + 3].second) return "department is not the account's";
  *account = known;
  return std::nullopt;
}

std::optional<std::string> TradeGatewayStation::loginProblem(const Fields& fields, const std::string& account,
                                                             Session& session) const {
  if (!session.account.empty() && session.account != account) return "the session answers another account";
  TradeLogins logins;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    logins = tradeLogins_;
  }
  // The block's terminal and device, at their places (blockProblem checked the tags).
  if (!logins || !logins(account, fields[2 + 6].second, fields[2 + 10].second))
    return "no trade login of the account";
  session.account = account;
  return std::nullopt;
}

Fields TradeGatewayStation::answer(int function, const Fields& fields, const TradeGatewayModel& model,
                                   TradeGatewayBook& book, Session& session) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!sessionError_.empty()) return refusalFields(function, sessionError_, "会话已失效,请重新登录");
  }
  const GatewayAccount* account = nullptr;
  if (blockProblem(fields, model, &account) || loginProblem(fields, account->account, session))
    return refusalFields(function, "-30", "账户分析会话无效");
  // Parameters are the fields after the block and its empty field.
  Fields params(fields.begin() + 2 + static_cast<std::ptrdiff_t>(std::size(kBlockTags)), fields.end());
  const std::string id = account->account;

  std::unique_lock<std::mutex> lock(mutex_);
  lastParams_[function] = params;
  AccountState& state = states_[id];
  switch (function) {
    case 18802:
      return recordAnswer(function, {{"1863", state.signedUp ? "1" : "0"}, {"1208", kAgreementText}});
    case 18800:
      if (paramOf(params, "1026") != "0") return refusalFields(function, "-32", "签约类型有误");
      state.signedUp = true;
      return recordAnswer(function, {{"1208", "签约成功,欢迎使用账户分析服务"}});
    case 18806:
      return recordAnswer(function, {{"3084", state.aligned ? "1" : "0"}, {"1215", state.alignedAt}});
    case 18804: {
      if (!state.signedUp) return refusalFields(function, "-33", "请先签署账户分析服务协议");
      if (auto refusal = passwordRefusal(model.tryPassword(*account, paramOf(params, "1030")), function, "-31",
                                         "交易密码错误"))
        return *refusal;
      state.aligned = true;
      const int64_t now = book.nowSeconds();
      const std::string d = TradeGatewayBook::dateOf(now), t = TradeGatewayBook::timeOf(now);
      state.alignedAt = d.size() == 8 && t.size() == 6 ? d.substr(0, 4) + "-" + d.substr(4, 2) + "-" + d.substr(6, 2) + " " +
                                                             t.substr(0, 2) + ":" + t.substr(2, 2) + ":" + t.substr(4, 2)
                                                       : d + " " + t;
      return recordAnswer(function, {{"1208", "数据已更新至最新交易日"}});
    }
    default: break;
  }
  const bool ready = state.signedUp && state.aligned;
  lock.unlock();

  const std::string begin = paramOf(params, "1022"), end = paramOf(params, "1023");
  const auto beginDay = dayOf(begin), endDay = dayOf(end);
  if (!beginDay || !endDay || *beginDay > *endDay) return refusalFields(function, "-34", "查询日期有误");
  if (!ready) return pageAnswer(function, {}, 0, 0);

  // The account's own figures: deals of the range, positions now, assets.
  const Fields dated = {{"1022", begin}, {"1023", end}, {"1206", "0"}, {"1277", "0"}};
  const AnswerRecords deals = readAnswer(book.answer(11142, dated, *account));
  const AnswerRecords held = readAnswer(book.answer(11146, {{"1206", "0"}, {"1277", "0"}}, *account));
  const AnswerRecords capital = readAnswer(book.answer(11104, {{"1028", ""}}, *account));
  struct Stock {
    std::string name;
    double bought = 0, boughtQty = 0, sold = 0, soldQty = 0, costs = 0, unrealised = 0, costPrice = 0;
    std::string firstDeal;
  };
  std::map<std::string, Stock> stocks;
  for (const auto& d : deals.records) {
    Stock& s = stocks[text(d, "1036")];
    s.name = text(d, "1037");
    const double amount = number(d, "1049") != 0 ? number(d, "1049") : number(d, "1048") * number(d, "1047");
    s.costs += std::max(5.0, amount * 0.0003);
    if (text(d, "1026") == "0") {
      s.bought += amount;
      s.boughtQty += number(d, "1047");
    } else {
      s.sold += amount;
      s.soldQty += number(d, "1047");
    }
    if (s.firstDeal.empty() || text(d, "1045") < s.firstDeal) s.firstDeal = text(d, "1045");
  }
  for (const auto& p : held.records) {
    Stock& s = stocks[text(p, "1036")];
    if (s.name.empty()) s.name = text(p, "1037");
    s.unrealised = number(p, "1064");
    s.costPrice = number(p, "1062");
  }
  const int kind = paramOf(params, "1026") == "1" ? 1 : 0;
  double total = 0;
  std::vector<Fields> rows;
  for (const auto& [code, s] : stocks) {
    const double averageBuy = s.boughtQty > 0 ? s.bought / s.boughtQty : s.costPrice;
    const double realised = s.soldQty > 0 ? s.sold - s.soldQty * averageBuy - s.costs : 0;
    const double amount = kind == 1 ? realised : realised + s.unrealised;
    total += realised + s.unrealised;
    if (kind == 1 && s.soldQty == 0) continue;
    const auto first = dayOf(s.firstDeal);
    const int64_t days = first ? std::max<int64_t>(1, *endDay - *first + 1) : *endDay - *beginDay + 1;
    rows.push_back({{"1036", code}, {"1037", s.name}, {"3104", money(amount)}, {"1894", money(s.costs)},
                    {"9030", std::to_string(days)}});
  }
  if (function == 18810) return pageAnswer(function, rows, 0, 0);

  // 18808: the curve over the trading days of the range up to today.
  double assets = 0;
  for (const auto& r : capital.records)
    if (text(r, "1028") == "0") assets = number(r, "1087");
  if (assets <= 0) assets = 1;
  const int64_t today = *dayOf(TradeGatewayBook::dateOf(book.nowSeconds()));
  std::vector<int64_t> days;
  for (int64_t d = *beginDay; d <= std::min(*endDay, today); ++d)
    if (weekday(d)) days.push_back(d);
  std::vector<Fields> points;
  for (size_t i = 0; i < days.size(); ++i) {
    const double share = static_cast<double>(i + 1) / static_cast<double>(days.size());
    const double wobble = std::sin(static_cast<double>(days[i]) * 0.7) * 0.15;
    // The wobble fades out at both ends: the curve starts near 0 and ends at the total.
    const double profit = total * (share + wobble * share * (1 - share));
    const double index = 0.02 * std::sin(static_cast<double>(days[i] - *beginDay) / 9.0) - 0.004 * share;
    points.push_back({{"1215", dateOfDay(days[i])}, {"2378", money(profit)}, {"2390", fraction(profit / assets)},
                      {"2251", fraction(index)}});
  }
  return pageAnswer(function, points, 0, 0);
}

}  // namespace quillon::tradegateway
