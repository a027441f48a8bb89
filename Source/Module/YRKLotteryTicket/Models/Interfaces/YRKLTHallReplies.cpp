/*
 * Parses the three home replies of service 209, with parserFromData as the entry of each. The
 * buy-hall reply first builds its fifteen items, then walks the sort list and looks each id up
 * among those items to collect the closed and pinned codes, so that order of work matters. Nested
 * objects that are absent or of another kind become a nil value, which yields a record with
 * default fields. Lists behave differently: one without a single object in it becomes a null
 * pointer, so callers must test it before use.
 */
#include "YRKLTHallReplies.h"

#include <cctype>

#include "Foundation/DateFormatter.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKLTInterfaceCommonFunc.h"

namespace yrk {

namespace YRKLTHallReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

// Absent key, wrong kind and a parent that is no dictionary all end in the same nil value, so
// callers need no checks of their own.
fnd::Value object(const fnd::Value& dict, const char* key) {
  const fnd::Value v = dict.isDictionary() ? dict[key] : fnd::Value();
  return v.isDictionary() ? v : fnd::Value();
}

std::optional<fnd::Date> deadlineOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  // Built on the first non-empty text and then shared by later calls, for the deadlines as well as
  // the header's server time.
  static const fnd::DateFormatter formatter("yyyy-MM-dd HH:mm:ss");
  return formatter.date(text);
}

// A sort entry's game id: a number, or a text holding one; other entries are passed over.
std::optional<int64_t> gameIdOf(const fnd::Value& v) {
  if (v.isNumber()) return v.intValue();
  if (!v.isString() || v.str().empty()) return std::nullopt;
  char* end = nullptr;
  // Parsing stops at the first character that is no digit, so "131abc" gives 131. When nothing is
  // read, end stays at the start and the entry is dropped. A number too long for the type is
  // clamped to its limit, which the caller's 32-bit range check then rejects.
  const long long n = std::strtoll(v.str().c_str(), &end, 10);
  if (end == v.str().c_str()) return std::nullopt;
  return n;
}

}  // namespace YRKLTHallReplies_detail

namespace LTHR = YRKLTHallReplies_detail;
namespace CF = YRKLTInterfaceCommonFunc;

bool YRKLTBuyHallBasicItem::flagValue(const fnd::Value& v) {
  if (v.isBool()) return v.boolValue();
  // Doubles are compared as doubles so that a fraction such as 0.5 counts as set.
  if (v.isNumber()) return v.isDouble() ? v.doubleValue() != 0 : v.intValue() != 0;
  if (!v.isString()) return false;
  const std::string& s = v.str();
  size_t i = 0;
  while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i]))) ++i;
  // At most one sign is skipped, so "+-1" stops at the minus and reads as false.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  while (i < s.size() && s[i] == '0') ++i;
  // "-0" runs out of characters here and is false. "  +007" loses its blanks, sign and two zeros
  // and stops at 7, which is true. The text "0.5" stops at the point and is false, unlike the
  // number 0.5.
  if (i >= s.size()) return false;
  const char c = s[i];
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

void YRKLTBuyHallBasicItem::initWithJSONDic(const fnd::Value& dict) {
  code = CF::text(dict, "Code");
  title = CF::text(dict, "Title");
  // A value that is no dictionary gives nil for each key, which flagValue reads as false.
  const auto flag = [&](const char* key) { return flagValue(dict.isDictionary() ? dict[key] : fnd::Value()); };
  isClosed = flag("IsClosed");
  isNew = flag("IsNew");
  isZDing = flag("IsZDing");
  isTonight = flag("IsTonight");
  isPlusAward = flag("PlusAward");
  deadLine = LTHR::deadlineOf(CF::text(dict, "DeadLine"));
  phase = CF::text(dict, "Phase");
}

void YRKLTBuyHallLTCItem::initWithJSONDic(const fnd::Value& dict) {
  YRKLTBuyHallBasicItem::initWithJSONDic(dict);
  surplus = CF::text(dict, "Surplus");
}

void YRKLTBuyHallSportsItem::initWithJSONDic(const fnd::Value& dict) {
  // The football pools class has no initialiser of its own, so this call reaches the basic item's;
  // going through the direct base keeps the chain whole if one is added there.
  YRKLTBuyHallSFCItem::initWithJSONDic(dict);
  matchs = JSONFormatFunc::arrayValueForKey("Matchs", dict);
}

// ---- 209/100 ----

std::shared_ptr<std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>>> YRKLTInterfaceCommonFunc::getHomeBulletinList(
    const fnd::Value& list) {
  // A null result stands both for no list and for a list without objects, so the two cannot be
  // told apart by the caller.
  if (!list.isArray()) return nullptr;
  auto out = std::make_shared<std::vector<std::shared_ptr<YRKLTHomeBulletinListItem>>>();
  for (size_t i = 0; i < list.count(); ++i) {
    const fnd::Value e = list[i];
    if (!e.isDictionary()) continue;
    auto item = std::make_shared<YRKLTHomeBulletinListItem>();
    item->gameId = text(e, "GameId");
    item->gameTypeId = text(e, "GameTypeId");
    item->gameName = text(e, "GameName");
    item->drawTime = text(e, "DrawTime");
    item->result = text(e, "Result");
    item->team = std::make_shared<YRKLTTeamInfoItem>();
    // Filled in place from a nil value when "Team" is absent, so team is set on every item of the
    // result.
    getAnnouncementTeamInfo(*item->team, LTHR::object(e, "Team"));
    out->push_back(std::move(item));
  }
  if (out->empty()) return nullptr;
  return out;
}

void YRKLTInterface209SubType100::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  bulletinList = CF::getHomeBulletinList(JSONFormatFunc::arrayValueForKey("bulletinList", data));
}

// ---- 209/101 ----

void YRKLTInterface209SubType101::parserFromData(const fnd::Value& data, const fnd::Value& header) {
  // Read before the data part is checked, so the offset is set even if the data is no object. With
  // a server time of 20:00:05 and a device clock at 20:00:00 it is 5 seconds; an unreadable time
  // leaves the field as it was.
  if (const auto server = LTHR::deadlineOf(CF::text(header, "serverTime")))
    serverClockOffset = server->timeIntervalSince1970() - fnd::Date::now().timeIntervalSince1970();
  if (!data.isDictionary()) return;
  // T is deduced from the field, so the field's declared class decides which initialiser runs and
  // thus which keys are read.
  const auto read = [&]<class T>(std::shared_ptr<T>& field, const char* key) {
    field = YRKLotteryBaseObject::objectFromJSONDic<T>(LTHR::object(data, key));
  };
  // These must all be filled before the sort loop below, which reads them through
  // basicItemWithType. The keys often differ from the field names, as with "jxsyxw" and "sd".
  read(ssqData, "ssq");
  read(dltData, "dlt");
  read(nmgksData, "quick3");
  read(poke3Data, "porker3");
  read(jczqData, "jczq");
  read(jclqData, "jclq");
  read(bdData, "bd");
  read(zc14Data, "zc14");
  read(zc9Data, "zc9");
  read(s11x5Data, "jxsyxw");
  read(pl3Data, "ps");
  read(pl5Data, "pw");
  read(qlcData, "qlc");
  read(qxcData, "qxc");
  read(fc3dData, "sd");
  const fnd::Value sort = JSONFormatFunc::arrayValueForKey("sort", data);
  defaultSort = sort.isArray() ? sort : fnd::Value();
  // Emptied first because the loop appends; parsing a second reply into the same object would
  // otherwise keep the old codes.
  closedArray.clear();
  zdingArray.clear();
  if (!defaultSort.isArray()) return;
  for (size_t i = 0; i < defaultSort.count(); ++i) {
    const auto id = LTHR::gameIdOf(defaultSort[i]);
    // Checked before the cast, since 4294967297 would otherwise wrap to 1 and select fc3dData.
    if (!id || *id < INT32_MIN || *id > INT32_MAX) continue;
    const auto item = basicItemWithType(static_cast<int32_t>(*id));
    if (!item) continue;
    // The item's own code is stored, not the id from the sort list. A game may be both closed and
    // pinned and then enters both lists.
    if (item->isClosed) closedArray.push_back(item->code);
    if (item->isZDing) zdingArray.push_back(item->code);
  }
}

// Several types share one item, for example 111 to 115. Types without a case, such as 125 and 126,
// give null, and so do known types before a reply has been parsed.
std::shared_ptr<YRKLTBuyHallBasicItem> YRKLTInterface209SubType101::basicItemWithType(int32_t t) const {
  switch (t) {
    case 1: return fc3dData;
    case 2: return ssqData;
    case 3: return qlcData;
    case 4: return dltData;
    case 5: return pl3Data;
    case 6: return pl5Data;
    case 7: return qxcData;
    case 101: return zc14Data;
    case 102: return zc9Data;
    case 111: case 112: case 113: case 114: case 115: return bdData;
    case 121: case 122: case 123: case 124: case 127: case 128: return jczqData;
    case 131: case 132: case 133: case 134: case 135: return jclqData;
    case 204: return s11x5Data;
    case 205: return nmgksData;
    case 207: return poke3Data;
    default: return nullptr;
  }
}

// Unlike the item's initialiser, this leaves title, deadline, phase and the other marks at their
// defaults.
std::shared_ptr<YRKLTBuyHallLTCItem> YRKLTInterfaceCommonFunc::getBuyHallLTData(const fnd::Value& dict) {
  auto item = std::make_shared<YRKLTBuyHallLTCItem>();
  item->code = text(dict, "Code");
  item->isTonight = realNumber(dict, "IsTonight") != 0;  // any non-zero number, negative or fractional
  item->surplus = text(dict, "Surplus");
  return item;
}

std::shared_ptr<YRKLTBuyHallNMGKSItem> YRKLTInterfaceCommonFunc::getBuyHallNMGKSData(const fnd::Value& dict) {
  auto item = std::make_shared<YRKLTBuyHallNMGKSItem>();
  item->code = text(dict, "Code");
  return item;
}

std::shared_ptr<YRKLTBuyHallPoker3Item> YRKLTInterfaceCommonFunc::getBuyHallPoker3Data(const fnd::Value& dict) {
  auto item = std::make_shared<YRKLTBuyHallPoker3Item>();
  item->code = text(dict, "Code");
  return item;
}

std::shared_ptr<YRKLTBuyHallSFCItem> YRKLTInterfaceCommonFunc::getBuyHallSFCData(const fnd::Value& dict) {
  auto item = std::make_shared<YRKLTBuyHallSFCItem>();
  item->code = text(dict, "Code");
  item->title = text(dict, "Title");
  return item;
}

// ---- 209/134 ----

std::shared_ptr<YRKLTRedListSelfInfo> YRKLTInterfaceCommonFunc::getRedListSelfData(const fnd::Value& d) {
  auto self = std::make_shared<YRKLTRedListSelfInfo>();
  // A value above 65535 is read as 0: 70000 does not become 4464, as the cast alone would make it.
  self->rank = static_cast<uint16_t>(unsignedNumber(d, "Rank", UINT16_MAX));
  self->allMoney = unsignedNumber(d, "Allmoney");
  self->award = unsignedNumber(d, "Award");
  self->profit = unsignedNumber(d, "Profit");
  return self;
}

std::shared_ptr<YRKLTRedListUserItem> YRKLTInterfaceCommonFunc::redListUserItemFromDictionary(const fnd::Value& d) {
  auto u = std::make_shared<YRKLTRedListUserItem>();
  u->userId = text(d, "UserId");
  u->userName = text(d, "UserName");
  u->yrkUserId = text(d, "YrkUserId");
  u->yrkUserName = text(d, "YrkUserName");
  // The key is matched with its double l; "SumTotalAmount" is not read.
  u->sumTotalAmount = unsignedNumber(d, "SumTotallAmount");
  u->sumWinAmountAfterTax = unsignedNumber(d, "SumWinAmountAfterTax");
  u->sumProfitAmount = unsignedNumber(d, "SumProfitAmount");
  u->orderNumber = static_cast<uint16_t>(unsignedNumber(d, "OrderNumber", UINT16_MAX));
  u->momentWeek = static_cast<uint16_t>(unsignedNumber(d, "MomentWeek", UINT16_MAX));
  u->momentMondayDate = text(d, "MomentMondayDate");
  u->incentiveAmount = unsignedNumber(d, "IncentiveAmount");
  u->moneyType = text(d, "MoneyType");
  u->incentiveTime = text(d, "IncentiveTime");
  return u;
}

// Elements that are no objects are skipped, so positions in the result can differ from those in
// the reply.
std::shared_ptr<std::vector<std::shared_ptr<YRKLTRedListUserItem>>> YRKLTInterfaceCommonFunc::redListUserItemFromArray(
    const fnd::Value& list) {
  if (!list.isArray()) return nullptr;
  auto out = std::make_shared<std::vector<std::shared_ptr<YRKLTRedListUserItem>>>();
  for (size_t i = 0; i < list.count(); ++i)
    if (list[i].isDictionary()) out->push_back(redListUserItemFromDictionary(list[i]));
  if (out->empty()) return nullptr;
  return out;
}

void YRKLTInterface209SubType134::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // Returning here leaves selfData and listArray null in a new reply, whereas an object without
  // "self" still gets a record of zeros.
  if (!data.isDictionary()) return;
  selfData = CF::getRedListSelfData(LTHR::object(data, "self"));
  weeks = CF::text(data, "Weeks");
  momentWeek = static_cast<uint16_t>(CF::unsignedNumber(data, "MomentWeek", UINT16_MAX));
  listArray = CF::redListUserItemFromArray(JSONFormatFunc::arrayValueForKey("List", data));
}

void registerHallReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface209SubType100, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface209SubType101, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface209SubType134, YRKLTSubInterfaceBase>();
}

}  // namespace yrk
