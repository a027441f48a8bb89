#pragma once
// MRDPackageData2962: the attention history of one security, naming the security: code, name
// (texts) and bit (8-bit, price decimals), then the count and the days as in 2960. There is no
// rank: sortAttention stays 0. A cut head leaves its missing texts empty and keeps no day.

#include "MRDPackageData2960.h"

#include <string>

namespace yrk {

class MRDPackageData2962 : public MRDPackageData2960 {
  FND_CLASS(MRDPackageData2962)
 public:
  const std::string& code() const { return code_; }
  void setCode(std::string v) { code_ = std::move(v); }
  const std::string& name() const { return name_; }
  void setName(std::string v) { name_ = std::move(v); }

  uint32_t parseFromData(const fnd::Bytes& data, uint32_t headerLen) override;

 protected:
  void reset() override;

 private:
  std::string code_;
  std::string name_;
};

}  // namespace yrk
