#pragma once
// HKTradeUtils: what the Hong Kong broker account's pages share about markets. A typed code or a
// reply's market text (tag 1003) maps to one market number; the market number gives the exchange
// name an order carries, the currency class lists are filtered by, the prefix the market channel
// knows the security under and the small logo of a row. Order-status codes read as short texts.
//
//   number  market        typed code                     1003    order   class  logo  colour
//   0       not known     any other                      other   ""      0      ""    clear
//   1       Hong Kong     5 characters, not a letter first "HKEX" "HKEX"  1      HK    .83 .83 0
//   2       US            first an ASCII letter          "US"    "US"    2      US    .84 .78 .65
//   3       Shanghai A    6, "60"                        "SHA"   "SHA"   3      CN    1 .64 .64
//   4       Shanghai B    6, "90"                        "SHB"   "SH-B"  2      CN
//   5       Shenzhen A    6, "00" or "30"                "SZA"   ""      3      CN
//   6       Shenzhen B    6, "20"                        "SZB"   "SZ-B"  1      CN
//   7-11    JP SG UK AU CA (replies only)                 "JP"... ""      0      JP...
// Shenzhen A has no exchange name: an order for it is not sent (see TradeHKModel).
//
// Currency class: 0 all (or not known), 1 Hong Kong dollar, 2 US dollar, 3 renminbi; the list
// pages' chooser rows are these classes in order.
//
// getVariableWithClass looks at the fields a class itself declares to the class registry (its
// bases' are not looked at), "_" removed before comparing. The order page tells the market
// channel's static-data reply by its type instead: the security's name is declared by that reply's
// base here.
//
// PriceIncrement: one band of a tick table (type, step, start and end price, both inclusive);
// bandStep gives the step of the first band holding a price, 0 when none does.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Foundation/Value.h"
#include "Graphics/Color.h"

namespace fnd {
class ClassRegistry;
}

namespace yrk {

using HKTradeMarketType = int64_t;
using HKTradeCurrencyClass = int64_t;

struct PriceIncrement {
  int32_t priceIncrementType = 0;
  double priceIncrement = 0;
  double startPrice = 0;
  double endPrice = 0;
};

class HKTradeUtils {
 public:
  static constexpr char kMarketLogoName[] = "MarketLogoName";
  static constexpr char kMarketLogoColor[] = "MarketLogoColor";

  static HKTradeMarketType getCodeTypesAccordingToStockCode(const std::string& code);
  // 1 Hong Kong (5 characters), 2 US (an ASCII letter first), 3 any other code.
  static int64_t getMarketTypesAccordingToStockCode(const std::string& code);
  static std::string getExchangeName(HKTradeMarketType market);
  static HKTradeMarketType getCodeMarketTypeAccordingToStr1003(const std::string& text);
  static HKTradeCurrencyClass positionClassificationAccordingToStr1003(const std::string& text);
  // Class 0: the same array; otherwise a new array of the records whose 1003 is of the class.
  static fnd::Value filterArrayScreeningAccrdingCodeType(const fnd::Value& records, HKTradeCurrencyClass currency);
  static std::string getSplicingCodeForMarketQueryWithStr1003(const std::string& code, const std::string& text);
  // {"MarketLogoName": text, "MarketLogoColor": gfx::Color as its packed RGBA number}.
  static fnd::Value marketLogoAccordingCodeMarketType(HKTradeMarketType market);
  static gfx::Color marketLogoColor(HKTradeMarketType market);
  static std::string marketLogoName(HKTradeMarketType market);
  static std::string getTheOrderStatusAccodingToAbbreviations(const std::string& code);
  // Every character a decimal digit, or a letter (Unicode); both true for the empty text.
  static bool isPureNumandCharacters(const std::string& text);
  static bool isPureLetterCharacters(const std::string& text);

  // True when the registered class `className` itself declares a field whose name, with every "_"
  // removed, is `varName`; false for a class the registry does not know.
  static bool getVariableWithClass(std::string_view className, const std::string& varName);
  static bool getVariableWithClass(std::string_view className, const std::string& varName,
                                   const fnd::ClassRegistry& registry);

  // The step of the first band holding `price`, 0 when none does.
  static double bandStep(const std::vector<PriceIncrement>& bands, double price);
};

}  // namespace yrk
