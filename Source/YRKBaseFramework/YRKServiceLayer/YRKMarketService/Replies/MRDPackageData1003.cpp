/*
 * Parses the broker list into one item per broker, each with its extended properties and its
 * addresses split by type. The nested counts and fields are all read through one reader, so every
 * field has to be consumed in wire order, even one that is then dropped.
 */
#include "MRDPackageData1003.h"

#include "DLCommonFunc.h"
#include "YRKStockModel.h"

namespace yrk {

namespace {

// `text` without its last UTF-8 character.
std::string dropLastCharacter(const std::string& text) {
  // Without this, size() - 1 would wrap around on an empty text.
  if (text.empty()) return text;
  // Steps back over UTF-8 continuation bytes to the character's first byte: for "12" followed by
  // the bytes C3 A9, end goes from 3 to 2 and "12" is left.
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

uint32_t MRDPackageData1003::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  if (!hasHeader(data, headerLen)) return 0;
  int32_t pos = static_cast<int32_t>(headerLen);
  detail::MarketRowReader in(data, pos);
  crc_ = in.shortNum();
  const int16_t brokers = in.shortNum();
  securityList_.clear();
  securityIdDic_ = fnd::Value::dictionary();

  for (int16_t b = 0; b < brokers; ++b) {
    auto item = std::make_shared<YRKSecurityListItem>();
    const std::string text = in.text();
    const size_t hash = text.find('#');
    if (hash == std::string::npos) {
      item->setName(text);
    } else {
      item->setName(text.substr(0, hash));
      // "abc#12X" gives the name "abc" and the id "12"; "abc#" gives an empty id.
      item->setTargetcomp_id(dropLastCharacter(text.substr(hash + 1)));
    }
    item->setFirstLetter(in.byteNum());

    const int16_t properties = in.shortNum();
    for (int16_t i = 0; i < properties; ++i) {
      auto property = std::make_shared<YRKSecurityExtendPropertyItem>();
      property->setPropertyNo(in.byteNum());
      property->setPropertyVal(in.byteNum());
      // Uses the item's name as key, so the name must be set before the properties are read.
      if (property->propertyNo() == 7) securityIdDic_.set(item->name(), static_cast<int>(property->propertyVal()));
      item->mutableExtendPropertyData().push_back(std::move(property));
    }

    const int16_t addresses = in.shortNum();
    for (int16_t i = 0; i < addresses; ++i) {
      auto address = std::make_shared<YRKSecurityAddressItem>();
      address->setAddress(in.text());
      address->setPort(in.shortNum());
      address->setIpType(in.byteNum());
      address->setAddressType(in.byteNum());
      // The type is the last field of an address, so the list can be chosen only after the whole
      // address is read.
      if (address->addressType() == 1)
        item->mutableWtAddressList().push_back(std::move(address));
      else if (address->addressType() == 2)
        item->mutableHqAddressList().push_back(std::move(address));
    }
    // Only whole brokers are listed.
    if (!in.ok()) break;
    securityList_.push_back(std::move(item));
  }
  return 1;
}

}  // namespace yrk
