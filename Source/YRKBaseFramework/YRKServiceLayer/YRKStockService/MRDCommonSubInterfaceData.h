#pragma once
// MRDCommonSubInterfaceData and the header readers of the sub-interfaces.
//
// A sub-interface reply body is a result byte followed by the "return data" of the reply
// container (MRDPackageData2972 and its subclasses). The return data starts with a sub-item
// header: int16 subtype, int16 sub attrs, int16 data length and, for interface 3001 only, an
// int32 extend word. Each interface has one header reader, named "MRDCommonInterface<N>Data";
// every subtype reply class ("MRDCommonInterface<N>Subtype<S>") derives from the header reader
// of its interface, calls getHeaderLenth on the return data to find its first field and then
// reads its fields in wire order with the field codec (missing bytes read as 0 / empty text).
//
// The data length is stored but never checked against the bytes present.

#include "YRKMarketResponseDataBase.h"

#include <cstdint>
#include <string>
#include <utility>

// A reply property: a private field `name_`, a reader `name()` and a writer.
#define YRK_SUBINTER_PROPERTY(Type, name, setter)  \
 public:                                           \
  const Type& name() const { return name##_; }     \
  void setter(Type v) { name##_ = std::move(v); }  \
                                                   \
 private:                                          \
  Type name##_{};

namespace yrk {

class MRDCommonSubInterfaceData : public YRKMarketResponseDataBase {
  FND_CLASS(MRDCommonSubInterfaceData)
 public:
  int64_t subType() const { return subType_; }
  void setSubType(int64_t v) { subType_ = v; }
  int16_t subAttrs() const { return subAttrs_; }
  void setSubAttrs(int16_t v) { subAttrs_ = v; }
  int16_t subDataLen() const { return subDataLen_; }
  void setSubDataLen(int16_t v) { subDataLen_ = v; }
  // The 3001 extend word; 0 for every other interface.
  int32_t subExtend() const { return subExtend_; }
  void setSubExtend(int32_t v) { subExtend_ = v; }

  // Reads the sub-item header from offset 0 of the return data, sets the header properties and
  // answers the offset of the first data field. The base reads nothing and answers 2.
  virtual int32_t getHeaderLenth(const fnd::Bytes& data);

  // Copies the four header properties from another reply object.
  void copyHeaderFrom(const MRDCommonSubInterfaceData& other);

 private:
  int64_t subType_ = 0;
  int16_t subAttrs_ = 0;
  int16_t subDataLen_ = 0;
  int32_t subExtend_ = 0;
};

// Header of 2972 and of every interface that shares its 6-byte layout.
class MRDCommonInterface2972Data : public MRDCommonSubInterfaceData {
  FND_CLASS(MRDCommonInterface2972Data)
 public:
  // int16 subtype, int16 sub attrs, int16 data length; answers 6.
  int32_t getHeaderLenth(const fnd::Bytes& data) override;
};

class MRDCommonInterface3000Data : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface3000Data)
};
class MRDCommonInterface3003Data : public MRDCommonInterface3000Data {
  FND_CLASS(MRDCommonInterface3003Data)
};
// Exists for completeness: 3004 replies go to their JSON parser and never reach it.
class MRDCommonInterface3004Data : public MRDCommonInterface3000Data {
  FND_CLASS(MRDCommonInterface3004Data)
};
class MRDCommonInterface3007Data : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface3007Data)
};
class MRDCommonInterface3008Data : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface3008Data)
};
class MRDCommonInterface3009Data : public MRDCommonInterface2972Data {
  FND_CLASS(MRDCommonInterface3009Data)
};

// Header of 3001: the 2972 header followed by the int32 extend word, which is also stored in
// the shared application context (YRKAppContext::subExtend). Answers 10.
class MRDCommonInterface3001Data : public MRDCommonSubInterfaceData {
  FND_CLASS(MRDCommonInterface3001Data)
 public:
  int32_t getHeaderLenth(const fnd::Bytes& data) override;
};

}  // namespace yrk
