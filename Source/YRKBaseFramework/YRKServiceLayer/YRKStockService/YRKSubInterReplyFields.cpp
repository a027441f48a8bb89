#include "YRKSubInterReplyFields.h"

#include "DLCommonFunc.h"
#include "JSONFormatFunc/JSONFormatFunc.h"

#include <cstdlib>

namespace yrk {

fnd::Bytes YRKSubInterReplyFields::readBlock(const fnd::Bytes& data, int32_t& pos) {
  int32_t p = pos;
  const int16_t count = DLCommonFunc::readShort(data, p);
  if (p == pos) return {};  // no count
  pos = p;
  if (count <= 0) return {};
  int32_t q = pos;
  auto bytes = DLCommonFunc::readData(data, q, count);
  if (!bytes) return {};  // short block: the position stays after the count
  pos = q;
  return *bytes;
}

fnd::Value YRKSubInterReplyFields::dictionaryFromText(const std::string& text) {
  fnd::Value parsed = JSONFormatFunc::parseToDict(text);
  return parsed.isDictionary() ? parsed : fnd::Value::dictionary();
}

fnd::Value YRKSubInterReplyFields::readJsonString(const fnd::Bytes& data, int32_t& pos) {
  return dictionaryFromText(DLCommonFunc::readString(data, pos));
}

fnd::Value YRKSubInterReplyFields::readJsonBlock(const fnd::Bytes& data, int32_t& pos) {
  const fnd::Bytes block = readBlock(data, pos);
  return dictionaryFromText(std::string(block.begin(), block.end()));
}

std::string YRKSubInterReplyFields::text(const fnd::Value& dict, const std::string& key) {
  return JSONFormatFunc::strValueForKey(key, dict);
}

int64_t YRKSubInterReplyFields::integer(const fnd::Value& dict, const std::string& key) {
  const fnd::Value v = dict[key];
  if (v.isNumber()) return v.isDouble() ? static_cast<int64_t>(v.doubleValue()) : v.intValue();
  if (v.isString()) return std::strtoll(v.str().c_str(), nullptr, 10);
  return 0;
}

double YRKSubInterReplyFields::number(const fnd::Value& dict, const std::string& key) {
  const fnd::Value v = dict[key];
  if (v.isNumber()) return v.doubleValue();
  if (v.isString()) return std::strtod(v.str().c_str(), nullptr);
  return 0;
}

bool YRKSubInterReplyFields::flag(const fnd::Value& dict, const std::string& key) {
  const fnd::Value v = dict[key];
  if (v.isNumber()) return v.isDouble() ? v.doubleValue() != 0 : v.intValue() != 0;
  if (!v.isString()) return false;
  for (char c : v.str()) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '0' || c == '+' || c == '-') continue;
    return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
  }
  return false;
}

}  // namespace yrk
