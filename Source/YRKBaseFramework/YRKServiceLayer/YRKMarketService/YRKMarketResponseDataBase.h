#pragma once
// YRKMarketResponseDataBase: the base of every market reply class.
//
// One reply class exists per data type, named "MRDPackageData" followed by the type in decimal;
// the market channel finds it by that name in fnd::ClassRegistry (registerMarketReplyClasses),
// creates it, hands it the request's "ReqParam" and "ReqTag", and calls parseFromData with the
// whole packet (header included) and the header length (7 or 9).
//
// Parse contract: the parser keeps one read position starting at headerLen and reads the body
// with the field codec (DLCommonFunc). The codec never fails, so a short body yields zero or
// empty fields and, unless a class says otherwise, still the result 1. The result is 1 when the
// reply was taken and 0 when it was refused.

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

  // A new, empty instance of T.
  template <class T = YRKMarketResponseDataBase>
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

 private:
  fnd::Value requestParams_;
  int32_t reqTag_ = 0;
};

using YRKMarketResponseDataPtr = std::shared_ptr<YRKMarketResponseDataBase>;

}  // namespace yrk
