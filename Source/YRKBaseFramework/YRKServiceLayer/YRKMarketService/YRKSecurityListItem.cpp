#include "YRKSecurityListItem.h"

namespace yrk {

namespace yrk_security_list_item {

template <class T>
fnd::Value objectList(const std::vector<std::shared_ptr<T>>& items) {
  fnd::Value list = fnd::Value::array();
  for (const auto& item : items)
    if (item) list.append(fnd::Value(item));
  return list;
}

template <class T>
std::vector<std::shared_ptr<T>> decodeList(const fnd::KeyedUnarchiver& coder, const std::string& key) {
  std::vector<std::shared_ptr<T>> out;
  for (const fnd::Value& v : coder.decode(key).items())
    if (auto item = v.objectAs<T>()) out.push_back(std::move(item));
  return out;
}

}  // namespace yrk_security_list_item

void YRKSecurityExtendPropertyItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("propertyNo", fnd::Value(static_cast<int>(propertyNo_)));
  coder.encode("propertyVal", fnd::Value(static_cast<int>(propertyVal_)));
}

void YRKSecurityExtendPropertyItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  propertyNo_ = static_cast<int8_t>(coder.decodeInt("propertyNo"));
  propertyVal_ = static_cast<int8_t>(coder.decodeInt("propertyVal"));
}

void YRKSecurityAddressItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("address", fnd::Value(address_));
  coder.encode("port", fnd::Value(static_cast<int>(port_)));
  coder.encode("iptype", fnd::Value(static_cast<int>(ipType_)));
  coder.encode("addressType", fnd::Value(static_cast<int>(addressType_)));
}

void YRKSecurityAddressItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  address_ = coder.decodeString("address");
  port_ = static_cast<int16_t>(coder.decodeInt("port"));
  ipType_ = static_cast<int8_t>(coder.decodeInt("iptype"));
  addressType_ = static_cast<int8_t>(coder.decodeInt("addressType"));
}

void YRKSecurityListItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  using namespace yrk_security_list_item;
  coder.encode("name", fnd::Value(name_));
  coder.encode("targetcompID", fnd::Value(targetcomp_id_));
  coder.encode("firstLetter", fnd::Value(static_cast<int>(firstLetter_)));
  coder.encode("extendPropertyData", objectList(extendPropertyData_));
  coder.encode("wtAddressList", objectList(wtAddressList_));
  coder.encode("hqAddressList", objectList(hqAddressList_));
}

void YRKSecurityListItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  using namespace yrk_security_list_item;
  name_ = coder.decodeString("name");
  targetcomp_id_ = coder.decodeString("targetcompID");
  firstLetter_ = static_cast<int8_t>(coder.decodeInt("firstLetter"));
  extendPropertyData_ = decodeList<YRKSecurityExtendPropertyItem>(coder, "extendPropertyData");
  wtAddressList_ = decodeList<YRKSecurityAddressItem>(coder, "wtAddressList");
  hqAddressList_ = decodeList<YRKSecurityAddressItem>(coder, "hqAddressList");
}

}  // namespace yrk
