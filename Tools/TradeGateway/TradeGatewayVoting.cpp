#include "TradeGatewayVoting.h"

#include <algorithm>

#include "TradeGatewayBook.h"

namespace quillon::tradegateway {

namespace trade_gateway_voting {

// The group of a motion number: its whole part ("4.02" -> "4").
std::string groupOf(const std::string& number) { return number.substr(0, number.find('.')); }

bool isHead(const std::string& number) {
  const auto dot = number.find('.');
  return dot == std::string::npos || number.find_first_not_of('0', dot + 1) == std::string::npos;
}

}  // namespace trade_gateway_voting

namespace tgv = trade_gateway_voting;

TradeGatewayVoting::TradeGatewayVoting() {
  meetings_ = {
      {"M2026001", "浦江银行股份有限公司", "2026年第一次临时股东大会", "20260128", "20260123", "600100",
       {{"1.00", "2", "关于公司2025年度利润分配方案的议案", "", ""},
        {"1.01", "2", "现金分红比例", "", ""},
        {"1.02", "2", "分红派息时间安排", "", ""},
        {"2.00", "2", "关于续聘会计师事务所的议案", "", ""},
        {"3.00", "2", "关于修订《公司章程》的议案", "", "", true},
        {"4.00", "2", "关于为全资子公司提供担保的议案", "", ""},
        {"5.00", "1", "关于选举第九届董事会非独立董事的议案", "2", "100"},
        {"5.01", "1", "选举王明为非独立董事", "", ""},
        {"5.02", "1", "选举李华为非独立董事", "", ""},
        {"5.03", "1", "选举张伟为非独立董事", "", ""},
        {"6.00", "1", "关于选举第九届监事会监事的议案", "1", "100"},
        {"6.01", "1", "选举赵强为监事", "", ""},
        {"6.02", "1", "选举陈静为监事", "", ""}}},
      {"M2026002", "南山科技股份有限公司", "2025年年度股东大会", "20260210", "20260205", "300500",
       {{"1.00", "2", "关于2025年度董事会工作报告的议案", "", ""},
        {"2.00", "2", "关于2025年度财务决算报告的议案", "", ""}}},
      {"M2026003", "东海电力股份有限公司", "2026年第二次临时股东大会", "20260226", "20260220", "600200",
       {{"1.00", "2", "关于变更募集资金用途的议案", "", ""}}}};
}

bool TradeGatewayVoting::answers(int function) { return function == 12880 || function == 12882; }

void TradeGatewayVoting::install(GatewayRoutes& routes) {
  for (int function : {12880, 12882})
    routes.add(function, [this](const GatewayRequest& r) -> std::optional<Fields> {
      if (r.session.loginType == 3) return std::nullopt;
      const GatewayAccount* account = r.model.account(r.session.account);
      if (!account) return std::nullopt;
      return answer(r.function, r.fields, *account);
    });
}

std::vector<TradeGatewayVoting::Vote> TradeGatewayVoting::votes(const std::string& account) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = votes_.find(account);
  return it == votes_.end() ? std::vector<Vote>() : it->second;
}

Fields TradeGatewayVoting::answer(int function, const Fields& params, const GatewayAccount& account) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (paramOf(params, "2315") != "0") return refusalFields(function, "-3", "请求类别不正确");
  if (function == 12880) return answerMeetings(params);
  if (function == 12882) return valueOf(params, "1019") ? answerVote(params, account) : answerMotions(params, account);
  return refusalFields(function, "-1", "不支持的功能号");
}

Fields TradeGatewayVoting::answerMeetings(const Fields& params) {
  std::vector<Fields> records;
  for (const Meeting& m : meetings_)
    records.push_back({{"2532", m.company}, {"2527", m.name}, {"1022", m.date}, {"1023", m.lastDay},
                       {"6075", m.id}, {"1036", m.code}});
  const auto first = parseCount(paramOf(params, "1206")).value_or(0);
  const auto count = parseCount(paramOf(params, "1277")).value_or(0);
  return pageAnswer(12880, records, static_cast<size_t>(first), static_cast<size_t>(count));
}

Fields TradeGatewayVoting::answerMotions(const Fields& params, const GatewayAccount& account) {
  const std::string id = paramOf(params, "6075");
  auto meeting = std::find_if(meetings_.begin(), meetings_.end(), [&](const Meeting& m) { return m.id == id; });
  if (meeting == meetings_.end()) return pageAnswer(12882, {}, 0, 0);
  const std::string type = TradeGatewayBook::accountTypeOf(meeting->code);
  std::string holder;
  for (const Shareholder& s : account.shareholders)
    if (s.market == type && holder.empty()) holder = s.account;
  const auto& mine = votes_[account.account];
  std::vector<Fields> records;
  for (const Motion& m : meeting->motions) {
    const bool voted = m.votedBefore || std::any_of(mine.begin(), mine.end(), [&](const Vote& v) {
                         return v.meeting == id && v.motion == m.number;
                       });
    Fields r = {{"6075", id},          {"6076", m.number},    {"6077", m.type},       {"2529", m.name},
                {"1946", voted ? "1" : "0"}, {"1019", holder}, {"1021", type},        {"1036", meeting->code},
                {"1958", meeting->code}};
    if (!m.persons.empty()) {
      r.emplace_back("2531", m.persons);
      r.emplace_back("1462", m.votes);
    }
    records.push_back(std::move(r));
  }
  const auto first = parseCount(paramOf(params, "1206")).value_or(0);
  const auto count = parseCount(paramOf(params, "1277")).value_or(0);
  return pageAnswer(12882, records, static_cast<size_t>(first), static_cast<size_t>(count));
}

Fields TradeGatewayVoting::answerVote(const Fields& params, const GatewayAccount& account) {
  const int f = 12882;
  const std::string id = paramOf(params, "6075"), number = paramOf(params, "6076");
  auto meeting = std::find_if(meetings_.begin(), meetings_.end(), [&](const Meeting& m) { return m.id == id; });
  if (meeting == meetings_.end()) return refusalFields(f, "-70", "股东大会不存在");
  auto motion = std::find_if(meeting->motions.begin(), meeting->motions.end(),
                             [&](const Motion& m) { return m.number == number; });
  if (motion == meeting->motions.end()) return refusalFields(f, "-71", "议案不存在");
  if (paramOf(params, "6077") != motion->type) return refusalFields(f, "-71", "议案类型不正确");
  const std::string type = TradeGatewayBook::accountTypeOf(meeting->code);
  const bool holds = std::any_of(account.shareholders.begin(), account.shareholders.end(), [&](const Shareholder& s) {
    return s.market == type && s.account == paramOf(params, "1019");
  });
  if (!holds || paramOf(params, "1021") != type) return refusalFields(f, "-61", "股东账号不正确");
  auto& mine = votes_[account.account];
  for (const Vote& v : mine)
    if (v.meeting == id && v.motion == number) return recordAnswer(f, {{"1042", v.receipt}, {"1208", "投票成功"}});
  if (motion->votedBefore) return refusalFields(f, "-72", "该议案已投票");
  if (id == meetings_.front().id && number == kRefusedMotion) return refusalFields(f, "-73", kRefusedText);
  const std::string voteType = paramOf(params, "1026"), amount = paramOf(params, "1040");
  if (motion->type == "2") {
    const bool plain = voteType == "1" || voteType == "2" || voteType == "3";
    if (!(plain || (voteType == "4" && tgv::isHead(number))) || !amount.empty())
      return refusalFields(f, "-74", "表决意见不正确");
  } else {
    if (!voteType.empty() || tgv::isHead(number)) return refusalFields(f, "-74", "表决意见不正确");
    const auto n = parseCount(amount);
    if (!n || *n <= 0) return refusalFields(f, "-75", "投票数不正确");
    const std::string group = tgv::groupOf(number);
    auto head = std::find_if(meeting->motions.begin(), meeting->motions.end(), [&](const Motion& m) {
      return tgv::groupOf(m.number) == group && tgv::isHead(m.number);
    });
    int64_t used = 0, persons = 0;
    for (const Vote& v : mine)
      if (v.meeting == id && tgv::groupOf(v.motion) == group) {
        used += parseCount(v.amount).value_or(0);
        ++persons;
      }
    const int64_t votes = head != meeting->motions.end() ? parseCount(head->votes).value_or(0) : 0;
    const int64_t allowed = head != meeting->motions.end() ? parseCount(head->persons).value_or(0) : 0;
    if (persons + 1 > allowed) return refusalFields(f, "-76", "投票人数超过应选人数");
    if (used + *n > votes) return refusalFields(f, "-77", "投票数超过可投票数");
  }
  mine.push_back({"V" + std::to_string(++next_), id, number, voteType, amount});
  return recordAnswer(f, {{"1042", mine.back().receipt}, {"1208", "投票成功"}});
}

}  // namespace quillon::tradegateway
