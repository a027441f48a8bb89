#pragma once
// MRDNormalDataResult1: the base of the list replies.

#include "YRKMarketResponseDataBase.h"

namespace yrk {

// The base of the list replies: a result code for the subclasses that read one, and the parsed
// rows. It has no layout of its own (its parse is the base's, which throws).
class MRDNormalDataResult1 : public YRKMarketResponseDataBase {
  FND_CLASS(MRDNormalDataResult1)
 public:
  int8_t result() const { return result_; }
  void setResult(int8_t result) { result_ = result; }
  // An array value; each subclass says what a row is.
  const fnd::Value& resultData() const { return resultData_; }
  void setResultData(fnd::Value rows) { resultData_ = std::move(rows); }

 protected:
  fnd::Value resultData_ = fnd::Value::array();

 private:
  int8_t result_ = 0;
};

}  // namespace yrk
