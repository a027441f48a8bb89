/*
 * Decodes the binary replies of interface 2972 into typed fields, one class per subtype, and
 * registers those classes. Each parser takes its start offset from getHeaderLenth, ignoring the
 * length passed in, and hands one cursor, pos, to a chain of readers that move it forward. The
 * order of the reads therefore is the wire layout, and swapping two of them misreads what follows.
 * Some replies carry JSON or XML inside a string or block, which is decoded first and then picked
 * apart by key. Subtype 163 also decrypts its block before that.
 */
#include "MRDCommonInterface2972Subtype.h"

#include "AESCrypt.h"
#include "DLCommonFunc.h"
#include "UserPowerItem.h"
#include "YRKSubInterAccountKeys.h"
#include "YRKSubInterReplyFields.h"
#include "YRKSubInterXmlReader.h"

#include <algorithm>
#include <memory>

namespace yrk {

namespace {

using F = YRKSubInterReplyFields;
using C = DLCommonFunc;

// Removes only the plain space character, so "a b  c" becomes "abc" while tabs and line breaks
// stay. The parameter is a copy, which leaves the caller's text as it was.
std::string withoutSpaces(std::string text) {
  text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
  return text;
}

}  // namespace

// S is pasted into the class name, so a number used here needs the matching declaration macro in
// the header. A class declared there without a body here fails at link time.
#define YRK_2972_STATUS_PARSE(S)                                                        \
  uint32_t MRDCommonInterface2972Subtype##S::parseFromData(const fnd::Bytes& data, uint32_t) { \
    int32_t pos = getHeaderLenth(data);                                                 \
    setStatus(C::readByte(data, pos));                                                  \
    return 1;                                                                           \
  }

YRK_2972_STATUS_PARSE(111)
YRK_2972_STATUS_PARSE(120)
YRK_2972_STATUS_PARSE(127)
YRK_2972_STATUS_PARSE(140)
YRK_2972_STATUS_PARSE(142)
YRK_2972_STATUS_PARSE(143)
YRK_2972_STATUS_PARSE(148)

#define YRK_2972_STATUS_TEXT_PARSE(S, setter)                                           \
  uint32_t MRDCommonInterface2972Subtype##S::parseFromData(const fnd::Bytes& data, uint32_t) { \
    int32_t pos = getHeaderLenth(data);                                                 \
    setStatus(C::readByte(data, pos));                                                  \
    setter(C::readString(data, pos));                                                   \
    return 1;                                                                           \
  }

YRK_2972_STATUS_TEXT_PARSE(122, setOrderNo)
YRK_2972_STATUS_TEXT_PARSE(124, setYiLianXMLMsg)
YRK_2972_STATUS_TEXT_PARSE(129, setUserName)
YRK_2972_STATUS_TEXT_PARSE(131, setXmlStr)
YRK_2972_STATUS_TEXT_PARSE(137, setUserName)
YRK_2972_STATUS_TEXT_PARSE(138, setRealUserName)
YRK_2972_STATUS_TEXT_PARSE(139, setUserName)
YRK_2972_STATUS_TEXT_PARSE(149, setUserName)
YRK_2972_STATUS_TEXT_PARSE(20000, setContent)

uint32_t MRDCommonInterface2972Subtype108::parseFromData(const fnd::Bytes& data, uint32_t) {
  // No status byte comes first in this reply; reading one would shift both integers by a byte.
  int32_t pos = getHeaderLenth(data);
  setIntergral(C::readInt(data, pos));
  setIntergralLevel(C::readInt(data, pos));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype121::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setStatus(C::readByte(data, pos));
  setPhoneNumber(C::readString(data, pos));
  // This field takes three bytes on the wire, not the four that readInt consumes.
  setPhoneId(C::readInt24(data, pos));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype125::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setKeyId(C::readInt(data, pos));
  setKeyContent(C::readString(data, pos));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype126::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setStatus(C::readByte(data, pos));
  setRspMsg(C::readString(data, pos));
  setHvCoins(C::readInt(data, pos));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype128::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setStatus(C::readByte(data, pos));
  // The number is stored as text, like the user ids that subtypes 130 and 145 take from JSON. An
  // id of 0 becomes "0", not an empty string.
  setUserId(std::to_string(C::readInt(data, pos)));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype130::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setStatus(C::readByte(data, pos));
  setLogin_power(C::readInt64NumPpos(data, pos));
  const uint16_t count = C::readUnsignedShortNumPpos(data, pos);

  // One item per bit position from 0 up to the last permission that carries a date: a set bit
  // takes the next date word while any is left, a clear bit gets date word 0.
  fnd::Value list = fnd::Value::array();
  // Shifting the unsigned value keeps bit 63 an ordinary bit even when login_power is negative as
  // a signed number.
  const uint64_t mask = static_cast<uint64_t>(login_power());
  uint32_t read = 0;
  // With login_power 10 (bits 1 and 3) and count 2, the items get 0, the first date, 0 and the
  // second date. The loop then stops, leaving four items whose index is the bit number.
  for (int bit = 0; bit < 64; ++bit) {
    int32_t word = 0;
    if (read < count && ((mask >> bit) & 1u)) {
      word = C::readInt(data, pos);
      ++read;
    }
    // A fresh object per bit is needed because the list holds shared pointers; one reused item
    // would show the last date at every index.
    auto item = std::make_shared<UserPowerItem>();
    item->setPowerDate(word);
    list.append(fnd::Value(item));
    // Tested after the append, so the item with the last date is still included. With count 0 the
    // list therefore holds one item with date word 0.
    if (read >= count) break;
  }
  setPowerlist(list);

  // The text follows the date words on the wire, so it can only be read once the loop has moved
  // pos past them.
  setAttachData(C::readString(data, pos));
  const fnd::Value info = F::dictionaryFromText(attachData());
  setRealUserName(F::text(info, "realuname"));
  // Names and keys do not line up here: "nickname" goes to yrkNickName, while nickName is filled
  // from "lotterid". Pairing them by similarity would mix up the fields.
  setYrkNickName(F::text(info, "nickname"));
  setUserId(F::text(info, "nlotterid"));
  setNickName(F::text(info, "lotterid"));
  setMobleNumber(F::text(info, "mobile"));
  setIsVip(F::flag(info, "vuser"));
  // For a user who is not a VIP the setter is not called, so a "vuserinfo" present in the JSON is
  // ignored.
  if (isVip()) setVipInfo(F::text(info, "vuserinfo"));
  setActivityUrl(F::text(info, "activity_url"));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype136::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setStatus(C::readByte(data, pos));
  setXmlStr(C::readString(data, pos));
  const fnd::Value doc = YRKSubInterXmlReader::dictionaryForXMLString(xmlStr());
  // Each element is looked up separately, so a missing respCode leaves its field untouched and
  // does not keep respDesc from being stored.
  if (auto code = YRKSubInterXmlReader::childText(doc, "upomp", "respCode")) setParserRespCode(withoutSpaces(*code));
  if (auto desc = YRKSubInterXmlReader::childText(doc, "upomp", "respDesc")) setParserXmlStr(withoutSpaces(*desc));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype141::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setStatus(C::readByte(data, pos));
  setUserId(std::to_string(C::readInt(data, pos)));
  setNickName(C::readString(data, pos));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype144::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setStatus(C::readByte(data, pos));
  // Both fields are strings, so exchanging these two reads would still compile and silently swap
  // name and password.
  setUserName(C::readString(data, pos));
  setPassWord(C::readString(data, pos));
  return 1;
}

// Same layout as subtype 144, yet a class of its own, since the registry is filled with one class
// per subtype.
uint32_t MRDCommonInterface2972Subtype147::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setStatus(C::readByte(data, pos));
  setUserName(C::readString(data, pos));
  setPassWord(C::readString(data, pos));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype145::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setResult(C::readByte(data, pos));
  const fnd::Value root = F::readJsonString(data, pos);
  fnd::Value biz = root["BizData"];
  // With BizData missing or of another kind, an empty dictionary stands in, so the lookups below
  // just find nothing.
  if (!biz.isDictionary()) biz = fnd::Value::dictionary();
  // The id and the name are stored only when present, whereas cloudIp below is overwritten even
  // with empty text.
  if (auto id = F::text(biz, "UserId"); !id.empty()) setUserId(id);
  if (auto name = F::text(biz, "UserName"); !name.empty()) setUserName(name);
  const std::string statusText = F::text(root, "Status");
  // Checking the text form first separates a missing Status from a real 0: a reply of {} gives -1.
  setStatus(statusText.empty() ? -1 : static_cast<int32_t>(F::integer(root, "Status")));
  const std::string message = F::text(root, "Message");
  // The fallback depends on Message alone, missing or empty, and not on status, so its presence
  // says nothing about the outcome.
  setMessage(message.empty() ? "zad权限开通失败" : message);
  setCloudIp(F::text(biz, "CloudIP"));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype146::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  (void)C::readInt(data, pos);
  // The integer before it is read and dropped. Setting an empty array gives callers a list to
  // iterate.
  setPrizeHistoryArray(fnd::Value::array());
  return 1;
}

uint32_t MRDCommonInterface2972Subtype151::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setStatus(C::readByte(data, pos));
  const fnd::Value json = F::readJsonString(data, pos);
  setType(F::text(json, "type"));
  // Kept as text here, unlike the numeric result of subtypes 145 and 168.
  setResult(F::text(json, "result"));
  setUname(F::text(json, "uname"));
  setToken(F::text(json, "token"));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype155::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  // This leading byte is not stored; it only decides below whether the list is taken. The status
  // that callers see comes from the JSON.
  const int8_t result = C::readByte(data, pos);
  const fnd::Value json = F::readJsonString(data, pos);
  setStatus(static_cast<int32_t>(F::integer(json, "Status")));
  setMessage(F::text(json, "Message"));
  if (result == 0) {
    // A list that is missing or no array leaves lumenCoinList as it was. With result 1 even a
    // well-formed list is ignored, though status and message are already set.
    const fnd::Value list = json["BizData"]["list"];
    if (list.isArray()) setLumenCoinList(list);
  }
  return 1;
}

uint32_t MRDCommonInterface2972Subtype156::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setLumenBeanDic(F::readJsonString(data, pos));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype163::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  const fnd::Bytes sealed = F::readBlock(data, pos);
  const std::string key = YRKSubInterAccountKeys::aesStableKey();
  // Four conditions end this parser before any setter runs: an empty block, an unusable key, a
  // failed decryption and JSON without entries. The fields then keep the values they had, so no
  // reply is ever half applied.
  if (sealed.empty() || !AESCrypt::validKey(key)) return 1;
  const auto text = AESCrypt::AES128Decrypt(sealed, key);
  if (!text) return 1;
  const fnd::Value json = F::dictionaryFromText(*text);
  // Decryption can yield bytes without yielding JSON, for instance under a wrong key, so this
  // check is needed besides the one on text.
  if (json.count() == 0) return 1;
  setStatus(F::integer(json, "status"));
  setUserName(F::text(json, "realuname"));
  setUserPwd(F::text(json, "passwdmd5"));
  setErrorMsg(F::text(json, "msg"));
  setHvCoins(F::integer(json, "hv_coins"));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype167::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  // The JSON comes as a block here, not as the string that readJsonString takes in subtypes 145 to
  // 156; the two readers are not interchangeable.
  const fnd::Value json = F::readJsonBlock(data, pos);
  if (json.count() == 0) return 1;
  setStatus(F::integer(json, "result"));
  setMsg(F::text(json, "msg"));
  // Read as a double, so a fractional balance survives, whereas subtype 163 reads its coins as an
  // integer.
  setHvCoins(F::number(json, "coins"));
  return 1;
}

uint32_t MRDCommonInterface2972Subtype168::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  const fnd::Value json = F::readJsonBlock(data, pos);
  // Leaving here keeps result and the signature fields untouched when the block holds no JSON
  // entries.
  if (json.count() == 0) return 1;
  setResult(F::integer(json, "result"));
  setSig(F::text(json, "sig"));
  setExpire(F::number(json, "expire"));
  setMsg(F::text(json, "msg"));
  setIdentifier(F::text(json, "identifier"));
  setAppId(F::text(json, "appid"));
  setAcc_type(F::integer(json, "acc_type"));
  return 1;
}

// Pairs each reply class with the common base in the registry. A new subtype needs a line here
// besides its declaration and parser: without it the code still compiles, but the class is not
// registered by this function.
void registerAccount2972ReplyClasses(fnd::ClassRegistry& r) {
  using Base = MRDCommonInterface2972Data;
  r.add<MRDCommonInterface2972Subtype108, Base>();
  r.add<MRDCommonInterface2972Subtype111, Base>();
  r.add<MRDCommonInterface2972Subtype120, Base>();
  r.add<MRDCommonInterface2972Subtype121, Base>();
  r.add<MRDCommonInterface2972Subtype122, Base>();
  r.add<MRDCommonInterface2972Subtype124, Base>();
  r.add<MRDCommonInterface2972Subtype125, Base>();
  r.add<MRDCommonInterface2972Subtype126, Base>();
  r.add<MRDCommonInterface2972Subtype127, Base>();
  r.add<MRDCommonInterface2972Subtype128, Base>();
  r.add<MRDCommonInterface2972Subtype129, Base>();
  r.add<MRDCommonInterface2972Subtype130, Base>();
  r.add<MRDCommonInterface2972Subtype131, Base>();
  r.add<MRDCommonInterface2972Subtype136, Base>();
  r.add<MRDCommonInterface2972Subtype137, Base>();
  r.add<MRDCommonInterface2972Subtype138, Base>();
  r.add<MRDCommonInterface2972Subtype139, Base>();
  r.add<MRDCommonInterface2972Subtype140, Base>();
  r.add<MRDCommonInterface2972Subtype141, Base>();
  r.add<MRDCommonInterface2972Subtype142, Base>();
  r.add<MRDCommonInterface2972Subtype143, Base>();
  r.add<MRDCommonInterface2972Subtype144, Base>();
  r.add<MRDCommonInterface2972Subtype145, Base>();
  r.add<MRDCommonInterface2972Subtype146, Base>();
  r.add<MRDCommonInterface2972Subtype147, Base>();
  r.add<MRDCommonInterface2972Subtype148, Base>();
  r.add<MRDCommonInterface2972Subtype149, Base>();
  r.add<MRDCommonInterface2972Subtype151, Base>();
  r.add<MRDCommonInterface2972Subtype155, Base>();
  r.add<MRDCommonInterface2972Subtype156, Base>();
  r.add<MRDCommonInterface2972Subtype163, Base>();
  r.add<MRDCommonInterface2972Subtype167, Base>();
  r.add<MRDCommonInterface2972Subtype168, Base>();
  r.add<MRDCommonInterface2972Subtype20000, Base>();
}

}  // namespace yrk
