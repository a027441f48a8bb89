#include "MRDCommonInterface3008Subtype.h"

#include "DLCommonFunc.h"
#include "YRKSubInterReplyFields.h"
#include "YRKSubInterXmlReader.h"

#include <cstdlib>

namespace yrk {

namespace {
using F = YRKSubInterReplyFields;
using C = DLCommonFunc;

// The text of a value read as an integer, as the text accessor gives it.
int64_t integerOfText(const fnd::Value& dict, const std::string& key) {
  return std::strtoll(F::text(dict, key).c_str(), nullptr, 10);
}
}  // namespace

uint32_t MRDCommonInterface3008Subtype101::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  setStatus(C::readByte(data, pos));
  setXmlStr(C::readString(data, pos));
  const fnd::Value doc = YRKSubInterXmlReader::dictionaryForXMLString(xmlStr());
  if (auto desc = YRKSubInterXmlReader::childText(doc, "upomp", "respDesc")) setParserXmlStr(*desc);
  return 1;
}

uint32_t MRDCommonInterface3008Subtype102::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  const fnd::Value json = F::readJsonBlock(data, pos);
  if (json.count() == 0) return 1;
  setResult(F::integer(json, "result"));
  setMsg(F::text(json, "msg"));
  setAliPacket(json["response"]);
  return 1;
}

uint32_t MRDCommonInterface3008Subtype103::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  const fnd::Value json = F::readJsonBlock(data, pos);
  if (json.count() == 0) return 1;
  setResult(F::integer(json, "result"));
  setMsg(F::text(json, "msg"));
  setResp(json["response"]);
  return 1;
}

uint32_t MRDCommonInterface3008Subtype104::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  const fnd::Value json = F::readJsonBlock(data, pos);
  if (json.count() == 0) return 1;
  setResult(F::integer(json, "result"));
  setMsg(F::text(json, "msg"));
  setResponse(json["response"]);
  setPrepay_id(json["prepay_id"]);
  setNonce_str(json["nonce_str"]);
  setTimestamp(json["timestamp"]);
  setPackage(json["package"]);
  setSign(json["sign"]);
  return 1;
}

uint32_t MRDCommonInterface3009Subtype101::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  const fnd::Value json = F::readJsonString(data, pos);
  setStatus(static_cast<int8_t>(integerOfText(json, "status")));
  setRealUserName(F::text(json, "realuname"));
  setPasswdMd5(F::text(json, "passwdmd5"));
  fnd::Value isNewText = fnd::Value::dictionary({{"v", F::text(json, "is_new")}});
  setIsNew(F::flag(isNewText, "v"));
  setUnionId(F::text(json, "unionid"));
  setVNickName(F::text(json, "nickname"));
  setVAvatorPath(F::text(json, "avatar_url"));
  setHvCoins(integerOfText(json, "coins"));
  return 1;
}

void registerPayment3008ReplyClasses(fnd::ClassRegistry& r) {
  r.add<MRDCommonInterface3008Subtype101, MRDCommonInterface3008Data>();
  r.add<MRDCommonInterface3008Subtype102, MRDCommonInterface2972Data>();
  r.add<MRDCommonInterface3008Subtype103, MRDCommonInterface2972Data>();
  r.add<MRDCommonInterface3008Subtype104, MRDCommonInterface2972Data>();
  r.add<MRDCommonInterface3009Subtype101, MRDCommonInterface3009Data>();
}

}  // namespace yrk
