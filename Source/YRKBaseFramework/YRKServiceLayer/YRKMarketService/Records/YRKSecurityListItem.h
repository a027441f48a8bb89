#pragma once
// The broker entries of the broker list (reply 1003): a broker with its extended properties and
// its trade and market server addresses. All three archive (the broker list is kept on disk by
// the trade account store) under the keys named beside each class; a key missing from an archive
// reads as absent or 0.

#include "Foundation/KeyedArchiver.h"
#include "Foundation/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace yrk {

// Archiving lists of records: an array of the (non-null) objects, and the objects of type T read
// back from one (others are skipped).
namespace YRKArchivedList {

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

}  // namespace YRKArchivedList

// One extended property of a broker: number and value (property 7 is the broker id).
// Archive keys: "propertyNo", "propertyVal".
class YRKSecurityExtendPropertyItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKSecurityExtendPropertyItem)
 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

  int8_t propertyNo() const { return propertyNo_; }
  void setPropertyNo(int8_t v) { propertyNo_ = v; }
  int8_t propertyVal() const { return propertyVal_; }
  void setPropertyVal(int8_t v) { propertyVal_ = v; }

 private:
  int8_t propertyNo_ = 0;
  int8_t propertyVal_ = 0;
};

// One server address of a broker; addressType 1 is a trade server, 2 a market server.
// Archive keys: "address", "port", "iptype" (all lower case), "addressType".
class YRKSecurityAddressItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKSecurityAddressItem)
 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

  const std::string& address() const { return address_; }
  void setAddress(std::string v) { address_ = std::move(v); }
  int16_t port() const { return port_; }
  void setPort(int16_t v) { port_ = v; }
  int8_t ipType() const { return ipType_; }
  void setIpType(int8_t v) { ipType_ = v; }
  int8_t addressType() const { return addressType_; }
  void setAddressType(int8_t v) { addressType_ = v; }

 private:
  std::string address_;
  int16_t port_ = 0;
  int8_t ipType_ = 0;
  int8_t addressType_ = 0;
};

// Archive keys: "name", "targetcompID", "firstLetter", "extendPropertyData", "wtAddressList",
// "hqAddressList".
class YRKSecurityListItem : public fnd::Object, public fnd::Coding {
  FND_CLASS(YRKSecurityListItem)
 public:
  void encodeWithCoder(fnd::KeyedArchiver& coder) const override;
  void initWithCoder(const fnd::KeyedUnarchiver& coder) override;

  using PropertyList = std::vector<std::shared_ptr<YRKSecurityExtendPropertyItem>>;
  using AddressList = std::vector<std::shared_ptr<YRKSecurityAddressItem>>;

  const std::string& name() const { return name_; }
  void setName(std::string v) { name_ = std::move(v); }
  const std::string& targetcomp_id() const { return targetcomp_id_; }
  void setTargetcomp_id(std::string v) { targetcomp_id_ = std::move(v); }
  int8_t firstLetter() const { return firstLetter_; }
  void setFirstLetter(int8_t v) { firstLetter_ = v; }
  const PropertyList& extendPropertyData() const { return extendPropertyData_; }
  PropertyList& mutableExtendPropertyData() { return extendPropertyData_; }
  const AddressList& wtAddressList() const { return wtAddressList_; }
  AddressList& mutableWtAddressList() { return wtAddressList_; }
  const AddressList& hqAddressList() const { return hqAddressList_; }
  AddressList& mutableHqAddressList() { return hqAddressList_; }

 private:
  std::string name_;
  std::string targetcomp_id_;
  int8_t firstLetter_ = 0;
  PropertyList extendPropertyData_;
  AddressList wtAddressList_;
  AddressList hqAddressList_;
};

}  // namespace yrk
