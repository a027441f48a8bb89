/*
 * Turns a bet order record into the JSON text of the order request. getRequestDataString renders
 * the fields as JSON pieces in template order and fillTemplate puts them into the template;
 * makeSerializationData prefixes the result with the data member's name. The helpers decide
 * whether a text is written bare or quoted, which keeps its content from adding members.
 */
#include "YRKLTRequestOrderData.h"

#include <cctype>
#include <vector>

#include "YRKLTWebDataInterface.h"

namespace yrk {

namespace YRKLTRequestOrderData_detail {

// Accepts only what JSON allows as a bare integer: "0", "10" and "-5" pass, while "", "-", "007",
// "-0" and "0.5" do not. The limit of 18 characters, sign included, keeps the number within 64
// bits.
bool isDecimal(const std::string& text) {
  if (text.empty() || text.size() > 18) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (; i < text.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
  return text.size() == 1 || text[text[0] == '-' ? 1 : 0] != '0';
}

std::string asIs(const std::optional<std::string>& text) {
  if (text && isDecimal(*text)) return *text;
  return YRKLTWebRequestDataDefine::formatJsonStr(text);
}

}  // namespace YRKLTRequestOrderData_detail

namespace LTOD = YRKLTRequestOrderData_detail;

std::string YRKLTWebRequestDataDefine::formatJsonStr(const std::optional<std::string>& text) {
  return YRKLTWebDataInterface::jsonValue(fnd::Value(text.value_or(std::string())));
}

// Only the exact text "true" gives true; "TRUE" or "1" is written false.
std::string YRKLTWebRequestDataDefine::formatjsonStrWishout(const std::optional<std::string>& text) {
  return text && *text == "true" ? "true" : "false";
}

std::optional<std::string> YRKLTRequestOrderData::getRequestDataString() const {
  // The values are matched to the template's marks by position alone, so a value added, dropped or
  // moved here needs the same change in the template.
  const std::vector<std::string> values = {
      std::to_string(type),
      formatJsonStr(buytoken),
      LTOD::asIs(gameTypeId),
      LTOD::asIs(lotteryUserId),
      std::to_string(quantity),
      std::to_string(multiple),
      std::to_string(totalAmount),
      formatJsonStr(ggtype),
      LTOD::asIs(gameId),
      formatJsonStr(gameName),
      LTOD::asIs(commisionRate),
      LTOD::asIs(firstBuyAmmount),
      std::to_string(followRightId),
      LTOD::asIs(aInitFillAmount),
      formatjsonStrWishout(isAllowCancelProjectBuy),
      std::to_string(projectAccessTypeId),
      std::to_string(proejctBuyTypeId),
      std::to_string(buyMethodId),
      formatjsonStrWishout(isUserCoin),
      formatJsonStr(projectBetTypeName),
      formatJsonStr(betDescription),
      formatjsonStrWishout(isFollow),
      std::to_string(followCount),
      formatjsonStrWishout(isWinedStop),
      std::to_string(stopMoney),
      formatJsonStr(followMultiple),
      formatJsonStr(betOrderNumbers),
      formatJsonStr(passTypeDescription),
  };
  const std::string filled = YRKLTWebDataInterface::fillTemplate(YRKLTWebDataInterface::readTemplate("YRKLTOrderData.json"), values);
  if (filled.empty()) return std::nullopt;  // no template
  return filled;
}

std::optional<std::string> YRKLTRequestOrderData::makeSerializationData() const {
  const std::optional<std::string> text = getRequestDataString();
  if (!text) return std::nullopt;
  return "\"data\":" + *text;
}

}  // namespace yrk
