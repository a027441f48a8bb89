#pragma once
// WTAccountAnalysisModel: what the account-analysis pages compute, apart from the pages so that it
// is tested without a window.
//
// - Date ranges: index 0 "本月", 1 "近两月", 2 "近三月", 3 "近半年", 4 "近一年" begin on day 1 of the
//   month 0, 1, 2, 5 or 11 months before today's (the month is moved first, then the day: on 31 May
//   "近两月" begins 1 April); they end today. Another index counts as 0.
// - The two-line title's second line: "MM月dd日-MM月dd日" from "yyyy-MM-dd" dates (a date that is
//   not 10 characters long leaves its part empty).
// - The day axis: every calendar day from the day before the begin date to the last day of the end
//   date's month, "yyyyMMdd"; x labels every 7, 14, 21, 60 or 90 days by range.
// - The y axis over the series (fractions): steps of 2.5 % growing by 2.5 % until at most six
//   intervals; ±2.5 % when everything lies within 2.5 % of zero.
// - The outperformance of the account over the index: "<range>跑赢大盘" / "<range>跑输大盘" and
//   "%.2f%%" of the difference in percentage points.
// - Winners and losers: the three largest profits and losses (field "3104"), the scale of their
//   bars (the largest absolute amount) and the texts shown ("+12" for 12.00, "0.8" for 0.80).

#include <optional>
#include <string>
#include <vector>

#include "Foundation/Value.h"
#include "Graphics/Color.h"

namespace yrk {

namespace WTAccountAnalysisModel {

inline constexpr gfx::Color kProfitRed = gfx::Color::fromRGB(235, 57, 43);
inline constexpr gfx::Color kLossBlue = gfx::Color::fromRGB(62, 106, 197);
inline constexpr gfx::Color kTextGrey = gfx::Color::fromRGB(34, 34, 34);
inline constexpr gfx::Color kSeparatorGrey = gfx::Color::fromRGB(214, 214, 214);
inline constexpr gfx::Color kLightGrey = gfx::Color::fromRGB(170, 170, 170);

// The five range titles.
const std::vector<std::string>& rangeTitles();
std::string rangeTitle(int64_t index);

// "yyyy-MM-dd" of day 1 of the range's first month; `today` is "yyyy-MM-dd".
std::string beginDate(int64_t index, const std::string& today);
// "yyyy-MM-dd" -> "yyyyMMdd".
std::string compactDate(const std::string& date);
// The title's second line.
std::string titleDates(const std::string& begin, const std::string& end);

std::vector<std::string> dayAxis(const std::string& begin, const std::string& end);
int64_t xLineInterval(int64_t index);
// The labelled days of an axis of `days` days.
std::vector<size_t> labelledDays(size_t days, int64_t interval);

struct YAxis {
  double min = 0, max = 0;  // fractions
  int64_t step = 250;       // hundredths of a percent
  int64_t lines = 3;
  std::vector<std::string> labels;  // from the bottom
};
YAxis yAxis(const std::vector<std::vector<std::string>>& series);

struct Outperformance {
  std::string text, percentage;
  gfx::Color textColor, percentageColor;
};
Outperformance outperformance(double account, double index, int64_t rangeIndex);
// " %.2f%%" of a fraction × 100 and its colour by sign.
std::string yieldText(double fraction);
gfx::Color signColor(double value);

struct Ranking {
  std::vector<fnd::Value> winners, losers;  // at most three each, records
  double scale = 0;
};
Ranking ranking(const fnd::Value& records);
std::string amountText(const std::string& amount);

// The account's label: "<broker>-*<last three>:" (no last-three part for fewer than 4 characters).
std::string accountLabel(const std::string& broker, const std::string& account);

// A record field as a number (0 for text that is no number).
double number(const fnd::Value& record, const char* tag);

}  // namespace WTAccountAnalysisModel

}  // namespace yrk
