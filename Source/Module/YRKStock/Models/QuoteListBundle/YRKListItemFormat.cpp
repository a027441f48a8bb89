/*
 * Implements the formatting and colour rules that the row kinds share. Short functions wrap the
 * market utilities with fixed widths and units, and the change family below builds on them. Its
 * functions test for a missing price first, then mostly for special values, and only then compute.
 * All of it works on the arguments alone, without shared state.
 */
#include "YRKListItemFormat.h"

#include "CommonFormatFunc.h"
#include "YRKMarketCommonUtil.h"

#include <cstdio>

namespace yrk::YRKListItemFormat {

std::string D(float value, int len, int dig) { return CommonFormatFunc::FormatDStr(value, len, dig); }

std::string P(int64_t price, int decimals) { return YRKMarketCommonUtil::FormatPriceLenDig(price, 8, decimals); }

std::string Pct(float ratio, bool unit) { return YRKMarketCommonUtil::FormatPer(ratio, unit); }

std::string V(int64_t volume) { return YRKMarketCommonUtil::FormatVolume(volume); }

std::string N(int64_t volume) { return YRKMarketCommonUtil::FormatVolumeNoUnit(volume); }

int64_t E(int32_t packed) { return YRKMarketCommonUtil::convertVal(packed); }

std::string A(int32_t packedAmount) { return YRKMarketCommonUtil::FormatAmount(E(packedAmount)); }

std::string AExpanded(int64_t amount) { return YRKMarketCommonUtil::FormatAmount(amount); }

std::string I(int32_t value) { return YRKMarketCommonUtil::FromInteger(value); }

YRKListItemColor Ref(int64_t value, int64_t reference) {
  return YRKListItemColor::theme(uint32_t(YRKMarketCommonUtil::getColorIDFromPrice(value, reference)));
}

YRKListItemColor RefEx(int64_t value, int64_t reference) {
  return YRKListItemColor::theme(uint32_t(YRKMarketCommonUtil::getColorIDFromPriceEx(value, reference)));
}

YRKListItemColor Sign(int64_t value) {
  if (value > 0) return YRKListItemColor::theme(YRKListItemColor::kPositive);
  if (value < 0) return YRKListItemColor::theme(YRKListItemColor::kNegative);
  return YRKListItemColor::theme(YRKListItemColor::kNeutral);
}

// Same three-way test as Sign, but with the ids 402 and 408 in place of 404 and 407; zero is
// neutral in both.
YRKListItemColor Net(int64_t value) {
  if (value > 0) return YRKListItemColor::theme(YRKListItemColor::kRise);
  if (value < 0) return YRKListItemColor::theme(YRKListItemColor::kFall);
  return YRKListItemColor::theme(YRKListItemColor::kNeutral);
}

float ratio(int64_t a, int64_t b) {
  // Keeps the division away from a zero reference. A result of 0 also makes Pct print the
  // placeholder, so callers need no check of their own.
  if (a < 1 || b < 1) return 0.0f;
  // The difference is taken in integers first: prices beyond a float's 24 bits (a scaled US
  // share price of 600000.00) would otherwise round a one-tick move to no move at all.
  return float(a - b) / float(b);
}

std::string Code(std::string_view code) {
  // Codes are ASCII: a two-letter prefix and the exchange code.
  if (code.size() >= 3) return std::string(code.substr(2));
  return std::string(code);
}

bool isNumber(std::string_view text) { return !text.empty() && text != kNone; }

std::string thousandths(int32_t value) {
  // 1234 becomes "1.234". The division is in single precision, so values beyond about seven digits
  // can be rounded in the last places.
  char buf[48];
  std::snprintf(buf, sizeof buf, "%.3f", double(float(value) / 1000.0f));
  return buf;
}

namespace YRKListItemFormat_detail {
int64_t absDiff(int64_t a, int64_t b) { return a > b ? a - b : b - a; }
}  // namespace YRKListItemFormat_detail
using namespace YRKListItemFormat_detail;

std::string changePercent(int64_t a, int64_t b) {
  // Tested before equality, so that 0 against 0 reads as no price and not as unchanged.
  if (a == 0) return kNone;
  if (a == b) return "0.00";
  return Pct(ratio(a, b), false);
}

std::string changePercentWithUnit(int64_t a, int64_t b, bool plusForRise) {
  if (a == 0) return kNone;
  if (a == b) return "0.00%";
  std::string text = Pct(ratio(a, b), true);
  // The isNumber test prevents "+--": a price of 105 with a reference of 0 counts as a rise, yet
  // its ratio is 0 and its text the placeholder.
  return plusForRise && a > b && isNumber(text) ? "+" + text : text;
}

std::string changePrice(int64_t a, int64_t b, int dig) {
  if (a == 0) return kNone;
  if (a == b) return "0.00";
  // The size is formatted without a sign and the minus added afterwards: 1230 against 1250 with 2
  // decimals formats 20 as 0.20 and returns "-0.20".
  std::string text = P(a < 1 ? 0 : absDiff(a, b), dig);
  // A negative price has no change to show: the placeholder stays bare rather than "---".
  return a < b && isNumber(text) ? "-" + text : text;
}

YRKListItemColor changeColor(int64_t a, int64_t b) {
  if (a == 0) return YRKListItemColor::theme(YRKListItemColor::kFlat);
  return Ref(a, b);
}

std::string amplitude(int64_t a, int64_t high, int64_t low, int64_t b) {
  if (a == 0) return kNone;
  // A high of 110, a low of 100 and a reference of 100 give 0.1, shown as 10 percent. The test on
  // b also prevents a division by zero.
  if (high >= 1 && b != 0) return Pct(float(absDiff(high, low)) / float(b), false);
  return Pct(0.0f, false);
}

std::string openInterestChange(int32_t position, int32_t yposition) {
  // Expansion must come before the subtraction, since packed values cannot be subtracted
  // meaningfully.
  const int64_t diff = E(position) - E(yposition);
  // N shows the placeholder below 1, so a decrease is negated first: from 1500 to 1200 the
  // difference is -300, and N receives 300 behind the minus.
  return diff < 0 ? "-" + N(-diff) : N(diff);
}

YRKListItemColor openInterestChangeColor(int32_t position, int32_t yposition) {
  return Ref(E(position), E(yposition));
}

}  // namespace yrk::YRKListItemFormat
