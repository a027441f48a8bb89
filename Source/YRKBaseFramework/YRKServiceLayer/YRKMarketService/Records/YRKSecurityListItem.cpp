/*
 * Saves broker entries to a keyed archive and restores them. A broker archives its property and
 * address objects as nested lists, and each of those objects encodes itself. The key strings are
 * the stored format: each encode and its matching init must use the same ones, or saved data is no
 * longer found.
 */
#include "YRKSecurityListItem.h"

namespace yrk {

void YRKSecurityExtendPropertyItem::encodeWithCoder(fnd::KeyedArchiver& coder) const {
  coder.encode("propertyNo", fnd::Value(static_cast<int>(propertyNo_)));
  coder.encode("propertyVal", fnd::Value(static_cast<int>(propertyVal_)));
}

void YRKSecurityExtendPropertyItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  // The archive holds an int, so the value is narrowed back to the 8 bits it had when encoded.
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
  using namespace YRKArchivedList;
  coder.encode("name", fnd::Value(name_));
  coder.encode("targetcompID", fnd::Value(targetcomp_id_));
  coder.encode("firstLetter", fnd::Value(static_cast<int>(firstLetter_)));
  // Null entries are left out here, so a restored list can be shorter than the one saved; the
  // order of the rest is kept.
  coder.encode("extendPropertyData", objectList(extendPropertyData_));
  coder.encode("wtAddressList", objectList(wtAddressList_));
  coder.encode("hqAddressList", objectList(hqAddressList_));
}

void YRKSecurityListItem::initWithCoder(const fnd::KeyedUnarchiver& coder) {
  using namespace YRKArchivedList;
  name_ = coder.decodeString("name");
  targetcomp_id_ = coder.decodeString("targetcompID");
  firstLetter_ = static_cast<int8_t>(coder.decodeInt("firstLetter"));
  // Each list is replaced, not appended to, so decoding into a used object leaves no old entries.
  // Objects of another type are skipped.
  extendPropertyData_ = decodeList<YRKSecurityExtendPropertyItem>(coder, "extendPropertyData");
  wtAddressList_ = decodeList<YRKSecurityAddressItem>(coder, "wtAddressList");
  hqAddressList_ = decodeList<YRKSecurityAddressItem>(coder, "hqAddressList");
}

}  // namespace yrk
