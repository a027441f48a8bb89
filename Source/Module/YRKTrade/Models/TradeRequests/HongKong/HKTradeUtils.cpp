/*
 * Translates between typed codes, reply market texts, market numbers and currency classes, with
 * one constant table as the source for everything but the typed-code rules, the quote prefixes and
 * the status texts. A reply text is first turned into a market number, and the number then selects
 * the table row, so the lookups by text and by number cannot disagree. The character tests, the
 * declared-field lookup and the price-band step stand apart from the table. No function here keeps
 * state between calls.
 */
#include "HKTradeUtils.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <array>

#include "Foundation/ClassRegistry.h"
#include "Foundation/Text.h"
#include "WTDataHelper.h"

namespace yrk {

namespace hk_trade_utils {

// One table row. The reply text is the search key, and the row's position gives the market number,
// so reordering rows would renumber markets.
struct Market {
  const char* replyText;
  const char* exchangeName;
  HKTradeCurrencyClass currency;
  const char* logo;
  gfx::Color colour;
};

// By market number 1 to 11 (index 0 is market 1).
constexpr std::array<Market, 11> kMarkets = {{
    {"HKEX", "HKEX", 1, "HK", {0.83, 0.83, 0}},
    {"US", "US", 2, "US", {0.84, 0.78, 0.65}},
    {"SHA", "SHA", 3, "CN", {1, 0.64, 0.64}},
    {"SHB", "SH-B", 2, "CN", {1, 0.64, 0.64}},
    {"SZA", "", 3, "CN", {1, 0.64, 0.64}},
    {"SZB", "SZ-B", 1, "CN", {1, 0.64, 0.64}},
    {"JP", "", 0, "JP", {0.11, 0.77, 0.48}},
    {"SG", "", 0, "SG", {1, 0.7, 0.39}},
    {"UK", "", 0, "UK", {0.65, 0.9, 0.42}},
    {"AU", "", 0, "AU", {0.25, 0.84, 0.85}},
    {"CA", "", 0, "CA", {0.87, 0.67, 0.96}},
}};

// Null stands for a number outside 1 to 11; the callers turn it into an empty text, class 0 or the
// clear colour.
const Market* market(HKTradeMarketType number) {
  return number >= 1 && number <= 11 ? &kMarkets[size_t(number - 1)] : nullptr;
}

bool asciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// Walks the text by code point, not by byte. U8_NEXT advances the index itself, which is why the
// loop has no step, and it yields a negative value for malformed UTF-8, which fails the whole
// test.
template <class Test>
bool every(const std::string& text, Test test) {
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = int32_t(text.size());
  for (int32_t i = 0; i < length;) {
    UChar32 c;
    U8_NEXT(bytes, i, length, c);
    if (c < 0 || !test(c)) return false;
  }
  return true;
}

}  // namespace hk_trade_utils

namespace htu = hk_trade_utils;

HKTradeMarketType HKTradeUtils::getCodeTypesAccordingToStockCode(const std::string& code) {
  if (code.empty()) return 0;
  // The letter test must come before the length test: "ABCDE" has five characters and would
  // otherwise count as market 1.
  if (htu::asciiLetter(code[0])) return 2;
  const size_t length = fnd::text::utf16Length(code);
  if (length == 5) return 1;
  if (length != 6) return 0;
  const std::string head = code.substr(0, 2);
  if (head == "60") return 3;
  if (head == "90") return 4;
  if (head == "00" || head == "30") return 5;
  if (head == "20") return 6;
  return 0;
}

// Coarser than the function above, and without a result for unknown codes: "1234" gives 3 here but
// 0 there, and so does the empty text.
int64_t HKTradeUtils::getMarketTypesAccordingToStockCode(const std::string& code) {
  if (!code.empty() && htu::asciiLetter(code[0])) return 2;
  return fnd::text::utf16Length(code) == 5 ? 1 : 3;
}

std::string HKTradeUtils::getExchangeName(HKTradeMarketType number) {
  const auto* m = htu::market(number);
  return m ? m->exchangeName : "";
}

// The comparison is exact and case-sensitive, so "hkex" gives 0. Row index 0 is returned as market
// 1, leaving 0 free for no match.
HKTradeMarketType HKTradeUtils::getCodeMarketTypeAccordingToStr1003(const std::string& text) {
  for (size_t i = 0; i < htu::kMarkets.size(); ++i)
    if (text == htu::kMarkets[i].replyText) return HKTradeMarketType(i + 1);
  return 0;
}

// Goes through the market number: "SHB" becomes market 4, whose row holds class 2.
HKTradeCurrencyClass HKTradeUtils::positionClassificationAccordingToStr1003(const std::string& text) {
  const auto* m = htu::market(getCodeMarketTypeAccordingToStr1003(text));
  return m ? m->currency : 0;
}

// Records with a missing or unknown 1003, and those of markets 7 to 11, have class 0, so they
// appear in the unfiltered list and in no filtered one. The records kept stay in their order.
fnd::Value HKTradeUtils::filterArrayScreeningAccrdingCodeType(const fnd::Value& records, HKTradeCurrencyClass currency) {
  if (currency == 0) return records;
  fnd::Value out = fnd::Value::array();
  for (const fnd::Value& record : records.items())
    if (positionClassificationAccordingToStr1003(WTDataHelper::recordText(record["1003"])) == currency)
      out.append(record);
  return out;
}

// The A and B markets of one city share a prefix. A market without one leaves the code unchanged.
std::string HKTradeUtils::getSplicingCodeForMarketQueryWithStr1003(const std::string& code, const std::string& text) {
  switch (getCodeMarketTypeAccordingToStr1003(text)) {
    case 1: return "HK" + code;
    case 2: return "US" + code;
    case 3:
    case 4: return "SH" + code;
    case 5:
    case 6: return "SZ" + code;
    default: return code;
  }
}

gfx::Color HKTradeUtils::marketLogoColor(HKTradeMarketType number) {
  const auto* m = htu::market(number);
  return m ? m->colour : gfx::Color::clear();
}

std::string HKTradeUtils::marketLogoName(HKTradeMarketType number) {
  const auto* m = htu::market(number);
  return m ? m->logo : "";
}

fnd::Value HKTradeUtils::marketLogoAccordingCodeMarketType(HKTradeMarketType number) {
  return fnd::Value::dictionary({{kMarketLogoName, marketLogoName(number)},
                                 {kMarketLogoColor, uint64_t(marketLogoColor(number).toRGBA32())}});
}

std::string HKTradeUtils::getTheOrderStatusAccodingToAbbreviations(const std::string& code) {
  static const std::pair<const char*, const char*> kTexts[] = {
      {"NEW", "提交中"}, {"WA", "审核中"}, {"PRO", "发送中"}, {"Q", "排队中"},
      {"REJ", "拒绝"},   {"PEX", "部成"},  {"FEX", "全成"},   {"CAN", "已撤"}};
  for (const auto& [abbreviation, text] : kTexts)
    if (code == abbreviation) return text;
  // An unlisted code is shown as it came instead of as an empty text.
  return code;
}

bool HKTradeUtils::isPureNumandCharacters(const std::string& text) {
  return htu::every(text, [](UChar32 c) { return u_isdigit(c) != 0; });
}

bool HKTradeUtils::isPureLetterCharacters(const std::string& text) {
  return htu::every(text, [](UChar32 c) { return u_isalpha(c) != 0; });
}

bool HKTradeUtils::getVariableWithClass(std::string_view className, const std::string& varName) {
  return getVariableWithClass(className, varName, fnd::ClassRegistry::shared());
}

bool HKTradeUtils::getVariableWithClass(std::string_view className, const std::string& varName,
                                        const fnd::ClassRegistry& registry) {
  // Each name is taken by copy because the underscores are erased from it. The searched name is
  // not stripped: "price_change" is found as "pricechange", and a search text containing "_" never
  // matches.
  for (std::string name : registry.propertyNamesOf(className)) {
    std::erase(name, '_');
    if (name == varName) return true;
  }
  return false;
}

double HKTradeUtils::bandStep(const std::vector<PriceIncrement>& bands, double price) {
  for (const PriceIncrement& band : bands)
    if (band.startPrice <= price && price <= band.endPrice) return band.priceIncrement;
  return 0;
}

}  // namespace yrk
