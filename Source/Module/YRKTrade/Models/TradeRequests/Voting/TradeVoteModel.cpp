/*
 * Sorts motion records into ordinary and cumulative ones, writes the voter's choices into them,
 * checks them and hands them out one by one for sending. The records themselves carry the state:
 * choices are stored under "votetype" and vote counts read from "votenumber", and the checks and
 * the chain look there. Grouping rests on the motion number, whose whole part names the group. In
 * the chain, next() gives an index, request() builds its request, and refused() or lost() notes a
 * bad outcome for closingText().
 */
#include "TradeVoteModel.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "WTDataHelper.h"
#include "YRKTradeDataInterface.h"

namespace yrk {

namespace trade_vote_model {

std::string text(const fnd::Value& record, const char* tag) { return WTDataHelper::recordText(record[tag]); }

void setText(fnd::Value& record, const char* key, const std::string& value) { record.set(key, fnd::Value(value)); }

// A missing vote and "0" both mean undecided; a head marked "4" counts as voted.
bool hasVote(const fnd::Value& record) {
  const std::string t = text(record, "votetype");
  return !t.empty() && t != "0";
}

}  // namespace trade_vote_model

namespace tvm = trade_vote_model;

// The number in thousandths, cut off rather than rounded: "2.5" gives 2500. Text that is no number
// gives 0.
int64_t TradeVoteModel::cutNumber(const std::string& number) {
  const double n = std::strtod(number.c_str(), nullptr);
  if (!std::isfinite(n)) return 0;
  return static_cast<int64_t>(n * 1000);
}

// A number without a fraction heads its group: "2.00" gives 2000 and is a head, "2.5" leaves 500
// and belongs to group 2.
bool TradeVoteModel::isGroupHead(const std::string& number) { return cutNumber(number) % 1000 == 0; }

int64_t TradeVoteModel::groupOf(const std::string& number) { return cutNumber(number) / 1000; }

bool TradeVoteModel::votedAtCounter(const fnd::Value& record) { return tvm::text(record, "1946") == "1"; }

// Codes already in the list are kept and not repeated, so it can be called for one page of records
// after another. The order is that of first appearance.
void TradeVoteModel::appendCodes(std::vector<std::string>& codes, const fnd::Value& records) {
  if (!records.isArray()) return;
  for (const fnd::Value& r : records.items()) {
    if (!r.isDictionary() || !r.hasKey(fnd::Value("1958"))) continue;
    const std::string code = tvm::text(r, "1958");
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
}

fnd::Value TradeVoteModel::meetingMotionsRequest(const fnd::Value& meeting, int32_t start) {
  const std::string id = meeting.isDictionary() ? tvm::text(meeting, "6075") : std::string();
  return YRKTradeDataInterface::makeRequestStockMotionList(start, 20, id, "", "", "", "0", "0");
}

// Copies are stored, so votes marked later do not reach the source records. Types other than "1"
// and "2" are left out.
void TradeVoteModel::split(const fnd::Value& records, fnd::Value& ordinary, fnd::Value& cumulative) {
  for (const fnd::Value& r : records.items()) {
    const std::string type = tvm::text(r, "6077");
    if (type == "2") ordinary.append(r.copy());
    else if (type == "1") cumulative.append(r.copy());
  }
}

std::string TradeVoteModel::voteTitle(const std::string& voteType) {
  if (voteType == "1") return "同意";
  if (voteType == "2") return "反对";
  if (voteType == "3") return "弃权";
  if (voteType == "4") return "已表决";
  return "未表决";
}

// Choosing a head passes the vote on to its group, except to records voted at the counter, and
// returns nothing. Choosing another row returns the head's row and the title to show there, or
// nothing when the group has no head.
std::optional<TradeVoteModel::HeadShown> TradeVoteModel::choose(fnd::Value& ordinary, size_t row, int32_t voteType) {
  if (row >= ordinary.count()) return std::nullopt;
  const std::string t = std::to_string(voteType);
  // The vote is written through this local value, which relies on it sharing its contents with the
  // array's record.
  fnd::Value record = ordinary[row];
  const std::string number = tvm::text(record, "6076");
  const int64_t group = groupOf(number);
  tvm::setText(record, "votetype", t);
  if (isGroupHead(number)) {
    for (fnd::Value r : ordinary.items())
      if (groupOf(tvm::text(r, "6076")) == group && !votedAtCounter(r)) tvm::setText(r, "votetype", t);
    return std::nullopt;
  }
  std::string state = t;
  std::optional<size_t> head;
  for (size_t i = 0; i < ordinary.count(); ++i) {
    const fnd::Value r = ordinary[i];
    const std::string n = tvm::text(r, "6076");
    if (groupOf(n) != group) continue;
    if (isGroupHead(n) && cutNumber(n) == group * 1000) head = i;
    if (!tvm::hasVote(r)) {
      state = "0";
      break;
    }
    // Mixed choices give "4": with the whole group voted, 2.1 at "1" and 2.2 at "2" make the head
    // read 已表决.
    if (!isGroupHead(n) && tvm::text(r, "votetype") != t) state = "4";
  }
  // The head is found even when the walk ended early.
  if (!head)
    for (size_t i = 0; i < ordinary.count(); ++i)
      if (cutNumber(tvm::text(ordinary[i], "6076")) == group * 1000) head = i;
  if (!head) return std::nullopt;
  fnd::Value headRecord = ordinary[*head];
  if (state == "0" || state == "4") tvm::setText(headRecord, "votetype", state);
  return HeadShown{*head, voteTitle(state)};
}

// Records voted at the counter are marked too, but the chain skips them when sending.
void TradeVoteModel::chooseAll(fnd::Value& ordinary, const std::string& voteType) {
  for (fnd::Value r : ordinary.items()) tvm::setText(r, "votetype", voteType);
}

std::optional<std::string> TradeVoteModel::ordinaryProblem(const fnd::Value& ordinary) {
  if (ordinary.count() == 0) return std::string("无可投票协议");
  size_t counted = 0;
  for (const fnd::Value& r : ordinary.items()) {
    if (votedAtCounter(r)) {
      ++counted;
      continue;
    }
    if (!tvm::hasVote(r)) return "议案" + tvm::text(r, "6076") + "未进行投票";
  }
  if (counted == ordinary.count()) return std::string("全部已投票");
  return std::nullopt;
}

int64_t TradeVoteModel::votesOf(const std::string& text) { return std::atoll(text.c_str()); }

// Walks the list once and stops at the first problem. A head must come before its candidates, as
// it sets their limits: with 300 votes and 2 persons, 200 and 100 pass, while a third candidate is
// refused.
TradeVoteModel::CumulativeCheck TradeVoteModel::cumulativeCheck(const fnd::Value& cumulative) {
  CumulativeCheck out;
  if (cumulative.count() == 0) {
    out.problem = "无可投票协议";
    return out;
  }
  std::optional<std::string> election;
  int64_t persons = 0, votes = 0, counted = 0, sum = 0;
  size_t voted = 0;
  std::string text;
  // Asked at the next head and again after the loop, because an election is only complete once its
  // last candidate was seen.
  auto unvoted = [&]() -> std::optional<std::string> {
    if (election && counted == 0) return "议案" + *election + "未进行投票";
    return std::nullopt;
  };
  auto tooMany = [&] {
    return "议案" + *election + "应选人数为" + std::to_string(persons) + "人，投票人数不能超过此人数";
  };
  for (const fnd::Value& r : cumulative.items()) {
    const bool counter = votedAtCounter(r);
    if (counter) ++voted;
    const std::string number = tvm::text(r, "6076");
    if (isGroupHead(number)) {
      if (auto p = unvoted()) {
        out.problem = p;
        return out;
      }
      election = number;
      votes = std::atoll(tvm::text(r, "1462").c_str());
      persons = std::atoll(tvm::text(r, "2531").c_str());
      counted = 0;
      sum = 0;
      text += tvm::text(r, "2529") + "\n";
      continue;
    }
    const std::string typed = tvm::text(r, "votenumber");
    const int64_t n = votesOf(typed);
    if (n != 0) {
      // A candidate before any head has a limit of 0 persons and is refused at once; the empty
      // name is set because tooMany() dereferences it.
      if (!election) election = std::string();
      if (counted >= persons) {
        out.problem = tooMany();
        return out;
      }
      if (sum + n > votes) {
        out.problem = "议案" + *election + "累计投票数为" + std::to_string(votes) + "，投票数量不能超过此票数。";
        return out;
      }
      sum += n;
      ++counted;
      text += tvm::text(r, "2529") + ":" + typed + "\n";
    } else if (counter) {
      if (!election) election = std::string();
      if (counted >= persons) {
        out.problem = tooMany();
        return out;
      }
      // A candidate voted at the counter takes up one of the persons but adds no votes to the sum.
      ++counted;
    }
  }
  if (auto p = unvoted()) {
    out.problem = p;
    return out;
  }
  if (voted == cumulative.count()) {
    out.problem = "全部已投票";
    return out;
  }
  out.confirmation = text + "是否投票？";
  return out;
}

// ---- the chain ----

std::optional<size_t> TradeVoteModel::Chain::next() {
  if (stopped_) return std::nullopt;
  // An election's head and a candidate without votes have nothing to send.
  auto skipped = [&](const fnd::Value& r) {
    if (votedAtCounter(r)) return true;
    return cumulative_ && (isGroupHead(tvm::text(r, "6076")) || votesOf(tvm::text(r, "votenumber")) == 0);
  };
  while (position_ < records_.count() && skipped(records_[position_])) ++position_;
  if (position_ >= records_.count()) return std::nullopt;
  ++sent_;
  // The position moves on as the index is handed out, so no record is offered twice.
  return position_++;
}

fnd::Value TradeVoteModel::Chain::request(size_t index) const {
  const fnd::Value r = records_[index];
  return YRKTradeDataInterface::makeRequestMotionVote(
      tvm::text(r, "1021"), tvm::text(r, "1019"), tvm::text(r, "6075"), tvm::text(r, "6076"), tvm::text(r, "6077"),
      cumulative_ ? "" : tvm::text(r, "votetype"), cumulative_ ? tvm::text(r, "votenumber") : "", tvm::text(r, "1036"),
      "0");
}

void TradeVoteModel::Chain::taken(size_t) {}

// A refusal is only noted; the chain goes on with the next motion.
void TradeVoteModel::Chain::refused(size_t index, const std::string& text) {
  refusals_.push_back("议案" + tvm::text(records_[index], "6076") + "：" + (text.empty() ? "投票未成功" : text));
}

// Here the outcome is unknown, so the chain stops and next() gives nothing more.
void TradeVoteModel::Chain::lost(size_t index, const std::string& text) {
  stopped_ = true;
  doubt_ = "议案" + tvm::text(records_[index], "6076") + "的投票结果未知（" + text +
           "），其后的议案未提交。请重新进入投票查看该议案是否已表决。";
}

std::string TradeVoteModel::Chain::closingText() const {
  std::string out;
  if (doubt_) out = *doubt_;
  if (!refusals_.empty()) {
    if (!out.empty()) out += "\n";
    out += "以下议案投票未成功：";
    for (const std::string& r : refusals_) out += "\n" + r;
  }
  // Reached only when the chain stopped with records left and neither a doubt nor a refusal to
  // report.
  if (out.empty() && stopped_ && position_ < records_.count()) return "投票已中止，其后的议案未提交。";
  return out.empty() ? kAllSubmittedText : out;
}

}  // namespace yrk
