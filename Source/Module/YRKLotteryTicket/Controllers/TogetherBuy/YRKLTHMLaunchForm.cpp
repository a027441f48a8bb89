/*
 * Turns the launch form's texts into amounts, judges an edit against the plan's total and writes
 * the form's and the order's texts. The functions keep no state. The page feeds editedText's
 * result to judgeEdit and looks up the resulting tag with alertMessage.
 */
#include "YRKLTHMLaunchForm.h"

#include <algorithm>
#include <cstdio>

#include "Foundation/Text.h"

namespace yrk::YRKLTHMLaunchForm {

std::string editedText(const std::string& current, gfx::TextRange range, const std::string& replacement) {
  const size_t units = fnd::text::utf16Length(current);
  const size_t start = std::min(range.location, units);
  // The length is cut to what is left before it is added, so a huge range cannot overflow: 3 units
  // with range {2, 5} give start 2 and end 3. The ends then become byte offsets, which substr
  // needs.
  const size_t end = std::min(units, start + std::min(range.length, units - start));
  const size_t from = fnd::text::utf8Offset(current, start), to = fnd::text::utf8Offset(current, end);
  return current.substr(0, from) + replacement + current.substr(to);
}

uint64_t amountOf(const std::string& text) {
  // Fifteen digits fit easily in 64 bits, so the loop cannot overflow.
  if (text.empty() || text.size() > 15) return 0;
  uint64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + static_cast<uint64_t>(c - '0');
  }
  return n;
}

EditJudgement judgeEdit(Field field, const std::string& candidate, const std::string& other, uint64_t total) {
  EditJudgement j;
  // Digits only: the number pad has no sign, and an amount past 15 digits is no amount.
  if (!candidate.empty() && (candidate.size() > 15 || candidate.find_first_not_of("0123456789") != std::string::npos)) {
    j.accepted = false;
    return j;
  }
  const uint64_t mine = amountOf(candidate), theirs = amountOf(other);
  const bool subscription = field == Field::Subscription;
  // With total 100, 60 beside 50 passes the first test but sums to 110, so the sum alert is set
  // and toPay stays empty.
  if (mine > total) j.alertTag = subscription ? kSubscriptionOverTotal : kGuaranteeOverTotal;
  else if (mine + theirs > total) j.alertTag = subscription ? kSubscriptionSum : kGuaranteeSum;
  else j.toPay = mine + theirs;
  return j;
}

std::string alertMessage(int64_t tag) {
  switch (tag) {
    case kSubscriptionOverTotal: return "认购金额必须小于方案总金额。";
    case kGuaranteeOverTotal: return "保底金额必须小于方案总金额。";
    case kGuaranteeSum:
    case kSubscriptionSum: return "保底金额与认购金额之和不得大于方案总金额。";
    default: return "";
  }
}

std::string totalLine(uint64_t total, uint64_t toPay) {
  return "方案总金额：" + std::to_string(total) + "元，应支付" + std::to_string(toPay) + "元";
}

std::string commissionText(bool shown, double rate) {
  if (!shown) return "0";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%f", rate);
  return buf;
}

std::string amountText(uint64_t amount) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%f", static_cast<double>(amount));
  return buf;
}

}  // namespace yrk::YRKLTHMLaunchForm
