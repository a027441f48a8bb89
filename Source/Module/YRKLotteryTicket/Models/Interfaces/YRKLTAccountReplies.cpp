/*
 * Turns the JSON values of lottery account replies into typed entities and makes the reply classes
 * known to the class registry. A reply's parserFromData looks at the kind of its data, then reads
 * plain fields itself and leaves accounts and lists to the shared get functions, which run one
 * filler per list element. Wrong or absent data ends in defaults or null lists, not in an error.
 * The registration at the end adds the classes first and then points the many per-game names at a
 * few of them through aliases.
 */
#include "YRKLTAccountReplies.h"

#include <cmath>

#include "Foundation/DateFormatter.h"
#include "JSONFormatFunc/JSONFormatFunc.h"
#include "YRKLTReplyClasses.h"

namespace yrk {

namespace YRKLTAccountReplies_detail {

namespace CF = YRKLTInterfaceCommonFunc;

using YRKLTInterfaceCommonFunc::listOf;

double number(const fnd::Value& d, const char* key) { return CF::realNumber(d, key); }

// The server keeps ticket amounts at single precision (past the float's range: 0).
double single(const fnd::Value& d, const char* key) { return static_cast<double>(CF::floatNumber(d, key)); }

// Any number but 0 counts as set, so a 2 is true just like a 1.
bool flag(const fnd::Value& d, const char* key) { return number(d, key) != 0; }

// The limit handed to the reader has to match the type of the cast: cast without it, 70000 would
// silently become 4464.
uint16_t u16(const fnd::Value& d, const char* key) { return static_cast<uint16_t>(CF::unsignedNumber(d, key, UINT16_MAX)); }

// Fills a record from the unprefixed keys. The creator's id and name and the numeric winedAmt are
// not read here and keep their defaults; the winnings arrive as the text winedAmount instead.
void fillRecord(YRKLTTradeRecordItem& r, const fnd::Value& d) {
  // Goes through the setter, not a plain assignment, because the setter also derives buyDate.
  r.setCreateDate(CF::text(d, "CreateDate"));
  r.gameTypeId = CF::text(d, "GameTypeId");
  r.projectAmount = single(d, "ProjectAmount");
  r.actualAmount = single(d, "ActualAmount");
  r.buyedAmount = single(d, "BuyedAmount");
  r.filledAmount = single(d, "FilledAmount");
  r.winedAmount = CF::text(d, "WinedAmount");
  r.projectId = CF::text(d, "ProjectId");
  r.followCode = u16(d, "FollowCode");
  r.pCode = u16(d, "PCode");
  r.tCode = u16(d, "TCode");
  r.isDrawed = u16(d, "IsDrawed");
  r.currentPeriod = u16(d, "CurrentPeriod");
  r.totalPeriod = u16(d, "TotalPeriod");
  r.buyType = u16(d, "BuyType");
}

// The same entity from the keys that start with "m". Here the winnings are the number winedAmt,
// while winedAmount, the actual, bought and filled amounts, the follow code, the drawn state and
// the periods keep their defaults.
void fillOldRecord(YRKLTTradeRecordItem& r, const fnd::Value& d) {
  r.setCreateDate(CF::text(d, "mCreateDate"));
  r.gameTypeId = CF::text(d, "mGameTypeId");
  r.projectCreatorId = CF::text(d, "mProjectCreatorId");
  r.projectCreatorName = CF::text(d, "mProjectCreatorName");
  r.projectAmount = single(d, "mProjectAmount");
  r.winedAmt = single(d, "mWinedAmt");
  r.projectId = CF::text(d, "mProjectId");
  r.pCode = u16(d, "mPCode");
  r.tCode = u16(d, "mTCode");
  r.buyType = u16(d, "mBuyType");
}

// Fills one fund movement. Unlike the amounts of the trade records, Amount and Charge keep double
// precision.
void fillMovement(YRKLTAmountDetailInfoItem& m, const fnd::Value& d) {
  m.insertTime = CF::text(d, "InsertTime");
  m.tradeAccount = static_cast<uint8_t>(CF::unsignedNumber(d, "TradeAccount", UINT8_MAX));
  m.tradeType = static_cast<uint8_t>(CF::unsignedNumber(d, "TradeType", UINT8_MAX));
  m.tradeTypeName = CF::text(d, "TradeTypeName");
  m.amount = number(d, "Amount");
  m.isProject = flag(d, "IsProject");
  m.gameTypeId = u16(d, "GameTypeId");
  m.orderId = CF::text(d, "OrderId");
  // Type and status codes are read as signed, so a negative code keeps its sign.
  m.typeCode = static_cast<int32_t>(CF::signedNumber(d, "TypeCode", INT32_MIN, INT32_MAX));
  m.typeName = CF::text(d, "TypeName");
  m.statusCode = static_cast<int32_t>(CF::signedNumber(d, "StatusCode", INT32_MIN, INT32_MAX));
  m.statusName = CF::text(d, "StatusName");
  m.tradeTime = CF::text(d, "TradeTime");
  m.accountNo = CF::text(d, "AccountNo");
  m.charge = number(d, "Charge");
  m.accountType = CF::text(d, "AccountType");
}

// The lottery id's decimal text: whole numbers exactly as sent (ids pass 2^53), a fraction
// dropped; none when the key holds no number or one no integer can hold.
std::optional<std::string> decimalId(const fnd::Value& d, const char* key) {
  const fnd::Value id = JSONFormatFunc::numberValueForKey(key, d);
  if (!id.isNumber()) return std::nullopt;
  // Has to come before the signed case: 18446744073709551615 is a whole number too, but no int64_t
  // can hold it.
  if (id.kind() == fnd::Value::Kind::UInt) return std::to_string(id.uintValue());
  if (id.isInteger()) return std::to_string(id.intValue());
  const double x = id.doubleValue();
  // Converting a double outside int64_t's range is undefined, so the range is tested first. The
  // upper bound is 2^63 and is itself refused, since the largest int64_t is one less. NaN would
  // pass both comparisons, hence the isfinite test. For example, 1e300 gives no id.
  if (!std::isfinite(x) || x <= -9223372036854775808.0 || x >= 9223372036854775808.0) return std::nullopt;
  // The cast cuts towards zero: 12.9 gives "12".
  return std::to_string(static_cast<int64_t>(x));
}

// Gives the object under the key, or a nil value when data is no object or the key holds something
// else, so callers can pass the result straight on to getAccountInfo.
fnd::Value object(const fnd::Value& data, const char* key) {
  const fnd::Value v = data.isDictionary() ? data.get(key) : fnd::Value();
  return v.isDictionary() ? v : fnd::Value();
}

}  // namespace YRKLTAccountReplies_detail

namespace LTAC = YRKLTAccountReplies_detail;
namespace CF = YRKLTInterfaceCommonFunc;

void YRKLTTradeRecordItem::setCreateDate(std::string text) {
  createDate_ = std::move(text);
  // Parses the member, because text has been moved from by now. The text is kept even when it does
  // not parse, so createDate can be shown while buyDate is none.
  buyDate = fnd::DateFormatter::parse(createDate_, "yyyy-MM-dd HH:mm:ss");
}

// Does not return null: data that is no object gives an account with all defaults, so the replies'
// accountInfo can be read without a test once they have parsed. Being a member of the CF
// namespace, the body finds text and unsignedNumber unqualified, while the helpers of this file
// need LTAC.
std::shared_ptr<YRKLTAccountInfo> CF::getAccountInfo(const fnd::Value& d) {
  auto a = std::make_shared<YRKLTAccountInfo>();
  if (!d.isDictionary()) return a;
  a->userId = text(d, "UserId");
  a->userName = text(d, "UserName");
  a->realAmt = LTAC::number(d, "RealAmt");
  a->coinAmt = unsignedNumber(d, "CoinAmt");
  a->integrationAmt = unsignedNumber(d, "IntegrationAmt");
  a->safeLevel = static_cast<uint8_t>(unsignedNumber(d, "SafeLevel", UINT8_MAX));
  a->isDrawPwdBound = LTAC::flag(d, "IsDrawPwdBound");
  a->isIDCardBound = LTAC::flag(d, "IsIDCardBound");
  a->isMbBound = LTAC::flag(d, "IsMbBound");
  a->actualName = text(d, "ActualName");
  a->idCardNo = text(d, "IdCardNo");
  a->lotterId = LTAC::decimalId(d, "nlotterid");
  // The keys differ by one letter: "nlotterid" is the id, "lotterid" the nickname.
  a->nickName = text(d, "lotterid");
  a->mobleNumber = text(d, "mobile");
  return a;
}

// The filler sees objects only, as listOf passes over other elements, so it does not check the
// kind of its value.
CF::List<YRKLTAmountDetailInfoItem> CF::getAmountDetailInfo(const fnd::Value& list) {
  return LTAC::listOf<YRKLTAmountDetailInfoItem>(list, LTAC::fillMovement);
}

CF::List<YRKLTTradeRecordItem> CF::getNewUserTradeRecordList(const fnd::Value& list) {
  return LTAC::listOf<YRKLTTradeRecordItem>(list, LTAC::fillRecord);
}

// Choose between this and getNewUserTradeRecordList by the spelling of the keys in the reply: both
// give the same item type, but the wrong one looks for keys that are not there.
CF::List<YRKLTTradeRecordItem> CF::getUserTradeRecordList(const fnd::Value& list) {
  return LTAC::listOf<YRKLTTradeRecordItem>(list, LTAC::fillOldRecord);
}

// Assigns accountInfo even when the data is no object, so it is not null after parsing.
void YRKLTInterface207SubType100::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // Not logged: the object holds the holder's legal name and identity card number.
  accountInfo = CF::getAccountInfo(data.isDictionary() ? data : fnd::Value());
}

// Does not call the base class's parser: there the account's fields lie at the top of the data,
// here one level down under "account". With no object, total, account and list are all reset, not
// left as they were.
void YRKLTInterface207SubType101::parserFromData(const fnd::Value& data, const fnd::Value&) {
  const fnd::Value d = data.isDictionary() ? data : fnd::Value();
  total = d.isDictionary() ? CF::unsignedNumber(d, "total") : 0;
  accountInfo = CF::getAccountInfo(LTAC::object(d, "account"));
  amountDetailInfo = CF::getAmountDetailInfo(d.isDictionary() ? CF::list(d, "list") : fnd::Value());
}

// Shaped like 101, with trade records in the list. recordType is left alone, so a value set by the
// page survives parsing.
void YRKLTInterface207SubType112::parserFromData(const fnd::Value& data, const fnd::Value&) {
  const fnd::Value d = data.isDictionary() ? data : fnd::Value();
  total = d.isDictionary() ? CF::unsignedNumber(d, "total") : 0;
  accountInfo = CF::getAccountInfo(LTAC::object(d, "account"));
  recordList = CF::getNewUserTradeRecordList(d.isDictionary() ? CF::list(d, "list") : fnd::Value());
}

// With no object it returns early and the members keep what they had, which in a new reply is the
// defaults. The coin balance is signed here, while the account's coinAmt is unsigned.
void YRKLTInterface207SubType114::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  buytoken = CF::text(data, "buytoken");
  coinAmt = CF::signedNumber(data, "CoinAmt", INT64_MIN, INT64_MAX);
  realAmt = LTAC::number(data, "RealAmt");
}

void YRKLTInterface207SubType127::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (data.isDictionary()) buytoken = CF::text(data, "buytoken");
}

void YRKLTInterface207SubType120::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  amount = CF::text(data, "amount");
  actualAmount = CF::text(data, "actualamount");
}

void YRKLTInterface207SubType121::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  fee = CF::text(data, "fee");
  amt = CF::text(data, "amt");
}

// The data itself is the array, so there is no test for an object; an object here gives a null
// list.
void YRKLTInterface207SubType122::parserFromData(const fnd::Value& data, const fnd::Value&) {
  accountList = CF::getBankAccountList(data);
}

CF::List<YRKLTBankAccountItem> CF::getBankAccountList(const fnd::Value& list) {
  return listOf<YRKLTBankAccountItem>(list, [](YRKLTBankAccountItem& item, const fnd::Value& d) {
    item.bankId = text(d, "BankId");
    item.bankName = text(d, "BankName");
    item.bankAccountNo = text(d, "BankAccountNo");
    item.isBank = LTAC::flag(d, "IsBank");
  });
}

CF::List<YRKLTBankInfo> CF::getBankStateList(const fnd::Value& list) {
  return listOf<YRKLTBankInfo>(list, [](YRKLTBankInfo& bank, const fnd::Value& d) {
    bank.bankCode = text(d, "BankCode");
    bank.bankName = text(d, "BankName");
  });
}

CF::List<YRKLTCityInfo> CF::getBankCityList(const fnd::Value& list) {
  return listOf<YRKLTCityInfo>(list, [](YRKLTCityInfo& city, const fnd::Value& d) {
    city.cityId = text(d, "Id");
    city.name = text(d, "Name");
  });
}

CF::List<YRKLTProvinceInfo> CF::getProvinceAndCityList(const fnd::Value& list) {
  return listOf<YRKLTProvinceInfo>(list, [](YRKLTProvinceInfo& province, const fnd::Value& d) {
    province.provinceId = text(d, "Id");
    province.name = text(d, "Name");
    // A province stays in the list even when its cities are null, so test citys before walking it.
    // An entry with "citys":[1,2] gives such a province.
    province.citys = getBankCityList(d["citys"]);
  });
}

// The two lists are read independently: either can be null while the other is filled.
void YRKLTInterface207SubType129::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  bankList = CF::getBankStateList(data["banks"]);
  provinceList = CF::getProvinceAndCityList(data["provinces"]);
}

// Hand in a newly made p: with no object the function returns without writing, and the zeros and
// empty tables are then those of the new struct.
void CF::setYRKLTPushSettingsInfo(const fnd::Value& data, YRKLTPushSettingsInfo& p) {
  if (!data.isDictionary()) return;
  // Reads within the 8-bit range before narrowing; a bare cast would turn 300 into 44.
  auto i8 = [&](const char* key) { return static_cast<int8_t>(signedNumber(data, key, INT8_MIN, INT8_MAX)); };
  // A table of another kind, such as an array, becomes nil, so a page finds either an object or
  // nothing.
  auto table = [&](const char* key) { return data[key].isDictionary() ? data[key] : fnd::Value(); };
  p.remind_win = i8("remind_win");
  p.remind_game_start = i8("remind_game_start");
  p.remind_game_over = i8("remind_game_over");
  p.remind_game_event = i8("remind_game_event");
  p.remind_star = i8("remind_star");
  p.remind_lottery_result = table("remind_lottery_result");
  p.remind_star_team = table("remind_star_team");
  p.remind_star_project = table("remind_star_project");
  p.remind_star_user = table("remind_star_user");
  p.remind_top_205 = signedNumber(data, "remind_top_205", INT64_MIN, INT64_MAX);
}

void YRKLTInterface207SubType139::parserFromData(const fnd::Value& data, const fnd::Value&) {
  // Made before the data is looked at, so pushInfo is not null even when the reply holds no
  // settings.
  pushInfo = std::make_shared<YRKLTPushSettingsInfo>();
  CF::setYRKLTPushSettingsInfo(data, *pushInfo);
}

void YRKLTInterface200SubType121102::parserFromData(const fnd::Value& data, const fnd::Value&) {
  if (!data.isDictionary()) return;
  projectid = CF::text(data, "projectid");
  projectUrl = CF::text(data, "url");
}

// Each row is a game and its service. Reply types are built as game * 1000 plus the operation:
// {121, 200} stands for the order 200/121102, the token 207/121114 and the joint purchase
// 208/121115. The table is built on the first call and lives until the program ends, so the
// reference may be kept.
const std::vector<YRKLTAccountReplies::GameService>& YRKLTAccountReplies::games() {
  static const std::vector<GameService> rows = {
      {1, 204},   {5, 204},   {6, 204},   {7, 204},   {2, 205},   {3, 205},   {4, 205},   {204, 206}, {205, 206},
      {207, 206}, {121, 200}, {122, 200}, {123, 200}, {124, 200}, {127, 200}, {128, 200}, {111, 201}, {112, 201},
      {113, 201}, {114, 201}, {115, 201}, {131, 202}, {132, 202}, {133, 202}, {134, 202}, {135, 202}, {101, 203},
      {102, 203}, {103, 203}, {104, 203},
  };
  return rows;
}

// The second type argument names the C++ base class, so 101 and 112 give 100; keep it in step with
// the header. The contains tests before each alias leave a name alone when it is already
// registered.
void registerAccountReplyClasses(fnd::ClassRegistry& r) {
  r.add<YRKLTInterface207SubType100, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType101, YRKLTInterface207SubType100>();
  r.add<YRKLTInterface207SubType112, YRKLTInterface207SubType100>();
  r.add<YRKLTInterface207SubType114, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType127, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType125, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType126, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType136, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType111, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType120, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType121, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType122, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType123, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType129, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface207SubType139, YRKLTSubInterfaceBase>();
  r.add<YRKLTInterface200SubType121102, YRKLTSubInterfaceBase>();
  const std::string token(YRKLTInterface207SubType114::staticClassName());
  const std::string result(YRKLTInterface200SubType121102::staticClassName());
  // The order result's own names first: the digital games' orders answer as the 3D's (204/1102)
  // and a game's joint-purchase orders as the plain one's (208/115), so that a page asking for
  // either family's class meets every game of it.
  const std::string digitalOrder = YRKLTReplyClasses::className(204, 1102);
  const std::string planOrder = YRKLTReplyClasses::className(208, 115);
  // Runs before the loop over the games, whose aliases point at digitalOrder and planOrder, so
  // both names are already in the registry by then.
  for (const std::string& name : {digitalOrder, planOrder, YRKLTReplyClasses::className(208, 142),
                                  YRKLTReplyClasses::className(200, 125102), YRKLTReplyClasses::className(200, 1127102)})
    if (!r.contains(name)) r.addAlias(name, result);
  for (const auto& g : YRKLTAccountReplies::games()) {
    // For {1, 204} this is 204/1102, digitalOrder itself, which is registered above and so
    // skipped; {131, 202} gives 202/131102.
    const std::string order = YRKLTReplyClasses::className(g.service, g.game * 1000 + 102);
    // Services 204 to 206 go through digitalOrder, 200 to 203 straight to the result class. Both
    // ways end at the same class unless digitalOrder was registered as something else before.
    if (!r.contains(order)) r.addAlias(order, g.service >= 204 ? digitalOrder : result);
    // Poker3 has neither a per-game buy token nor a per-game joint purchase.
    if (g.service == 206 && g.game == 207) continue;
    // Tokens sit under service 207 whatever the game's own service is: game 1 gives 207/1114.
    const std::string gameToken = YRKLTReplyClasses::className(207, g.game * 1000 + 114);
    if (!r.contains(gameToken)) r.addAlias(gameToken, token);
    const std::string joint = YRKLTReplyClasses::className(208, g.game * 1000 + 115);
    if (!r.contains(joint)) r.addAlias(joint, planOrder);
  }
}

}  // namespace yrk
