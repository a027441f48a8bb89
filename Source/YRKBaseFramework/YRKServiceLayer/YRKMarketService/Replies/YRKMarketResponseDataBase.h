#pragma once
// YRKMarketResponseDataBase: the base of every market reply class.
//
// One reply class exists per data type, named "MRDPackageData" followed by the type in decimal;
// the market channel finds it by that name in fnd::ClassRegistry (registerMarketReplyClasses),
// creates it, hands it the request's "ReqParam" and "ReqTag", and calls parseFromData with the
// whole packet (header included) and the header length (7 or 9).
//
// Parse contract, the one rule every reply class follows: the parser keeps one read position
// starting at headerLen and reads the body with the field codec (DLCommonFunc), which never
// fails. Fields missing at the end of a body read as 0 or empty and the reply is still taken
// (result 1): servers of other versions send shorter bodies and rely on that. What a parser must
// not do is invent data: a list keeps only the whole records the body holds, however large its
// count, and never fills a row with zeros for bytes that never came. A reply is refused (result
// 0) only where its own class says so (a missing market code, a failure code) or where the
// packet does not even hold its header (hasHeader).
#include "Foundation/ClassRegistry.h"
#include "Foundation/Object.h"
#include "Foundation/Value.h"

#include <cstdint>
#include <memory>

namespace yrk {

class YRKMarketResponseDataBase : public fnd::Object {
  FND_CLASS(YRKMarketResponseDataBase)
 public:
  YRKMarketResponseDataBase() = default;

  // A new, empty instance of the class named. The class is always named: a static operation
  // cannot see the class it was called through, and a default would hand a bare base to
  // `Subclass::defaultResponseData()`.
  template <class T>
  static std::shared_ptr<T> defaultResponseData() {
    return std::make_shared<T>();
  }

  // The request's "ReqParam" (for a group, the group record's); absent when none.
  const fnd::Value& requestParams() const { return requestParams_; }
  void setRequestParams(fnd::Value params) { requestParams_ = std::move(params); }
  // The request's "ReqTag" (for a group item, the item's); 0 when absent.
  int32_t reqTag() const { return reqTag_; }
  void setReqTag(int32_t tag) { reqTag_ = tag; }

  // Parses the reply packet. The base has no layout: it throws std::logic_error with
  // "在<class>的子类中必须override:parseFromData:headerLen:方法". Every reply class overrides it.
  virtual uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen);

  // Whether `data` holds the `headerLen` bytes of the packet header: the one shortness every
  // reply refuses.
  static bool hasHeader(const fnd::Bytes& data, uint32_t headerLen) { return data.size() >= headerLen; }

 private:
  fnd::Value requestParams_;
  int32_t reqTag_ = 0;
};

using YRKMarketResponseDataPtr = std::shared_ptr<YRKMarketResponseDataBase>;

namespace detail {

// The whole records of a list: calls `readOne` (answering the next record, or an empty pointer
// when the body ends inside it) at most `count` times and keeps what it answers, stopping at the
// first record the body cuts short.
template <class ReadOne>
fnd::Value readWholeRecords(int64_t count, ReadOne&& readOne) {
  fnd::Value rows = fnd::Value::array();
  for (int64_t i = 0; i < count; ++i) {
    auto row = readOne();
    if (!row) break;
    rows.append(fnd::Value(std::move(row)));
  }
  return rows;
}

}  // namespace detail

}  // namespace yrk
