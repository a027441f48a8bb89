/*
 * Turns the data of a bonus optimisation reply into typed records. The reply's parser takes the
 * cost and hands the array to the line converter, which in turn calls the match converter for each
 * line. Both converters also work on a bare array without a reply. Registration ties the three
 * game types to the one reply class.
 */
#include "YRKLTOptimizationReplies.h"

#include "Foundation/Text.h"

namespace yrk {

namespace YRKLTOptimizationReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

// Elements that are neither text nor number are dropped, so later ones move up a place. Doubles go
// through %g, which keeps six significant digits and no trailing zeros: 1.50 sent as a number
// becomes "1.5", while the text "1.50" stays as it is.
std::vector<std::string> texts(const fnd::Value& d, const char* key) {
  std::vector<std::string> out;
  const fnd::Value list = CF::list(d, key);
  if (!list.isArray()) return out;
  for (const auto& v : list.items()) {
    if (v.isString()) out.push_back(v.str());
    else if (v.isInteger()) out.push_back(std::to_string(v.intValue()));
    else if (v.isDouble()) out.push_back(fnd::format("%g", v.doubleValue()));
  }
  return out;
}

}  // namespace YRKLTOptimizationReplies_detail

namespace LTOR = YRKLTOptimizationReplies_detail;

std::vector<std::shared_ptr<YRKLTCapitalOptimizationMatchItem>> YRKLTInterfaceCommonFunc::getCapitalOptimizationMatchList(
    const fnd::Value& list) {
  namespace CF = YRKLTInterfaceCommonFunc;
  std::vector<std::shared_ptr<YRKLTCapitalOptimizationMatchItem>> out;
  if (!list.isArray()) return out;
  for (const auto& m : list.items()) {
    if (!m.isDictionary()) continue;
    auto match = std::make_shared<YRKLTCapitalOptimizationMatchItem>();
    match->orderNumber = CF::text(m, "OrderNumber");
    match->orderNumberName = CF::text(m, "OrderNumberName");
    match->gameType = CF::text(m, "GameType");
    match->betOptions = LTOR::texts(m, "BetOptions");
    match->sps = LTOR::texts(m, "Sps");
    out.push_back(std::move(match));
  }
  return out;
}

YRKLTInterfaceCommonFunc::List<YRKLTCapitalOptimizationItem> YRKLTInterfaceCommonFunc::getCapitalOptimizationList(
    const fnd::Value& list) {
  namespace CF = YRKLTInterfaceCommonFunc;
  return CF::listOf<YRKLTCapitalOptimizationItem>(list, [](YRKLTCapitalOptimizationItem& item, const fnd::Value& d) {
    item.pass = CF::text(d, "Pass");
    // The field's own maximum is passed as the limit, to go with the narrowing cast.
    item.quantity = static_cast<uint32_t>(CF::unsignedNumber(d, "Quantity", UINT32_MAX));
    item.multiple = static_cast<uint32_t>(CF::unsignedNumber(d, "Multiple", UINT32_MAX));
    item.bonus = CF::text(d, "Bonus");
    item.matchs = CF::getCapitalOptimizationMatchList(CF::list(d, "Matchs"));
  });
}

void YRKLTInterface208SubType113::parserFromData(const fnd::Value& data, const fnd::Value&) {
  namespace CF = YRKLTInterfaceCommonFunc;
  // Data that is no dictionary leaves the list null and the cost empty.
  if (!data.isDictionary()) return;
  const fnd::Value lines = CF::list(data, "list");
  cost = CF::text(data, "cost");
  list = CF::getCapitalOptimizationList(lines);
}

void registerOptimizationReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface208SubType113, YRKLTSubInterfaceBase>();
  // Each alias leads to the class added above, so 208/128113 is answered by the same parser as
  // 208/113.
  for (const char* game : {"128113", "121113", "127113"})
    r.addAlias(std::string("YRKLTInterface208SubType") + game, std::string(YRKLTInterface208SubType113::staticClassName()));
}

}  // namespace yrk
