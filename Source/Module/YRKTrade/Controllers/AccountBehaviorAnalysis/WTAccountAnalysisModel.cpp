/*
 * Computes the dates, figures and texts of the account-analysis pages in free functions that
 * change no state. Dates travel as text: parse() turns them into a civil date, the arithmetic runs
 * on month or day counts, and format() writes them back. Amounts and yields arrive as text too and
 * pass through numberOf(), which makes 0 of whatever is not a finite number, so the axis, ranking
 * and amount functions need no error path. yAxis() rounds in whole hundredths of a percent and
 * returns to fractions at the end.
 */
#include "WTAccountAnalysisModel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "CivilDate.h"
#include "Foundation/Text.h"

namespace yrk {

namespace wt_account_analysis_model {

// Length and separators are checked before the digits, so the index reads stay inside the text and
// the three conversions get digits alone and cannot throw.
std::optional<civil::Date> parse(const std::string& date) {
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return std::nullopt;
  for (size_t i : {0, 1, 2, 3, 5, 6, 8, 9})
    if (date[i] < '0' || date[i] > '9') return std::nullopt;
  const civil::Date c{std::stoll(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2))};
  if (c.month < 1 || c.month > 12 || c.day < 1 || c.day > 31) return std::nullopt;
  return c;
}

int64_t dayOf(const civil::Date& c) { return civil::daysFromCivil(c.year, c.month, c.day); }

// The first day of the month `months` months after the start of year 0.
civil::Date monthStart(int64_t months) { return {months / 12, static_cast<int>(months % 12 + 1), 1}; }

std::string format(const civil::Date& c, bool dashes) {
  char text[24];
  std::snprintf(text, sizeof text, dashes ? "%04lld-%02d-%02d" : "%04lld%02d%02d", static_cast<long long>(c.year),
                c.month, c.day);
  return text;
}

// The whole text must be a number: "12%" gives 0 because strtod stops before the end, and "inf" or
// "nan" give 0 through isfinite.
double numberOf(const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(text.c_str(), &end);
  return end && *end == '\0' && std::isfinite(v) ? v : 0;
}

// Rounds down / up to a multiple of `step`.
int64_t floorTo(int64_t v, int64_t step) { return v % step == 0 ? v : (v < 0 ? v - (step + v % step) : v - v % step); }
// For -3100 and a step of 1000, floorTo gives -4000 and this gives -3000. The sign cases are
// needed because % takes the sign of its left operand.
int64_t ceilTo(int64_t v, int64_t step) { return v % step == 0 ? v : (v > 0 ? v + (step - v % step) : v - v % step); }

}  // namespace wt_account_analysis_model

namespace WTAccountAnalysisModel {

using namespace wt_account_analysis_model;

const std::vector<std::string>& rangeTitles() {
  static const std::vector<std::string> titles = {"本月", "近两月", "近三月", "近半年", "近一年"};
  return titles;
}

std::string rangeTitle(int64_t index) { return rangeTitles()[index >= 0 && index < 5 ? index : 0]; }

std::string beginDate(int64_t index, const std::string& today) {
  static constexpr int64_t kMonthsBack[] = {0, 1, 2, 5, 11};
  auto c = parse(today);
  if (!c) return "";
  const int64_t back = kMonthsBack[index >= 0 && index < 5 ? index : 0];
  // Counting months from year 0 lets a step back cross the year without a special case: March 2026
  // is 24314, 11 months back is 24303, which is year 2025 with remainder 3, thus 2025-04-01.
  return format(monthStart(c->year * 12 + (c->month - 1) - back), true);
}

std::string compactDate(const std::string& date) {
  std::string out;
  for (char ch : date)
    if (ch != '-') out += ch;
  return out;
}

std::string titleDates(const std::string& begin, const std::string& end) {
  auto part = [](const std::string& date) {
    if (date.size() != 10) return std::string();
    return date.substr(5, 2) + "月" + date.substr(8, 2) + "日";
  };
  return part(begin) + "-" + part(end);
}

std::vector<std::string> dayAxis(const std::string& begin, const std::string& end) {
  auto b = parse(begin), e = parse(end);
  if (!b || !e) return {};
  // The first day after the end date's month; the month is added before the day number is taken,
  // which also carries December into January.
  const int64_t stop = dayOf(monthStart(e->year * 12 + (e->month - 1) + 1));
  const int64_t first = dayOf(*b);
  const int64_t n = stop - first;
  std::vector<std::string> axis;
  if (n < 0) return axis;
  for (int64_t d = first - 1; d < stop; ++d) axis.push_back(format(civil::civilFromDays(d), false));
  return axis;
}

int64_t xLineInterval(int64_t index) { return index <= 2 ? 7 * index + 7 : 30 * index - 30; }

std::vector<size_t> labelledDays(size_t days, int64_t interval) {
  std::vector<size_t> out;
  // A step of 0 would keep the loop from ending, so an interval of 0 or less becomes 1.
  const size_t step = interval > 0 ? static_cast<size_t>(interval) : 1;
  for (size_t d = 1; d < days; d += step) out.push_back(d);
  return out;
}

YAxis yAxis(const std::vector<std::vector<std::string>>& series) {
  // With no values largest stays at -100 and smallest at 100, and both ends of the axis then fall
  // back to 0.
  double largest = -100, smallest = 100;
  for (const auto& s : series)
    for (const auto& v : s) {
      const double x = numberOf(v);
      largest = std::max(largest, x);
      smallest = std::min(smallest, x);
    }
  const double top = largest > 0 ? largest : 0, bottom = smallest < 0 ? smallest : 0;
  int64_t low, high;
  if ((top == 0 && bottom >= -0.025) || (bottom == 0 && top <= 0.025)) {
    low = -250;
    high = 250;
  } else {
    low = static_cast<int64_t>(bottom * 10000);
    high = static_cast<int64_t>(top * 10000);
  }
  YAxis axis;
  int64_t step = 250;
  int64_t lo = floorTo(low, step), hi = ceilTo(high, step);
  // Widens the step until at most six intervals remain and rounds both ends anew, since they
  // depend on it. For -0.31 to 0.12 (-3100 to 1200), 750 gives -3750 to 1500, seven intervals;
  // 1000 gives -4000 to 2000, six.
  while ((hi - lo) / step > 6) {
    step += 250;
    lo = floorTo(low, step);
    hi = ceilTo(high, step);
  }
  axis.step = step;
  axis.min = static_cast<double>(lo) / 10000;
  axis.max = static_cast<double>(hi) / 10000;
  axis.lines = (hi - lo) / step + 1;
  for (int64_t k = 0; k < axis.lines; ++k) {
    double v = axis.min + static_cast<double>(k * step) / 10000;
    char text[48];
    if (v <= 2) {
      // A line that misses zero by a rounding error could otherwise print as "-0.0%".
      if (std::fabs(v) < 0.0001) v = 0;
      std::snprintf(text, sizeof text, "%.1f%%", v * 100);
    } else {
      std::snprintf(text, sizeof text, "%f", v);
    }
    axis.labels.push_back(text);
  }
  return axis;
}

std::string yieldText(double fraction) {
  char text[48];
  std::snprintf(text, sizeof text, " %.2f%%", fraction * 100);
  return text;
}

gfx::Color signColor(double value) { return value > 0 ? kProfitRed : value < 0 ? kLossBlue : kLightGrey; }

Outperformance outperformance(double account, double index, int64_t rangeIndex) {
  const double d = (account - index) * 100;
  Outperformance out;
  char text[48];
  std::snprintf(text, sizeof text, "%.2f%%", d);
  out.percentage = text;
  const std::string range = rangeTitle(rangeIndex);
  if (d > 0) {
    out.text = range + "跑赢大盘";
    out.textColor = out.percentageColor = kProfitRed;
  } else if (d == 0) {
    out.text = range + "跑赢大盘";
    out.textColor = kTextGrey;
    out.percentageColor = kLightGrey;
  } else {
    out.text = range + "跑输大盘";
    out.textColor = out.percentageColor = kLossBlue;
  }
  return out;
}

double number(const fnd::Value& record, const char* tag) {
  const fnd::Value v = record[tag];
  return v.isNil() ? 0 : numberOf(v.stringValue());
}

Ranking ranking(const fnd::Value& records) {
  Ranking r;
  for (const fnd::Value& record : records.items()) {
    const double v = number(record, "3104");
    if (v > 0) r.winners.push_back(record);
    if (v < 0) r.losers.push_back(record);
  }
  auto by = [](bool descending) {
    return [descending](const fnd::Value& a, const fnd::Value& b) {
      return descending ? number(a, "3104") > number(b, "3104") : number(a, "3104") < number(b, "3104");
    };
  };
  // The stable sort keeps records of equal amount in the order of the reply, so the cut after
  // three gives the same records each time.
  if (r.winners.size() >= 2) {
    std::stable_sort(r.winners.begin(), r.winners.end(), by(true));
    if (r.winners.size() > 3) r.winners.resize(3);
  }
  if (r.losers.size() >= 2) {
    std::stable_sort(r.losers.begin(), r.losers.end(), by(false));
    if (r.losers.size() > 3) r.losers.resize(3);
  }
  // After sorting, the first record of a list has its largest absolute amount, so these two are
  // enough for the scale. With both lists empty it stays 0.
  if (!r.winners.empty()) r.scale = std::fabs(number(r.winners.front(), "3104"));
  if (!r.losers.empty()) r.scale = std::max(r.scale, std::fabs(number(r.losers.front(), "3104")));
  return r;
}

std::string amountText(const std::string& amount) {
  const double v = numberOf(amount);
  // The shortest decimal form that reads back as the value.
  char text[64];
  for (int decimals = 0; decimals <= 12; ++decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    if (std::strtod(text, nullptr) == v) break;
  }
  std::string shown = text;
  // The test is on the whole part, so amounts from 0 up to 1 get no plus: 0.8 stays "0.8" while 12
  // becomes "+12".
  return static_cast<int64_t>(v) > 0 ? "+" + shown : shown;
}

std::string accountLabel(const std::string& broker, const std::string& account) {
  const std::string tail = account.size() >= 4 ? account.substr(account.size() - 3) : std::string();
  return broker + "-*" + tail + ":";
}

}  // namespace WTAccountAnalysisModel

}  // namespace yrk
