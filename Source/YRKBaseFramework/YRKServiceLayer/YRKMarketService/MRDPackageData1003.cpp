/*
 * Decodes a list of brokers from a reply body into securityList_ and files the value of property 7
 * under the broker's name in securityIdDic_. The body holds a 16-bit value, a 16-bit broker count,
 * then per broker a text, a letter byte, counted property pairs and counted addresses. One cursor,
 * pos, runs through it all, so a field must be read in wire order even when its value is dropped.
 */
#include "MRDPackageData1003.h"

#include "DLCommonFunc.h"

namespace yrk {

namespace {

// `text` without its last UTF-8 character.
std::string dropLastCharacter(const std::string& text) {
  if (text.empty()) return text;
  // Walk back over UTF-8 continuation bytes (10xxxxxx) to the lead byte: for "ab中" end goes 4, 3,
  // 2 and "ab" is left.
  size_t end = text.size() - 1;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

}  // namespace

uint32_t MRDPackageData1003::parseFromData(const fnd::Bytes& data, uint32_t headerLen) {
  int32_t pos = static_cast<int32_t>(headerLen);
  crc_ = DLCommonFunc::readShort(data, pos);
  const int16_t brokers = DLCommonFunc::readShort(data, pos);
  securityList_.clear();
  securityIdDic_ = fnd::Value::dictionary();

  for (int16_t b = 0; b < brokers; ++b) {
    auto item = std::make_shared<YRKSecurityListItem>();
    const std::string text = DLCommonFunc::readString(data, pos);
    const size_t hash = text.find('#');
    if (hash == std::string::npos) {
      item->setName(text);
    } else {
      item->setName(text.substr(0, hash));
      // The id is followed by one closing character: "ABC#12;" gives the name ABC and the id 12.
      item->setTargetcomp_id(dropLastCharacter(text.substr(hash + 1)));
    }
    item->setFirstLetter(DLCommonFunc::readByte(data, pos));

    const int16_t properties = DLCommonFunc::readShort(data, pos);
    for (int16_t i = 0; i < properties; ++i) {
      auto property = std::make_shared<YRKSecurityExtendPropertyItem>();
      property->setPropertyNo(DLCommonFunc::readByte(data, pos));
      property->setPropertyVal(DLCommonFunc::readByte(data, pos));
      // Must come before the move below, which leaves property null.
      if (property->propertyNo() == 7) securityIdDic_.set(item->name(), static_cast<int>(property->propertyVal()));
      item->mutableExtendPropertyData().push_back(std::move(property));
    }

    const int16_t addresses = DLCommonFunc::readShort(data, pos);
    for (int16_t i = 0; i < addresses; ++i) {
      auto address = std::make_shared<YRKSecurityAddressItem>();
      address->setAddress(DLCommonFunc::readString(data, pos));
      address->setPort(DLCommonFunc::readShort(data, pos));
      address->setIpType(DLCommonFunc::readByte(data, pos));
      address->setAddressType(DLCommonFunc::readByte(data, pos));
      // An address of another type is read but kept in neither list.
      if (address->addressType() == 1)
        item->mutableWtAddressList().push_back(std::move(address));
      else if (address->addressType() == 2)
        item->mutableHqAddressList().push_back(std::move(address));
    }
    securityList_.push_back(std::move(item));
  }
  return 1;
}

}  // namespace yrk
