#pragma once
// Reply classes of the self-stock cloud interface 3003. Every class reads its fields from offset
// 6 of the return data (the 6-byte header of MRDCommonInterface3003Data) and answers 1.
// `result` 0 is success; any other value ends the reply, leaving the later fields 0 / empty and
// `stkCodesData` absent.
//
// - 101, 105: int8 result; then int8 virudNum, classID, virudID, uint64 version.
// - 102, 106: as 101, then string virudName, uint16 count N and N code strings (stkCodesData is
//   an empty list when N is 0).
// - 109, 111: int8 result.
// - 110: int8 result; then int8 num and `num` groups of int8 classID, int8 virudID, uint64
//   version, string virudName, uint16 N, N codes. Only the codes of groups whose virudID is 1
//   go into stkCodesData; classID, virudID, version and virudName keep the last group's values.
//
// A list whose count runs past the end of the data stops there (no records are made up for
// bytes that are not there).

#include "MRDCommonSubInterfaceData.h"

#include <optional>
#include <string>
#include <vector>

namespace yrk {

using YRKStockCodeList = std::optional<std::vector<std::string>>;

class MRDCommonInterface3003Subtype101 : public MRDCommonInterface3003Data {
  FND_CLASS(MRDCommonInterface3003Subtype101)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
  YRK_SUBINTER_PROPERTY(int8_t, virudNum, setVirudNum)
  YRK_SUBINTER_PROPERTY(int8_t, classID, setClassID)
  YRK_SUBINTER_PROPERTY(int8_t, virudID, setVirudID)
  YRK_SUBINTER_PROPERTY(uint64_t, version, setVersion)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3003Subtype105 : public MRDCommonInterface3003Data {
  FND_CLASS(MRDCommonInterface3003Subtype105)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
  YRK_SUBINTER_PROPERTY(int8_t, virudNum, setVirudNum)
  YRK_SUBINTER_PROPERTY(int8_t, classID, setClassID)
  YRK_SUBINTER_PROPERTY(int8_t, virudID, setVirudID)
  YRK_SUBINTER_PROPERTY(uint64_t, version, setVersion)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3003Subtype102 : public MRDCommonInterface3003Data {
  FND_CLASS(MRDCommonInterface3003Subtype102)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
  YRK_SUBINTER_PROPERTY(int8_t, virudNum, setVirudNum)
  YRK_SUBINTER_PROPERTY(int8_t, classID, setClassID)
  YRK_SUBINTER_PROPERTY(int8_t, virudID, setVirudID)
  YRK_SUBINTER_PROPERTY(uint64_t, version, setVersion)
  YRK_SUBINTER_PROPERTY(std::string, virudName, setVirudName)
  YRK_SUBINTER_PROPERTY(YRKStockCodeList, stkCodesData, setStkCodesData)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3003Subtype106 : public MRDCommonInterface3003Data {
  FND_CLASS(MRDCommonInterface3003Subtype106)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
  YRK_SUBINTER_PROPERTY(int8_t, virudNum, setVirudNum)
  YRK_SUBINTER_PROPERTY(int8_t, classID, setClassID)
  YRK_SUBINTER_PROPERTY(int8_t, virudID, setVirudID)
  YRK_SUBINTER_PROPERTY(uint64_t, version, setVersion)
  YRK_SUBINTER_PROPERTY(std::string, virudName, setVirudName)
  YRK_SUBINTER_PROPERTY(YRKStockCodeList, stkCodesData, setStkCodesData)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3003Subtype109 : public MRDCommonInterface3003Data {
  FND_CLASS(MRDCommonInterface3003Subtype109)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3003Subtype111 : public MRDCommonInterface3003Data {
  FND_CLASS(MRDCommonInterface3003Subtype111)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

class MRDCommonInterface3003Subtype110 : public MRDCommonInterface3003Data {
  FND_CLASS(MRDCommonInterface3003Subtype110)
  YRK_SUBINTER_PROPERTY(int8_t, result, setResult)
  YRK_SUBINTER_PROPERTY(int8_t, num, setNum)
  YRK_SUBINTER_PROPERTY(int8_t, classID, setClassID)
  YRK_SUBINTER_PROPERTY(int8_t, virudID, setVirudID)
  YRK_SUBINTER_PROPERTY(uint64_t, version, setVersion)
  YRK_SUBINTER_PROPERTY(std::string, virudName, setVirudName)
  YRK_SUBINTER_PROPERTY(YRKStockCodeList, stkCodesData, setStkCodesData)
 public:
  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;
};

}  // namespace yrk
