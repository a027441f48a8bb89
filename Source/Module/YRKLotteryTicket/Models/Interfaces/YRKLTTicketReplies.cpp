/*
 * Fills the ticket replies of services 200, 202 and 203 and registers their classes. Both parsers
 * read "total" and pass the data's "list" to a builder, which makes an entity for each object
 * through listOf; a betting ticket builds its matches the same way. Further games share the two
 * parsers through aliases. No state is kept between calls.
 */
#include "YRKLTTicketReplies.h"

#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKLTReplyClasses.h"

namespace yrk {

namespace YRKLTTicketReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

// The limit passed in makes a larger number read as 0, so the cast cuts nothing off.
uint32_t count(const fnd::Value& d, const char* key) { return static_cast<uint32_t>(CF::unsignedNumber(d, key, UINT32_MAX)); }

std::vector<std::string> texts(const fnd::Value& d, const char* key) {
  std::vector<std::string> out;
  const fnd::Value list = CF::list(d, key);
  if (!list.isArray()) return out;
  // Other elements are dropped and later ones move up: ["3",null,1] gives "3" and "1".
  for (const auto& v : list.items())
    if (v.isString() || v.isNumber()) out.push_back(JSONFormatFunc::formatJsonValue(v));
  return out;
}

// True for a JSON true or a number other than zero, also one held in a text such as "1"; a missing
// key is false.
bool flag(const fnd::Value& d, const char* key) {
  if (!d.isDictionary()) return false;
  const fnd::Value v = d[key];
  if (v.isBool()) return v.boolValue();
  return CF::signedNumber(d, key, INT64_MIN, INT64_MAX) != 0;
}

}  // namespace YRKLTTicketReplies_detail

namespace TKR = YRKLTTicketReplies_detail;

namespace YRKLTInterfaceCommonFunc {

void setLTTicketFormatInfo(const fnd::Value& d, YRKLTTicketFormatInfo& t) {
  t.pass = text(d, "Pass");
  t.quantity = TKR::count(d, "Quantity");
  t.multiple = TKR::count(d, "Multiple");
  t.bonus = text(d, "Bonus");
  t.matchList = getLTTicketMatchInfo(list(d, "Matchs"));
}

List<YRKLTTicketFormatInfo> getLTTicketFormatInfo(const fnd::Value& list) {
  return listOf<YRKLTTicketFormatInfo>(list, [](YRKLTTicketFormatInfo& t, const fnd::Value& d) { setLTTicketFormatInfo(d, t); });
}

List<YRKLTTicketMatchItem> getLTTicketMatchInfo(const fnd::Value& list) {
  return listOf<YRKLTTicketMatchItem>(list, [](YRKLTTicketMatchItem& m, const fnd::Value& d) {
    m.orderNumber = text(d, "OrderNumber");
    m.orderNumberName = text(d, "OrderNumberName");
    m.gameType = text(d, "GameType");
    m.betOptions = TKR::texts(d, "BetOptions");
    m.sps = TKR::texts(d, "Sps");
  });
}

List<YRKLTFootballTicketItem> getLTFootballTicketFormatInfo(const fnd::Value& list) {
  return listOf<YRKLTFootballTicketItem>(list, [](YRKLTFootballTicketItem& t, const fnd::Value& d) {
    t.content = text(d, "Content");
    t.multiple = TKR::count(d, "Multiple");
    t.isSingle = TKR::flag(d, "IsSingle");
  });
}

}  // namespace YRKLTInterfaceCommonFunc

void YRKLTInterface200SubType121104::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // Data that is no object leaves the fields as they were made.
  if (!data.isDictionary()) return;
  total = TKR::count(data, "total");
  ticketList = YRKLTInterfaceCommonFunc::getLTTicketFormatInfo(YRKLTInterfaceCommonFunc::list(data, "list"));
}

void YRKLTInterface203SubType101104::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  total = TKR::count(data, "total");
  list = YRKLTInterfaceCommonFunc::getLTFootballTicketFormatInfo(YRKLTInterfaceCommonFunc::list(data, "list"));
}

void registerTicketReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface200SubType121104, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface203SubType101104, YRKLTSubInterfaceBase>();
  const std::string betting(YRKLTInterface200SubType121104::staticClassName());
  const std::string pools(YRKLTInterface203SubType101104::staticClassName());
  // Game 122 gives type 122 * 1000 + 104 = 122104. A name already registered is left alone, so a
  // class of its own wins over the alias.
  for (uint32_t game : {122u, 123u, 124u, 127u, 128u})
    if (const auto name = YRKLTReplyClasses::className(200, game * 1000 + 104); !r.contains(name)) r.addAlias(name, betting);
  // Service 202 uses the betting parser too, for types 131104 to 135104.
  for (uint32_t game = 131; game <= 135; ++game)
    if (const auto name = YRKLTReplyClasses::className(202, game * 1000 + 104); !r.contains(name)) r.addAlias(name, betting);
  for (uint32_t game = 102; game <= 104; ++game)
    if (const auto name = YRKLTReplyClasses::className(203, game * 1000 + 104); !r.contains(name)) r.addAlias(name, pools);
}

}  // namespace yrk
