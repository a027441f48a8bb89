/*
 * Plain holder that pairs an 8-bit number, 0 until set, with a text.
 */
#pragma once
// YRKPromptTextItem: one prompt text of reply 2947.

#include "Foundation/Object.h"

#include <cstdint>
#include <string>

namespace yrk {

class YRKPromptTextItem : public fnd::Object {
  FND_CLASS(YRKPromptTextItem)
 public:
  int8_t prmpt_infoid() const { return prmpt_infoid_; }
  void setPrmpt_infoid(int8_t v) { prmpt_infoid_ = v; }
  const std::string& prmpt_data() const { return prmpt_data_; }
  // Taking the text by value and moving it lets a caller hand over a temporary without a copy.
  void setPrmpt_data(std::string v) { prmpt_data_ = std::move(v); }

 private:
  int8_t prmpt_infoid_ = 0;
  std::string prmpt_data_;
};

}  // namespace yrk
