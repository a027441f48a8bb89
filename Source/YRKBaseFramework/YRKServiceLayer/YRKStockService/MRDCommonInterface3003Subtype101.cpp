#include "MRDCommonInterface3003Subtype101.h"

#include "DLCommonFunc.h"

namespace yrk {

namespace {

// Reads result, virudNum, classID, virudID and version into any class that has them; answers
// false when the result ends the reply.
template <class Reply>
bool readGroupHead(Reply& r, const fnd::Bytes& data, int32_t& pos) {
  r.setResult(DLCommonFunc::readByte(data, pos));
  if (r.result() != 0) return false;
  r.setVirudNum(DLCommonFunc::readByte(data, pos));
  r.setClassID(DLCommonFunc::readByte(data, pos));
  r.setVirudID(DLCommonFunc::readByte(data, pos));
  r.setVersion(DLCommonFunc::readUInt64NumPpos(data, pos));
  return true;
}

// uint16 count, then that many strings; `into` (when given) receives them in order. A code that
// reads no byte is past the end of the data: the list stops there.
void readCodes(const fnd::Bytes& data, int32_t& pos, std::vector<std::string>* into) {
  const uint16_t n = DLCommonFunc::readUnsignedShortNumPpos(data, pos);
  for (uint16_t i = 0; i < n; ++i) {
    const int32_t start = pos;
    std::string code = DLCommonFunc::readString(data, pos);
    if (pos == start) break;
    if (into) into->push_back(std::move(code));
  }
}

template <class Reply>
void readNamedList(Reply& r, const fnd::Bytes& data, int32_t& pos) {
  if (!readGroupHead(r, data, pos)) return;
  r.setVirudName(DLCommonFunc::readString(data, pos));
  std::vector<std::string> codes;
  readCodes(data, pos, &codes);
  r.setStkCodesData(std::move(codes));
}

}  // namespace

uint32_t MRDCommonInterface3003Subtype101::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  readGroupHead(*this, data, pos);
  return 1;
}

uint32_t MRDCommonInterface3003Subtype105::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  readGroupHead(*this, data, pos);
  return 1;
}

uint32_t MRDCommonInterface3003Subtype102::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  readNamedList(*this, data, pos);
  return 1;
}

uint32_t MRDCommonInterface3003Subtype106::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  readNamedList(*this, data, pos);
  return 1;
}

uint32_t MRDCommonInterface3003Subtype109::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  result_ = DLCommonFunc::readByte(data, pos);
  return 1;
}

uint32_t MRDCommonInterface3003Subtype111::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  result_ = DLCommonFunc::readByte(data, pos);
  return 1;
}

uint32_t MRDCommonInterface3003Subtype110::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  result_ = DLCommonFunc::readByte(data, pos);
  if (result_ != 0) return 1;
  num_ = DLCommonFunc::readByte(data, pos);
  std::vector<std::string> codes;
  for (int i = 0; i < num_; ++i) {
    // A group that reads no byte is past the end of the data: the last group read stays.
    const int32_t start = pos;
    const int8_t classID = DLCommonFunc::readByte(data, pos);
    const int8_t virudID = DLCommonFunc::readByte(data, pos);
    const uint64_t version = DLCommonFunc::readUInt64NumPpos(data, pos);
    std::string virudName = DLCommonFunc::readString(data, pos);
    if (pos == start) break;
    classID_ = classID;
    virudID_ = virudID;
    version_ = version;
    virudName_ = std::move(virudName);
    readCodes(data, pos, virudID_ == 1 ? &codes : nullptr);
  }
  stkCodesData_ = std::move(codes);
  return 1;
}

}  // namespace yrk
