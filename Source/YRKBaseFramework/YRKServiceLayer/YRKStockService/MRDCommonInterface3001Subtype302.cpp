/*
 * Decodes four list replies, each by the same loop: a cursor, pos, runs through the data, every
 * read moves it on, and the finished record is appended to recordItems_. The lists are cleared
 * before any early return, so a reused object does not keep records from an earlier reply.
 * recordCount_ holds the number the data announces, not the number of records kept, so code that
 * walks a list should go by the size of recordItems_.
 */
#include "MRDCommonInterface3001Subtype302.h"

#include "DLCommonFunc.h"

namespace yrk {

// Every list stops at the first record that reads no byte at all: a count larger than the data
// makes no records up (a record cut short is kept, its missing fields 0 / empty).

uint32_t MRDCommonInterface3001Subtype302::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  allCount_ = DLCommonFunc::readShort(data, pos);
  recordItems_.clear();
  // Leaving here skips the record count, so recordCount_ keeps the value it had before the call.
  if (allCount_ < 1) return 1;
  recordCount_ = DLCommonFunc::readShort(data, pos);
  for (int i = 0; i < recordCount_; ++i) {
    // Remembering where the record began is what lets the check after the last read tell a record
    // cut short, where pos has moved, from one wholly past the end.
    const int32_t start = pos;
    auto item = std::make_shared<SubTypeHistoryAlertDataItem>();
    item->setAlertType(DLCommonFunc::readInt(data, pos));
    item->setStockCode(DLCommonFunc::readString(data, pos));
    item->setStockName(DLCommonFunc::readString(data, pos));
    item->setTipInfo(DLCommonFunc::readString(data, pos));
    if (pos == start) break;
    recordItems_.push_back(std::move(item));
  }
  return 1;
}

uint32_t MRDCommonInterface3001Subtype303::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  recordCount_ = DLCommonFunc::readShort(data, pos);
  recordItems_.clear();
  // A negative count fails the first test, so the list stays empty. The setters below must stay in
  // the order of the fields in the data, since each read starts where the one before it stopped.
  for (int i = 0; i < recordCount_; ++i) {
    const int32_t start = pos;
    auto item = std::make_shared<SubTypeCheckCurrentAlertDataItem>();
    item->setAlertID(DLCommonFunc::readInt(data, pos));
    item->setPriceHighValid(DLCommonFunc::readByte(data, pos));
    item->setPriceLowValid(DLCommonFunc::readByte(data, pos));
    item->setRZFValid(DLCommonFunc::readByte(data, pos));
    item->setRDFValid(DLCommonFunc::readByte(data, pos));
    item->setRHSValid(DLCommonFunc::readByte(data, pos));
    item->setShowMine(DLCommonFunc::readByte(data, pos));
    if (pos == start) break;
    recordItems_.push_back(std::move(item));
  }
  return 1;
}

uint32_t MRDCommonInterface3001Subtype307::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  alertStatus_ = DLCommonFunc::readByte(data, pos);
  recordItems_.clear();
  // The status is tested before the count is read because the bytes that follow it are either a
  // message or a count, never both.
  if (alertStatus_ != 0) {
    alertRetVal_ = DLCommonFunc::readString(data, pos);
    return 1;
  }
  recordCount_ = DLCommonFunc::readShort(data, pos);
  for (int i = 0; i < recordCount_; ++i) {
    const int32_t start = pos;
    auto item = std::make_shared<SubTypeCurrentAlertDataItem>();
    item->setAlertID(DLCommonFunc::readInt(data, pos));
    item->setStockCode(DLCommonFunc::readString(data, pos));
    item->setStockName(DLCommonFunc::readString(data, pos));
    item->setFHighPrice(DLCommonFunc::readFloat(data, pos));
    item->setFLowPrice(DLCommonFunc::readFloat(data, pos));
    item->setRZF(DLCommonFunc::readFloat(data, pos));
    item->setRZFValid(DLCommonFunc::readByte(data, pos));
    item->setRDF(DLCommonFunc::readFloat(data, pos));
    item->setRDFValid(DLCommonFunc::readByte(data, pos));
    item->setRHS(DLCommonFunc::readFloat(data, pos));
    item->setRHSValid(DLCommonFunc::readByte(data, pos));
    item->setShowMine(DLCommonFunc::readByte(data, pos));
    item->setBit(DLCommonFunc::readByte(data, pos));
    // Derived from the three flags above rather than read, so it does not move pos. It is a
    // bitwise OR: flags 0, 1, 0 give 1, and the result is 0 only when all three are 0.
    item->setVailidPeriod(static_cast<int8_t>(item->RZFValid() | item->RDFValid() | item->RHSValid()));
    if (pos == start) break;
    recordItems_.push_back(std::move(item));
  }
  return 1;
}

uint32_t MRDCommonInterface3001Subtype312::parseFromData(const fnd::Bytes& data, uint32_t) {
  int32_t pos = getHeaderLenth(data);
  allCount_ = DLCommonFunc::readShort(data, pos);
  recordItems_.clear();
  if (allCount_ < 1) {
    alertRetVal_ = DLCommonFunc::readString(data, pos);
    return 1;
  }
  recordCount_ = DLCommonFunc::readShort(data, pos);
  for (int i = 0; i < recordCount_; ++i) {
    const int32_t start = pos;
    auto item = std::make_shared<SubTypePulicInfoDataItem>();
    // Four bytes are consumed although only the low 16 bits are kept, so 65537 is stored as 1;
    // reading a short instead would shift every later field.
    item->setPulicInfoID(static_cast<int16_t>(DLCommonFunc::readInt(data, pos)));
    item->setPulicInfType(DLCommonFunc::readByte(data, pos));
    item->setParame(DLCommonFunc::readString(data, pos));
    item->setPulicInf(DLCommonFunc::readString(data, pos));
    if (pos == start) break;
    recordItems_.push_back(std::move(item));
  }
  return 1;
}

}  // namespace yrk
