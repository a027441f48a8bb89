/*
 * Gives web reply parsers their default behaviour and the tolerant readers they share. A body
 * enters through rootObject or rootList, and fields are then read by key, mostly through
 * JSONFormatFunc. integerOf, doubleOf and boolOf interpret a raw value, using the text scanners at
 * the top, which read a leading part and ignore the rest. The readers keep no state; markDone
 * alone changes something, namely the dictionary it is given.
 */
#include "YRKWebMarketResponseDataBase.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

#include "JSONFormatFunc/JSONFormatFunc.h"

namespace yrk {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Index of the first character after leading white space.
size_t skipSpace(const std::string& s) {
  size_t i = 0;
  while (i < s.size() && isSpace(s[i])) ++i;
  return i;
}

// The leading decimal integer of a text (white space and a sign allowed before it); 0 when
// there is none. Saturates instead of overflowing.
int64_t leadingInteger(const std::string& s) {
  size_t i = skipSpace(s);
  bool negative = false;
  // The sign is consumed whichever it is; only '-' sets the flag.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  uint64_t magnitude = 0;
  // The negative range reaches one further than the positive one, so the limit is 2^63 for a minus
  // sign and 2^63 - 1 otherwise.
  const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                  : uint64_t(std::numeric_limits<int64_t>::max());
  for (; i < s.size() && isDigit(s[i]); ++i) {
    const uint64_t digit = uint64_t(s[i] - '0');
    // Tested before multiplying, so the product cannot overflow. With 922337203685477580 read so
    // far and no minus sign, a 7 still fits and gives the largest int64_t, while an 8 makes the
    // right side 922337203685477579 and saturates.
    if (magnitude > (limit - digit) / 10) {
      magnitude = limit;
      break;
    }
    magnitude = magnitude * 10 + digit;
  }
  // The magnitude 2^63 has no positive int64_t to negate, so the minimum is returned directly.
  if (negative) return magnitude == limit ? std::numeric_limits<int64_t>::min() : -int64_t(magnitude);
  return int64_t(magnitude);
}

// The leading decimal number of a text (sign, digits, fraction, exponent); 0 when none. Only
// plain decimal notation is read: no hexadecimal, no "inf" or "nan".
double leadingDouble(const std::string& s) {
  size_t start = skipSpace(s);
  size_t i = start;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
  }
  // Digits on both sides of the point are counted together: ".5" and "5." are numbers, a lone "."
  // or "-" is 0.
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    // The exponent counts only when a digit follows. "2e+" is read as 2, and "3.75e1x" as 3.75e1 =
    // 37.5.
    if (j < s.size() && isDigit(s[j])) {
      while (j < s.size() && isDigit(s[j])) ++j;
      i = j;
    }
  }
  const std::string number = s.substr(start, i - start);
  // strtod sees only the part scanned above, so "0x10" reaches it as "0" and notations such as
  // "inf" never do.
  return std::strtod(number.c_str(), nullptr);
}

// Judges by one character after white space, sign and zeros: "007" is true because of the 7, "no"
// is false, and a text of zeros alone is false.
bool leadingTruth(const std::string& s) {
  size_t i = skipSpace(s);
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && s[i] == '0') ++i;
  if (i >= s.size()) return false;
  const char c = s[i];
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

}  // namespace

void YRKWebMarketResponseDataBase::parseFromData(const fnd::Bytes&, const fnd::Value&) {
  // A parser without its own layout is a programming error, never a network condition: stop
  // loudly, naming the class.
  throw std::logic_error("在" + std::string(className()) + "的子类中必须override:parseFromData:rspData:方法");
}

fnd::Value YRKWebMarketResponseDataBase::parseErrorData(const fnd::Value& error, const fnd::Value&) { return error; }

bool YRKWebMarketResponseDataBase::isResponseDataErrorFromData(const fnd::Bytes&) { return false; }

fnd::Value YRKWebMarketResponseDataBase::rootObject(const fnd::Bytes& body) {
  fnd::Value root = JSONDeserializing::objectByJSONData(body);
  return root.isDictionary() ? root : fnd::Value();
}

fnd::Value YRKWebMarketResponseDataBase::rootList(const fnd::Bytes& body) {
  fnd::Value root = JSONDeserializing::objectByJSONData(body);
  return root.isArray() ? root : fnd::Value();
}

std::string YRKWebMarketResponseDataBase::textFor(const fnd::Value& dict, const std::string& key) {
  return JSONFormatFunc::strValueForKey(key, dict);
}

fnd::Value YRKWebMarketResponseDataBase::numberFor(const fnd::Value& dict, const std::string& key) {
  return JSONFormatFunc::numberValueForKey(key, dict);
}

int64_t YRKWebMarketResponseDataBase::intNumberFor(const fnd::Value& dict, const std::string& key) {
  return integerOf(numberFor(dict, key));
}

double YRKWebMarketResponseDataBase::doubleNumberFor(const fnd::Value& dict, const std::string& key) {
  return doubleOf(numberFor(dict, key));
}

fnd::Value YRKWebMarketResponseDataBase::listFor(const fnd::Value& dict, const std::string& key) {
  return JSONFormatFunc::arrayValueForKey(key, dict);
}

fnd::Value YRKWebMarketResponseDataBase::objectFor(const fnd::Value& dict, const std::string& key) {
  return JSONFormatFunc::dictionaryValueForKey(key, dict);
}

fnd::Value YRKWebMarketResponseDataBase::rawFor(const fnd::Value& dict, const std::string& key) {
  return dict.get(key);
}

std::string YRKWebMarketResponseDataBase::formatText(const fnd::Value& raw) { return raw.description(); }

int64_t YRKWebMarketResponseDataBase::integerOf(const fnd::Value& raw) {
  // Doubles come first because they need the range checks; converting one outside the int64_t
  // range is undefined in C++. The bounds of 9.2e18 lie just inside that range, and anything past
  // them becomes the maximum or minimum. 12.9 is cut to 12.
  if (raw.isDouble()) {
    const double d = raw.doubleValue();
    if (std::isnan(d)) return 0;
    if (d >= 9.2e18) return std::numeric_limits<int64_t>::max();
    if (d <= -9.2e18) return std::numeric_limits<int64_t>::min();
    return int64_t(d);
  }
  if (raw.isNumber()) return raw.intValue();
  if (raw.isString()) return leadingInteger(raw.str());
  return 0;
}

double YRKWebMarketResponseDataBase::doubleOf(const fnd::Value& raw) {
  if (raw.isNumber()) return raw.doubleValue();
  if (raw.isString()) return leadingDouble(raw.str());
  return 0;
}

bool YRKWebMarketResponseDataBase::boolOf(const fnd::Value& raw) {
  if (raw.isDouble()) return raw.doubleValue() != 0;
  if (raw.isNumber()) return raw.intValue() != 0 || raw.uintValue() != 0;
  if (raw.isString()) return leadingTruth(raw.str());
  return false;
}

bool YRKWebMarketResponseDataBase::nonEmpty(const fnd::Value& value) {
  // The kind is checked before the count, so a text or a number gives false whatever it holds.
  return (value.isArray() || value.isDictionary()) && value.count() > 0;
}

void YRKWebMarketResponseDataBase::markDone(const fnd::Value& rspData) {
  // An absent value is normal here, since a request need not have a response dictionary.
  if (!rspData.isDictionary()) return;
  fnd::Value shared = rspData;  // the same dictionary: the requester sees the mark
  shared.set("responseFlag", 1);
}

}  // namespace yrk
