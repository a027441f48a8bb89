#include "TradeGatewayNewShares.h"

#include <algorithm>
#include <ctime>

#include "TradeGatewayBook.h"

namespace quillon::tradegateway {

namespace trade_gateway_new_shares {

std::vector<Fields> quotaRecords() { return {{{"1021", "3"}, {"1060", "12000"}}, {{"1021", "2"}, {"1060", "6000"}}}; }

int64_t quotaOf(const std::string& accountType) { return accountType == "3" ? 12000 : 6000; }

Fields issueRecord(const TradeGatewayNewShares::Issue& i) {
  return {{"1036", i.code},       {"1037", i.name},         {"1021", i.accountType},
          {"1116", i.price},      {"2323", i.limit2323},    {"6138", i.limit6138}};
}

std::string shareholderOf(const GatewayAccount& a, const std::string& type) {
  std::string first;
  for (const Shareholder& s : a.shareholders)
    if (s.market == type) {
      if (s.masterFlag == "1") return s.account;
      if (first.empty()) first = s.account;
    }
  return first;
}

}  // namespace trade_gateway_new_shares

namespace tgn = trade_gateway_new_shares;

void TradeGatewayNewShares::setClock(std::function<int64_t()> now) {
  std::lock_guard<std::mutex> lock(mutex_);
  clock_ = std::move(now);
}

int64_t TradeGatewayNewShares::now() const { return clock_ ? clock_() : static_cast<int64_t>(std::time(nullptr)); }

const TradeGatewayNewShares::Handlers& TradeGatewayNewShares::handlers() {
  using N = TradeGatewayNewShares;
  static const Handlers table = {{12556, &N::answerQuota},     {12558, &N::answerQuota},   {12924, &N::answerIssues},
                                 {12938, &N::answerIssues},    {11102, &N::answerQuote},   {12508, &N::answerSubscribe},
                                 {12512, &N::answerSubscribe}, {12024, &N::answerWinnings}, {12522, &N::answerWinnings},
                                 {12124, &N::answerMaximum}};
  return table;
}

bool TradeGatewayNewShares::answers(int function) { return handlers().count(function) > 0; }

const TradeGatewayNewShares::Issue* TradeGatewayNewShares::issue(const std::string& code) {
  for (const Issue& i : kIssues)
    if (code == i.code) return &i;
  return nullptr;
}

void TradeGatewayNewShares::install(GatewayRoutes& routes) {
  routes.add(handlers(), [this](const GatewayRequest& r) -> std::optional<Fields> {
    if (r.session.loginType == 3) return std::nullopt;
    // A quote of any other code is the books'.
    if (r.function == 11102 && !issue(r.param("1036"))) return std::nullopt;
    // 12124 is the desk's only for a subscription code asked as one ("43").
    if (r.function == 12124 && (r.param("1026") != "43" || !issue(r.param("1036")))) return std::nullopt;
    // The margin forms answer a margin login, the ordinary ones a cash login.
    const bool marginForm = r.function == 12558 || r.function == 12938 || r.function == 12512 || r.function == 12522;
    if (r.function != 11102 && r.function != 12124 && marginForm != r.session.margin) return std::nullopt;
    const GatewayAccount* account = r.model.account(r.session.account);
    if (!account) return std::nullopt;
    return answer(r.function, r.fields, *account);
  });
}

Fields TradeGatewayNewShares::answer(int function, const Fields& params, const GatewayAccount& account) {
  std::lock_guard<std::mutex> lock(mutex_);
  Call call{{function, params}, account};
  return answerFromTable(*this, handlers(), call);
}

std::vector<TradeGatewayNewShares::Subscription> TradeGatewayNewShares::subscriptions(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = subscriptions_.find(account);
  return it == subscriptions_.end() ? std::vector<Subscription>() : it->second;
}

Fields TradeGatewayNewShares::answerQuota(Call& c) { return pageAnswer(c.function, tgn::quotaRecords(), 0, 0); }

Fields TradeGatewayNewShares::answerIssues(Call& c) {
  if (c.param("1972") != "0" || c.param("2315") != "4") return refusalFields(c.function, "-3", "请求类别不正确");
  const std::string code = c.param("1036");
  std::vector<Fields> records;
  for (const Issue& i : kIssues)
    if (code.empty() || code == i.code) records.push_back(tgn::issueRecord(i));
  return pageAnswer(c.function, records, 0, 0);
}

Fields TradeGatewayNewShares::answerQuote(Call& c) {
  const Issue* i = issue(c.param("1036"));
  if (!i) return refusalFields(c.function, "-40", "证券代码不存在");
  return recordAnswer(c.function, {{"1036", i->code}, {"1037", i->name}, {"1021", i->accountType}, {"1181", i->price}});
}

int64_t TradeGatewayNewShares::mostTaken(const Issue& i) {
  const int64_t limit = std::min(*parseCount(i.limit2323), *parseCount(i.limit6138));
  const int64_t unit = std::string(i.accountType) == "3" ? 1000 : 500;
  return std::min(limit, tgn::quotaOf(i.accountType)) / unit * unit;
}

Fields TradeGatewayNewShares::answerMaximum(Call& c) {
  const Issue* i = issue(c.param("1036"));
  if (!i) return refusalFields(c.function, "-40", "证券代码不存在");
  if (c.param("1021") != i->accountType) return refusalFields(c.function, "-61", "账户类别不正确");
  const std::string holder = tgn::shareholderOf(c.account, i->accountType);
  if (holder.empty() || c.param("1019") != holder) return refusalFields(c.function, "-61", "股东账号不正确");
  return recordAnswer(c.function, {{"1462", std::to_string(mostTaken(*i))}, {"1568", "0"}});
}

Fields TradeGatewayNewShares::answerSubscribe(Call& c) {
  const int f = c.function;
  const Issue* i = issue(c.param("1036"));
  if (!i) return refusalFields(f, "-80", "该证券不在申购期内");
  auto& booked = subscriptions_[c.account.account];
  for (const Subscription& s : booked)
    if (s.code == i->code) return recordAnswer(f, {{"1042", s.contract}, {"1208", ""}});
  if (c.param("1021") != i->accountType) return refusalFields(f, "-61", "账户类别不正确");
  const std::string holder = tgn::shareholderOf(c.account, i->accountType);
  if (holder.empty() || c.param("1019") != holder) return refusalFields(f, "-61", "股东账号不正确");
  if (parsePrice(c.param("1041"), 2) != parsePrice(i->price, 2)) return refusalFields(f, "-55", "申购价格不正确");
  const auto quantity = parseCount(c.param("1040"));
  const int64_t unit = std::string(i->accountType) == "3" ? 1000 : 500;
  if (!quantity || *quantity <= 0 || *quantity % unit != 0)
    return refusalFields(f, "-57", "申购数量必须为" + std::to_string(unit) + "股的整数倍");
  const int64_t limit = std::min(*parseCount(i->limit2323), *parseCount(i->limit6138));
  if (*quantity > limit) return refusalFields(f, "-81", "申购数量超过申购上限");
  if (*quantity > tgn::quotaOf(i->accountType)) return refusalFields(f, "-82", "申购数量超过申购额度");
  booked.push_back({"S" + std::to_string(++next_), i->code, std::to_string(*quantity)});
  return recordAnswer(f, {{"1042", booked.back().contract}, {"1208", ""}});
}

Fields TradeGatewayNewShares::answerWinnings(Call& c) {
  const std::string begin = c.param("1022"), end = c.param("1023");
  if (begin.size() != 8 || end.size() != 8 || !parseCount(begin) || !parseCount(end))
    return refusalFields(c.function, "-66", "日期格式不正确");
  if (begin > end) return refusalFields(c.function, "-67", "开始日期不能大于结束日期");
  const int64_t t = now();
  struct Win {
    int daysAgo;
    const char *code, *name, *shares, *price;
  };
  const Win wins[] = {{3, "603901", "永新光电", "1000", "18.20"}, {9, "300901", "中胤科技", "500", "26.50"}};
  std::vector<Fields> records;
  for (const Win& w : wins) {
    const std::string date = TradeGatewayBook::dateOf(t - w.daysAgo * 86400);
    if (date < begin || date > end) continue;
    records.push_back({{"1279", date}, {"1045", date}, {"1036", w.code}, {"1037", w.name}, {"1047", w.shares},
                       {"1059", w.shares}, {"1041", w.price}});
  }
  const auto first = parseCount(c.param("1206")).value_or(0);
  const auto count = parseCount(c.param("1277")).value_or(0);
  return pageAnswer(c.function, records, static_cast<size_t>(first), static_cast<size_t>(count));
}

}  // namespace quillon::tradegateway
